// The design-factor dialog ("Setup") and its picture window.
#include "checks/frm_setup.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "checks/check_pictures.h"
#include "files/number_format.h"
#include "loads/comb_text.h"
#include "shared/dialog_host.h"
#include "shared/dialog_support.h"
#include "shared/input_box.h"

namespace tavrik::ui {
namespace {

using P = ProjectRecord;

// The boxes in their Enter order, a closed ring.
struct SetupBox {
    // Object name of the box; the constructor's local lookup and the layout code find boxes by
    // this text, so it must stay equal to the names used there.
    const char* name;
    // The project field the box edits; BoxOf and WriteSetup pair each box with its value through
    // it.
    Single P::*field;
    bool writesSetup;  // an accepted value rebuilds the whole dialog
};
// The array index drives three things: the Enter ring, the tab order and the order in which
// WriteSetup fills the boxes. Only the three load factors are marked, so accepting one of them
// rebuilds the combination list shown under them.
const SetupBox kBoxes[] = {
    {"igammam0", &P::GammaM0, false},       {"igammam1", &P::GammaM1, false},
    {"igammaMf", &P::GammaMf, false},       {"ineta", &P::EtaShear, false},
    {"ilamdaLT0", &P::LambdaLT0Rolled, false}, {"ibeta", &P::BetaRolled, false},
    {"ilamdaLT0w", &P::LambdaLT0Welded, false}, {"ibetaw", &P::BetaWelded, false},
    {"iLfULS", &P::GammaULS, true},         {"iLfSLS", &P::GammaSLS, true},
    {"igammaFf", &P::GammaFf, true},        {"txtDefZ", &P::DeflLimitZ, false},
    {"txtDefY", &P::DeflLimitY, false},
};

// The two limits are written as whole divisors of L, so they get the "#00" pattern and a "00"
// text, while every other field uses "0.00".
bool IsDeflectionLimit(Single P::*field) { return field == &P::DeflLimitZ || field == &P::DeflLimitY; }

// Builds a flat picture button whose icon comes from `draw`, rendered once at construction.
QPushButton* PictureButton(QWidget* parent, const char* name, const char* accessibleName,
                           void (*draw)(QPainter&, const QRectF&)) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(QString::fromLatin1(accessibleName));
    // The pixmap is made at device pixels and tagged with the ratio, so it stays sharp. For
    // example, a ratio of 1.5 gives a 42 by 22*1.5 = 33 pixel image for the 28 by 22 logical
    // picture.
    const qreal dpr = parent->devicePixelRatioF();
    QPixmap pm(kButtonPictureSize * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    {
        // The painter lives in its own scope so painting has ended before the pixmap becomes the
        // icon.
        QPainter p(&pm);
        // The painter already carries the pixmap's ratio, so `draw` works in logical units at the
        // design size.
        draw(p, QRectF(QPointF(0, 0), QSizeF(kButtonPictureSize)));
    }
    b->setIcon(QIcon(pm));
    b->setIconSize(kButtonPictureSize);
    // Enter belongs to the boxes, as with the Close button.
    b->setAutoDefault(false);
    // Clicking it leaves the box being edited where it is: the box stores
    // what it shows before the picture opens.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

// Every box is made first, in kBoxes order, so the ring and tab order can link them before the
// layouts place them by name.
FrmSetup::FrmSetup(DialogHost& host)
    : FactorDialog(host, &host.Owner(), "frmSetup", QStringLiteral("Setup"), false) {
    NumericBox* box[std::size(kBoxes)] = {};
    for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
        const SetupBox& b = kBoxes[i];
        // The deflection limits take the "#00" pattern; all other boxes take "0.00".
        box[i] = FactorBox(this, b.name, b.field, IsDeflectionLimit(b.field) ? "#00" : "0.00");
        if (b.writesSetup) box[i]->SetAccepted([this](float) { WriteSetup(); });
    }
    // Each box hands Enter to the next one, and the last wraps to the first. Of the 13 boxes,
    // txtDefY (index 12) leads back to igammam0 (index 0).
    for (std::size_t i = 0; i < std::size(kBoxes); ++i) box[i]->SetNextBox(box[(i + 1) % std::size(kBoxes)]);
    // Linear search by object name. Every name asked for below has to appear in kBoxes.
    auto named = [&box](const char* name) -> NumericBox* {
        for (std::size_t i = 0; i < std::size(kBoxes); ++i)
            if (qstrcmp(kBoxes[i].name, name) == 0) return box[i];
        return nullptr;
    };

    auto* frame6 = Frame(this, "Frame6", "Setup factors and parameters");

    auto* gamma = Frame(frame6, "framegamma", "Partial factor for Resistance");
    // The button beside gMf opens the gamma_Mf table.
    auto* command2 = PictureButton(gamma, "Command2", "gammaMf table", DrawTableButtonPicture);
    connect(command2, &QPushButton::clicked, this, [this] { ShowPicture(true); });
    auto* lg = new QGridLayout(gamma);
    lg->addWidget(Label(gamma, "Section Control:  gM0 ="), 0, 0);
    lg->addWidget(named("igammam0"), 0, 1);
    lg->addWidget(Label(gamma, "Buckling Control:  gM1 ="), 1, 0);
    lg->addWidget(named("igammam1"), 1, 1);
    lg->addWidget(Label(gamma, "Fatigue resistance:gMf ="), 2, 0);
    lg->addWidget(named("igammaMf"), 2, 1);
    lg->addWidget(command2, 2, 2);
    // The empty stretching column keeps the labels and boxes at their natural width on the left.
    lg->setColumnStretch(3, 1);

    auto* neta = Frame(frame6, "frameneta", "Shear acc to 6.2.6 (3)");
    auto* ln = new QGridLayout(neta);
    ln->addWidget(Label(neta, "Factor  n ="), 0, 0);
    ln->addWidget(named("ineta"), 0, 1);
    ln->addWidget(Label(neta, "See EN 1993-1-5, ch 5.1"), 0, 2);
    ln->setColumnStretch(3, 1);

    auto* lb = Frame(frame6, "framelamdabeta", "Parameters lamdaLT0 && beta");
    named("ilamdaLT0")->setToolTip(QStringLiteral(" Recommended maximum value 0.4 "));
    named("ilamdaLT0w")->setToolTip(QStringLiteral(" Recommended maximum value 0.4 "));
    named("ibeta")->setToolTip(QStringLiteral(" Recommended minimum value 0.75 "));
    named("ibetaw")->setToolTip(QStringLiteral(" Recommended minimum value 0.75"));
    auto* ll = new QGridLayout(lb);
    ll->addWidget(Label(lb, "  Rolled I-section"), 0, 1);
    ll->addWidget(Label(lb, "  Welded     I-section"), 0, 2);
    ll->addWidget(Label(lb, "lamdaLT,0 ="), 1, 0);
    ll->addWidget(named("ilamdaLT0"), 1, 1);
    ll->addWidget(named("ilamdaLT0w"), 1, 2);
    ll->addWidget(Label(lb, "beta ="), 2, 0);
    ll->addWidget(named("ibeta"), 2, 1);
    ll->addWidget(named("ibetaw"), 2, 2);
    ll->setColumnStretch(3, 1);

    auto* l6 = new QVBoxLayout(frame6);
    l6->addWidget(gamma);
    l6->addWidget(neta);
    l6->addWidget(lb);
    l6->addStretch(1);

    auto* uls = Frame(this, "frULS", "ULS/SLS/FLS Loadfactors");
    lstCombination_ = new QListWidget(uls);
    lstCombination_->setObjectName(QStringLiteral("lstCombination"));
    // The list only shows text, so Tab and Enter never stop on it.
    lstCombination_->setFocusPolicy(Qt::NoFocus);
    {
        // Room for the two-crane texts.
        const QFontMetrics fm = lstCombination_->fontMetrics();
        // Width fits the longest two-crane combination text, plus 16 pixels for the frame and
        // margins.
        lstCombination_->setMinimumWidth(
            fm.horizontalAdvance(QStringLiteral("ULS: 1.35*(qk + 1.10*Vk1 + 1.10*Hk1 + 1.10*Vk2 + 1.10*Hk2)")) + 16);
        // Three rows high: with a 16 pixel font height and a 1 pixel frame this gives 48 + 12 + 2
        // + 4 = 66 pixels.
        lstCombination_->setFixedHeight(3 * fm.height() + 3 * 4 + 2 * lstCombination_->frameWidth() + 4);
    }
    auto* lu = new QGridLayout(uls);
    // Each column head pairs a caption with the tooltip shown over it.
    const char* heads[][2] = {{"ULS", "Brott"}, {"SLS", "Bruk"}, {"FLS", "Bruk"}};
    const char* loadBoxes[] = {"iLfULS", "iLfSLS", "igammaFf"};
    lu->addWidget(Label(uls, "Loadfactor ="), 1, 0);
    // Column c + 1 holds the head in row 0 and its load-factor box in row 1. Column 0 holds the
    // shared "Loadfactor =" label.
    for (int c = 0; c < 3; ++c) {
        QLabel* head = Label(uls, heads[c][0]);
        head->setToolTip(QString::fromLatin1(heads[c][1]));
        lu->addWidget(head, 0, c + 1, Qt::AlignHCenter);
        lu->addWidget(named(loadBoxes[c]), 1, c + 1);
    }
    lu->setColumnStretch(4, 1);
    // The combination list spans all five columns under the load-factor boxes.
    lu->addWidget(lstCombination_, 2, 0, 1, 5);

    auto* defl = Frame(this, "Frame1", "SLS - Deformation  Limit ");
    auto* command3 = PictureButton(defl, "Command3", "Deformation limits", DrawDeflectionButtonPicture);
    connect(command3, &QPushButton::clicked, this, [this] { ShowPicture(false); });
    auto* ld = new QGridLayout(defl);
    ld->addWidget(Label(defl, "Vertical:  dz <= L/ "), 0, 0);
    ld->addWidget(named("txtDefZ"), 0, 1);
    ld->addWidget(Label(defl, "Horisontal: dy<= L/ "), 1, 0);
    ld->addWidget(named("txtDefY"), 1, 1);
    ld->addWidget(Label(defl, "See EN 1993-6 Table: 7:1/7:2 "), 2, 0, 1, 2);
    ld->addWidget(command3, 2, 2);
    ld->setColumnStretch(3, 1);

    auto* cmdOK = CloseButton("CmdOK", QStringLiteral("Close"));

    auto* right = new QVBoxLayout;
    right->addWidget(uls);
    right->addWidget(defl);
    right->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    right->addLayout(buttons);
    auto* top = new QHBoxLayout(this);
    top->addWidget(frame6);
    top->addLayout(right);
    // The dialog takes the layout's size and cannot be resized.
    top->setSizeConstraint(QLayout::SetFixedSize);

    // The tab order follows the Enter order, then the Close button.
    for (std::size_t i = 0; i + 1 < std::size(kBoxes); ++i) setTabOrder(box[i], box[i + 1]);
    // Tab ends on Close, while Enter wraps round the ring.
    setTabOrder(box[std::size(kBoxes) - 1], cmdOK);
}

// Values are shown as stored, without any range check; out-of-range values are only refused when
// closing.
void FrmSetup::WriteSetup() {
    const ProjectRecord& p = m_.Project;
    for (const SetupBox& b : kBoxes) {
        // The constructor made a box for each kBoxes field, so this lookup finds one.
        NumericBox* box = BoxOf(b.field);
        const float v = p.*b.field;
        // A limit shows a leading blank until the engineer edits it.
        if (IsDeflectionLimit(b.field)) box->setText(QStringLiteral(" ") + QString::fromStdString(FormatNumber(v, "00")));
        else box->ShowValue(v);
    }
    // Refills the three combination texts in the model's work area from the current project before
    // the list copies them.
    BuildCombTexts(p, m_.Work, CombTextForm::Gangway);
    lstCombination_->clear();
    // Items are added in ULS, SLS, FLS order, matching the three columns above.
    for (const Text* t : {&m_.Work.CombTextULS, &m_.Work.CombTextSLS, &m_.Work.CombTextFLS})
        lstCombination_->addItem(FromText(*t));
}

// Runs its work only on the first show of this dialog object: it fills the boxes and puts focus on
// gM0, the start of the Enter ring.
void FrmSetup::showEvent(QShowEvent* e) {
    FactorDialog::showEvent(e);
    if (shown_) return;
    shown_ = true;
    WriteSetup();
    BoxOf(&P::GammaM0)->setFocus(Qt::OtherFocusReason);
}

// closeEvent keeps the dialog open while this returns a rule.
const FactorRule* FrmSetup::FirstRefused() const { return FirstDesignFactorOutOfRange(m_.Project); }

// The box being edited must store its text first; if it refuses, no picture opens and the box
// keeps the focus.
void FrmSetup::ShowPicture(bool gammaMf) {
    if (!CommitFocusedBox()) return;
    {
        // The gamma_Mf button and the deflection button share this window; the flag picks caption,
        // design size and drawing together.
        FrmInfoSetup info(gammaMf ? QStringLiteral("Fatigue resistance - gammaMf") : QStringLiteral("Deformation limits"),
                          gammaMf ? kGammaMfTableSize : kDeflectionLimitsSize,
                          gammaMf ? PictureDrawing(DrawGammaMfTable) : PictureDrawing(DrawDeflectionLimits));
        // Blocks until the picture window is closed. The window is destroyed at the end of this
        // scope.
        info.exec();
    }
    // Active again: the dialog shows the project once more.
    WriteSetup();
}

// The window has no parent, so nothing ties its position to the setup dialog; showEvent places it
// instead.
FrmInfoSetup::FrmInfoSetup(const QString& caption, QSize pictureSize, PictureDrawing drawing)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmInfoSetup"));
    setWindowTitle(caption);
    setModal(true);
    // The dialog owns the picture through the parent link.
    pic1_ = new DrawingBox(pictureSize, std::move(drawing), this);
    pic1_->setObjectName(QStringLiteral("Pic1"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(6, 6, 6, 6);
    l->addWidget(pic1_);
    // The window takes the picture's size plus the 6 pixel margins and cannot be resized.
    l->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmInfoSetup::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The window's own screen is used if it has one, otherwise the primary screen. With no screen
    // at all it stays where it was.
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // Centres on the usable area. For example, a 1920 by 1040 area has centre (959, 519), and a
    // 400 by 200 window has centre (199, 99), so it moves to (760, 420).
    if (s) move(s->availableGeometry().center() - rect().center());
}

// The dialog lives on the stack for one modal run; any way of closing it goes through
// FactorDialog's closeEvent.
void ShowSetupDialog(DialogHost& host) {
    FrmSetup dlg(host);
    dlg.exec();
}

}  // namespace tavrik::ui
