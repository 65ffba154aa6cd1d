// What the two fatigue-detail dialogs share.
#include "fatigue/fatigue_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <stdexcept>

#include "fatigue/frm_info_fatigue.h"
#include "files/codepage.h"
#include "shared/dialog_host.h"

namespace tavrik::ui {
namespace {

// The model keeps its text in Windows-1252. Every model string shown in a control passes through
// here to become UTF-8 for Qt.
QString Shown(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

}  // namespace

// --- FatigueBox --------------------------------------------------------------

FatigueBox::FatigueBox(FatigueDialog& dialog, const FatigueBoxDef& def, QWidget* parent)
    : InputBox(parent), dialog_(dialog), def_(def) {
    // The object name is the field name, which the Enter handler of the previous box finds again
    // with findChild.
    setObjectName(QString::fromLatin1(def.name));
    setAlignment(Qt::AlignRight);
    // Category boxes are 40 px wide; all other numeric boxes are 52 px.
    setFixedWidth(def.kind == FatigueBoxKind::Category ? 40 : 52);
    // Enter follows the dialog's order, which passes over the throat boxes
    // of welds that are not fillet welds.
    SetEnterHandler([this] {
        // NextFatigueBox names the field after this one for the dialog's kind and current block,
        // or gives null when there is none.
        const char* next = NextFatigueBox(dialog_.Kind(), def_.name, dialog_.Block());
        QWidget* target = next ? dialog_.findChild<QWidget*>(QString::fromLatin1(next)) : nullptr;
        // With no target, or one that is disabled or hidden, the handler returns true without
        // moving focus. After moving focus it returns false.
        if (!target || !target->isEnabled() || !target->isVisible()) return true;
        target->setFocus(Qt::TabFocusReason);
        return false;
    });
}

bool FatigueBox::Commit() {
    // The field's rule is checked against non-numeric text first. A refusal here leaves the model
    // untouched.
    if (RefuseIfNotANumber(Shown(FatigueBoxRule(def_)))) return false;
    setModified(false);
    try {
        const QString typedText = text();
        // The typed text goes back to Windows-1252 before EnterFatigueValue parses it.
        const std::string typed = Utf8ToCp1252(typedText.toStdString());
        FatigueEntry e;
        // Running the entry through Store means an accepted value equal to the stored one leaves
        // the block unchanged and the results valid.
        dialog_.Store([&] { e = EnterFatigueValue(dialog_.model().Project, dialog_.Kind(), def_, typed); });
        if (e.refused) {
            RefuseLater(Shown(e.rule), true);
            // A refused splice distance proposes its span's length; any
            // other box keeps what was typed.
            KeepRefused(def_.kind == FatigueBoxKind::SpliceDistance ? Shown(e.shown) : typedText);
            return false;
        }
        // The box then shows the value as the model keeps it, which can differ in form from what
        // was typed.
        setText(Shown(e.shown));
        setModified(false);
        return true;
    } catch (const std::exception&) {
        RefuseLater(QStringLiteral("Input string mismatch "));
        return false;
    }
}

// --- FatigueDialog ---------------------------------------------------------------

FatigueDialog::FatigueDialog(DialogHost& host, FatigueKind kind, const char* objectName, const QString& title)
    : QDialog(&host.Owner(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      host_(host), m_(host.model()), kind_(kind) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(title);
    setModal(false);
    // A project that New or Open puts in place is shown, and edited, here.
    host_.WhenProjectReplaced(this, [this] { WriteSetup(); });
}

// Copies the whole block before the change and compares it afterwards. For example, storing a tick
// on a detail already ticked leaves the block equal, so Invalidate is not called.
void FatigueDialog::Store(const std::function<void()>& change) {
    const FatigueBlockRec before = Block();
    change();
    if (Block() == before) return;
    host_.Invalidate();
}

FatigueBox* FatigueDialog::Box(QWidget* parent, const char* name) {
    const FatigueBoxDef* def = FindFatigueBox(kind_, name);
    // Every name must exist among the kind's box definitions. A misspelled name in a dialog layout
    // throws while the dialog is being built.
    if (!def) throw std::logic_error(std::string("no fatigue box ") + name);
    auto* box = new FatigueBox(*this, *def, parent);
    // boxes_ is the list WriteSetup refills, so every box made here is filled there.
    boxes_.push_back(box);
    return box;
}

QCheckBox* FatigueDialog::DetailCheck(QWidget* parent, int detail, const char* caption) {
    auto* chk = new QCheckBox(QString::fromLatin1(caption), parent);
    chk->setObjectName(QStringLiteral("chkFat%1").arg(detail));
    // Details index details_ directly; WriteSetup reads slots 1 to 6 of the seven, and slot 0
    // stays empty.
    details_[static_cast<std::size_t>(detail)] = chk;
    // Only the clicked signal stores, so setChecked in WriteSetup does not write back into the
    // block.
    connect(chk, &QCheckBox::clicked, this,
            [this, detail](bool on) { Store([&] { DetailFlag(Block(), detail) = ToBoolean(on); }); });
    return chk;
}

QGroupBox* FatigueDialog::WeldFrame(QWidget* parent, int weld, const char* frameName, const char* optFW,
                                    const char* optFP) {
    // The caption stands inside the frame, left of the options, rather than
    // in a band above it: a detail is then no taller than its category lines
    // and the dialog, frame and title bar included, fits a 768-pixel screen.
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(QString::fromLatin1(frameName));
    // Welds index welds_ directly, with slot 0 unused. Slots whose frame is never built keep null
    // pointers, and WriteSetup skips them.
    Weld& w = welds_[static_cast<std::size_t>(weld)];
    w.fw = new QRadioButton(QStringLiteral("FW"), frame);
    w.fw->setObjectName(QString::fromLatin1(optFW));
    w.fw->setToolTip(QStringLiteral("Fillet Weld"));
    w.fp = new QRadioButton(QStringLiteral("FP"), frame);
    w.fp->setObjectName(QString::fromLatin1(optFP));
    w.fp->setToolTip(QStringLiteral("Full Penetration weld"));
    w.box = Box(frame, ThroatBoxName(kind_, weld).c_str());
    auto* g = new QGridLayout(frame);
    g->setContentsMargins(6, 2, 6, 2);
    g->setVerticalSpacing(0);
    g->addWidget(new QLabel(QStringLiteral("Weld W%1").arg(weld), frame), 0, 0, 2, 1);
    g->addWidget(w.fw, 0, 1);
    g->addWidget(w.fp, 1, 1);
    g->addWidget(Label(frame, "a (mm) ="), 0, 2, 2, 1);
    g->addWidget(w.box, 0, 3, 2, 1);
    connect(w.fw, &QRadioButton::clicked, this, [this, weld] { WeldClicked(weld, true); });
    connect(w.fp, &QRadioButton::clicked, this, [this, weld] { WeldClicked(weld, false); });
    return frame;
}

void FatigueDialog::WeldClicked(int weld, bool fillet) {
    // Stores "FW" for a fillet weld and "FP" otherwise. WriteSetup reads this back through
    // Fillet().
    Store([&] { WeldType(Block(), weld) = fillet ? "FW" : "FP"; });
    // The throat stays stored and shown while the weld is not a fillet weld.
    welds_[static_cast<std::size_t>(weld)].box->setEnabled(fillet);
}

QWidget* FatigueDialog::SpliceLines(QWidget* parent) {
    auto* block = new QWidget(parent);
    auto* g = new QGridLayout(block);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(2);
    g->addWidget(Label(block, "Span"), 0, 1);
    g->addWidget(Label(block, "d (mm)"), 0, 2);
    for (int k = 1; k <= 4; ++k) {
        // Splices 1 to 4 use slots 1 to 4 of splices_; slot 0 stays empty.
        Splice& s = splices_[static_cast<std::size_t>(k)];
        s.on = new QCheckBox(QStringLiteral("Splice %1").arg(k), block);
        s.on->setObjectName(QStringLiteral("ChkFat5Sp_%1").arg(k));
        s.span = new QComboBox(block);
        s.span->setObjectName(QStringLiteral("cboFat5Sp_%1").arg(k));
        s.span->setMinimumWidth(52);
        s.dist = Box(block, SpliceDistanceBoxName(kind_, k).c_str());
        g->addWidget(s.on, k, 0);
        g->addWidget(s.span, k, 1);
        g->addWidget(s.dist, k, 2);
        connect(s.on, &QCheckBox::clicked, this, [this, k](bool on) { SpliceClicked(k, on); });
        connect(s.span, &QComboBox::currentIndexChanged, this, [this, k](int i) {
            // The list shows spans 1..N at indexes 0..N-1, so index i stores span i+1; picking the
            // third entry stores span 3. While WriteSetup clears and refills the list, filling_
            // blocks storing, and index -1 (an empty list) is ignored.
            if (!filling_ && i >= 0) Store([&] { Block().SpliceSpan[k] = static_cast<Single>(i + 1); });
        });
    }
    return block;
}

void FatigueDialog::SpliceClicked(int k, bool on) {
    // Stored first, so ShownFatigueValue below sees the splice as in use.
    Store([&] { Block().SpliceOn[k] = ToBoolean(on); });
    // A splice taken into use shows the distance it keeps, which is the one
    // a calculation uses.
    if (on) {
        FatigueBox* box = splices_[static_cast<std::size_t>(k)].dist;
        // The distance is refilled from the model, which replaces any text typed but not yet
        // committed in this box.
        box->setText(Shown(ShownFatigueValue(m_.Project, kind_, box->Def())));
        box->setModified(false);
    }
}

QToolButton* FatigueDialog::PictureButton(QWidget* parent, const char* name, CategoryPicture picture,
                                          double heightFactor) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(GlassesIcon());
    b->setIconSize(QSize(26, 26));
    b->setFixedSize(30, 30);
    b->setAutoRaise(false);
    b->setToolTip(QStringLiteral("Detail categories"));
    // Looking a category up does not leave the box being edited.
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QToolButton::clicked, this,
            [picture, heightFactor] { FrmInfoFatigue::Open(picture, heightFactor); });
    return b;
}

QPushButton* FatigueDialog::Button(const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    // Enter belongs to the boxes; a click does not take the focus from the
    // box being edited, which stores itself first (CommitFocusedBox).
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QPushButton* FatigueDialog::CloseButton() {
    QPushButton* b = Button("cmdOK", QStringLiteral("&Close"));
    connect(b, &QPushButton::clicked, this, [this] { CloseClicked(); });
    return b;
}

QPushButton* FatigueDialog::DefaultsButton(const char* name, const char* caption, bool welded) {
    QPushButton* b = Button(name, QString::fromLatin1(caption));
    connect(b, &QPushButton::clicked, this, [this, welded] {
        // A value refused by the focused box stops the defaults from being applied.
        if (!CommitFocusedBox()) return;
        Store([&] { SetFatigueDefaults(Block(), kind_, welded); });
        // Any box may have changed under the defaults, so every control is filled again.
        WriteSetup();
    });
    return b;
}

QLabel* FatigueDialog::Label(QWidget* parent, const char* text) {
    return new QLabel(QString::fromUtf8(text), parent);
}

QLabel* FatigueDialog::Sketch(bool monorail) {
    auto* pic = new QLabel(this);
    pic->setObjectName(QStringLiteral("Pic1"));
    pic->setPixmap(QPixmap::fromImage(RenderFatigueSketch(monorail)));
    pic->setFixedSize(kFatigueSketchWidth, kFatigueSketchHeight);
    return pic;
}

void FatigueDialog::Separator(QGridLayout* grid, int row) {
    auto* line = new QFrame(grid->parentWidget());
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // The line spans all kColumns columns of the grid.
    grid->addWidget(line, row, 0, 1, kColumns);
}

int FatigueDialog::DetailRows(QGridLayout* grid, int& row, int detail, const char* caption,
                              std::initializer_list<CategoryRow> lines, int rows, QWidget* right) {
    QWidget* parent = grid->parentWidget();
    Separator(grid, row++);
    const int first = row;
    // The check box spans all `rows` rows, even when fewer category lines are given. Detail 5, for
    // example, has one line over five rows, which leaves room for the splice lines beside it.
    grid->addWidget(DetailCheck(parent, detail, caption), first, kCheck, rows, 1, Qt::AlignTop);
    int r = first;
    for (const CategoryRow& line : lines) {
        grid->addWidget(Label(parent, line.label), r, kCatLabel, Qt::AlignRight);
        grid->addWidget(Box(parent, line.box), r, kCatBox);
        if (line.text) grid->addWidget(Label(parent, line.text), r, kText);
        if (line.button) grid->addWidget(line.button, r, kButton);
        ++r;
    }
    if (right) grid->addWidget(right, first, kRight, rows, 1);
    // row advances by `rows`, not by the number of lines, so each caller chooses the detail's
    // height.
    row += rows;
    return first;
}

void FatigueDialog::NotedButton(QGridLayout* grid, int row, QToolButton* button, const char* note) {
    grid->addWidget(button, row, kButton);
    grid->addWidget(Label(grid->parentWidget(), note), row, kNote);
}

QGridLayout* FatigueDialog::SupportLines(QWidget* parent, const char* eBox, const char* tBox, QToolButton* button) {
    auto* g = new QGridLayout;
    g->setVerticalSpacing(2);
    g->addWidget(Label(parent, "e (mm) ="), 0, 1, Qt::AlignRight);
    g->addWidget(Box(parent, eBox), 0, 2);
    g->addWidget(button, 1, 0);
    g->addWidget(Label(parent, "t (mm) ="), 1, 1, Qt::AlignRight);
    g->addWidget(Box(parent, tBox), 1, 2);
    g->setColumnStretch(3, 1);
    return g;
}

QGridLayout* FatigueDialog::DetailGrid(QGroupBox*& frame) {
    frame = new QGroupBox(QStringLiteral("Fatigue details"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* inner = new QWidget(frame);
    auto* grid = new QGridLayout(inner);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    grid->addWidget(Label(inner, "Detail"), 0, kCheck);
    // The button column keeps 30 px even in rows without a button, and the note column takes any
    // spare width.
    grid->setColumnMinimumWidth(kButton, 30);
    grid->setColumnStretch(kNote, 1);
    auto* outer = new QVBoxLayout(frame);
    outer->setContentsMargins(8, 4, 8, 6);
    outer->addWidget(inner);
    return grid;
}

void FatigueDialog::Assemble(QLabel* sketch, std::initializer_list<QPushButton*> buttons, QGroupBox* details,
                             const char* note1) {
    auto* column = new QVBoxLayout;
    for (QPushButton* b : buttons) column->addWidget(b);
    column->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(sketch, 0, Qt::AlignTop | Qt::AlignLeft);
    top->addSpacing(12);
    top->addLayout(column);
    // The notes side by side, to keep the dialog within a 768-pixel screen.
    auto* notes = new QHBoxLayout;
    notes->setSpacing(24);
    notes->addWidget(Label(details, note1));
    notes->addWidget(Label(details, "Note 2) Ref EN 1993-1-9, Table 8:2-8:10"));
    notes->addStretch(1);
    // Relies on DetailGrid having given the frame a QVBoxLayout; the notes go below the grid,
    // inside the frame.
    static_cast<QVBoxLayout*>(details->layout())->addLayout(notes);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(6, 6, 6, 6);
    all->setSpacing(4);
    all->addLayout(top);
    all->addWidget(details);
    // SetFixedSize fixes the dialog at its layout's size hint, so it cannot be resized.
    all->setSizeConstraint(QLayout::SetFixedSize);
}

void FatigueDialog::WriteSetup() {
    // filling_ stops the splice span lists from storing while they are cleared and refilled below,
    // until the end of this method.
    filling_ = true;
    // The fill rules can alter the block, so they run through Store and invalidate the results
    // only when they do.
    Store([&] { ApplyFillRules(m_.Project, kind_); });
    const FatigueBlockRec& b = Block();
    for (int d = 1; d <= 6; ++d)
        if (QCheckBox* chk = details_[static_cast<std::size_t>(d)]) chk->setChecked(IsTrue(DetailFlag(Block(), d)));
    for (FatigueBox* box : boxes_) {
        // Every box shows the stored value, whether enabled or not. The modified flag is cleared
        // so the filled text counts as unchanged.
        box->setText(Shown(ShownFatigueValue(m_.Project, kind_, box->Def())));
        box->setModified(false);
    }
    for (int w = 1; w <= WeldCount(kind_); ++w) {
        const Weld& weld = welds_[static_cast<std::size_t>(w)];
        // Weld slots that this dialog did not build have no buttons.
        if (!weld.fw) continue;
        const bool fillet = tavrik::Weld(b, w).Fillet();
        (fillet ? weld.fw : weld.fp)->setChecked(true);
        weld.box->setEnabled(fillet);
    }
    // The span count is clamped to 0..30. A negative count gives an empty list, and a count above
    // 30 lists only 30 spans.
    const int spans = std::clamp<int>(m_.Project.NumSpans, 0, 30);
    for (int k = 1; k <= 4; ++k) {
        const Splice& s = splices_[static_cast<std::size_t>(k)];
        if (!s.span) continue;
        s.span->clear();
        for (int i = 1; i <= spans; ++i) s.span->addItem(QString::number(i));
        // SpliceListEntry gives the list index of the splice's stored span.
        s.span->setCurrentIndex(SpliceListEntry(m_.Project, b, k));
        s.on->setChecked(IsTrue(b.SpliceOn[k]));
    }
    filling_ = false;
}

bool FatigueDialog::CommitFocusedBox() {
    auto* box = qobject_cast<FatigueBox*>(focusWidget());
    // With no focused fatigue box in this dialog, or with a disabled one such as the throat of a
    // weld that is not a fillet weld, there is nothing to store, and the call counts as success.
    if (!box || box->window() != this || !box->isEnabled()) return true;
    return box->Commit();
}

void FatigueDialog::CloseClicked() {
    if (!CommitFocusedBox()) return;
    close();
}

void FatigueDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Focus is put on detail 1 only on the first show; later shows do not move it.
    if (shown_) return;
    shown_ = true;
    if (QCheckBox* first = details_[1]) first->setFocus(Qt::OtherFocusReason);
}

// Every way of closing (the Close button, the title bar, the main window
// ending the program) comes here.
void FatigueDialog::closeEvent(QCloseEvent* e) {
    // While a calculation runs, or when the focused box refuses its value, the close is ignored
    // and the dialog stays open.
    if (host_.Running() || !CommitFocusedBox()) {
        e->ignore();
        return;
    }
    // Each accepted close invalidates the results and shows the tree view, even when nothing
    // changed.
    host_.Invalidate();
    host_.ShowTreeView();
    e->accept();
}

void FatigueDialog::keyPressEvent(QKeyEvent* e) {
    // There is no Cancel: Escape does not close the dialog.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// reject goes through close, so that path too runs closeEvent's checks and commit.
void FatigueDialog::reject() { close(); }

}  // namespace tavrik::ui
