// The main window: its controls and their layout, how it shows the project,
// and its closing.
#include "main/frm_velko.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "files/number_format.h"
#include "main/frm_about.h"
#include "main/frm_progress.h"
#include "main/help_window.h"
#include "shared/dialog_support.h"
#include "shared/input_box.h"
#include "shared/picture_box.h"
#include "shared/screen_fit.h"

// Resources of a static library are linked only when something refers to them.
static void InitTavrikResources() { Q_INIT_RESOURCE(tavrik); }

namespace tavrik::ui {
namespace {

// sqrt(235 / fyk) where it exists; a zero, negative or unbounded fyk keeps
// the previous value.
void UpdateEpsilon(Model& m) {
    // Example: fyk = 355 gives sqrt(235 / 355) = 0.814, and fyk = 235 gives 1.
    const double fyk = m.Project.Fyk;
    if (fyk > 0 && std::isfinite(fyk)) m.Work.Epsilon = static_cast<Single>(std::sqrt(235.0 / fyk));
}

// Twips of the platform's window placement: 1440 per inch.
int ToTwips(int pixels, double dpi) {
    // A dpi of zero or less counts as 96. At 96 dpi, 100 pixels give 1500 twips; at 120 dpi they
    // give 1200.
    return static_cast<int>(std::lround(pixels * 1440.0 / (dpi > 0 ? dpi : 96.0)));
}

}  // namespace

// ---------------------------------------------------------------------------
// Start-up

QSize FrmVelko::StartSize(double dpiX, double dpiY) {
    // 1024 x 768 is scaled by dpi / 96, with the height cut to 96.5 %. At 96 dpi this gives 1024 x
    // 741 (741.12 rounded), and at 144 dpi 1536 x 1112.
    return {static_cast<int>(std::lround(dpiX / 96.0 * 1024.0)),
            static_cast<int>(std::lround(dpiY / 96.0 * 0.965 * 768.0))};
}

FrmVelko::FrmVelko(Model& model, QSettings& settings, Subsystems subsystems, QWidget* parent)
    : QMainWindow(parent), m_(model), settings_(settings), recent_(settings),
      sub_(std::move(subsystems)) {
    // Registers the resources before the window icon and the pictures load them.
    InitTavrikResources();
    FitWindowsOnScreen();
    setObjectName(QStringLiteral("frmVelko"));
    setWindowIcon(QIcon(QStringLiteral(":/images/tavrik.svg")));
    BuildControls();
    BuildMenus();

    // The start size follows the screen's pixel density, within the screen.
    if (windowState() == Qt::WindowNoState) {
        // A window already maximised or minimised keeps that state. Otherwise the size follows the
        // screen's dpi, bounded by its available area, with 96 dpi when there is no screen.
        QSize size = StartSize(96, 96);
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            size = StartSize(s->logicalDotsPerInchX(), s->logicalDotsPerInchY());
            size = size.boundedTo(s->availableSize());
        }
        resize(size);
    }
    LoadRecentFileMenu();
    // The combo box lists the grades in table order.
    for (int i = m_.Tables.SteelGrades.lbound(); i <= m_.Tables.SteelGrades.ubound(); ++i)
        cbofyk_->addItem(FromText(m_.Tables.SteelGrades[i].MatName));
    WritefrmInput();
    // WritefrmInput itself writes to the project (the grade, SpansChecked, the crane-type fields),
    // so the unchanged mark is set only after it.
    MarkUnchanged();

    // Coming back from another window of the program shows the project again,
    // as a dialog may have changed it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Acts only when the focus arrives in this window from another top-level window of the
        // program.
        if (!old || !now || now->window() != this) return;
        QWidget* from = old->window();
        // Popups (menus, the grade list's drop-down) and message boxes are no
        // windows of their own in this sense.
        const Qt::WindowType type = from->windowType();
        if (from == this || (type != Qt::Window && type != Qt::Dialog) ||
            from->inherits("QMessageBox") || from->inherits("QFileDialog"))
            return;
        // During a run the project is not shown again.
        if (!running_) WritefrmInput();
    });
}

FrmVelko::~FrmVelko() {
    delete progress_;
    delete help_;
    delete about_;
}

void FrmVelko::BuildControls() {
    // All controls are children of the central widget, so Qt deletes them with the window.
    auto* central = new QWidget(this);
    setCentralWidget(central);

    // Project texts.
    iproj_ = new InputBox(central);
    iproj_->setObjectName(QStringLiteral("iproj"));
    iproj_->SetSelectAllOnFocus(false);
    iident_ = new InputBox(central);
    iident_->setObjectName(QStringLiteral("iident"));
    iident_->SetSelectAllOnFocus(false);
    auto* projRow = new QHBoxLayout;
    projRow->addWidget(new QLabel(QStringLiteral("Project:"), central));
    projRow->addWidget(iproj_, 1);
    projRow->addSpacing(12);
    projRow->addWidget(new QLabel(QStringLiteral("Identification:"), central));
    projRow->addWidget(iident_, 2);

    // Tree.
    tree_ = new QTreeWidget(central);
    tree_->setObjectName(QStringLiteral("TreeView1"));
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setMinimumWidth(200);

    // Material.
    frame1_ = new QGroupBox(QStringLiteral("Material"), central);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    cbofyk_ = new QComboBox(frame1_);
    cbofyk_->setObjectName(QStringLiteral("cbofyk"));
    cbofyk_->setMaxVisibleItems(16);
    ifyk_ = new NumericBox(frame1_);
    ifyk_->setObjectName(QStringLiteral("ifyk"));
    ifyk_->setMaximumWidth(70);
    auto* m1 = new QGridLayout(frame1_);
    m1->addWidget(cbofyk_, 0, 0, 1, 3);
    m1->addWidget(new QLabel(QStringLiteral("fyk ="), frame1_), 1, 0);
    m1->addWidget(ifyk_, 1, 1);
    m1->addWidget(new QLabel(QStringLiteral("MPa"), frame1_), 1, 2);

    // Crane type.
    frame2_ = new QGroupBox(QStringLiteral("CraneType"), central);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    optOverH_ = new QRadioButton(QStringLiteral("Overhead Crane"), frame2_);
    optOverH_->setObjectName(QStringLiteral("OptOverH"));
    optRunW_ = new QRadioButton(QStringLiteral("Monorail"), frame2_);
    optRunW_->setObjectName(QStringLiteral("OptRunW"));
    auto* m2 = new QVBoxLayout(frame2_);
    m2->addWidget(optOverH_);
    m2->addWidget(optRunW_);

    chkStartStop_ = new QCheckBox(QStringLiteral("Load start and stop outside tavrik"), central);
    chkStartStop_->setObjectName(QStringLiteral("chkStartStop"));

    auto button = [central](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), central);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    cmdProfile_ = button("cmdProfile", "Profile");
    command1_ = button("Command1", "Beam");
    command2_ = button("Command2", "Load");
    command3_ = button("Command3", "TempResults");
    // The load-step table is a developer's view: its button is never shown.
    command3_->setVisible(false);
    cmdCalc_ = button("cmdCalc", "Calculate");
    auto* buttons = new QGridLayout;
    buttons->addWidget(cmdProfile_, 0, 0);
    buttons->addWidget(command1_, 0, 1);
    buttons->addWidget(command2_, 1, 0);
    buttons->addWidget(command3_, 1, 1);
    buttons->addWidget(cmdCalc_, 2, 0, 1, 2);

    auto* left = new QVBoxLayout;
    left->addWidget(tree_, 1);
    left->addWidget(frame1_);
    left->addWidget(frame2_);
    left->addWidget(chkStartStop_);
    left->addLayout(buttons);

    // Sketch and diagrams.
    auto* frame8 = new QGroupBox(QStringLiteral("Beamdata and Results"), central);
    frame8->setObjectName(QStringLiteral("Frame8"));
    picBalk_ = new PictureBox(frame8);
    picBalk_->setObjectName(QStringLiteral("picBalk"));
    picRes_ = new PictureBox(frame8);
    picRes_->setObjectName(QStringLiteral("picRes"));
    auto* pics = new QSplitter(Qt::Vertical, frame8);
    pics->addWidget(picBalk_);
    pics->addWidget(picRes_);
    pics->setStretchFactor(0, 2);
    pics->setStretchFactor(1, 3);
    pics->setChildrenCollapsible(false);
    auto* m8 = new QVBoxLayout(frame8);
    m8->addWidget(pics);

    // Result list.
    auto* frmResults = new QGroupBox(QStringLiteral("Results"), central);
    frmResults->setObjectName(QStringLiteral("frmResults"));
    lstViewDetailed_ = new QTreeWidget(frmResults);
    lstViewDetailed_->setObjectName(QStringLiteral("lstViewDetailed"));
    lstViewDetailed_->setRootIsDecorated(false);
    lstViewDetailed_->setUniformRowHeights(true);
    lstViewDetailed_->setAlternatingRowColors(true);
    // The summaries set their own columns and show the header.
    lstViewDetailed_->setHeaderHidden(true);
    // One column until a summary sets its own columns.
    lstViewDetailed_->setColumnCount(1);
    // The governing summary every run ends with, its header and six rows,
    // is seen without scrolling.
    lstViewDetailed_->setMinimumHeight(7 * (lstViewDetailed_->fontMetrics().height() + 6) +
                                       2 * lstViewDetailed_->frameWidth());
    // Example for the minimum height above: a font height of 16 and a frame width of 1 give 7 * 22
    // + 2 = 156 pixels.
    auto* mr = new QVBoxLayout(frmResults);
    mr->addWidget(lstViewDetailed_);

    auto* right = new QSplitter(Qt::Vertical, central);
    right->addWidget(frame8);
    right->addWidget(frmResults);
    // The sketch area gets three parts of the height to the result list's one; inside it, the
    // sketch and the diagrams split 2 to 3.
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 1);
    right->setChildrenCollapsible(false);

    auto* body = new QHBoxLayout;
    // The left column keeps its natural width; the right splitter takes all extra width.
    body->addLayout(left, 0);
    body->addWidget(right, 1);
    auto* top = new QVBoxLayout(central);
    top->addLayout(projRow);
    top->addLayout(body, 1);

    // Tab runs down the left side from the project texts to Calculate and ends at the tree; Qt
    // skips the hidden command3_.
    setTabOrder(iproj_, iident_);
    setTabOrder(iident_, cbofyk_);
    setTabOrder(cbofyk_, ifyk_);
    setTabOrder(ifyk_, optOverH_);
    setTabOrder(optOverH_, optRunW_);
    setTabOrder(optRunW_, chkStartStop_);
    setTabOrder(chkStartStop_, cmdProfile_);
    setTabOrder(cmdProfile_, command1_);
    setTabOrder(command1_, command2_);
    setTabOrder(command2_, command3_);
    setTabOrder(command3_, cmdCalc_);
    setTabOrder(cmdCalc_, tree_);

    // Project name and identification: stored as typed.
    iproj_->SetEnterHandler([this] {
        m_.Project.ProjectName = ToText(iproj_->text());
        return true;
    });
    // Leaving the box stores the text as Enter does, so the name is kept however the box is left.
    iproj_->SetLeaveHandler([this] { m_.Project.ProjectName = ToText(iproj_->text()); });
    iident_->SetEnterHandler([this] {
        m_.Project.ProjectIdent = ToText(iident_->text());
        // When fyk can be typed, Enter in the identification moves the focus on to it and returns
        // false; otherwise it returns true, as the project box does.
        if (ifyk_->isEnabled()) {
            ifyk_->setFocus(Qt::TabFocusReason);
            return false;
        }
        return true;
    });
    iident_->SetLeaveHandler([this] { m_.Project.ProjectIdent = ToText(iident_->text()); });

    // fyk, typed only for the grade "General".
    // Enter does nothing here; the value is taken when the box is left.
    ifyk_->SetEnterHandler([] { return false; });
    ifyk_->SetPattern("#00");
    ifyk_->SetRange(50, 2000, QStringLiteral(" 50 <= fyk <= 2000 "));
    ifyk_->SetStore([this](float v) { m_.Project.Fyk = v; });
    // After each check, epsilon follows the new fyk before the results are dropped and the buttons
    // are refreshed.
    ifyk_->SetAfterCheck([this](float, bool) {
        UpdateEpsilon(m_);
        EnableCalculate();
        ShowTreeView();
        Invalidate();
    });

    // activated fires on user picks only, not on setCurrentIndex in WritefrmInput, which calls
    // SteelGradeClicked itself.
    connect(cbofyk_, qOverload<int>(&QComboBox::activated), this, [this](int) {
        if (!running_) SteelGradeClicked();
    });
    connect(optOverH_, &QRadioButton::clicked, this, [this] {
        // Clicking the type already shown does nothing, so a click on the checked button neither
        // clears the monorail's wheel data again nor drops the results.
        if (!running_ && shownCraneType_ != 1) CraneTypeClicked(1);
    });
    connect(optRunW_, &QRadioButton::clicked, this, [this] {
        if (!running_ && shownCraneType_ != 2) CraneTypeClicked(2);
    });
    connect(chkStartStop_, &QCheckBox::clicked, this, [this] {
        if (!running_) StartStopClicked();
    });

    connect(cmdProfile_, &QPushButton::clicked, this, [this] { Execute(Command::ButtonProfile); });
    connect(command1_, &QPushButton::clicked, this, [this] { Execute(Command::ButtonBeam); });
    connect(command2_, &QPushButton::clicked, this, [this] { Execute(Command::ButtonLoad); });
    connect(command3_, &QPushButton::clicked, this, [this] { Execute(Command::ButtonTempResults); });
    connect(cmdCalc_, &QPushButton::clicked, this, [this] { Execute(Command::ButtonCalculate); });

    // A click is handled once the tree has finished with it: the handler may
    // rebuild the tree.
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        if (!item) return;
        const QString text = item->text(0);
        // The item's text is copied because the item may be gone by the time the deferred call
        // runs.
        QTimer::singleShot(0, this, [this, text] { TreeNodeClicked(text); });
    });

    connect(picBalk_, &PictureBox::MousePressed, this, [this] {
        // A press redraws the sketch and, where a load dialog is available, opens it for this
        // window; the release redraws the sketch again.
        if (running_) return;
        DrawBeamSketch();
        if (LoadDialogAvailable()) LoadDialog()(*this);
    });
    connect(picBalk_, &PictureBox::MouseReleased, this, [this] {
        if (!running_) DrawBeamSketch();
    });
}

// ---------------------------------------------------------------------------
// Showing the project
void FrmVelko::WritefrmInput() {
    // A box whose typed text was not stored yet (the focus went to another
    // window) stores it before the project is shown again.
    CommitEdits();

    ProjectRecord& p = m_.Project;
    iproj_->setText(FromText(p.ProjectName));
    iident_->setText(FromText(p.ProjectIdent));
    // Here fyk is shown with the pattern "#000", while a grade pick shows it with up to seven
    // significant digits.
    ifyk_->setText(QString::fromStdString(FormatNumber(p.Fyk, "#000")));

    // The grade by name; a name the table does not hold is taken as "General"
    // with the project's fyk.
    const auto& grades = m_.Tables.SteelGrades;
    int index = -1;
    // Names are compared exactly, and the first match wins.
    for (int i = grades.lbound(); i <= grades.ubound(); ++i) {
        if (grades[i].MatName == p.MaterialName) {
            index = i;
            break;
        }
    }
    bool unknownGrade = false;
    // With no match, the "General" row is looked up instead and the project's fyk stays.
    if (index < 0) {
        unknownGrade = true;
        for (int i = grades.lbound(); i <= grades.ubound(); ++i) {
            if (grades[i].MatName == "General") {
                index = i;
                break;
            }
        }
    }
    if (index >= 0) {
        m_.Work.SteelGradeIndex = static_cast<Integer>(index);
        // An unknown grade always goes through SteelGradeClicked, which renames the project's
        // material to "General" and enables the fyk box. A known grade does so only when the list
        // shows another one.
        if (cbofyk_->currentIndex() != index || unknownGrade) {
            cbofyk_->setCurrentIndex(index);
            SteelGradeClicked();
        }
    } else {
        // Without a "General" row the project's fyk stays typed by hand.
        cbofyk_->setCurrentIndex(-1);
        ifyk_->setEnabled(true);
    }

    // Any CraneType other than 1 is shown as a monorail. CraneTypeClicked runs only when the shown
    // type differs, because it resets crane data.
    const int type = p.CraneType == 1 ? 1 : 2;
    if (shownCraneType_ != type) {
        (type == 1 ? optOverH_ : optRunW_)->setChecked(true);
        CraneTypeClicked(type);
    }

    p.SpansChecked = kTrue;
    // The sketch is cleared and drawn anew from the project just shown.
    picBalk_->Clear();
    DrawBeamSketch();

    // A fixed load cannot start or stop outside, so the flag is cleared and the box disabled;
    // otherwise the box is usable only outside a run.
    if (IsTrue(p.LoadFixed)) {
        p.LoadStartStopOutside = 0;
        chkStartStop_->setEnabled(false);
    } else {
        chkStartStop_->setEnabled(!running_);
    }
    setWindowTitle(Caption());
    const bool tick = p.LoadStartStopOutside == 1;
    // Syncing the tick runs StartStopClicked, which writes the flag back and drops the results; an
    // unchanged tick leaves the results alone.
    if (chkStartStop_->isChecked() != tick) {
        chkStartStop_->setChecked(tick);
        StartStopClicked();
    }
    UpdateCommandStates();
}

void FrmVelko::SteelGradeClicked() {
    const int index = cbofyk_->currentIndex();
    const auto& grades = m_.Tables.SteelGrades;
    // No selection (-1), or an index beyond the table, leaves everything as it was.
    if (!grades.inRange(index)) return;
    m_.Work.SteelGradeIndex = static_cast<Integer>(index);
    m_.Work.SteelGradeName = grades[index].MatName;
    m_.Project.MaterialName = m_.Work.SteelGradeName;
    // Only "General" lets fyk be typed, and only outside a run; any other grade takes its fyk from
    // the table's Fyk1 and recomputes epsilon.
    if (m_.Work.SteelGradeName == "General") {
        ifyk_->setEnabled(!running_);
    } else {
        m_.Project.Fyk = grades[index].Fyk1;
        UpdateEpsilon(m_);
        ifyk_->setEnabled(false);
        ifyk_->setText(QString::number(static_cast<double>(m_.Project.Fyk), 'g', 7));
    }
    Invalidate();
    EnableCalculate();
    ShowTreeView();
}

void FrmVelko::CraneTypeClicked(int craneType) {
    // An overhead crane gets load level 1. A monorail gets level 4, one crane, no constant crane
    // distance, and zero loads and spacings for wheels 5 to 8 and spacings 4 to 6.
    ProjectRecord& p = m_.Project;
    shownCraneType_ = craneType;
    if (craneType == 1) {
        p.CraneType = 1;
        p.LoadLevel = 1;
    } else {
        p.CraneType = 2;
        p.LoadLevel = 4;
        p.NumCranes = 1;
        p.ConstantCraneDistance = 0;
        for (int w = 5; w <= 8; ++w) {
            p.WheelVk[w] = 0;
            p.WheelHk[w] = 0;
        }
        for (int s = 4; s <= 6; ++s) p.WheelSpacing[s] = 0;
    }
    DrawBeamSketch();
    // A change of type drops the results and refreshes the tree and the command states.
    EnableCalculate();
    ShowTreeView();
    Invalidate();
    UpdateCommandStates();
}

void FrmVelko::StartStopClicked() {
    m_.Project.LoadStartStopOutside = chkStartStop_->isChecked() ? 1 : 0;
    // The tick is stored as 1 or 0, and the results are dropped.
    Invalidate();
    EnableCalculate();
}

void FrmVelko::DrawBeamSketch() {
    // The drawing routine comes from the subsystems by crane type (1 overhead, any other
    // monorail); without one, the sketch is left as it is.
    auto& draw = m_.Project.CraneType == 1 ? sub_.drawBeamOverhead : sub_.drawBeamMonorail;
    if (!draw) return;
    picBalk_->Draw([this, draw](DrawSurface& s) { draw(m_, s); });
}

void FrmVelko::ClearBeamSketch() { picBalk_->Clear(); }

void FrmVelko::EnableCalculate(bool on) {
    // The flag is stored, and the command states are recomputed from it.
    calcEnabled_ = on;
    UpdateCommandStates();
}

void FrmVelko::Invalidate() {
    // Every change that calls this marks the results invalid and clears the diagram, the list and
    // the tree's result nodes.
    m_.Status.ResultsValid = kFalse;
    ClearResults();
    // Calculate is what brings results back.
    EnableCalculate();
}

void FrmVelko::ClearResults() {
    picRes_->Clear();
    lstViewDetailed_->clear();
    RemoveResultNodes();
}

// ---------------------------------------------------------------------------
// Shutdown

void FrmVelko::closeEvent(QCloseEvent* e) {
    // The text of the box being edited counts as typed; a box that refuses
    // it keeps the window open with its message, as for any command.
    if (running_ || !CommitEdits() || !SaveChangesFirst()) {
        // Closing is refused during a run, when a box rejects its text, or when SaveChangesFirst
        // returns false.
        e->ignore();
        return;
    }
    // The frame geometry is stored in twips under Settings/Main*, but not when minimised, so a
    // minimised window leaves the last stored placement.
    if (!isMinimized()) {
        const QRect g = frameGeometry();
        const double dx = logicalDpiX(), dy = logicalDpiY();
        settings_.setValue(QStringLiteral("Settings/MainLeft"), QString::number(ToTwips(g.x(), dx)));
        settings_.setValue(QStringLiteral("Settings/MainTop"), QString::number(ToTwips(g.y(), dy)));
        settings_.setValue(QStringLiteral("Settings/MainWidth"), QString::number(ToTwips(g.width(), dx)));
        settings_.setValue(QStringLiteral("Settings/MainHeight"),
                           QString::number(ToTwips(g.height(), dy)));
        settings_.sync();
    }
    // Every other visible top-level window is asked to close first.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible()) w->close();
    e->accept();
    // Closed is emitted only after the close was accepted and the geometry stored.
    emit Closed();
}

}  // namespace tavrik::ui
