#pragma once
// The profile dialog: the project's profile library and the working section
// (a rolled profile from the table or a welded "Is"/"Iu" section, with or
// without reinforcement plates), its result list and pictures, and the
// girder's end-post type and load level.
#include <QDialog>
#include <functional>

#include "model/model.h"
#include "sections/section_editor.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace tavrik::ui {

class DialogHost;
class MessageQueue;
class NumericBox;

class FrmProfile : public QDialog, public SectionEditor {
    Q_OBJECT
public:
    // Opens another dialog modally over this one (the lateral-torsional
    // buckling dialog); empty: its button stays disabled.
    using OwnedDialog = std::function<void(QWidget* owner)>;

    // `closed` runs when this dialog closes: the span dialog that opened it
    // refills its profile list; empty when the main window opened it.
    FrmProfile(DialogHost& host, QWidget* owner, std::function<void()> closed = {},
               OwnedDialog buckling = {});

    // Shows the working section in the controls of its kind, the end-post and
    // load-level options, the tab of its kind and its pictures.
    void WriteProfInput();
    // Recomputes the working section and refills the result list. A section
    // that its boxes' rules or its geometry refuse is not computed: the list
    // is emptied, the reason shown, and false returned.
    bool UpdateResult() override;
    // The section pictures of the series (plates as the working section has them).
    void GrafikProfile(const Text& series);
    void WriteSectionResult();

    // The working section's last recomputation was accepted.
    bool SectionAccepted() const { return sectionOk_; }
    // Runs what becoming the active window again does: WriteProfInput and
    // UpdateResult (after a dialog opened from this one has closed).
    void Activate();

    QWidget& EditorWindow() override { return *this; }

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void BuildControls();
    void Load();
    void FillLibraryList(int select);
    int SelectedLine() const;
    void SaveOutgoing();

    void RolledChosen(int index);
    void LibraryChosen(int row);
    void TabChosen(int tab);
    void AddToDatabase();
    void RemoveProfile();
    void MoveUp();
    void MoveDown();
    void OpenReinforcement();
    void OpenBuckling();
    void CloseCommand();
    bool Refuse(const QString& text);

    DialogHost& host_;
    Model& m_;
    std::function<void()> closed_;
    OwnedDialog buckling_;
    MessageQueue* messages_ = nullptr;

    QListWidget* lstDatabase_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QComboBox* cboEuprofile_ = nullptr;
    QListWidget* lstdb_ = nullptr;
    QLabel* picEu_ = nullptr;
    QLabel* picIs_ = nullptr;
    QLabel* picIu_ = nullptr;
    NumericBox* isth_ = nullptr;
    NumericBox* istb1_ = nullptr;
    NumericBox* isttw_ = nullptr;
    NumericBox* isttf1_ = nullptr;
    NumericBox* iusth_ = nullptr;
    NumericBox* iustb1_ = nullptr;
    NumericBox* iustb2_ = nullptr;
    NumericBox* iusttw_ = nullptr;
    NumericBox* iusttf1_ = nullptr;
    NumericBox* iusttf2_ = nullptr;
    QRadioButton* optVek_ = nullptr;
    QRadioButton* optStyv_ = nullptr;
    QRadioButton* optLoadL_[4] = {};
    QTreeWidget* lstResult_ = nullptr;
    QPushButton* command5_ = nullptr;

    bool loading_ = false;
    bool activated_ = false;
    bool sectionOk_ = false;
    bool lineChanged_ = false;       // the library line changed since the last press
    bool pressChangedLine_ = false;  // the last press changed the line
};

// Opens the profile dialog modally over the main window.
void ShowProfileDialog(DialogHost& host, FrmProfile::OwnedDialog buckling = {});

}  // namespace tavrik::ui
