// The fatigue-detail dialog of a monorail.
#include "fatigue/frm_fatigue2.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace tavrik::ui {

// Lays the six monorail details into one grid from top to bottom, then wraps the grid with the
// sketch, the two default buttons, Close and the weld note; WriteSetup is called last, once every
// row and button exists.
FrmFatigue2::FrmFatigue2(DialogHost& host)
    : FatigueDialog(host, FatigueKind::Monorail, "frmFatigue2", QStringLiteral("Fatigue - Monorail")) {
    using P = CategoryPicture;
    QGroupBox* details = nullptr;
    QGridLayout* g = DetailGrid(details);
    QWidget* in = g->parentWidget();
    // The grid row the next detail starts at; every DetailRows call and the closing Separator are
    // given it, so the details follow one another without fixed row numbers.
    int r = 1;

    DetailRows(g, r, 1, "1 Edge of support",
               {{"Cx =", "txtFatR1C1", nullptr, PictureButton(in, "picInfoC1attach", P::C1attach, 1.07)}}, 1);
    const int support = DetailRows(g, r, 2, "2 Support to top flange", {{"Cz =", "txtFatR2C1"}}, 2,
                                   WeldFrame(in, 1, "Frame5", "optRW1FW", "OptRW1FP"));
    // Placed on the row that DetailRows returned for detail 2, at column kText, two rows high and
    // three columns wide.
    g->addLayout(SupportLines(in, "txtRWS1d", "txtRWS1t", PictureButton(in, "Command5", P::C5, 1.1)), support,
                 kText, 2, 3);
    DetailRows(g, r, 3, "3 Top flange/web at support",
               {{"Cz =", "txtFatR3C1", "Vertical stress", PictureButton(in, "Command2", P::C5, 1.1)},
                {"Ct =", "txtFatR3C2", "Shear stress", PictureButton(in, "Command3", P::C2shear, 1.07)}},
               2, WeldFrame(in, 2, "Frame4", "optRW2FW", "OptRW2FP"));
    DetailRows(g, r, 4, "4 Top flange/web",
               {{"Ct =", "txtFatR4C1", "Shear stress", PictureButton(in, "Command7", P::C2shear, 1.07)}}, 2,
               WeldFrame(in, 3, "Frame3", "optRW3FW", "OptRW3FP"));
    // The splice row is kept for NotedButton, which puts the welded-splice picture button on that
    // same row.
    const int splices = DetailRows(g, r, 5, "5 Beam Splice", {{"Cx =", "txtFatR5C1"}}, 5, SpliceLines(in));
    NotedButton(g, splices, PictureButton(in, "Command4", P::C4, 1.07), "Welded ");
    DetailRows(g, r, 6, "6 Bottom flange/web",
               {{"Cy =", "txtFatR6C1", "Flange stress", PictureButton(in, "Command1", P::C1attach, 1.1)},
                {"Ct =", "txtFatR6C2", "Shear stress", PictureButton(in, "Command6", P::C1Weld, 1.07)}},
               2, WeldFrame(in, 4, "Frame6", "optRW4FW", "OptRW4FP"));
    Separator(g, r);

    QPushButton* close = CloseButton();
    Assemble(Sketch(true),
             {DefaultsButton("Command8", "Default values -  rolled profile", false),
              DefaultsButton("Command9", "Default values -  welded profile", true), close},
             details, "Note 1) FW = Fillet Weld FP = Full Penetration Weld");
    WriteSetup();
}

// A focused box whose value is not committed keeps the window open; otherwise the monorail close
// rule runs on Block() inside Store, and only then is the window closed.
void FrmFatigue2::CloseClicked() {
    if (!CommitFocusedBox()) return;
    Store([this] { ApplyMonorailCloseRule(Block()); });
    close();
}

}  // namespace tavrik::ui
