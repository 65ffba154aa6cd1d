#pragma once
// The span dialog: up to 30 spans, each with a length and a section from the
// project's profile library, and whether the girder's own weight is dead
// load. It stays open while the spans are incomplete.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "model/model.h"

class QCheckBox;
class QComboBox;
class QTreeWidget;

namespace tavrik::ui {

class DialogHost;
class MessageQueue;
class NumericBox;

class FrmBeam : public QDialog {
    Q_OBJECT
public:
    // The check run when the dialog closes: counts the spans, and returns
    // false with the messages to show (Windows-1252) when they are incomplete.
    using InputCheck = std::function<bool(Model&, std::vector<std::string>& messages)>;
    // Opens a dialog modally over its owner (the buckling dialog of the
    // profile dialog that "Add New Profile" opens); may be empty.
    using OwnedDialog = std::function<void(QWidget* owner)>;

    FrmBeam(DialogHost& host, InputCheck check, OwnedDialog buckling = {});

    // Fills the grid and the length box from the project and redraws the
    // main window's beam sketch.
    void WritefrmInput();
    // The profile list anew from the library (the profile dialog's closing).
    void RefillProfiles();

    // The length as last typed, as the buttons use it.
    const QString& BeamLengthText() const { return beamLengthText_; }

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Fill { Length, Profile, Both };
    void Activate();
    int SelectedRow() const;
    int FillEnd() const;
    void Apply(int first, int last, Fill what);
    bool LengthUsable();
    bool ProfileUsable(int k);
    void SetLength(int row);
    void SetProfile(int row, int k);
    void DeleteFrom(int row);
    void HeaderClicked(int column);
    void AddNewProfile();

    DialogHost& host_;
    Model& m_;
    InputCheck check_;
    OwnedDialog buckling_;
    MessageQueue* messages_ = nullptr;
    QTreeWidget* grid_ = nullptr;
    NumericBox* txtBeamLength_ = nullptr;
    QComboBox* cboProf_ = nullptr;
    QCheckBox* chkDead_ = nullptr;
    QString beamLengthText_;
    bool lengthRefused_ = false;  // the box refused the text it shows
    bool activated_ = false;
};

// Opens the span dialog modally over the main window.
void ShowBeamDialog(DialogHost& host, FrmBeam::InputCheck check, FrmBeam::OwnedDialog buckling = {});

}  // namespace tavrik::ui
