// What the two crane-load dialogs share.
#include "loads/load_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <cfloat>
#include <cmath>

#include "files/number_format.h"
#include "loads/comb_text.h"
#include "loads/frm_info_load_comb.h"
#include "shared/dialog_host.h"
#include "shared/dialog_support.h"
#include "shared/input_box.h"
#include "shared/ui_services.h"

namespace tavrik::ui {

// The dialog is parented to the host's owner window and works on the host's model. The combination
// list is created here so both dialogs share its double-click handler, which opens the explanation
// modally over this dialog.
LoadDialog::LoadDialog(DialogHost& host, const char* objectName, const QString& title)
    : QDialog(&host.Owner(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      host_(host), m_(host.model()) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(title);
    setModal(true);

    lstCombination_ = new QListWidget(this);
    lstCombination_->setObjectName(QStringLiteral("lstCombination"));
    lstCombination_->setToolTip(QStringLiteral("Double-click: the load combinations explained"));
    connect(lstCombination_, &QListWidget::itemDoubleClicked, this, [this] {
        FrmInfoLoadComb info(m_.Work, this);
        info.exec();
    });
}

// The store lambda writes an accepted value straight into the project field. The pointer must stay
// valid for the box's lifetime.
NumericBox* LoadDialog::Box(QWidget* parent, const char* name, const char* pattern, Single* field,
                            Effect effect) {
    auto* box = new NumericBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->SetPattern(pattern);
    box->SetStore([field](float v) { *field = v; });
    box->setFixedWidth(64);
    box->setAlignment(Qt::AlignRight);
    // A factor refills the whole dialog, refused or not: the combination
    // texts show the factor as it is stored.
    if (effect == Effect::Refill) box->SetAfterCheck([this](float, bool) { Refill(); });
    // Effect::Sketch: only an accepted entry asks the host to redraw the beam sketch.
    if (effect == Effect::Sketch) box->SetAccepted([this](float) { host_.DrawBeamSketch(); });
    return box;
}

void LoadDialog::Rule(NumericBox* box, float lo, bool strict, const char* rule, QWidget* refusalFocus) {
    // On 32-bit values "v > lo" is "v >= the next value above lo".
    const float bound = strict ? std::nextafter(lo, FLT_MAX) : lo;
    // The upper bound is FLT_MAX, so only the lower bound limits the entry. With lo = 0 and strict
    // set, 0 is refused but the smallest positive float is accepted.
    box->SetRange(bound, FLT_MAX, QString::fromLatin1(rule));
    if (refusalFocus) box->SetRefusalFocus(refusalFocus);
}

// Names are looked up among all descendants, not only direct children. A row whose box is not an
// InputBox is skipped. A missing target name gives nullptr, meaning no move. The Enter target is
// set only when the row names one.
void LoadDialog::ApplyMoves(const Move* moves, std::size_t count) {
    auto find = [this](const char* name) -> QWidget* {
        return name ? findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const Move& mv = moves[i];
        auto* box = findChild<InputBox*>(QString::fromLatin1(mv.box));
        if (!box) continue;
        if (mv.enter) box->SetNextBox(find(mv.enter));
        box->SetArrowMoves(find(mv.up), find(mv.down), find(mv.left), find(mv.right));
    }
}

// A radio button's clicked signal is not emitted by setChecked, so the handler is called here. It
// is called only on a real change, so reselecting an option never repeats its side effects.
void LoadDialog::Select(QRadioButton* option, const std::function<void()>& click) {
    if (option->isChecked()) return;
    option->setChecked(true);
    click();
}

QComboBox* LoadDialog::ClassList(QWidget* parent, const char* name, Integer* field) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    // Index -1, which clear() produces, is ignored. Changes made while the list is being filled do
    // not reach the project.
    connect(list, &QComboBox::currentIndexChanged, this, [this, field](int i) {
        if (!filling_ && i >= 0) *field = static_cast<Integer>(i);
    });
    return list;
}

// clear and addItem emit currentIndexChanged; filling_ keeps those signals from overwriting the
// field. The list holds the ten names S0..S9. An index outside 0..9 shows no selection and leaves
// the field as it is.
void LoadDialog::FillClassList(QComboBox* list, Integer index) {
    filling_ = true;
    list->clear();
    for (int k = 0; k <= 9; ++k) list->addItem(FromText(m_.Work.CraneClassNames[k]));
    list->setCurrentIndex(index >= 0 && index <= 9 ? index : -1);
    filling_ = false;
}

// BuildCombTexts writes its texts into the working set. The list then always has exactly three
// rows: ULS, SLS and FLS.
void LoadDialog::FillCombination() {
    BuildCombTexts(m_.Project, m_.Work, CombTextForm::Dialog);
    lstCombination_->clear();
    for (const Text* t : {&m_.Work.CombTextULS, &m_.Work.CombTextSLS, &m_.Work.CombTextFLS})
        lstCombination_->addItem(FromText(*t));
}

// Project arrays are indexed from 1. Wheel k = 4·crane + i + 1 and distance k = 3·crane + i + 1.
// For crane 1 and i = 2, the wheel box is "txtv7", bound to WheelVk[7]. For crane 1 and i = 0, the
// distance box is "txtavst4", bound to WheelSpacing[4].
LoadDialog::Wheels LoadDialog::WheelGrid(QWidget* parent, QGridLayout* grid, int crane, int headerRow,
                                          const char* wheelHeader) {
    static const char* const kV[] = {"txtV1", "txtV2", "txtV3", "txtV4", "txtv5", "txtv6", "txtv7", "txtv8"};
    static const char* const kH[] = {"txtH1", "txtH2", "txtH3", "txtH4", "txth5", "txth6", "txth7", "txth8"};
    static const char* const kS[] = {"txtAvst1", "txtAvst2", "txtAvst3", "txtavst4", "txtavst5", "txtavst6"};
    ProjectRecord& p = m_.Project;
    const bool first = crane == 0;
    Wheels w;
    for (int i = 0; i < 4; ++i) {
        const int k = 4 * crane + i + 1;
        w.v[i] = Box(parent, kV[k - 1], "0.0", &p.WheelVk[k], Effect::Sketch);
        w.h[i] = Box(parent, kH[k - 1], "0.0", &p.WheelHk[k], Effect::Sketch);
        // Only the first wheel's vertical load must be strictly above 0; the other vertical loads
        // may be 0. Horizontal loads get no rule.
        if (i == 0)
            Rule(w.v[i], 0, true,
                 first ? "First wheel for Crane  1 must have a vertical force!"
                       : "First wheel for Crane  2 must have a vertical force!");
        else
            Rule(w.v[i], 0, false, first && i == 3 ? "Only positiv value" : "Only positiv value!");
    }
    for (int i = 0; i < 3; ++i) {
        const int k = 3 * crane + i + 1;
        w.avst[i] = Box(parent, kS[k - 1], "#0", &p.WheelSpacing[k], Effect::Sketch);
        Rule(w.avst[i], 0, false, " Distance must be postitiv !");
    }

    // Wheel i spans rows headerRow+1+2i and the row below it. Distance i spans headerRow+2+2i and
    // the row below it, straddling its two wheels. With headerRow 0: wheel 1 takes rows 1–2, wheel
    // 2 rows 3–4, and distance 1 rows 2–3.
    if (wheelHeader) grid->addWidget(Label(parent, wheelHeader), headerRow, 0);
    grid->addWidget(Label(parent, "Vk (kN)"), headerRow, 1);
    grid->addWidget(Label(parent, "Hk (kN)"), headerRow, 2);
    grid->addWidget(Label(parent, "Distance (mm):"), headerRow, 3);
    for (int i = 0; i < 4; ++i) {
        auto* n = new QLabel(QString::number(i + 1), parent);
        n->setAlignment(Qt::AlignCenter);
        const int row = headerRow + 1 + 2 * i;
        grid->addWidget(n, row, 0, 2, 1);
        grid->addWidget(w.v[i], row, 1, 2, 1);
        grid->addWidget(w.h[i], row, 2, 2, 1);
    }
    for (int i = 0; i < 3; ++i) grid->addWidget(w.avst[i], headerRow + 2 + 2 * i, 3, 2, 1, Qt::AlignLeft);
    grid->setVerticalSpacing(2);
    return w;
}

void LoadDialog::ShowWheels(const Wheels& w, int crane) {
    const ProjectRecord& p = m_.Project;
    for (int i = 0; i < 4; ++i) {
        w.v[i]->setText(Formatted(p.WheelVk[4 * crane + i + 1], "0.0"));
        w.h[i]->setText(Formatted(p.WheelHk[4 * crane + i + 1], "0.0"));
    }
    // Uses the same indexing as WheelGrid, so the boxes of crane 1 show WheelSpacing[4..6].
    for (int i = 0; i < 3; ++i) w.avst[i]->setText(Formatted(p.WheelSpacing[3 * crane + i + 1], "0"));
}

QLabel* LoadDialog::Label(QWidget* parent, const char* text) {
    return new QLabel(QString::fromLatin1(text), parent);
}

QGroupBox* LoadDialog::Frame(QWidget* parent, const char* name, const char* caption) {
    auto* f = new QGroupBox(QString::fromLatin1(caption), parent);
    if (name) f->setObjectName(QString::fromLatin1(name));
    return f;
}

QPushButton* LoadDialog::CloseButton(const char* name) {
    auto* b = new QPushButton(QStringLiteral("&Close"), this);
    b->setObjectName(QString::fromLatin1(name));
    // Enter belongs to the boxes; no button is the dialog's default.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QString LoadDialog::SignedPlain(float value) {
    const QString s = QString::fromStdString(FormatGeneral(value));
    // A non-negative value gets a leading space in place of a sign, so 2500 becomes " 2500" and
    // -12.5 stays "-12.5".
    return s.startsWith(QLatin1Char('-')) ? s : QStringLiteral(" ") + s;
}

// The focus is set only on the first show. A dialog shown again keeps wherever the focus was.
void LoadDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (shown_) return;
    shown_ = true;
    keepOpen_ = false;
    if (QWidget* first = FirstBox()) first->setFocus(Qt::OtherFocusReason);
}

// A pending refusal blocks closing. Only a modified InputBox inside this dialog is committed. Any
// other focus, or an unmodified box, counts as success.
bool LoadDialog::CommitFocusedBox() {
    if (InputBox::RefusalPending()) return false;
    auto* box = qobject_cast<InputBox*>(focusWidget());
    if (!box || box->window() != this || !box->isModified()) return true;
    return box->Commit();
}

void LoadDialog::ValidateLoadInput() {
    // On success keepOpen_ is left as it was. It is set only when the check fails without
    // mayClose.
    const LoadCheck c = Check(m_.Project);
    if (c.ok) return;
    Services().Message(this, FromText(c.message), MsgIcon::Exclamation);
    keepOpen_ = !c.mayClose;
}

void LoadDialog::CloseClicked() {
    // A box left by a shortcut still holds what was typed.
    if (!CommitFocusedBox()) return;
    ValidateLoadInput();
    if (keepOpen_) {
        keepOpen_ = false;
    } else {
        // Checked just now: the message of a train that does not fit is
        // not shown a second time by the close.
        checked_ = true;
        // close() runs closeEvent synchronously. checked_ is set only for that call, so closeEvent
        // skips its own check.
        close();
        checked_ = false;
    }
    // The sketch is redrawn whether the dialog stayed open or closed.
    host_.DrawBeamSketch();
}

// Every way of closing the dialog (its buttons, the close box) comes here,
// so the load set that stays behind has passed the check.
void LoadDialog::closeEvent(QCloseEvent* e) {
    // A box that refused its text keeps the dialog open without running the check.
    if (!CommitFocusedBox()) {
        e->ignore();
        return;
    }
    if (!checked_) ValidateLoadInput();
    const bool stay = keepOpen_;
    keepOpen_ = false;
    // Kept open, the dialog leaves the results valid but shows none of them.
    if (stay) {
        host_.ClearResults();
        host_.EnableCalculate();
    } else {
        host_.Invalidate();
    }
    // The tree view is refreshed on both paths, before the close is refused or accepted.
    host_.ShowTreeView();
    if (stay) {
        e->ignore();
        return;
    }
    e->accept();
    // Ends the exec loop started by Run.
    done(QDialog::Accepted);
}

void LoadDialog::keyPressEvent(QKeyEvent* e) {
    // There is no Cancel: Escape does not close the dialog.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Any reject path is turned into close(), so it goes through closeEvent's commit and check instead
// of simply hiding the dialog.
void LoadDialog::reject() { close(); }

// The grid always puts Moveable in row 0 and Fixed in row 1. fixedFirst changes only the creation
// order, which Qt uses as the default tab order.
QGroupBox* LoadDialog::PositionFrame(QWidget* parent, const char* name, const char* caption, bool fixedFirst) {
    auto* pos = Frame(parent, name, caption);
    auto option = [pos](const char* objectName, const char* text) {
        auto* o = new QRadioButton(QString::fromLatin1(text), pos);
        o->setObjectName(QString::fromLatin1(objectName));
        return o;
    };
    if (fixedFirst) optFixerad_ = option("optFixerad", "Fixed");
    optRorlig_ = option("optRorlig", "Moveable");
    if (!fixedFirst) optFixerad_ = option("optFixerad", "Fixed");
    txtPosition_ = Box(pos, "txtPosition", "#0", &m_.Project.LoadPosition, Effect::Sketch);
    Rule(txtPosition_, 0, false, "Positiv value");
    auto* lp = new QGridLayout(pos);
    lp->addWidget(optRorlig_, 0, 0, 1, 3);
    lp->addWidget(optFixerad_, 1, 0);
    lp->addWidget(txtPosition_, 1, 1);
    lp->addWidget(Label(pos, "mm"), 1, 2);
    lp->setColumnStretch(3, 1);

    connect(optFixerad_, &QRadioButton::clicked, this, [this] { OptFixeradClicked(); });
    connect(optRorlig_, &QRadioButton::clicked, this, [this] { OptRorligClicked(); });
    // This initial state matters to FillPosition: because Moveable is already checked, its first
    // Select does nothing.
    optRorlig_->setChecked(true);
    txtPosition_->setEnabled(false);
    return pos;
}

void LoadDialog::FillPosition() {
    const ProjectRecord& p = m_.Project;
    // On the first fill Moveable is already checked, so the stored position is not reset. When the
    // project holds a fixed load, its position is shown signed, and Fixed is selected, which runs
    // OptFixeradClicked.
    if (!optFixerad_->isChecked()) Select(optRorlig_, [this] { OptRorligClicked(); });
    if (IsTrue(p.LoadFixed)) {
        txtPosition_->setText(SignedPlain(p.LoadPosition));
        txtPosition_->setEnabled(true);
        Select(optFixerad_, [this] { OptFixeradClicked(); });
    }
}

void LoadDialog::OptFixeradClicked() {
    m_.Project.LoadFixed = kTrue;
    txtPosition_->setEnabled(true);
}

void LoadDialog::OptRorligClicked() {
    // Switching to Moveable discards the fixed position, so the project stores 0 and the box shows
    // "0".
    m_.Project.LoadPosition = 0;
    m_.Project.LoadFixed = kFalse;
    txtPosition_->setEnabled(false);
    txtPosition_->setText(Formatted(m_.Project.LoadPosition, "0"));
}

}  // namespace tavrik::ui
