// The monorail load dialog.
#include "loads/frm_load_runway.h"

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

// Each row names a box, then the boxes that Enter, Up, Down, Left and Right move to. For example,
// from txtV4 Enter goes to txtH1, Up to txtV3, Down wraps to txtV1 and Right goes to txtH4. A null
// entry means no move in that direction. The position box's Enter goes back to txtV1, and inn's
// Enter stays on inn.
const LoadDialog::Move kMoves[] = {
    {"txtV1", "txtV2", "txtV4", "txtV2", nullptr, "txtH1"},
    {"txtV2", "txtV3", "txtV1", "txtV3", nullptr, "txtH2"},
    {"txtV3", "txtV4", "txtV2", "txtV4", nullptr, "txtH3"},
    {"txtV4", "txtH1", "txtV3", "txtV1", nullptr, "txtH4"},
    {"txtH1", "txtH2", "txtH4", "txtH2", "txtV1", "txtAvst1"},
    {"txtH2", "txtH3", "txtH1", "txtH3", "txtV2", "txtAvst2"},
    {"txtH3", "txtH4", "txtH2", "txtH4", "txtV3", "txtAvst3"},
    {"txtH4", "txtAvst1", "txtH3", "txtH1", "txtV4", "txtAvst3"},
    {"txtAvst1", "txtAvst2", "txtAvst3", "txtAvst2", "txtH1", nullptr},
    {"txtAvst2", "txtAvst3", "txtAvst1", "txtAvst3", "txtH2", nullptr},
    {"txtAvst3", "txtV1", "txtAvst2", "txtAvst1", "txtH3", nullptr},
    {"txtPsiV1", "txtPsiH1", "txtV4", "txtPsiH1", nullptr, nullptr},
    {"txtPsiH1", "txtV1", "txtPsiV1", "txtV1", nullptr, nullptr},
    {"txtPosition", "txtV1", nullptr, nullptr, nullptr, nullptr},
    {"inn", "inn", nullptr, nullptr, nullptr, nullptr},
};

// The refusal text shared by both dynamic-factor boxes.
const char* const kPsiRule = " Psi factor >= 0.8 ! ";

}  // namespace

// The dialog lives on the stack, and exec blocks until closeEvent accepts, which happens only
// after the closing check lets it close.
void FrmLoadRunway::Run(DialogHost& host) {
    FrmLoadRunway dialog(host);
    dialog.exec();
}

// The boxes must all exist before ApplyMoves, which finds them by object name. WriteSetup runs
// last so the controls show the project's values.
FrmLoadRunway::FrmLoadRunway(DialogHost& host)
    : LoadDialog(host, "frmLoadRunway", QStringLiteral("Monorail beam - Loads")) {
    ProjectRecord& p = m_.Project;
    auto* frame = Frame(this, "frLoads", "Loads");

    // Hoist: factors, class and the wheel grid.
    auto* hoist = Frame(frame, "frHoist", "Hoist Load");
    // Effect::Refill: each committed factor refills the whole dialog, so the combination list
    // follows the stored factor.
    txtPsiV1_ = Box(hoist, "txtPsiV1", "0.00", &p.Psi1V, Effect::Refill);
    txtPsiH1_ = Box(hoist, "txtPsiH1", "0.00", &p.Psi1H, Effect::Refill);
    cboCraneClass1_ = ClassList(hoist, "cboCraneClass1", &p.MonorailClass);

    auto* loads = Frame(hoist, nullptr, "Charcteristic loads");
    // Crane 0 with no wheel-number header, in the frame's own grid: creates txtV1..txtV4,
    // txtH1..txtH4 and txtAvst1..txtAvst3, bound to the first crane's project fields.
    wheels_ = WheelGrid(loads, new QGridLayout(loads), 0, 0, nullptr);
    // The first vertical wheel box is registered as the refusal focus of the factor box.
    Rule(txtPsiV1_, 0.8f, false, kPsiRule, wheels_.v[0]);
    Rule(txtPsiH1_, 1.0f, false, kPsiRule, wheels_.h[0]);

    auto* lh = new QGridLayout(hoist);
    lh->addWidget(Label(hoist, "Dynamik factor:"), 0, 0);
    lh->addWidget(Label(hoist, "Psi1V ="), 1, 0, Qt::AlignRight);
    lh->addWidget(txtPsiV1_, 1, 1);
    lh->addWidget(Label(hoist, "Vertical "), 1, 2);
    lh->addWidget(Label(hoist, "Psi1H ="), 2, 0, Qt::AlignRight);
    lh->addWidget(txtPsiH1_, 2, 1);
    lh->addWidget(Label(hoist, "Horisontal "), 2, 2);
    lh->addWidget(Label(hoist, "Crane Class:"), 3, 0);
    lh->addWidget(cboCraneClass1_, 3, 1);
    lh->addWidget(loads, 4, 0, 1, 4);
    lh->setColumnStretch(3, 1);

    // The distance n of the wheel loads from the flange edge.
    auto* nFrame = Frame(frame, "frLoadPos", "Monorail beam - load position");
    // Effect::None: an accepted n neither redraws the sketch nor refills the dialog.
    inn_ = Box(nFrame, "inn", "#0", &p.MonorailWheelN, Effect::None);
    Rule(inn_, 5, false, " n >= 5 ");
    inn_->setToolTip(QStringLiteral(" Recommended 15 mm "));
    auto* flange = new DrawingBox(QSize(70, 45), DrawMonorailFlangeN, nFrame);
    flange->setObjectName(QStringLiteral("Picture2"));
    auto* ln = new QHBoxLayout(nFrame);
    ln->addWidget(Label(nFrame, "n ="));
    ln->addWidget(inn_);
    ln->addWidget(Label(nFrame, "mm"));
    ln->addStretch(1);
    ln->addWidget(flange);

    // Load position.
    auto* pos = PositionFrame(frame, "frLoadposition", "Loadposition", true);

    // The fixed 200 × 200 size matches the logical size that DrawMonorailSectionLoads passes to
    // Begin.
    auto* section = new DrawingBox(QSize(200, 200), DrawMonorailSectionLoads, frame);
    section->setObjectName(QStringLiteral("Picture1"));

    auto* cmdOK = CloseButton("cmdOK");
    // The base class creates the combination list with the dialog as parent; it is reparented so
    // the frame's grid can hold it.
    lstCombination_->setParent(frame);
    lstCombination_->setFixedHeight(64);

    auto* right = new QVBoxLayout;
    right->addWidget(section, 0, Qt::AlignHCenter);
    right->addWidget(nFrame);
    right->addWidget(pos);
    right->addStretch(1);
    auto* lf = new QGridLayout(frame);
    lf->addWidget(lstCombination_, 0, 0, 1, 2);
    lf->addWidget(hoist, 1, 0, Qt::AlignTop);
    lf->addLayout(right, 1, 1);
    auto* top = new QVBoxLayout(this);
    top->addWidget(frame);
    top->addWidget(cmdOK, 0, Qt::AlignRight);
    // SetFixedSize keeps the dialog at its layout's size hint, so it cannot be resized.
    top->setSizeConstraint(QLayout::SetFixedSize);

    // Runs after PositionFrame, so txtPosition and the option boxes are found too.
    ApplyMoves(kMoves, std::size(kMoves));

    connect(cmdOK, &QPushButton::clicked, this, [this] { CloseClicked(); });

    WriteSetup();
}

QWidget* FrmLoadRunway::FirstBox() { return wheels_.v[0]; }

// The position is written in plain "0" form first. FillPosition then replaces it with the signed
// form when the load is fixed. FillCombination comes last, so the texts are built from the project
// as shown.
void FrmLoadRunway::WriteSetup() {
    ProjectRecord& p = m_.Project;
    txtPosition_->setText(Formatted(p.LoadPosition, "0"));
    ShowWheels(wheels_, 0);
    inn_->setText(Formatted(p.MonorailWheelN, "0"));

    FillPosition();

    FillClassList(cboCraneClass1_, p.MonorailClass);
    txtPsiV1_->setText(Formatted(p.Psi1V, "0.00"));
    txtPsiH1_->setText(Formatted(p.Psi1H, "0.00"));
    FillCombination();
}

}  // namespace tavrik::ui
