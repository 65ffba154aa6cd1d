// The overhead-crane load dialog.
#include "loads/frm_load.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "loads/load_pictures.h"
#include "shared/dialog_host.h"
#include "shared/dialog_support.h"
#include "shared/input_box.h"

namespace tavrik::ui {
namespace {

// Enter and arrow moves; txtAvst3's Enter depends on the number of cranes.
const LoadDialog::Move kMoves[] = {
    {"txtPsiV1", "txtPsiH1", "txtV4", "txtPsiH1", nullptr, nullptr},
    {"txtPsiH1", "txtV1", "txtPsiV1", "txtV1", nullptr, nullptr},
    {"txtV1", "txtV2", "txtPsiH1", "txtV2", nullptr, "txtH1"},
    {"txtV2", "txtV3", "txtV1", "txtV3", nullptr, "txtH2"},
    {"txtV3", "txtV4", "txtV2", "txtV4", nullptr, "txtH3"},
    {"txtV4", "txtH1", "txtV3", "txtPsiV1", nullptr, "txtH4"},
    {"txtH1", "txtH2", "txtH4", "txtH2", "txtV1", "txtAvst1"},
    {"txtH2", "txtH3", "txtH1", "txtH3", "txtV2", "txtAvst2"},
    {"txtH3", "txtH4", "txtH2", "txtH4", "txtV3", "txtAvst3"},
    {"txtH4", "txtAvst1", "txtH3", "txtH1", "txtV4", "txtAvst3"},
    {"txtAvst1", "txtAvst2", "txtAvst3", "txtAvst2", "txtH1", nullptr},
    {"txtAvst2", "txtAvst3", "txtAvst1", "txtAvst3", "txtH2", nullptr},
    {"txtAvst3", nullptr, "txtAvst2", "txtAvst1", "txtH3", nullptr},
    {"txtPsiV2", "txtPsiH2", "txtv8", "txtPsiH2", nullptr, nullptr},
    {"txtPsiH2", "txtv5", "txtPsiV2", "txtv5", nullptr, nullptr},
    {"txtv5", "txtv6", "txtPsiH2", "txtv6", nullptr, "txth5"},
    {"txtv6", "txtv7", "txtv5", "txtv7", nullptr, "txth6"},
    {"txtv7", "txtv8", "txtv6", "txtv8", nullptr, "txth7"},
    {"txtv8", "txth5", "txtv7", "txtPsiV2", nullptr, "txth8"},
    {"txth5", "txth6", "txth8", "txth6", "txtv5", "txtavst4"},
    {"txth6", "txth7", "txth5", "txth7", "txtv6", "txtavst5"},
    {"txth7", "txth8", "txth6", "txth8", "txtv7", "txtavst6"},
    {"txth8", "txtavst4", "txth7", "txth5", "txtv8", "txtavst6"},
    {"txtavst4", "txtavst5", "txtavst6", "txtavst5", "txth5", nullptr},
    {"txtavst5", "txtavst6", "txtavst4", "txtavst6", "txth6", nullptr},
    {"txtavst6", "txtPsiV1", "txtavst5", "txtavst4", "txth7", nullptr},
    {"txtGangway", "txtV1", nullptr, nullptr, nullptr, nullptr},
    {"txtMinAvst", "txtV1", nullptr, nullptr, nullptr, nullptr},
    {"txtPosition", "txtV1", nullptr, nullptr, nullptr, nullptr},
};

// The one refusal text handed to all four psi boxes in BuildCrane.
const char* const kPsiRule = " Psi factor >= 0.8 ! ";

}  // namespace

// The dialog lives on the stack and exec blocks until it closes, so nothing of it survives the
// call.
void FrmLoad::Run(DialogHost& host) {
    FrmLoad dialog(host);
    dialog.exec();
}

// Builds both crane frames, the gangway, crane-count and position frames, the picture and the
// close buttons, lays them out on a fixed-size grid, wires the handlers, and finally fills every
// control from m_.Project.
FrmLoad::FrmLoad(DialogHost& host) : LoadDialog(host, "frmLoad", QStringLiteral("Overhead crane - Loads")) {
    ProjectRecord& p = m_.Project;
    // Crane 1 is built first because crane 2's psi rules point into c1_.wheels, which must already
    // hold crane 1's boxes.
    c1_ = BuildCrane(0);
    c2_ = BuildCrane(1);

    // Gangway.
    auto* gangway = Frame(this, "frGangway", "Gangway");
    txtGangway_ = Box(gangway, "txtGangway", "0.0", &p.GangwayLoad, Effect::Sketch);
    // The gangway load accepts 0 and up; the false lets the limit itself pass, unlike the distance
    // box below.
    Rule(txtGangway_, 0, false, " Load must be >= 0 ");
    auto* lg = new QHBoxLayout(gangway);
    lg->addWidget(Label(gangway, "Load on gangway qk ="));
    lg->addWidget(txtGangway_);
    lg->addWidget(Label(gangway, "kN/m"));
    lg->addStretch(1);

    // Number of cranes and the two-crane options.
    auto* cranes = Frame(this, "frNumCranes", "Number of cranes");
    optEn_ = new QRadioButton(QStringLiteral("One crane"), cranes);
    optEn_->setObjectName(QStringLiteral("optEn"));
    optTwo_ = new QRadioButton(QStringLiteral("Two cranes"), cranes);
    optTwo_->setObjectName(QStringLiteral("optTwo"));
    chkMinDistConst_ = new QCheckBox(QStringLiteral("Constant distance between Cranes"), cranes);
    chkMinDistConst_->setObjectName(QStringLiteral("chkMinDistConst"));
    txtMinAvst_ = Box(cranes, "txtMinAvst", "#0", &p.MinCraneDistance, Effect::Sketch);
    // Here the limit is strict: 100 itself is refused, since the refused text 101 is the smallest
    // gap accepted.
    Rule(txtMinAvst_, 100, true, " Min distance 100 ");
    // A refused gap offers the smallest one accepted.
    txtMinAvst_->SetRefusedText(QStringLiteral("101"));
    frIndepend_ = Frame(cranes, "frIndepend", "Two cranes acting ");
    optSimultan_ = new QRadioButton(QStringLiteral("Simultaneously"), frIndepend_);
    optSimultan_->setObjectName(QStringLiteral("optSimultan"));
    optIndepend_ = new QRadioButton(QStringLiteral("Independently"), frIndepend_);
    optIndepend_->setObjectName(QStringLiteral("optIndepend"));
    // This starting label is replaced whenever OptIndependClicked or OptSimultanClicked runs.
    lblUF_ = Label(frIndepend_, "UF = D(Cr1)^3+D(Cr2)^3 ");
    lblUF_->setObjectName(QStringLiteral("LblUF"));
    auto* li = new QGridLayout(frIndepend_);
    li->addWidget(optSimultan_, 0, 0);
    li->addWidget(optIndepend_, 0, 1);
    li->addWidget(lblUF_, 1, 0, 1, 2);
    auto* lc = new QGridLayout(cranes);
    lc->addWidget(optEn_, 0, 0);
    lc->addWidget(optTwo_, 0, 1);
    lc->addWidget(chkMinDistConst_, 0, 2, 1, 3);
    lc->addWidget(Label(cranes, "Min.distance last wheell (Cr 1) and first wheel (Cr 2):"), 1, 0, 1, 3);
    lc->addWidget(txtMinAvst_, 1, 3);
    lc->addWidget(Label(cranes, "mm"), 1, 4);
    lc->addWidget(frIndepend_, 2, 0, 1, 5);
    lc->setColumnStretch(2, 1);

    // Load position.
    auto* pos = PositionFrame(this, "frLoadPositioning", "Loadpositioning", false);

    auto* picture = new DrawingBox(QSize(200, 200), DrawCraneGirderLoads, this);
    picture->setObjectName(QStringLiteral("Picture1"));

    // Both buttons share one grid cell at the bottom right; command1 calls close() directly, while
    // cmdOK goes through CloseClicked.
    auto* command1 = CloseButton("Command1");
    auto* cmdOK = CloseButton("cmdOK");
    // Both buttons close through the same check; one is shown.
    command1->hide();

    lstCombination_->setFixedHeight(64);

    auto* right = new QVBoxLayout;
    right->addWidget(picture, 0, Qt::AlignHCenter);
    right->addWidget(gangway);
    right->addStretch(1);
    auto* grid = new QGridLayout(this);
    grid->addWidget(c1_.frame, 0, 0);
    grid->addWidget(c2_.frame, 0, 1);
    grid->addLayout(right, 0, 2);
    grid->addWidget(cranes, 1, 0, 1, 2);
    grid->addWidget(pos, 1, 2, Qt::AlignTop);
    grid->addWidget(lstCombination_, 2, 0, 1, 2);
    grid->addWidget(command1, 2, 2, Qt::AlignRight | Qt::AlignBottom);
    grid->addWidget(cmdOK, 2, 2, Qt::AlignRight | Qt::AlignBottom);
    // SetFixedSize makes the dialog take exactly its layout's size hint, so the user cannot resize
    // it.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // kMoves names its boxes by object name, so it is applied only once every box it lists has
    // been made.
    ApplyMoves(kMoves, std::size(kMoves));

    // The tick writes 1 or 0 straight into the project; ShowLoadInput reads it back by comparing
    // with 1.0.
    connect(chkMinDistConst_, &QCheckBox::clicked, this,
            [this](bool on) { m_.Project.ConstantCraneDistance = on ? 1.0f : 0.0f; });
    connect(optEn_, &QRadioButton::clicked, this, [this] { OptEnClicked(); });
    connect(optTwo_, &QRadioButton::clicked, this, [this] { OptTwoClicked(); });
    connect(optIndepend_, &QRadioButton::clicked, this, [this] { OptIndependClicked(); });
    connect(optSimultan_, &QRadioButton::clicked, this, [this] { OptSimultanClicked(); });
    connect(command1, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { CloseClicked(); });

    // The form before it is filled.
    optEn_->setChecked(true);
    txtMinAvst_->setEnabled(false);

    ShowLoadInput();
}

// Makes crane k's frame, with k 0 for crane 1 and any other value for crane 2. The frame gets its
// class list, two psi boxes and wheel grid, each bound to that crane's project fields, and the
// returned Crane holds pointers to these widgets.
FrmLoad::Crane FrmLoad::BuildCrane(int k) {
    ProjectRecord& p = m_.Project;
    const bool first = k == 0;
    Crane c;
    c.frame = Frame(this, first ? "frCrane1" : "Frame5", first ? "Crane 1 (Cr1)" : "Crane 2 (Cr 2)");
    QGroupBox* f = c.frame;
    c.cls = ClassList(f, first ? "cboCraneClass1" : "cboCraneClass2", first ? &p.CraneClass1 : &p.CraneClass2);
    c.psiV = Box(f, first ? "txtPsiV1" : "txtPsiV2", "0.00", first ? &p.Psi1V : &p.Psi2V, Effect::Refill);
    c.psiH = Box(f, first ? "txtPsiH1" : "txtPsiH2", "0.00", first ? &p.Psi1H : &p.Psi2H, Effect::Refill);

    auto* loads = Frame(f, nullptr, "Charachteristic loads");
    auto* g = new QGridLayout(loads);
    g->addWidget(Label(loads, first ? " Vertical load = Dead load + Hoist load "
                                    : "  Vertical load = Dead load + Hoist load "),
                 0, 0, 1, 4);
    // The wheel boxes start at grid row 1, under the heading label on row 0.
    c.wheels = WheelGrid(loads, g, k, 1, "Wheel:  ");
    // The factors of either crane send the focus on to crane 1's loads.
    const Wheels& crane1 = first ? c.wheels : c1_.wheels;
    // Psi1V accepts values from 0.8 and the other three factors from 1.0, the limit included.
    // Psi1V and Psi1H lead to crane 1's first-wheel vertical and horizontal boxes, and Psi2V and
    // Psi2H lead to its second-wheel ones.
    Rule(c.psiV, first ? 0.8f : 1.0f, false, kPsiRule, first ? crane1.v[0] : crane1.v[1]);
    Rule(c.psiH, 1.0f, false, kPsiRule, first ? crane1.h[0] : crane1.h[1]);

    auto* lf = new QGridLayout(f);
    lf->addWidget(Label(f, "Crane Class:"), 0, 0);
    lf->addWidget(c.cls, 0, 1);
    lf->addWidget(Label(f, "Dynamik factor:"), 1, 0);
    lf->addWidget(Label(f, first ? "Psi1V =" : "Psi2V ="), 2, 0, Qt::AlignRight);
    lf->addWidget(c.psiV, 2, 1);
    lf->addWidget(Label(f, "Vertical load"), 2, 2);
    lf->addWidget(Label(f, first ? "Psi1H =" : "Psi2H ="), 3, 0, Qt::AlignRight);
    lf->addWidget(c.psiH, 3, 1);
    lf->addWidget(Label(f, "Horisontal load"), 3, 2);
    lf->addWidget(loads, 4, 0, 1, 4);
    lf->setColumnStretch(3, 1);
    return c;
}

QWidget* FrmLoad::FirstBox() { return c1_.psiV; }

// Refills every control from m_.Project and sets the crane-count options, frames and Enter order
// to match. It is called at the end of the constructor and at the end of both crane-count
// handlers.
void FrmLoad::ShowLoadInput() {
    ProjectRecord& p = m_.Project;
    txtGangway_->setText(Formatted(p.GangwayLoad, "0.0"));
    txtPosition_->setText(Formatted(p.LoadPosition, "0"));
    FillClassList(c1_.cls, p.CraneClass1);
    FillClassList(c2_.cls, p.CraneClass2);

    // Crane 2's boxes are filled even with one crane; its frame is only disabled, so its stored
    // values stay visible.
    for (int k = 0; k < 2; ++k) {
        const Crane& c = k == 0 ? c1_ : c2_;
        c.psiV->setText(Formatted(k == 0 ? p.Psi1V : p.Psi2V, "0.00"));
        c.psiH->setText(Formatted(k == 0 ? p.Psi1H : p.Psi2H, "0.00"));
        ShowWheels(c.wheels, k);
    }
    txtMinAvst_->setText(Formatted(p.MinCraneDistance, "0"));

    // The tick always shows the stored choice, so a tick left from an earlier
    // two-crane input cannot stand for a gap that is no longer constant.
    chkMinDistConst_->setEnabled(p.NumCranes == 2);
    chkMinDistConst_->setChecked(p.ConstantCraneDistance == 1.0f);

    // With one crane, frIndepend_ is disabled here, which overrides the enabling in OptEnClicked,
    // since that handler calls this method afterwards.
    if (p.NumCranes == 1) {
        Select(optEn_, [this] { OptEnClicked(); });
        c2_.frame->setEnabled(false);
        frIndepend_->setEnabled(false);
    } else {
        Select(optTwo_, [this] { OptTwoClicked(); });
        frIndepend_->setEnabled(true);
        // CraneOperation 1 selects Independently; any other value, 0 included, selects
        // Simultaneously.
        if (p.CraneOperation == 1) Select(optIndepend_, [this] { OptIndependClicked(); });
        else Select(optSimultan_, [this] { OptSimultanClicked(); });
    }

    FillPosition();

    // Crane 1's third distance box has no Enter target in kMoves, so it is set here: to crane 2's
    // Psi2V with two cranes, and back to Psi1V with one.
    c1_.wheels.avst[2]->SetNextBox(p.NumCranes == 2 ? c2_.psiV : c1_.psiV);
    // The combination list is filled last, after every value and option above has been set.
    FillCombination();
}

// Choosing one crane also clears ConstantCraneDistance, so a constant gap from earlier two-crane
// input is not kept; the gap box is disabled and ShowLoadInput redraws the rest.
void FrmLoad::OptEnClicked() {
    ProjectRecord& p = m_.Project;
    c2_.frame->setEnabled(false);
    txtMinAvst_->setEnabled(false);
    p.NumCranes = 1;
    p.ConstantCraneDistance = 0.0f;
    frIndepend_->setEnabled(true);
    ShowLoadInput();
}

// Choosing two cranes keeps the stored gap setting and operation; the operation option is
// reselected from CraneOperation before ShowLoadInput refreshes the form, which reselects it
// again.
void FrmLoad::OptTwoClicked() {
    ProjectRecord& p = m_.Project;
    c2_.frame->setEnabled(true);
    txtMinAvst_->setEnabled(true);
    p.NumCranes = 2;
    frIndepend_->setEnabled(true);
    if (p.CraneOperation == 1) Select(optIndepend_, [this] { OptIndependClicked(); });
    else Select(optSimultan_, [this] { OptSimultanClicked(); });
    ShowLoadInput();
}

// Stores 1 for independent operation; the label gives the interaction sum over each crane alone.
void FrmLoad::OptIndependClicked() {
    m_.Project.CraneOperation = 1;
    lblUF_->setText(QStringLiteral("IR = D(Cr1)^3 + D(Cr2)^3 "));
}

// Stores 2 for simultaneous operation; the sum gains the term for both cranes together.
void FrmLoad::OptSimultanClicked() {
    m_.Project.CraneOperation = 2;
    lblUF_->setText(QStringLiteral("IR = D(Cr1)^3 + D(Cr2)^3 + D(Cr1+Cr2)^3"));
}

}  // namespace tavrik::ui
