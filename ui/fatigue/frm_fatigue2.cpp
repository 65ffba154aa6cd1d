#include "frm_fatigue2.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace tavrik::ui {

FrmFatigue2::FrmFatigue2(FrmVelko& main)
    : FatigueDialog(main, FatigueKind::Monorail, "frmFatigue2", QStringLiteral("Fatigue - Monorail")) {
    using P = CategoryPicture;
    QGroupBox* details = nullptr;
    QGridLayout* g = DetailGrid(details);
    QWidget* in = g->parentWidget();
    int r = 1;

    Separator(g, r++);
    g->addWidget(DetailCheck(in, 1, "1 Edge of support"), r, kCheck);
    CategoryLine(g, r, "Cx =", "txtFatR1C1", nullptr, PictureButton(in, "picInfoC1attach", P::C1attach, 1.07));
    r += 1;

    Separator(g, r++);
    g->addWidget(DetailCheck(in, 2, "2 Support to top flange"), r, kCheck, 2, 1, Qt::AlignTop);
    CategoryLine(g, r, "Cz =", "txtFatR2C1");
    g->addLayout(SupportLines(in, "txtRWS1d", "txtRWS1t", PictureButton(in, "Command5", P::C5, 1.1)), r, kText, 2,
                 3);
    g->addWidget(WeldFrame(in, 1, "Frame5", "optRW1FW", "OptRW1FP"), r, kRight, 2, 1);
    r += 2;

    Separator(g, r++);
    g->addWidget(DetailCheck(in, 3, "3 Top flange/web at support"), r, kCheck, 2, 1, Qt::AlignTop);
    CategoryLine(g, r, "Cz =", "txtFatR3C1", "Vertical stress", PictureButton(in, "Command2", P::C5, 1.1));
    CategoryLine(g, r + 1, "Ct =", "txtFatR3C2", "Shear stress", PictureButton(in, "Command3", P::C2shear, 1.07));
    g->addWidget(WeldFrame(in, 2, "Frame4", "optRW2FW", "OptRW2FP"), r, kRight, 2, 1);
    r += 2;

    Separator(g, r++);
    g->addWidget(DetailCheck(in, 4, "4 Top flange/web"), r, kCheck, 2, 1, Qt::AlignTop);
    CategoryLine(g, r, "Ct =", "txtFatR4C1", "Shear stress", PictureButton(in, "Command7", P::C2shear, 1.07));
    g->addWidget(WeldFrame(in, 3, "Frame3", "optRW3FW", "OptRW3FP"), r, kRight, 2, 1);
    r += 2;

    Separator(g, r++);
    g->addWidget(DetailCheck(in, 5, "5 Beam Splice"), r, kCheck, 5, 1, Qt::AlignTop);
    CategoryLine(g, r, "Cx =", "txtFatR5C1");
    g->addWidget(PictureButton(in, "Command4", P::C4, 1.07), r, kButton);
    g->addWidget(Label(in, "Welded "), r, kNote);
    g->addWidget(SpliceLines(in), r, kRight, 5, 1);
    r += 5;

    Separator(g, r++);
    g->addWidget(DetailCheck(in, 6, "6 Bottom flange/web"), r, kCheck, 2, 1, Qt::AlignTop);
    CategoryLine(g, r, "Cy =", "txtFatR6C1", "Flange stress", PictureButton(in, "Command1", P::C1attach, 1.1));
    CategoryLine(g, r + 1, "Ct =", "txtFatR6C2", "Shear stress", PictureButton(in, "Command6", P::C1Weld, 1.07));
    g->addWidget(WeldFrame(in, 4, "Frame6", "optRW4FW", "OptRW4FP"), r, kRight, 2, 1);
    r += 2;
    Separator(g, r);

    QPushButton* close = Button("cmdOK", QStringLiteral("&Close"));
    connect(close, &QPushButton::clicked, this, [this] { CloseClicked(); });
    Assemble(Sketch(true),
             {DefaultsButton("Command8", "Default values -  rolled profile", false),
              DefaultsButton("Command9", "Default values -  welded profile", true), close},
             details, "Note 1) FW = Fillet Weld FP = Full Penetration Weld");
    WriteSetup();
}

void FrmFatigue2::CloseClicked() {
    if (!CommitFocusedBox()) return;
    Store([this] { ApplyMonorailCloseRule(Block()); });
    close();
}

}  // namespace tavrik::ui
