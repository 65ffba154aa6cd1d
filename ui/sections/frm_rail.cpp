// The rail dialog.
#include "sections/frm_rail.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "files/rail_lookup.h"
#include "sections/section_pictures.h"
#include "shared/dialog_host.h"
#include "shared/dialog_support.h"

namespace tavrik::ui {

// The constructor builds the result list with its Close button, the rail group and the
// installation group, then wires the signals and only after that loads the project. Because the
// signals are connected before loading, the final setCurrentIndex runs RailChosen and fills the
// result list, and checking a mounting button writes RailMounting back.
FrmRail::FrmRail(DialogHost& host) : QDialog(&host.Owner()), host_(host), m_(host.model()) {
    setObjectName(QStringLiteral("frmRail"));
    setWindowTitle(QStringLiteral("Rail"));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) &
                   ~Qt::WindowContextHelpButtonHint);

    auto* fr3 = new QGroupBox(QStringLiteral("Dimension && Weight"), this);
    fr3->setObjectName(QStringLiteral("fr3"));
    lstResult_ = new QTreeWidget(fr3);
    lstResult_->setObjectName(QStringLiteral("lstResult"));
    SetupReportList(lstResult_, {QStringLiteral("Parameter"), QStringLiteral("Value"), QStringLiteral("Unit")});
    lstResult_->setFixedSize(320, 250);
    auto* cmdOK = new QPushButton(QStringLiteral("&Close"), fr3);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAutoDefault(false);
    auto* l3 = new QVBoxLayout(fr3);
    l3->addWidget(lstResult_);
    l3->addWidget(cmdOK, 0, Qt::AlignRight);

    auto* frmCraneRail = new QGroupBox(QStringLiteral("Crane Rail"), this);
    frmCraneRail->setObjectName(QStringLiteral("frmCraneRail"));
    cboRail_ = new QComboBox(frmCraneRail);
    cboRail_->setObjectName(QStringLiteral("cboRail"));
    cboRail_->setMinimumWidth(160);
    chkRail_ = new QCheckBox(QStringLiteral("Include Rail in dead load"), frmCraneRail);
    chkRail_->setObjectName(QStringLiteral("chkRail"));
    auto* picture5 = new QLabel(frmCraneRail);
    picture5->setObjectName(QStringLiteral("Picture5"));
    ShowPicture(picture5, QStringLiteral("Rails"));
    auto* lr = new QGridLayout(frmCraneRail);
    lr->addWidget(cboRail_, 0, 0, Qt::AlignLeft);
    lr->addWidget(chkRail_, 1, 0);
    lr->addWidget(picture5, 2, 0);

    auto* frame3 = new QGroupBox(QStringLiteral("Rail installation on top flange"), this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    const char* names[] = {"optRail1", "optRail2", "optRail3"};
    const char* texts[] = {"Crane Rail rigidly fixed", "Crane Rail not rigidly fixed",
                           "Crane Rail mounted on a suitable resilent elastometric bearing pad at least 6 mm thick"};
    auto* lm = new QVBoxLayout(frame3);
    for (int i = 0; i < 3; ++i) {
        optRail_[i] = new QRadioButton(QString::fromLatin1(texts[i]), frame3);
        optRail_[i]->setObjectName(QString::fromLatin1(names[i]));
        lm->addWidget(optRail_[i]);
        // Each button writes its 1-based number only when it turns on. Radio buttons sharing a
        // parent are auto-exclusive, so the button turning off sends false and is ignored;
        // RailMounting therefore always ends up 1, 2 or 3.
        connect(optRail_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) m_.Project.RailMounting = static_cast<Integer>(i + 1);
        });
    }
    auto* label1 = new QLabel(QStringLiteral("Ref EN 1993-6, ch 5.7.1"), frame3);
    label1->setObjectName(QStringLiteral("Label1"));
    lm->addWidget(label1);

    auto* left = new QVBoxLayout;
    left->addWidget(frmCraneRail);
    left->addWidget(frame3);
    auto* lay = new QHBoxLayout(this);
    lay->addLayout(left);
    lay->addWidget(fr3, 0, Qt::AlignTop);
    setFixedSize(sizeHint());

    connect(cboRail_, &QComboBox::currentIndexChanged, this, [this](int i) { RailChosen(i); });
    connect(chkRail_, &QCheckBox::toggled, this,
            [this](bool on) { m_.Project.IncludeRailDeadLoad = ToBoolean(on); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { close(); });

    // Loading.
    const auto& table = m_.Tables.RailTable;
    {
        // The blocker stops each addItem from reaching RailChosen. Without it, the first item
        // added to the empty combo would become current and overwrite RailName before the saved
        // rail is found.
        const QSignalBlocker block(cboRail_);
        for (int i = table.lbound(); i <= table.ubound(); ++i) {
            cboRail_->addItem(FromText(table[i].Designation));
            // This loop matches the project's rail name against the table. If several rows share
            // the name, the last one wins; if none matches, RailIndex keeps whatever value it had.
            if (table[i].Designation == m_.Project.RailName) m_.Work.RailIndex = static_cast<Integer>(i);
        }
        // Clearing to -1 before setting the real index guarantees a change signal, even when the
        // index is 0. Without it, the combo would already sit on item 0 and no RailChosen would
        // run.
        cboRail_->setCurrentIndex(-1);
    }
    // A rail index that the table does not hold (a damaged or foreign
    // project) falls back to the table's first rail.
    int index = m_.Work.RailIndex;
    if (index < 0 || index >= cboRail_->count()) index = 0;
    cboRail_->setCurrentIndex(index);
    const int mounting = m_.Project.RailMounting;
    // A mounting of 1 selects the first button and 2 the second; any other stored value, such as
    // 0, selects the third. Checking that button then writes 3 into RailMounting.
    optRail_[mounting == 1 ? 0 : mounting == 2 ? 1 : 2]->setChecked(true);
    chkRail_->setChecked(IsTrue(m_.Project.IncludeRailDeadLoad));
    // Written back explicitly because toggled fires only on a change. An unchecked box given a
    // false value sends no signal, so without this line the project value would never be
    // normalised.
    m_.Project.IncludeRailDeadLoad = ToBoolean(chkRail_->isChecked());
}

void FrmRail::RailChosen(int index) {
    const auto& table = m_.Tables.RailTable;
    // This drops -1 and any index the table does not hold, for example while the combo is being
    // cleared.
    if (!table.inRange(index)) return;
    m_.Work.RailIndex = static_cast<Integer>(index);
    m_.Project.RailName = table[index].Designation;
    // Runs before WriteRailResult, which reads m_.Work.CurrentRail rather than the table row.
    SelectRailByName(m_, m_.Project.RailName);
    WriteRailResult();
}

void FrmRail::WriteRailResult() {
    const RailRec& r = m_.Work.CurrentRail;
    lstResult_->clear();
    // The column fractions are set again on every refill, so the rows below always use these
    // widths.
    SetColumnFractions(lstResult_, {0.4, 0.3, 0.2});
    AddReportRow(lstResult_, {FromText(r.Designation)}, true);
    auto row = [this](const char* label, double v, const char* pattern, const char* unit) {
        AddReportRow(lstResult_, {QString::fromLatin1(label), Formatted(v, pattern), QString::fromLatin1(unit)});
    };
    row("  h =", r.Hr, "0.0 ", "mm");
    row("  b =", r.Br, "0.0 ", "mm");
    row("  Ax =", r.Ax, "0.0 ", "mm2");
    row("  Weight =", r.Mass, "0.0 ", "kg");
    // Only rails whose Id is "A" get the four extra rows for e1, h3, k and Iy. Any other rail
    // shows just the first five rows: the designation, h, b, Ax and Weight.
    if (r.Id == "A") {
        row("  e1 =", r.E1, "0.0", "mm");
        row("  h3 =", r.H3, "0.0", "mm");
        row("  k =", r.Kr, "0.0", "mm");
        row("  Iy =", r.Iy, "0.000E+0", "mm4");
    }
}

// Reached both from the Close button and from the window's close box, because closing a visible
// QDialog rejects it. The host therefore refreshes its view after every way out.
void FrmRail::done(int r) {
    host_.Invalidate();
    host_.ShowTreeView();
    QDialog::done(r);
}

// The dialog lives on the stack; exec blocks until it closes, and the project already holds the
// changes by then.
void ShowRailDialog(DialogHost& host) {
    FrmRail dlg(host);
    dlg.exec();
}

}  // namespace tavrik::ui
