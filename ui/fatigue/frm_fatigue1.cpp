#include "frm_fatigue1.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace tavrik::ui {

FrmFatigue1::FrmFatigue1(FrmVelko& main)
    : FatigueDialog(main, FatigueKind::Overhead, "frmFatigue1", QStringLiteral("Fatigue - Overhead crane")) {
    using P = CategoryPicture;
    QGroupBox* details = nullptr;
    QGridLayout* g = DetailGrid(details);
    QWidget* in = g->parentWidget();
    int r = 1;

    Separator(g, r++);
    g->addWidget(DetailCheck(in, 1, "1 Rail to topflange"), r, kCheck, 2, 1, Qt::AlignTop);
    CategoryLine(g, r, "Cx =", "txtFat1C1");
    g->addWidget(PictureButton(in, "picInfoC1attach", P::C1attach, 1.07), r, kButton);
    g->addWidget(Label(in, "Welded Clip"), r, kNote);
    g->addWidget(PictureButton(in, "picInfoC1bolt", P::C1bolt, 1.07), r + 1, kButton);
    g->addWidget(Label(in, "Bolted Clip"), r + 1, kNote);
    auto* rail = new QHBoxLayout;
    rail->addWidget(PictureButton(in, "Command6", P::C1Weld, 1.07));
    rail->addWidget(Label(in, "Welded Rail"));
    rail->addStretch(1);
    g->addLayout(rail, r, kRight);
    r += 2;

    Separator(g, r++);
    g->addWidget(DetailCheck(in, 2, "2 Stiffener to bottom flange"), r, kCheck);
    CategoryLine(g, r, "Cx =", "txtFat2C1", nullptr, PictureButton(in, "Command5", P::C1attach, 1.1));
    r += 1;

    Separator(g, r++);
    g->addWidget(DetailCheck(in, 3, "3 Top flange/web"), r, kCheck, 2, 1, Qt::AlignTop);
    CategoryLine(g, r, "Cz =", "txtFat3C1", "Vertical stress", PictureButton(in, "Command1", P::C2v, 1.07));
    CategoryLine(g, r + 1, "Ct =", "txtFat3C2", "Shear stress", PictureButton(in, "Command3", P::C2shear, 1.07));
    g->addWidget(WeldFrame(in, 1, "frWeldW1", "optW1FW", "OptW1FP"), r, kRight, 2, 1);
    r += 2;

    Separator(g, r++);
    g->addWidget(DetailCheck(in, 4, "4 Bottom flange/web"), r, kCheck, 2, 1, Qt::AlignTop);
    CategoryLine(g, r, "Ct =", "txtFat4C1", "Shear stress", PictureButton(in, "Command7", P::C2shear, 1.07));
    g->addWidget(WeldFrame(in, 2, "frWeldW2", "optW2FW", "OptW2FP"), r, kRight, 2, 1);
    r += 2;

    Separator(g, r++);
    g->addWidget(DetailCheck(in, 5, "5 Beam Splice"), r, kCheck, 5, 1, Qt::AlignTop);
    CategoryLine(g, r, "Cx =", "txtFat5C1");
    g->addWidget(PictureButton(in, "Command4", P::C4, 1.07), r, kButton);
    g->addWidget(Label(in, "Welded "), r, kNote);
    g->addWidget(PictureButton(in, "Command2", P::C5, 1.1), r + 1, kButton);
    g->addWidget(Label(in, "Bolted "), r + 1, kNote);
    g->addWidget(SpliceLines(in), r, kRight, 5, 1);
    r += 5;

    Separator(g, r++);
    g->addWidget(DetailCheck(in, 6, "6  Support Point"), r, kCheck, 2, 1, Qt::AlignTop);
    CategoryLine(g, r, "Cz =", "txtFat6C1");
    g->addLayout(SupportLines(in, "txtFat6d1", "txtWS1t", PictureButton(in, "Command8", P::C5, 1.1)), r, kText, 2,
                 3);
    g->addWidget(WeldFrame(in, 3, "frWeldW3", "optW3FW", "OptW3FP"), r, kRight, 2, 1);
    r += 2;
    Separator(g, r);

    QPushButton* close = Button("cmdOK", QStringLiteral("&Close"));
    connect(close, &QPushButton::clicked, this, [this] { CloseClicked(); });
    Assemble(Sketch(false),
             {close, DefaultsButton("Command10", "Default values -  rolled profile", false),
              DefaultsButton("Command9", "Default values -  welded profile", true)},
             details, "Note 1) FW = Fillet Weld FP = Full penetration Weld");
    WriteSetup();
}

}  // namespace tavrik::ui
