#pragma once
// What the two fatigue-detail dialogs share: boxes, check boxes, weld
// options and splice lines bound to the crane type's fatigue block, the
// picture buttons, the default buttons and the closing steps. The dialogs are
// modeless: every stored change marks the results invalid at once, New and
// Open fill an open dialog again, and a calculation run blocks its input.
#include <QDialog>
#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "diagrams/fatigue_pictures.h"
#include "fatigue/fatigue_input.h"
#include "model/model.h"
#include "shared/input_box.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace tavrik::ui {

class DialogHost;
class FatigueDialog;

// A numeric box of a fatigue dialog: leaving it stores and judges the value
// by the rules of its field.
class FatigueBox : public InputBox {
    Q_OBJECT
public:
    FatigueBox(FatigueDialog& dialog, const FatigueBoxDef& def, QWidget* parent);
    const FatigueBoxDef& Def() const { return def_; }
    bool Commit() override;

private:
    FatigueDialog& dialog_;
    const FatigueBoxDef& def_;
};

class FatigueDialog : public QDialog {
    Q_OBJECT
public:
    FatigueKind Kind() const { return kind_; }
    FatigueBlockRec& Block() { return FatigueBlock(m_.Project, kind_); }
    Model& model() { return m_; }

    // Fills every control from the block; filling stores what the controls
    // then show (weld types other than "FW" become "FP", unused splices span 1).
    void WriteSetup();
    // Runs a change of the project; one that alters the block marks the
    // results invalid and enables Calculate.
    void Store(const std::function<void()>& change);

protected:
    FatigueDialog(DialogHost& host, FatigueKind kind, const char* objectName, const QString& title);

    FatigueBox* Box(QWidget* parent, const char* name);
    QCheckBox* DetailCheck(QWidget* parent, int detail, const char* caption);
    // The frame of weld w with its options and throat box.
    QGroupBox* WeldFrame(QWidget* parent, int weld, const char* frameName, const char* optFW, const char* optFP);
    // The headings "Span" and "d (mm)" over the four splice lines.
    QWidget* SpliceLines(QWidget* parent);
    QToolButton* PictureButton(QWidget* parent, const char* name, CategoryPicture picture, double heightFactor);
    QPushButton* Button(const char* name, const QString& caption);
    // The button "&Close" (cmdOK), which runs CloseClicked.
    QPushButton* CloseButton();
    QPushButton* DefaultsButton(const char* name, const char* caption, bool welded);
    static QLabel* Label(QWidget* parent, const char* text);
    QLabel* Sketch(bool monorail);
    // The detail grid: its columns, a line between two details, and a
    // category line ("Cx =", the box, a stress text and a picture button).
    enum Column { kCheck, kCatLabel, kCatBox, kText, kButton, kNote, kRight, kColumns };
    static void Separator(QGridLayout* grid, int row);
    struct CategoryRow {
        const char* label;
        const char* box;
        const char* text = nullptr;
        QToolButton* button = nullptr;
    };
    // A detail over `rows` grid rows from `row` on: the line above it, its
    // check box, its category lines and `right` beside them (a weld frame,
    // the splice lines). Returns the detail's first row; `row` moves past it.
    int DetailRows(QGridLayout* grid, int& row, int detail, const char* caption,
                   std::initializer_list<CategoryRow> lines, int rows, QWidget* right = nullptr);
    // A picture button with its caption to the right of it.
    static void NotedButton(QGridLayout* grid, int row, QToolButton* button, const char* note);
    // The support lines: "e (mm) =" with its box, then the picture button,
    // "t (mm) =" and its box.
    QGridLayout* SupportLines(QWidget* parent, const char* eBox, const char* tBox, QToolButton* button);
    // The frame "Fatigue details" with the column heading "Detail"; the
    // dialog fills the returned grid from row 1 on.
    QGridLayout* DetailGrid(QGroupBox*& frame);
    // The sketch at the top left, the buttons to its right, the details
    // below with the two notes.
    void Assemble(QLabel* sketch, std::initializer_list<QPushButton*> buttons, QGroupBox* details,
                  const char* note1);

    // The Close button: the box being edited stores first; a refused value
    // keeps the dialog open.
    virtual void CloseClicked();
    // The box with the focus stores what it shows; false when it refused it.
    bool CommitFocusedBox();

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

    DialogHost& host_;
    Model& m_;

private:
    void WeldClicked(int weld, bool fillet);
    void SpliceClicked(int k, bool on);

    struct Weld {
        QRadioButton* fw = nullptr;
        QRadioButton* fp = nullptr;
        FatigueBox* box = nullptr;
    };
    struct Splice {
        QCheckBox* on = nullptr;
        QComboBox* span = nullptr;
        FatigueBox* dist = nullptr;
    };

    FatigueKind kind_;
    std::vector<FatigueBox*> boxes_;
    std::array<QCheckBox*, 7> details_{};
    std::array<Weld, 5> welds_{};
    std::array<Splice, 5> splices_{};
    bool filling_ = false;
    bool shown_ = false;
};

}  // namespace tavrik::ui
