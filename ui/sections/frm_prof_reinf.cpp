// The reinforcement dialog, opened from the profile dialog.
#include "sections/frm_prof_reinf.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "geometry/dimension_rules.h"
#include "geometry/section_names.h"
#include "sections/section_editor.h"
#include "sections/section_pictures.h"
#include "shared/dialog_support.h"
#include "shared/input_box.h"

namespace tavrik::ui {
namespace {

// The ids double as the button ids in the exclusive group. kNone is 0, so OptionChosen treats any
// other id as reinforced, and only kPL1 and kPL2 map to a plate type text.
enum Option { kNone = 0, kPL1 = 1, kPL2 = 2 };

}  // namespace

// The dialog is parented to the profile dialog's window. The boxes write straight into the model's
// working profile, and every accepted value makes the profile dialog recompute its result list
// through editor_.UpdateResult.
FrmProfReinf::FrmProfReinf(Model& m, SectionEditor& editor)
    : QDialog(&editor.EditorWindow()), m_(m), editor_(editor) {
    setObjectName(QStringLiteral("frmProfReinf"));
    setWindowTitle(QStringLiteral("Reinforcement"));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) &
                   ~Qt::WindowContextHelpButtonHint);

    auto* frame = new QGroupBox(QStringLiteral("Reinforcement"), this);
    options_ = new QButtonGroup(this);
    options_->setExclusive(true);
    // Each entry pairs a button's object name with its picture and its option id in the button
    // group.
    const struct {
        const char* name;
        const char* picture;
        int id;
    } opts[] = {{"optReNone", "ReinfNone", kNone}, {"optRePL1", "ReinfPL1", kPL1}, {"optRePL2", "ReinfPL2", kPL2}};
    auto* optLay = new QHBoxLayout(frame);
    for (const auto& o : opts) {
        auto* b = new QToolButton(frame);
        b->setObjectName(QString::fromLatin1(o.name));
        b->setCheckable(true);
        b->setStyleSheet(QStringLiteral(
            "QToolButton { background: white; border: 1px solid #a0a0a0; padding: 3px; }"
            "QToolButton:checked { background: #cfe2fa; border: 2px solid #1f5fbf; }"
            "QToolButton:disabled { background: #f0f0f0; }"));
        const QPixmap pm = PictureByName(QString::fromLatin1(o.picture));
        b->setIcon(QIcon(pm));
        // The icon size is taken from the picture's device-independent size, so each picture is
        // shown at its own size rather than a fixed one.
        b->setIconSize(pm.deviceIndependentSize().toSize());
        options_->addButton(b, o.id);
        optLay->addWidget(b);
    }

    fr1_ = new QGroupBox(this);
    fr1_->setObjectName(QStringLiteral("Fr1"));
    ihr_ = new NumericBox(fr1_);
    ihr_->setObjectName(QStringLiteral("ihr"));
    itr_ = new NumericBox(fr1_);
    itr_->setObjectName(QStringLiteral("itr"));
    for (NumericBox* b : {ihr_, itr_}) b->setFixedWidth(70);
    auto* boxes = new QGridLayout(fr1_);
    boxes->addWidget(new QLabel(QStringLiteral("hr ="), fr1_), 0, 0, Qt::AlignRight);
    boxes->addWidget(ihr_, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("mm"), fr1_), 0, 2);
    boxes->addWidget(new QLabel(QStringLiteral("tr ="), fr1_), 1, 0, Qt::AlignRight);
    boxes->addWidget(itr_, 1, 1);
    boxes->addWidget(new QLabel(QStringLiteral("mm"), fr1_), 1, 2);
    boxes->setColumnStretch(3, 1);

    auto* command1 = new QPushButton(QStringLiteral("Close"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setAutoDefault(false);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(fr1_, 1);
    bottom->addWidget(command1, 0, Qt::AlignBottom);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(frame);
    lay->addLayout(bottom);

    // hr below half the height of the section the plates are put on.
    const Single h = m_.Work.CurrentProfile.H;
    // The largest float strictly below h / 2 becomes the upper limit, so h / 2 itself falls
    // outside the range. For H = 300 the limit is the float just under 150. The limit is fixed
    // when the dialog is built.
    const float below = std::nextafter(h / 2, -std::numeric_limits<float>::infinity());
    ihr_->SetPattern("##0");
    ihr_->SetRange(kMinReinfHeight, below, QString::fromLatin1(kRuleHr));
    ihr_->SetStore([this](float v) { m_.Work.CurrentProfile.PlateH = v; });
    ihr_->SetAccepted([this](float) { editor_.UpdateResult(); });
    itr_->SetPattern("##0");
    // The thickness has only a lower limit; float max stands for no upper one.
    itr_->SetRange(kMinReinfThickness, std::numeric_limits<float>::max(), QString::fromLatin1(kRuleTr));
    itr_->SetStore([this](float v) { m_.Work.CurrentProfile.PlateT = v; });
    itr_->SetAccepted([this](float) { editor_.UpdateResult(); });
    // The two boxes form a ring: Enter and both arrow keys move from either box to the other.
    ihr_->SetNextBox(itr_);
    itr_->SetNextBox(ihr_);
    ihr_->SetArrowMoves(itr_, itr_);
    itr_->SetArrowMoves(ihr_, ihr_);

    // idToggled reports both the button turned off and the one turned on. Only the one turned on
    // is handled, so OptionChosen runs once per choice.
    connect(options_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) OptionChosen(id);
    });
    connect(command1, &QPushButton::clicked, this, [this] {
        // A plate box has just refused what the click left it with.
        if (!InputBox::RefusalPending()) close();
    });

    // Loading.
    writereinf();
    fr1_->setEnabled(true);
    const ProfileRec& p = m_.Work.CurrentProfile;
    // No button is checked yet, so checking one runs OptionChosen through the connection above,
    // which sets the frame's enabled state and rewrites Reinforced and ReinfType. When Reinforced
    // is set but ReinfType is neither "PL1" nor "PL2", no button is checked and the boxes stay
    // enabled from the line above.
    if (!IsTrue(p.Reinforced)) options_->button(kNone)->setChecked(true);
    else if (p.ReinfType == "PL1") options_->button(kPL1)->setChecked(true);
    else if (p.ReinfType == "PL2") options_->button(kPL2)->setChecked(true);
}

void FrmProfReinf::writereinf() {
    const ProfileRec& p = m_.Work.CurrentProfile;
    ihr_->setText(Formatted(p.PlateH, "0 "));
    itr_->setText(Formatted(p.PlateT, "0 "));
}

void FrmProfReinf::OptionChosen(int option) {
    ProfileRec& p = m_.Work.CurrentProfile;
    // The plate dimensions stay, so that a plate type chosen again shows them.
    fr1_->setEnabled(option != kNone);
    p.Reinforced = ToBoolean(option != kNone);
    // kNone, and any id other than the two plate ids, clears the type to an empty text.
    p.ReinfType = option == kPL1 ? "PL1" : option == kPL2 ? "PL2" : "";
    // The kept plate dimensions are shown again, so a plate type chosen again finds its old
    // values.
    writereinf();
}

void FrmProfReinf::done(int r) {
    ProfileRec& p = m_.Work.CurrentProfile;
    // The suffix is built from the plate height and thickness as they stand at closing. Without
    // plates it is an empty Text. done is reached through Close's close() as well as through
    // Escape and the close box.
    p.ReinfText = IsTrue(p.Reinforced) ? ReinforcementSuffix(p.PlateH, p.PlateT) : Text();
    QDialog::done(r);
}

}  // namespace tavrik::ui
