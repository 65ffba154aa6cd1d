// The fatigue-detail dialog of an overhead crane.
#include "fatigue/frm_fatigue1.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace tavrik::ui {

// Lays out the six details from top to bottom, with r as the running grid row from 1, just under
// the heading. It then adds the sketch and the buttons, and fills every control from the project
// last.
FrmFatigue1::FrmFatigue1(DialogHost& host)
    : FatigueDialog(host, FatigueKind::Overhead, "frmFatigue1", QStringLiteral("Fatigue - Overhead crane")) {
    using P = CategoryPicture;
    QGroupBox* details = nullptr;
    QGridLayout* g = DetailGrid(details);
    QWidget* in = g->parentWidget();
    int r = 1;

    // Detail 1 takes two rows with one Cx line. The welded and bolted clip buttons sit in the
    // button column at rows first and first+1, and the welded rail button sits in the right
    // column.
    int first = DetailRows(g, r, 1, "1 Rail to topflange", {{"Cx =", "txtFat1C1"}}, 2);
    NotedButton(g, first, PictureButton(in, "picInfoC1attach", P::C1attach, 1.07), "Welded Clip");
    NotedButton(g, first + 1, PictureButton(in, "picInfoC1bolt", P::C1bolt, 1.07), "Bolted Clip");
    auto* rail = new QHBoxLayout;
    rail->setSpacing(6);
    rail->addWidget(PictureButton(in, "Command6", P::C1Weld, 1.07));
    rail->addWidget(Label(in, "Welded Rail"));
    rail->addStretch(1);
    g->addLayout(rail, first, kRight);

    // One row; the picture button sits on the Cx line itself.
    DetailRows(g, r, 2, "2 Stiffener to bottom flange",
               {{"Cx =", "txtFat2C1", nullptr, PictureButton(in, "Command5", P::C1attach, 1.1)}}, 1);
    // Details 3, 4 and 6 carry weld frames 1, 2 and 3 in the right column.
    DetailRows(g, r, 3, "3 Top flange/web",
               {{"Cz =", "txtFat3C1", "Vertical stress", PictureButton(in, "Command1", P::C2v, 1.07)},
                {"Ct =", "txtFat3C2", "Shear stress", PictureButton(in, "Command3", P::C2shear, 1.07)}},
               2, WeldFrame(in, 1, "frWeldW1", "optW1FW", "OptW1FP"));
    DetailRows(g, r, 4, "4 Bottom flange/web",
               {{"Ct =", "txtFat4C1", "Shear stress", PictureButton(in, "Command7", P::C2shear, 1.07)}}, 2,
               WeldFrame(in, 2, "frWeldW2", "optW2FW", "OptW2FP"));
    // Five rows leave room for the splice headings and the four splice lines.
    first = DetailRows(g, r, 5, "5 Beam Splice", {{"Cx =", "txtFat5C1"}}, 5, SpliceLines(in));
    NotedButton(g, first, PictureButton(in, "Command4", P::C4, 1.07), "Welded ");
    NotedButton(g, first + 1, PictureButton(in, "Command2", P::C5, 1.1), "Bolted ");
    first = DetailRows(g, r, 6, "6  Support Point", {{"Cz =", "txtFat6C1"}}, 2,
                       WeldFrame(in, 3, "frWeldW3", "optW3FW", "OptW3FP"));
    // The support lines take rows first and first+1 across three columns, from kText on, beside
    // the Cz line.
    g->addLayout(SupportLines(in, "txtFat6d1", "txtWS1t", PictureButton(in, "Command8", P::C5, 1.1)), first, kText,
                 2, 3);
    // A closing line under detail 6, at the row r now points to.
    Separator(g, r);

    QPushButton* close = CloseButton();
    Assemble(Sketch(false),
             {close, DefaultsButton("Command10", "Default values -  rolled profile", false),
              DefaultsButton("Command9", "Default values -  welded profile", true)},
             details, "Note 1) FW = Fillet Weld FP = Full penetration Weld");
    // Must come after every box, weld frame and splice line exists, because WriteSetup fills only
    // what has been built.
    WriteSetup();
}

}  // namespace tavrik::ui
