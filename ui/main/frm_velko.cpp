#include "main/frm_velko.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <chrono>
#include <cmath>
#include <exception>
#include <string_view>

#include "files/codepage.h"
#include "files/number_format.h"
#include "files/project_file.h"
#include "files/project_paths.h"
#include "files/rail_lookup.h"
#include "main/frm_about.h"
#include "main/frm_progress.h"
#include "main/help_window.h"
#include "model/default_project.h"
#include "shared/input_box.h"
#include "shared/picture_box.h"
#include "shared/screen_fit.h"
#include "shared/ui_services.h"

// Resources of a static library are linked only when something refers to them.
static void InitTavrikResources() { Q_INIT_RESOURCE(tavrik); }

namespace tavrik::ui {
namespace {

const QString kProjectFilter = QStringLiteral("Tavrik EC project (*.tvrx)");
const QString kCalculateFirst = QStringLiteral(" Calculate before results can be presented ");
const QString kTheoryManual = QStringLiteral("Tavrik EC Theory Manual.pdf");
const QString kSaveQuestion = QStringLiteral("Vill du spara ändringarna i det aktuella projektet?");

QString FromText(const Text& t) { return QString::fromStdString(Cp1252ToUtf8(t)); }
Text ToText(const QString& s) { return Utf8ToCp1252(s.toStdString()); }

QString FromPath(const std::string& p) { return QString::fromStdString(p); }
std::string ToPath(const QString& p) { return p.toStdString(); }

// sqrt(235 / fyk) where it exists; a zero, negative or unbounded fyk keeps
// the previous value.
void UpdateEpsilon(Model& m) {
    const double fyk = m.Project.Fyk;
    if (fyk > 0 && std::isfinite(fyk)) m.Work.Epsilon = static_cast<Single>(std::sqrt(235.0 / fyk));
}

// Twips of the platform's window placement: 1440 per inch.
int ToTwips(int pixels, double dpi) {
    return static_cast<int>(std::lround(pixels * 1440.0 / (dpi > 0 ? dpi : 96.0)));
}

// The summaries and their diagrams are keyed by the node's text.
struct DiagramNode {
    const char* text;
    Diagram first;
    bool hasSecond;
    Diagram second;
};

const DiagramNode kFlsNodes[] = {
    {"Cr1-Point 1", Diagram::FLSStressTopFlangeCrane1, true, Diagram::FLSStressRangeTopFlangeCrane1},
    {"Cr1-Point 2", Diagram::FLSStressBottomFlangeCrane1, true,
     Diagram::FLSStressRangeBottomFlangeCrane1},
    {"Cr1-Point 3", Diagram::FLSShearStressWebCrane1, true, Diagram::FLSShearRangeWebCrane1},
    {"Cr2-Point 1", Diagram::FLSStressTopFlangeCrane2, true, Diagram::FLSStressRangeTopFlangeCrane2},
    {"Cr2-Point 2", Diagram::FLSStressBottomFlangeCrane2, true,
     Diagram::FLSStressRangeBottomFlangeCrane2},
    {"Cr2-Point 3", Diagram::FLSShearStressWebCrane2, true, Diagram::FLSShearRangeWebCrane2},
    {"Reactions", Diagram::FLSReactions, false, Diagram::FLSReactions},
};

struct SummaryNode {
    const char* text;
    Summary summary;
};

const SummaryNode kSummaryNodes[] = {
    {"ULS", Summary::ULS},
    {"ULS + SLS", Summary::ULSSLS},
    {"ULS + SLS + FLS", Summary::ULSSLSFLS},
    {"Summary", Summary::Governing},
};

// A log whose last line tells that a phase of the run is finished
// ("Calculating ULS finnished", "Calculation FLS finnished  - 00:00:03").
bool EndsAPhase(const std::string& log) {
    const std::size_t end = log.find_last_not_of("\r\n");
    if (end == std::string::npos) return false;
    const std::size_t lineBreak = log.find_last_of("\r\n", end);
    const std::size_t start = lineBreak == std::string::npos ? 0 : lineBreak + 1;
    return std::string_view(log).substr(start, end + 1 - start).find("finnished") != std::string_view::npos;
}

// Reports the run's progress to the progress window, which is made on first
// use and written to whether or not it is shown. The run reports at every
// crane position; the window keeps every report but is refreshed at most
// every kInterval, and at once when a phase of the run is finished, so that
// the showing costs the run next to nothing. The windows are painted and
// the user's clicks handled as often: at each refresh, and at a report or a
// yield that comes kInterval after the last time.
class CalcProgress : public ProgressSink {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kInterval = std::chrono::milliseconds(50);

    CalcProgress(std::function<FrmProgress*()> window, QWidget* over)
        : window_(std::move(window)), over_(over) {}

    void Report(const std::string& text, int percent) override {
        FrmProgress* w = window_();
        written_ = w;
        w->KeepLog(text, percent);
        const Clock::time_point now = Clock::now();
        if (w->isVisible() && (now - shownAt_ >= kInterval || EndsAPhase(text))) {
            w->ShowLog();
            shownAt_ = now;
            pending_ = false;
            PassControl();
        } else {
            pending_ = true;
            if (now - yieldedAt_ >= kInterval) PassControl();
        }
    }
    std::string Text() const override { return window_()->Log(); }
    void Yield() override {
        if (Clock::now() - yieldedAt_ >= kInterval) PassControl();
    }
    void RunStarting(bool twoCranes) override {
        if (!busyCursor_) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            busyCursor_ = true;
        }
        if (twoCranes) {
            // A new window opens over the main window; one left open from
            // an earlier run stays where it is, and comes to the front.
            FrmProgress* w = window_();
            w->OpenOver(over_);
            w->SetBusy(true);
            shown_ = w;
        }
    }
    ~CalcProgress() override { Finish(); }
    void Finish() {
        if (busyCursor_) {
            QApplication::restoreOverrideCursor();
            busyCursor_ = false;
        }
        // The run's last report is what stays on the window.
        if (written_ && pending_) written_->ShowLog();
        pending_ = false;
        if (shown_) shown_->SetBusy(false);
        shown_ = nullptr;
    }

private:
    void PassControl() {
        QCoreApplication::processEvents();
        yieldedAt_ = Clock::now();
    }

    std::function<FrmProgress*()> window_;
    QPointer<QWidget> over_;
    bool busyCursor_ = false;
    QPointer<FrmProgress> shown_;
    QPointer<FrmProgress> written_;
    bool pending_ = false;
    Clock::time_point shownAt_{};
    Clock::time_point yieldedAt_{};
};

}  // namespace

// ---------------------------------------------------------------------------
// Start-up

QSize FrmVelko::StartSize(double dpiX, double dpiY) {
    return {static_cast<int>(std::lround(dpiX / 96.0 * 1024.0)),
            static_cast<int>(std::lround(dpiY / 96.0 * 0.965 * 768.0))};
}

QString FrmVelko::ResolveProjectPath(const QString& name) { return ResolveProjectFileName(name); }

FrmVelko::FrmVelko(Model& model, QSettings& settings, Subsystems subsystems, QWidget* parent)
    : QMainWindow(parent), m_(model), settings_(settings), recent_(settings),
      sub_(std::move(subsystems)) {
    InitTavrikResources();
    FitWindowsOnScreen();
    setObjectName(QStringLiteral("frmVelko"));
    setWindowIcon(QIcon(QStringLiteral(":/images/tavrik.svg")));
    BuildControls();
    BuildMenus();

    // The start size follows the screen's pixel density, within the screen.
    if (windowState() == Qt::WindowNoState) {
        QSize size = StartSize(96, 96);
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            size = StartSize(s->logicalDotsPerInchX(), s->logicalDotsPerInchY());
            size = size.boundedTo(s->availableSize());
        }
        resize(size);
    }
    LoadRecentFileMenu();
    for (int i = m_.Tables.SteelGrades.lbound(); i <= m_.Tables.SteelGrades.ubound(); ++i)
        cbofyk_->addItem(FromText(m_.Tables.SteelGrades[i].MatName));
    WritefrmInput();
    MarkUnchanged();

    // Coming back from another window of the program shows the project again,
    // as a dialog may have changed it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (!old || !now || now->window() != this) return;
        QWidget* from = old->window();
        // Popups (menus, the grade list's drop-down) and message boxes are no
        // windows of their own in this sense.
        const Qt::WindowType type = from->windowType();
        if (from == this || (type != Qt::Window && type != Qt::Dialog) ||
            from->inherits("QMessageBox") || from->inherits("QFileDialog"))
            return;
        if (!running_) WritefrmInput();
    });
}

FrmVelko::~FrmVelko() {
    delete progress_;
    delete help_;
    delete about_;
}

void FrmVelko::BuildControls() {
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
    lstViewDetailed_->setColumnCount(1);
    // The governing summary every run ends with, its header and six rows,
    // is seen without scrolling.
    lstViewDetailed_->setMinimumHeight(7 * (lstViewDetailed_->fontMetrics().height() + 6) +
                                       2 * lstViewDetailed_->frameWidth());
    auto* mr = new QVBoxLayout(frmResults);
    mr->addWidget(lstViewDetailed_);

    auto* right = new QSplitter(Qt::Vertical, central);
    right->addWidget(frame8);
    right->addWidget(frmResults);
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 1);
    right->setChildrenCollapsible(false);

    auto* body = new QHBoxLayout;
    body->addLayout(left, 0);
    body->addWidget(right, 1);
    auto* top = new QVBoxLayout(central);
    top->addLayout(projRow);
    top->addLayout(body, 1);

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
    iproj_->SetLeaveHandler([this] { m_.Project.ProjectName = ToText(iproj_->text()); });
    iident_->SetEnterHandler([this] {
        m_.Project.ProjectIdent = ToText(iident_->text());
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
    ifyk_->SetAfterCheck([this](float, bool) {
        UpdateEpsilon(m_);
        EnableCalculate();
        ShowTreeView();
        Invalidate();
    });

    connect(cbofyk_, qOverload<int>(&QComboBox::activated), this, [this](int) {
        if (!running_) SteelGradeClicked();
    });
    connect(optOverH_, &QRadioButton::clicked, this, [this] {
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
        QTimer::singleShot(0, this, [this, text] { TreeNodeClicked(text); });
    });

    connect(picBalk_, &PictureBox::MousePressed, this, [this] {
        if (running_) return;
        DrawBeamSketch();
        if (LoadDialogAvailable()) LoadDialog()(*this);
    });
    connect(picBalk_, &PictureBox::MouseReleased, this, [this] {
        if (!running_) DrawBeamSketch();
    });
}

void FrmVelko::AddAction(QWidget* menu, Command c, const QString& caption, const char* name) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, [this, c] { Execute(c); });
    actions_.emplace_back(c, a);
}

void FrmVelko::BuildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuArkiv"));
    AddAction(file, Command::FileNew, QStringLiteral("&New   "), "mnuArkivNytt");
    AddAction(file, Command::FileOpen, QStringLiteral("&Open"), "mnuArkivOppna");
    file->addSeparator();
    AddAction(file, Command::FileSave, QStringLiteral("&Save"), "mnuArkivSpara");
    AddAction(file, Command::FileSaveAs, QStringLiteral("Save as"), "mnuArkivSparasom");
    file->addSeparator();
    QMenu* lprint = file->addMenu(QStringLiteral("Print"));
    lprint->setObjectName(QStringLiteral("LmnuPrint"));
    AddAction(lprint, Command::PrintULS, QStringLiteral("Print ULS"), "LmnuPrintULS");
    AddAction(lprint, Command::PrintULSSLS, QStringLiteral("Print ULS+SLS"), "LmnuPrintULSSLS");
    AddAction(lprint, Command::PrintULSSLSFLS, QStringLiteral("Print ULS+SLS+FLS "), "LmnuPrintALL");
    AddAction(lprint, Command::PrintCompressed, QStringLiteral("Print Compressed"),
              "LmnuPrintCompressed");
    mruSeparator_ = file->addSeparator();
    mruSeparator_->setObjectName(QStringLiteral("mnuMRU0"));
    mruSeparator_->setVisible(false);
    for (int k = 1; k <= kRecentFileCount; ++k) {
        QAction* a = file->addAction(QString());
        a->setObjectName(QStringLiteral("mnuMRU%1").arg(k));
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, k] { OpenRecent(k); });
        mru_[static_cast<std::size_t>(k - 1)] = a;
    }
    file->addSeparator()->setObjectName(QStringLiteral("mnuspace"));
    AddAction(file, Command::FileExit, QStringLiteral("&Exit"), "mnuArkivAvsluta");

    AddAction(bar, Command::Setup, QStringLiteral("&Setup"), "mnuSetup");

    QMenu* input = bar->addMenu(QStringLiteral("&Input"));
    input->setObjectName(QStringLiteral("mnuIndata"));
    AddAction(input, Command::InputProfile, QStringLiteral("Profile"), "mnuProfile");
    AddAction(input, Command::InputBeam, QStringLiteral("Beam"), "mnuBeam");
    AddAction(input, Command::InputRail, QStringLiteral("Rail"), "mnuRail");
    AddAction(input, Command::InputLateralTorsional, QStringLiteral("Lateral Torsional Buckling"),
              "mnuLateral");
    AddAction(input, Command::InputLoad, QStringLiteral("Load"), "mnuLoad");
    AddAction(input, Command::InputFatigue, QStringLiteral("Fatigue"), "mnuFatigue");
    input->addSeparator();

    AddAction(bar, Command::CalculateMenu, QStringLiteral("&Calculate"), "mnuCalc");

    QMenu* print = bar->addMenu(QStringLiteral("&Print"));
    print->setObjectName(QStringLiteral("mnuPrint"));
    AddAction(print, Command::PrintULS, QStringLiteral("Print ULS "), "mnuPrintULS");
    AddAction(print, Command::PrintULSSLS, QStringLiteral("Print ULS+SLS"), "mnuPrintULSSLS");
    AddAction(print, Command::PrintULSSLSFLS, QStringLiteral("Print ULS+SLS+FLS"), "mnuPrintAll");
    AddAction(print, Command::PrintCompressed, QStringLiteral("Print Compressed"),
              "mnuPrintCompressed");

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    AddAction(help, Command::HelpContents, QStringLiteral("&Contents"), "mnuContents");
    AddAction(help, Command::HelpSearch, QStringLiteral("Search for Help On . . ."), "mnuHelpSearch");
    AddAction(help, Command::HelpTheory, QStringLiteral("Theory Manual"), "mnuTheory");
    help->addSeparator();
    AddAction(help, Command::HelpAbout, QStringLiteral("&About Tavrik EC"), "mnuAbout");

    projectMenus_ = {file, input, print};
}

// ---------------------------------------------------------------------------
// Commands

const Subsystems::Window& FrmVelko::LoadDialog() const {
    return m_.Project.CraneType == 1 ? sub_.loadOverhead : sub_.loadMonorail;
}

const Subsystems::Window& FrmVelko::FatigueDialog() const {
    return m_.Project.CraneType == 1 ? sub_.fatigueOverhead : sub_.fatigueMonorail;
}

bool FrmVelko::LoadDialogAvailable() const { return static_cast<bool>(LoadDialog()); }

bool FrmVelko::FatigueDialogAvailable() const { return static_cast<bool>(FatigueDialog()); }

bool FrmVelko::Available(Command c) const {
    switch (c) {
        case Command::FileNew:
        case Command::FileOpen:
        case Command::FileSave:
        case Command::FileSaveAs:
        case Command::FileExit:
        case Command::HelpContents:
        case Command::HelpSearch:
        case Command::HelpAbout: return true;
        case Command::HelpTheory:
            return QFileInfo::exists(QDir(QCoreApplication::applicationDirPath()).filePath(kTheoryManual));
        case Command::PrintULS:
        case Command::PrintULSSLS:
        case Command::PrintULSSLSFLS:
        case Command::PrintCompressed: return static_cast<bool>(sub_.printReport);
        case Command::Setup: return static_cast<bool>(sub_.setup);
        case Command::InputProfile:
        case Command::ButtonProfile: return static_cast<bool>(sub_.profile);
        case Command::InputBeam:
        case Command::ButtonBeam: return static_cast<bool>(sub_.beam);
        case Command::InputRail: return static_cast<bool>(sub_.rail);
        case Command::InputLateralTorsional: return static_cast<bool>(sub_.buckling);
        case Command::InputLoad:
        case Command::ButtonLoad: return LoadDialogAvailable();
        case Command::InputFatigue: return FatigueDialogAvailable();
        case Command::ButtonTempResults: return static_cast<bool>(sub_.tempResults);
        case Command::CalculateMenu:
        case Command::ButtonCalculate: return static_cast<bool>(sub_.runCalculation);
    }
    return false;
}

QAction* FrmVelko::ActionOf(Command c) const {
    for (const auto& [cmd, a] : actions_)
        if (cmd == c) return a;
    return nullptr;
}

void FrmVelko::UpdateCommandStates() {
    // Help stays usable during a run; everything else waits for its end.
    auto allowed = [this](Command c) {
        const bool help = c == Command::HelpContents || c == Command::HelpSearch ||
                          c == Command::HelpTheory || c == Command::HelpAbout;
        return Available(c) && (help || !running_);
    };
    for (const auto& [cmd, a] : actions_) a->setEnabled(allowed(cmd));
    for (QAction* a : mru_) a->setEnabled(!running_);
    cmdProfile_->setEnabled(allowed(Command::ButtonProfile));
    command1_->setEnabled(allowed(Command::ButtonBeam));
    command2_->setEnabled(allowed(Command::ButtonLoad));
    command3_->setEnabled(allowed(Command::ButtonTempResults));
    cmdCalc_->setEnabled(allowed(Command::ButtonCalculate) && calcEnabled_);
}

bool FrmVelko::CommitEdits() {
    // The click or key that started the command has just had a box refuse
    // its value: that box's message is the only one, and nothing runs.
    if (InputBox::RefusalPending()) return false;
    auto* box = qobject_cast<InputBox*>(QApplication::focusWidget());
    if (!box || box->window() != this || !box->isModified()) return true;
    return box->Commit();
}

void FrmVelko::Execute(Command c) {
    if (!Available(c)) return;
    const bool help = c == Command::HelpContents || c == Command::HelpSearch ||
                      c == Command::HelpTheory || c == Command::HelpAbout;
    if (running_ && !help) return;
    if (c == Command::ButtonCalculate && !calcEnabled_) return;
    if (!help && c != Command::FileExit && !CommitEdits()) return;
    // Returning from a dialog shows the project again, as it may have changed.
    const bool opensDialog = c == Command::Setup || c == Command::InputProfile ||
                             c == Command::InputBeam || c == Command::InputRail ||
                             c == Command::InputLateralTorsional || c == Command::InputLoad ||
                             c == Command::InputFatigue || c == Command::ButtonProfile ||
                             c == Command::ButtonBeam || c == Command::ButtonLoad;

    switch (c) {
        case Command::FileNew: FileNew(); break;
        case Command::FileOpen: FileOpen(); break;
        case Command::FileSave: FileSave(); break;
        case Command::FileSaveAs: FileSaveAs(); break;
        case Command::PrintULS: Print(1); break;
        case Command::PrintULSSLS: Print(2); break;
        case Command::PrintULSSLSFLS: Print(3); break;
        case Command::PrintCompressed: Print(4); break;
        case Command::FileExit: close(); break;
        case Command::Setup: sub_.setup(*this); break;
        case Command::InputProfile: {
            ProjectRecord& p = m_.Project;
            if (p.ProfileLibrary.inRange(0)) {
                const ProfileRec& first = p.ProfileLibrary[0];
                m_.Work.FirstLibrarySeries = first.Series;
                if (first.Series == "Iu") m_.Work.LastUnsymProfile = first;
                else if (first.Series == "Is") m_.Work.LastSymProfile = first;
                else m_.Work.LastRolledProfile = first;
            }
            sub_.profile(*this);
            break;
        }
        case Command::InputBeam:
        case Command::ButtonBeam: RunInputDialog(sub_.beam); break;
        case Command::InputRail: OpenRailDialog(QStringLiteral("Rail not available for  beams")); break;
        case Command::InputLateralTorsional: RunInputDialog(sub_.buckling); break;
        case Command::InputLoad:
        case Command::ButtonLoad: OpenLoadDialog(); break;
        case Command::InputFatigue: OpenFatigueDialog(); break;
        case Command::CalculateMenu:
        case Command::ButtonCalculate: {
            // A run writes into the project only what it derives from the
            // input (lengths, section values): it changes nothing to save.
            const bool unchanged = !ProjectChanged();
            RunCalculation();
            if (unchanged) MarkUnchanged();
            break;
        }
        case Command::HelpContents: ShowHelp(kHelpContentsPage); break;
        case Command::HelpSearch: ShowHelp(kHelpIndexPage); break;
        case Command::HelpTheory: OpenTheoryManual(); break;
        case Command::HelpAbout: ShowAbout(); break;
        case Command::ButtonProfile: RunInputDialog(sub_.profile); break;
        case Command::ButtonTempResults: sub_.tempResults(*this); break;
    }
    if (opensDialog && !running_ && isVisible()) WritefrmInput();
}

void FrmVelko::RunInputDialog(const Subsystems::Window& dialog) {
    dialog(*this);
    EnableCalculate();
    ShowTreeView();
    Invalidate();
}

void FrmVelko::OpenRailDialog(const QString& monorailNotice) {
    Invalidate();
    if (m_.Project.CraneType == 1) RunInputDialog(sub_.rail);
    else Services().Message(this, monorailNotice, MsgIcon::None);
}

void FrmVelko::OpenLoadDialog() {
    if (LoadDialogAvailable()) RunInputDialog(LoadDialog());
}

void FrmVelko::OpenFatigueDialog() {
    if (!FatigueDialogAvailable()) return;
    Invalidate();
    EnableCalculate();
    FatigueDialog()(*this);
    ShowTreeView();
}

void FrmVelko::OpenProfileDialog(QWidget* owner, std::function<void()> closed, OwnedDialog buckling) {
    if (sub_.profileOver) sub_.profileOver(*this, owner, std::move(closed), std::move(buckling));
}

void FrmVelko::Print(Integer scope) {
    m_.Status.PrintScope = scope;
    sub_.printReport(*this);
}

// ---------------------------------------------------------------------------
// Showing the project

QString FrmVelko::Caption() const {
    return QStringLiteral("Tavrik EC ") + QStringLiteral(": ") + FromPath(m_.Status.ProjectFileName);
}

void FrmVelko::WritefrmInput() {
    // A box whose typed text was not stored yet (the focus went to another
    // window) stores it before the project is shown again.
    CommitEdits();

    ProjectRecord& p = m_.Project;
    iproj_->setText(FromText(p.ProjectName));
    iident_->setText(FromText(p.ProjectIdent));
    ifyk_->setText(QString::fromStdString(FormatNumber(p.Fyk, "#000")));

    // The grade by name; a name the table does not hold is taken as "General"
    // with the project's fyk.
    const auto& grades = m_.Tables.SteelGrades;
    int index = -1;
    for (int i = grades.lbound(); i <= grades.ubound(); ++i) {
        if (grades[i].MatName == p.MaterialName) {
            index = i;
            break;
        }
    }
    bool unknownGrade = false;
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
        if (cbofyk_->currentIndex() != index || unknownGrade) {
            cbofyk_->setCurrentIndex(index);
            SteelGradeClicked();
        }
    } else {
        // Without a "General" row the project's fyk stays typed by hand.
        cbofyk_->setCurrentIndex(-1);
        ifyk_->setEnabled(true);
    }

    const int type = p.CraneType == 1 ? 1 : 2;
    if (shownCraneType_ != type) {
        (type == 1 ? optOverH_ : optRunW_)->setChecked(true);
        CraneTypeClicked(type);
    }

    p.SpansChecked = kTrue;
    picBalk_->Clear();
    DrawBeamSketch();

    if (IsTrue(p.LoadFixed)) {
        p.LoadStartStopOutside = 0;
        chkStartStop_->setEnabled(false);
    } else {
        chkStartStop_->setEnabled(!running_);
    }
    setWindowTitle(Caption());
    const bool tick = p.LoadStartStopOutside == 1;
    if (chkStartStop_->isChecked() != tick) {
        chkStartStop_->setChecked(tick);
        StartStopClicked();
    }
    UpdateCommandStates();
}

void FrmVelko::SteelGradeClicked() {
    const int index = cbofyk_->currentIndex();
    const auto& grades = m_.Tables.SteelGrades;
    if (!grades.inRange(index)) return;
    m_.Work.SteelGradeIndex = static_cast<Integer>(index);
    m_.Work.SteelGradeName = grades[index].MatName;
    m_.Project.MaterialName = m_.Work.SteelGradeName;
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
    EnableCalculate();
    ShowTreeView();
    Invalidate();
    UpdateCommandStates();
}

void FrmVelko::StartStopClicked() {
    m_.Project.LoadStartStopOutside = chkStartStop_->isChecked() ? 1 : 0;
    Invalidate();
    EnableCalculate();
}

void FrmVelko::DrawBeamSketch() {
    auto& draw = m_.Project.CraneType == 1 ? sub_.drawBeamOverhead : sub_.drawBeamMonorail;
    if (!draw) return;
    picBalk_->Draw([this, draw](DrawSurface& s) { draw(m_, s); });
}

void FrmVelko::ClearBeamSketch() { picBalk_->Clear(); }

void FrmVelko::EnableCalculate(bool on) {
    calcEnabled_ = on;
    UpdateCommandStates();
}

void FrmVelko::Invalidate() {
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
// Tree

QTreeWidgetItem* FrmVelko::AddNode(QTreeWidgetItem* parent, const QString& key,
                                   const QString& text) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
    item->setText(0, text);
    item->setData(0, Qt::UserRole, key);
    if (!NodeAvailable(text)) item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    return item;
}

void FrmVelko::ShowTreeView() {
    tree_->clear();
    QTreeWidgetItem* root = AddNode(nullptr, QStringLiteral("root"), QStringLiteral("Tavrik"));
    QTreeWidgetItem* input = AddNode(root, QStringLiteral("Input"), QStringLiteral("Input"));
    AddNode(input, QStringLiteral("Setup"), QStringLiteral("Setup"));
    AddNode(input, QStringLiteral("Beam"), QStringLiteral("Beam"));
    AddNode(input, QStringLiteral("Profile"), QStringLiteral("Profile"));
    AddNode(input, QStringLiteral("Rail"), QStringLiteral("Rail"));
    AddNode(input, QStringLiteral("LatTors"), QStringLiteral("Lateral Tors Buckl"));
    AddNode(input, QStringLiteral("Load"), QStringLiteral("Loads"));
    QTreeWidgetItem* fatigue = AddNode(input, QStringLiteral("Fatigue"), QStringLiteral("Fatigue"));
    tree_->scrollToItem(fatigue);
    root->setExpanded(true);
    input->setExpanded(true);
}

// The nodes ShowTreeViewResults adds.
void FrmVelko::RemoveResultNodes() {
    QTreeWidgetItem* root = tree_->topLevelItemCount() > 0 ? tree_->topLevelItem(0) : nullptr;
    if (!root) return;
    for (int i = root->childCount() - 1; i >= 0; --i) {
        const QString key = root->child(i)->data(0, Qt::UserRole).toString();
        if (key == QLatin1String("Result") || key == QLatin1String("Diagram") || key == QLatin1String("Comp"))
            delete root->takeChild(i);
    }
}

void FrmVelko::ShowTreeViewResults() {
    QTreeWidgetItem* root = tree_->topLevelItemCount() > 0 ? tree_->topLevelItem(0) : nullptr;
    if (!root) return;
    // The result nodes of an earlier run are still there: they stay.
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->data(0, Qt::UserRole).toString() == QLatin1String("Result")) return;

    auto reveal = [this](QTreeWidgetItem* item) {
        for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
        tree_->scrollToItem(item);
    };
    QTreeWidgetItem* result = AddNode(root, QStringLiteral("Result"), QStringLiteral("Results"));
    AddNode(result, QStringLiteral("Uls"), QStringLiteral("ULS"));
    AddNode(result, QStringLiteral("UlsSLs"), QStringLiteral("ULS + SLS"));
    AddNode(result, QStringLiteral("UlsSlsFls"), QStringLiteral("ULS + SLS + FLS"));
    reveal(AddNode(result, QStringLiteral("Sum"), QStringLiteral("Summary")));
    QTreeWidgetItem* diagram = AddNode(root, QStringLiteral("Diagram"), QStringLiteral("Diagram"));
    QTreeWidgetItem* uls = AddNode(diagram, QStringLiteral("ULS"), QStringLiteral("ULS/SLS"));
    AddNode(uls, QStringLiteral("MyVz"), QStringLiteral("My + Vz"));
    AddNode(uls, QStringLiteral("MzVy"), QStringLiteral("Mz + Vy"));
    reveal(AddNode(uls, QStringLiteral("Uz"), QStringLiteral("Uz + Uy")));
    QTreeWidgetItem* fls = AddNode(diagram, QStringLiteral("FLS"), QStringLiteral("FLS"));
    AddNode(fls, QStringLiteral("Cr1Sp1"), QStringLiteral("Cr1-Point 1"));
    AddNode(fls, QStringLiteral("Cr1Sp2"), QStringLiteral("Cr1-Point 2"));
    reveal(AddNode(fls, QStringLiteral("Cr1Sp3"), QStringLiteral("Cr1-Point 3")));
    if (m_.Project.NumCranes == 2) {
        AddNode(fls, QStringLiteral("Cr2Sp1"), QStringLiteral("Cr2-Point 1"));
        AddNode(fls, QStringLiteral("Cr2Sp2"), QStringLiteral("Cr2-Point 2"));
        AddNode(fls, QStringLiteral("Cr2Sp3"), QStringLiteral("Cr2-Point 3"));
    }
    reveal(AddNode(fls, QStringLiteral("CrRz"), QStringLiteral("Reactions")));
    AddNode(root, QStringLiteral("Comp"), QStringLiteral("Detailed Results"));
}

bool FrmVelko::NodeAvailable(const QString& text) const {
    const std::string t = text.toStdString();
    if (t == "Setup") return static_cast<bool>(sub_.setup);
    if (t == "Profile") return static_cast<bool>(sub_.profile);
    if (t == "Beam") return static_cast<bool>(sub_.beam);
    if (t == "Rail") return static_cast<bool>(sub_.rail);
    if (t == "Lateral Tors Buckl") return static_cast<bool>(sub_.buckling);
    if (t == "Loads") return LoadDialogAvailable();
    if (t == "Fatigue") return FatigueDialogAvailable();
    for (const SummaryNode& n : kSummaryNodes)
        if (t == n.text) return static_cast<bool>(sub_.writeSummary);
    if (t == "Detailed Results") return static_cast<bool>(sub_.detailedResults);
    if (t == "My + Vz") return DiagramAvailable(Diagram::ULSMyVz);
    if (t == "Mz + Vy") return DiagramAvailable(Diagram::ULSMzVy);
    if (t == "Uz + Uy") return DiagramAvailable(Diagram::SLSUz) && DiagramAvailable(Diagram::SLSUy);
    for (const DiagramNode& n : kFlsNodes)
        if (t == n.text) return DiagramAvailable(n.first) && (!n.hasSecond || DiagramAvailable(n.second));
    return true;  // the root and the group nodes
}

bool FrmVelko::DiagramAvailable(Diagram d) const {
    return sub_.drawDiagram && (!sub_.diagramBuilt || sub_.diagramBuilt(d));
}

bool FrmVelko::DiagramReady(Diagram d) const { return !sub_.diagramReady || sub_.diagramReady(m_, d); }

bool FrmVelko::RequireResults(std::initializer_list<Diagram> diagrams) {
    bool ready = IsTrue(m_.Status.ResultsValid);
    for (Diagram d : diagrams) ready = ready && DiagramReady(d);
    if (ready) return true;
    Services().Message(this, kCalculateFirst, MsgIcon::None);
    return false;
}

void FrmVelko::DrawDiagram(Diagram d) {
    picRes_->Draw([this, d](DrawSurface& s) {
        // Drawn again at a new size, the picture shows only results that
        // still hold (not those of a run under way or of changed input).
        if (!IsTrue(m_.Status.ResultsValid) || m_.Analysis.Running || !DiagramReady(d)) return;
        sub_.drawDiagram(m_, d, s);
    });
}

void FrmVelko::WriteSummary(Summary s) { sub_.writeSummary(m_, s, *lstViewDetailed_); }

void FrmVelko::TreeNodeClicked(const QString& text) {
    if (running_ || !NodeAvailable(text)) return;
    ProjectRecord& p = m_.Project;
    const std::string t = text.toStdString();

    if (t == "Setup") {
        RunInputDialog(sub_.setup);
    } else if (t == "Profile") {
        sub_.profile(*this);
    } else if (t == "Beam") {
        RunInputDialog(sub_.beam);
    } else if (t == "Rail") {
        OpenRailDialog(QStringLiteral("Rail not available for Monorails"));
    } else if (t == "Lateral Tors Buckl") {
        RunInputDialog(sub_.buckling);
    } else if (t == "Loads") {
        OpenLoadDialog();
    } else if (t == "Fatigue") {
        OpenFatigueDialog();
    } else if (t == "Detailed Results") {
        sub_.detailedResults(*this);
    } else if (t == "My + Vz") {
        if (RequireResults({Diagram::ULSMyVz})) DrawDiagram(Diagram::ULSMyVz);
    } else if (t == "Mz + Vy") {
        if (!IsTrue(p.LoadsInY)) Services().Message(this, QStringLiteral(" No loads in y-direction"), MsgIcon::None);
        else if (RequireResults({Diagram::ULSMzVy})) DrawDiagram(Diagram::ULSMzVy);
    } else if (t == "Uz + Uy") {
        const bool inY = IsTrue(p.LoadsInY);
        if (inY ? RequireResults({Diagram::SLSUz, Diagram::SLSUy}) : RequireResults({Diagram::SLSUz})) {
            picRes_->Clear();
            DrawDiagram(Diagram::SLSUz);
            if (inY) DrawDiagram(Diagram::SLSUy);
        }
    } else {
        for (const SummaryNode& n : kSummaryNodes) {
            if (t == n.text) {
                // Summaries of a run that no longer matches the input are refused
                // as the diagrams are.
                if (RequireResults()) WriteSummary(n.summary);
                return;
            }
        }
        for (const DiagramNode& n : kFlsNodes) {
            if (t == n.text) {
                if (n.hasSecond ? RequireResults({n.first, n.second}) : RequireResults({n.first})) {
                    DrawDiagram(n.first);
                    if (n.hasSecond) DrawDiagram(n.second);
                }
                return;
            }
        }
        return;  // group nodes do nothing
    }
    if (!running_ && isVisible()) WritefrmInput();
}

// ---------------------------------------------------------------------------
// File commands

void FrmVelko::LoadRecentFileMenu() {
    const QStringList shown = recent_.Shown();
    if (shown.isEmpty()) return;
    mruSeparator_->setVisible(true);
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* a = mru_[static_cast<std::size_t>(i)];
        // An item below the list's end would open a file listed above it.
        if (i >= shown.size()) {
            a->setVisible(false);
            continue;
        }
        QString caption = QString::number(i + 1) + QStringLiteral(". ") + shown[i];
        a->setText(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
        a->setData(shown[i]);
        a->setVisible(true);
    }
}

QStringList FrmVelko::RecentItems() const {
    QStringList out;
    for (QAction* a : mru_)
        if (a->isVisible()) out << a->data().toString();
    return out;
}

bool FrmVelko::SaveTo(const QString& shownName, const QString& path) {
    FileResult r;
    try {
        r = SaveProjectFile(ToPath(path), m_.Project);
    } catch (const std::exception& e) {
        r = {false, e.what()};
    }
    if (r.ok) return true;
    QString text = QStringLiteral("The project was not saved to\n%1").arg(path);
    if (shownName != path) text += QStringLiteral("\n(%1)").arg(shownName);
    if (!r.message.empty()) text += QStringLiteral("\n\n") + QString::fromStdString(r.message);
    Services().Message(this, text, MsgIcon::Exclamation);
    return false;
}

std::string FrmVelko::SavedBytes() const { return SerializeProject(m_.Project); }

void FrmVelko::MarkUnchanged() { unchangedBytes_ = SavedBytes(); }

bool FrmVelko::ProjectChanged() const { return SavedBytes() != unchangedBytes_; }

bool FrmVelko::AskToSave() {
    const Answer a = Services().AskYesNoCancel(this, kSaveQuestion, MsgIcon::Question);
    if (a == Answer::Cancel) return false;
    if (a == Answer::No) return true;
    const QString name = FromPath(m_.Status.ProjectFileName);
    // A project that could not be saved is kept.
    if (!SaveTo(name, ResolveProjectPath(name))) return false;
    MarkUnchanged();
    return true;
}

bool FrmVelko::SaveChangesFirst() { return !ProjectChanged() || AskToSave(); }

void FrmVelko::FileNew() {
    ProjectRecord& p = m_.Project;
    // New asks whether or not the project changed, as it always has: an
    // answer users have learnt to give keeps its meaning.
    if (!m_.Status.ProjectFileName.empty() && !AskToSave()) return;
    picBalk_->Clear();
    p.SpansChecked = kFalse;
    p.NumSpans = 0;
    p.SpanLength.fill(0);
    p.SpanProfile.redim(1, 30);
    p.WheelVk.fill(0);
    p.WheelHk.fill(0);
    p.WheelSpacing.fill(0);
    p.GangwayLoad = 0;
    p.MinCraneDistance = 0;
    p.BeamSupport = 1;
    p.Fyk = 355;
    p.GammaM0 = 1.0f;
    p.GammaM1 = 1.0f;
    p.ProjectName = " ";
    p.ProjectIdent = " ";
    SetDefaultProject(m_);
    WritefrmInput();
    Invalidate();
    ShowTreeView();
    emit ProjectReplaced();
    MarkUnchanged();
}

void FrmVelko::FileSave() {
    const QString name = FromPath(m_.Status.ProjectFileName);
    const QString path = ResolveProjectPath(name);
    if (!SaveTo(name, path)) return;
    MarkUnchanged();
    recent_.Add(path);
    LoadRecentFileMenu();
}

void FrmVelko::FileSaveAs() {
    const QString chosen = Services().SaveFileName(
        this, ResolveProjectPath(FromPath(m_.Status.ProjectFileName)), kProjectFilter,
        QStringLiteral("tvrx"));
    if (chosen.isEmpty()) return;
    if (!SaveTo(chosen, chosen)) return;
    MarkUnchanged();
    m_.Status.ProjectFileName = ToPath(chosen);
    m_.Status.CurrentFilePath = m_.Status.ProjectFileName;
    recent_.Add(chosen);
    LoadRecentFileMenu();
    setWindowTitle(Caption());
}

void FrmVelko::FileOpen() {
    if (!SaveChangesFirst()) return;
    const QString current = ResolveProjectPath(FromPath(m_.Status.ProjectFileName));
    const QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    const QString chosen = Services().OpenFileName(this, folder, kProjectFilter);
    if (chosen.isEmpty()) return;
    OpenPath(chosen);
}

void FrmVelko::OpenRecent(int k) {
    if (running_ || k < 1 || k > kRecentFileCount) return;
    QAction* a = mru_[static_cast<std::size_t>(k - 1)];
    if (!a->isVisible()) return;
    if (!CommitEdits() || !SaveChangesFirst()) return;
    OpenPath(a->data().toString());
}

void FrmVelko::OpenPath(const QString& path) {
    FileResult r;
    try {
        r = OpenProjectFile(ToPath(ResolveProjectPath(path)), m_);
    } catch (const std::exception& e) {
        r = {false, e.what()};
    }
    if (!r.ok) {
        // Nothing changes: the project, its file name and the recent list stay.
        QString text = QString::fromStdString(r.message);
        if (text.isEmpty()) text = QStringLiteral("The project file could not be read:\n%1").arg(path);
        Services().Message(this, text, MsgIcon::Exclamation);
        return;
    }
    m_.Status.ProjectFileName = ToPath(path);
    m_.Status.CurrentFilePath = m_.Status.ProjectFileName;
    recent_.Promote(path, RecentItems());
    LoadRecentFileMenu();

    ProjectRecord& p = m_.Project;
    if (!SelectRailByName(m_, p.RailName)) {
        // The project goes on with a rail the table holds, and says so.
        const RailRec& kept = m_.Work.CurrentRail;
        Services().Message(
            this,
            QStringLiteral("The crane rail \"%1\" of this project is not in the rail table.\n"
                           "The rail \"%2\" is used instead.")
                .arg(FromText(p.RailName), FromText(kept.Designation)),
            MsgIcon::None);
        p.RailName = kept.Designation;
    }
    WritefrmInput();
    Invalidate();
    ShowTreeView();
    emit ProjectReplaced();
    MarkUnchanged();
}

void FrmVelko::WhenProjectReplaced(QObject* receiver, std::function<void()> call) {
    connect(this, &FrmVelko::ProjectReplaced, receiver, std::move(call));
}

// ---------------------------------------------------------------------------
// Help

void FrmVelko::ShowHelp(const QString& page) {
    if (!help_) help_ = new HelpWindow(nullptr);
    help_->ShowPage(page);
}

void FrmVelko::ShowAbout() {
    if (!about_) about_ = new FrmAbout(m_.Work.TitleColor, nullptr);
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void FrmVelko::OpenTheoryManual() {
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(kTheoryManual);
    if (!Services().OpenUrl(QUrl::fromLocalFile(path)))
        Services().Message(this,
                           QStringLiteral(" There was an error when trying to open a default browser "),
                           MsgIcon::Exclamation);
}

// ---------------------------------------------------------------------------
// Calculation

void FrmVelko::SetRunning(bool on) {
    running_ = on;
    tree_->setEnabled(!on);
    for (QWidget* w : std::initializer_list<QWidget*>{iproj_, iident_, cbofyk_, optOverH_, optRunW_})
        w->setEnabled(!on);
    if (on) {
        ifyk_->setEnabled(false);
        chkStartStop_->setEnabled(false);
        // Open dialogs of the program may not change the project meanwhile.
        disabledDuringRun_.clear();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w == this || w == progress_ || w == help_ || w == about_ || !w->isVisible() ||
                !w->isEnabled())
                continue;
            w->setEnabled(false);
            disabledDuringRun_.emplace_back(w);
        }
    } else {
        ifyk_->setEnabled(m_.Work.SteelGradeName == "General" ||
                          !m_.Tables.SteelGrades.inRange(cbofyk_->currentIndex()));
        chkStartStop_->setEnabled(!IsTrue(m_.Project.LoadFixed));
        for (auto& w : disabledDuringRun_)
            if (w) w->setEnabled(true);
        disabledDuringRun_.clear();
    }
    UpdateCommandStates();
}

void FrmVelko::FocusProjectName() {
    activateWindow();
    if (iproj_->isEnabled()) iproj_->setFocus(Qt::OtherFocusReason);
}

void FrmVelko::RunCalculation() {
    if (!sub_.runCalculation || running_) return;
    auto window = [this]() -> FrmProgress* {
        if (!progress_) {
            progress_ = new FrmProgress(nullptr);
            progress_->SetClosedHandler([this] { FocusProjectName(); });
        }
        return progress_;
    };
    bool completed = false;
    SetRunning(true);
    {
        CalcProgress sink(window, this);
        try {
            completed = sub_.runCalculation(*this, sink);
        } catch (const std::exception& e) {
            sink.Finish();
            completed = false;
            Invalidate();
            Services().Message(this,
                               QStringLiteral("The calculation stopped before its end:\n%1")
                                   .arg(QString::fromStdString(e.what())),
                               MsgIcon::Critical);
        }
    }
    SetRunning(false);
    if (!completed) {
        // A run stopped within the analyses has replaced some of the results.
        if (!IsTrue(m_.Status.ResultsValid)) Invalidate();
        return;
    }

    ShowTreeViewResults();
    EnableCalculate(false);
    m_.Status.ResultsValid = kTrue;
    DrawBeamSketch();
    if (DiagramAvailable(Diagram::ULSMyVz) && DiagramReady(Diagram::ULSMyVz)) DrawDiagram(Diagram::ULSMyVz);
    else picRes_->Clear();
    if (sub_.writeSummary) WriteSummary(Summary::Governing);
}

// ---------------------------------------------------------------------------
// Shutdown

void FrmVelko::closeEvent(QCloseEvent* e) {
    // The text of the box being edited counts as typed; a box that refuses
    // it keeps the window open with its message, as for any command.
    if (running_ || !CommitEdits() || !SaveChangesFirst()) {
        e->ignore();
        return;
    }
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
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible()) w->close();
    e->accept();
    emit Closed();
}

}  // namespace tavrik::ui
