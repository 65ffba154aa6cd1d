// The profile dialog.
#include "sections/frm_profile.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <limits>
#include <utility>
#include <vector>

#include "files/number_format.h"
#include "geometry/dimension_rules.h"
#include "geometry/section.h"
#include "sections/frm_prof_reinf.h"
#include "sections/section_pictures.h"
#include "shared/dialog_host.h"
#include "shared/dialog_support.h"
#include "shared/input_box.h"

namespace tavrik::ui {
namespace {

// The welded dimension boxes have only lower limits; float max stands for the missing upper limit.
constexpr float kNoUpperLimit = std::numeric_limits<float>::max();

// These series have their own pictures on the rolled tab. GrafikProfile builds the picture name as
// "pic" plus the series, with "r2" added for PL2 plates.
bool IsRolledSeries(const Text& s) {
    return s == "HEA" || s == "HEB" || s == "HEM" || s == "IPE" || s == "IPN";
}

// The table row of a designation (the first, as the lookup takes it); -1 when
// the table does not hold it.
int TableRowOf(const Model& m, const Text& name) {
    // The scan runs from lbound to ubound inclusive, and the first match returns, so a name that
    // occurs twice resolves to its lowest row.
    const auto& table = m.Tables.ProfileTable;
    for (int i = table.lbound(); i <= table.ubound(); ++i)
        if (table[i].Name == name) return i;
    return -1;
}

}  // namespace

// closed may be empty, and then done calls nothing. With an empty buckling opener the buckling
// button is disabled. The controls must exist before Load, which fills them and sets the working
// section.
FrmProfile::FrmProfile(DialogHost& host, QWidget* owner, std::function<void()> closed, OwnedDialog buckling)
    : QDialog(owner), host_(host), m_(host.model()), closed_(std::move(closed)),
      buckling_(std::move(buckling)) {
    setObjectName(QStringLiteral("frmProfile"));
    setWindowTitle(QStringLiteral("Profile"));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) &
                   ~Qt::WindowContextHelpButtonHint);
    // Refusal texts go through this queue (Later, NoteBoxRefusal) rather than straight to a
    // message box.
    messages_ = new MessageQueue(this);
    BuildControls();
    Load();
}

void FrmProfile::BuildControls() {
    // --- library --------------------------------------------------------------
    lstDatabase_ = new QListWidget(this);
    lstDatabase_->setObjectName(QStringLiteral("lstDatabase"));
    lstDatabase_->setFixedWidth(200);
    auto* addtoDB = new QPushButton(QStringLiteral("Add to Database"), this);
    addtoDB->setObjectName(QStringLiteral("addtoDBIu"));
    // This builds the three icon-only library buttons alike: an object name, a tooltip and a 24 x
    // 24 icon.
    auto pictureButton = [this](const char* name, const char* tip, const char* icon) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(QString::fromLatin1(tip));
        b->setIcon(QIcon(PictureByName(QString::fromLatin1(icon))));
        b->setIconSize(QSize(24, 24));
        b->setAutoRaise(false);
        return b;
    };
    QToolButton* cmdX = pictureButton("cmdX", " Remove Profile ", "IconRemove");
    QToolButton* up = pictureButton("Cmd_pilupp", " Move Profile Up ", "IconUp");
    QToolButton* down = pictureButton("Cmd_pilner", " Move Profile Down ", "IconDown");
    auto* cmdReinf = new QToolButton(this);
    cmdReinf->setObjectName(QStringLiteral("cmdReinfEu"));
    cmdReinf->setText(QStringLiteral("Reinforcement"));
    cmdReinf->setIcon(QIcon(PictureByName(QStringLiteral("IconReinforce"))));
    cmdReinf->setIconSize(QSize(24, 24));
    cmdReinf->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    auto* libButtons = new QHBoxLayout;
    libButtons->addWidget(cmdX);
    libButtons->addWidget(up);
    libButtons->addWidget(down);
    libButtons->addStretch(1);
    auto* libBox = new QVBoxLayout;
    libBox->addWidget(new QLabel(QStringLiteral("Profiles of the project"), this));
    libBox->addWidget(lstDatabase_, 1);
    libBox->addWidget(addtoDB);
    libBox->addLayout(libButtons);
    libBox->addWidget(cmdReinf);

    // --- tabs -------------------------------------------------------------------
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));

    auto* rolled = new QWidget;
    cboEuprofile_ = new QComboBox(rolled);
    cboEuprofile_->setObjectName(QStringLiteral("cboEuprofile"));
    cboEuprofile_->setMaxVisibleItems(20);
    lstdb_ = new QListWidget(rolled);
    lstdb_->setObjectName(QStringLiteral("lstdb"));
    // The list is four text lines tall plus a margin, which matches the four dimension lines
    // WriteProfInput writes for a rolled section.
    lstdb_->setFixedHeight(4 * lstdb_->fontMetrics().height() + 14);
    // The dimension list is display only: it takes no focus and allows no selection.
    lstdb_->setFocusPolicy(Qt::NoFocus);
    lstdb_->setSelectionMode(QAbstractItemView::NoSelection);
    cboEuprofile_->setFixedWidth(160);
    lstdb_->setFixedWidth(160);
    picEu_ = new QLabel(rolled);
    picEu_->setObjectName(QStringLiteral("picEu"));
    // Inputs above the picture on every tab, so that the dialog fits a
    // 1024 x 768 screen.
    auto* rolledTop = new QHBoxLayout;
    rolledTop->addWidget(cboEuprofile_, 0, Qt::AlignTop);
    rolledTop->addWidget(lstdb_);
    rolledTop->addStretch(1);
    auto* rolledLay = new QVBoxLayout(rolled);
    rolledLay->addLayout(rolledTop);
    rolledLay->addWidget(picEu_, 0, Qt::AlignHCenter);
    rolledLay->addStretch(1);
    tabs_->addTab(rolled, QStringLiteral("Rolled"));

    auto makeBox = [](QWidget* parent, const char* name) {
        auto* b = new NumericBox(parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedWidth(70);
        return b;
    };
    // The boxes in two columns, widths and heights left, thicknesses right.
    auto boxPage = [](QWidget* page, const std::vector<std::pair<const char*, NumericBox*>>& rows,
                      QLabel* picture) {
        auto* grid = new QGridLayout;
        const int perColumn = static_cast<int>(rows.size() + 1) / 2;
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            const auto& [label, box] = rows[static_cast<std::size_t>(i)];
            const int r = i % perColumn, c = 4 * (i / perColumn);
            grid->addWidget(new QLabel(QString::fromLatin1(label), page), r, c, Qt::AlignRight);
            grid->addWidget(box, r, c + 1);
            grid->addWidget(new QLabel(QStringLiteral("mm"), page), r, c + 2);
        }
        grid->setColumnMinimumWidth(3, 16);
        grid->setColumnStretch(7, 1);
        auto* lay = new QVBoxLayout(page);
        lay->addLayout(grid);
        lay->addWidget(picture, 0, Qt::AlignHCenter);
        lay->addStretch(1);
    };

    auto* is = new QWidget;
    isth_ = makeBox(is, "isth");
    istb1_ = makeBox(is, "istb1");
    isttw_ = makeBox(is, "isttw");
    isttf1_ = makeBox(is, "isttf1");
    picIs_ = new QLabel(is);
    picIs_->setObjectName(QStringLiteral("picIs"));
    boxPage(is, {{"h =", isth_}, {"b =", istb1_}, {"tw =", isttw_}, {"tf =", isttf1_}}, picIs_);
    tabs_->addTab(is, QStringLiteral("Is - profile"));

    auto* iu = new QWidget;
    iusth_ = makeBox(iu, "iusth");
    iustb1_ = makeBox(iu, "iustb1");
    iustb2_ = makeBox(iu, "iustb2");
    iusttw_ = makeBox(iu, "iusttw");
    iusttf1_ = makeBox(iu, "iusttf1");
    iusttf2_ = makeBox(iu, "iusttf2");
    picIu_ = new QLabel(iu);
    picIu_->setObjectName(QStringLiteral("picIu"));
    boxPage(iu,
            {{"h =", iusth_}, {"b1 =", iustb1_}, {"b2 =", iustb2_}, {"tw =", iusttw_},
             {"tf1 =", iusttf1_}, {"tf2 =", iusttf2_}},
            picIu_);
    tabs_->addTab(iu, QStringLiteral("Iu - profile"));

    // Reserve the room of the largest picture so the dialog keeps its size.
    QSize largest;
    // Each series name is tried both plain and with the "r2" plate variant, so the reserved size
    // covers all 14 pictures the tabs can show.
    for (const char* name : {"picHEA", "picHEB", "picHEM", "picIPE", "picIPN", "picIs", "picIu"}) {
        for (const QString& picture : {QString::fromLatin1(name), QString::fromLatin1(name) + QStringLiteral("r2")})
            largest = largest.expandedTo(PictureByName(picture).deviceIndependentSize().toSize());
    }
    for (QLabel* pic : {picEu_, picIs_, picIu_}) {
        pic->setMinimumSize(largest);
        pic->setAlignment(Qt::AlignCenter);
    }

    // --- result list ------------------------------------------------------------
    auto* frResult = new QGroupBox(QStringLiteral("Dimension && Weight"), this);
    frResult->setObjectName(QStringLiteral("frResult"));
    lstResult_ = new QTreeWidget(frResult);
    lstResult_->setObjectName(QStringLiteral("lstResult"));
    // The list has three columns: parameter, axis value and unit.
    SetupReportList(lstResult_, {QStringLiteral("Parameter"), QStringLiteral("X/Y/Z - axis"),
                                 QStringLiteral("Unit")});
    lstResult_->setFixedWidth(400);
    (new QVBoxLayout(frResult))->addWidget(lstResult_);

    // --- end post and load level ------------------------------------------------
    auto* frSupport = new QGroupBox(QStringLiteral("Beam Support and Load Level"), this);
    auto* frLoad = new QGroupBox(QStringLiteral("LoadLevel"), frSupport);
    const char* loadNames[] = {"OptLoadL1", "OptLoadL2", "OptLoadL3", "OptLoadL4"};
    const char* loadTexts[] = {"Top of Rail", "Top of  Flange", "Shear center", "Lower Flange"};
    auto* loadOpts = new QVBoxLayout;
    // Load level k is radio button k - 1. The project value is written only by the button that
    // turns on, not by the one turning off.
    for (int i = 0; i < 4; ++i) {
        optLoadL_[i] = new QRadioButton(QString::fromLatin1(loadTexts[i]), frLoad);
        optLoadL_[i]->setObjectName(QString::fromLatin1(loadNames[i]));
        loadOpts->addWidget(optLoadL_[i]);
        connect(optLoadL_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) m_.Project.LoadLevel = static_cast<Integer>(i + 1);
        });
    }
    loadOpts->addStretch(1);
    auto* picLoad = new QLabel(frLoad);
    picLoad->setObjectName(QStringLiteral("picLoadLevel"));
    ShowPicture(picLoad, QStringLiteral("LoadLevels"));
    auto* loadLay = new QHBoxLayout(frLoad);
    loadLay->addLayout(loadOpts);
    loadLay->addWidget(picLoad);

    auto* frEnd = new QGroupBox(QStringLiteral("Beam Support"), frSupport);
    optVek_ = new QRadioButton(QStringLiteral("Non-rigid end post"), frEnd);
    optVek_->setObjectName(QStringLiteral("optVek"));
    optStyv_ = new QRadioButton(QStringLiteral("Rigid end post"), frEnd);
    optStyv_->setObjectName(QStringLiteral("optStyv"));
    // BeamSupport 1 is the non-rigid end post and 2 the rigid one. The value is written only when
    // a button turns on.
    connect(optVek_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) m_.Project.BeamSupport = 1;
    });
    connect(optStyv_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) m_.Project.BeamSupport = 2;
    });
    auto* picEnd = new QLabel(frEnd);
    picEnd->setObjectName(QStringLiteral("picEndPost"));
    ShowPicture(picEnd, QStringLiteral("EndPosts"));
    auto* endLay = new QVBoxLayout(frEnd);
    endLay->addWidget(optVek_);
    endLay->addWidget(optStyv_);
    endLay->addWidget(picEnd, 0, Qt::AlignHCenter);
    endLay->addStretch(1);

    command5_ = new QPushButton(QStringLiteral("Lateral Torsional Buckling"), frSupport);
    command5_->setObjectName(QStringLiteral("Command5"));
    // The buckling button works only when an opener was passed in; OpenBuckling checks this as
    // well.
    command5_->setEnabled(static_cast<bool>(buckling_));
    auto* supportLay = new QGridLayout(frSupport);
    supportLay->addWidget(frLoad, 0, 0, 2, 1);
    supportLay->addWidget(frEnd, 0, 1);
    supportLay->addWidget(command5_, 1, 1, Qt::AlignRight | Qt::AlignBottom);

    auto* command1 = new QPushButton(QStringLiteral("Close"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    // With autoDefault off, Enter pressed in a dimension box does not trigger any of these
    // buttons.
    command1->setAutoDefault(false);
    addtoDB->setAutoDefault(false);
    command5_->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addLayout(libBox, 0, 0);
    grid->addWidget(tabs_, 0, 1);
    grid->addWidget(frResult, 0, 2, 2, 1);
    grid->addWidget(frSupport, 1, 0, 2, 2);
    grid->addWidget(command1, 2, 2, Qt::AlignRight | Qt::AlignBottom);
    // The size is fixed from the size hint once everything is laid out. Together with the reserved
    // picture sizes, this keeps tab changes and picture swaps from resizing the dialog.
    setFixedSize(sizeHint());

    // --- welded dimension boxes ---------------------------------------------------
    struct BoxRule {
        NumericBox* box;
        // A pointer to member picks the ProfileRec field each box stores into. The Is and Iu boxes
        // share H, B1, Tw and Tf1, since only one series is the working section at a time.
        Single ProfileRec::*field;
        const char* pattern;
        Single lo;
        const char* rule;
        bool thickness;
    };
    const BoxRule rules[] = {
        {isth_, &ProfileRec::H, "##0", kMinSectionHeight, kRuleIsH, false},
        {istb1_, &ProfileRec::B1, "##0", kMinFlangeWidth, kRuleB, false},
        {isttw_, &ProfileRec::Tw, "#.0", kMinPlateThickness, kRuleTw, true},
        {isttf1_, &ProfileRec::Tf1, "#.0", kMinPlateThickness, kRuleTf1, true},
        {iusth_, &ProfileRec::H, "##0", kMinSectionHeight, kRuleIuH, false},
        {iustb1_, &ProfileRec::B1, "##0", kMinFlangeWidth, kRuleB, false},
        {iustb2_, &ProfileRec::B2, "##0", kMinFlangeWidth, kRuleB2, false},
        {iusttw_, &ProfileRec::Tw, "#.0", kMinPlateThickness, kRuleTw, true},
        {iusttf1_, &ProfileRec::Tf1, "#.0", kMinPlateThickness, kRuleTf1, true},
        {iusttf2_, &ProfileRec::Tf2, "#.0", kMinPlateThickness, kRuleTf2, true},
    };
    // Each box gets its display pattern, a range with only a lower limit, a store into the working
    // profile, a refusal handler, and a recompute of the results once a value is accepted.
    for (const BoxRule& r : rules) {
        const QString rule = QString::fromLatin1(r.rule);
        Single ProfileRec::*field = r.field;
        const bool thickness = r.thickness;
        r.box->SetPattern(r.pattern);
        r.box->SetRange(r.lo, kNoUpperLimit, rule);
        r.box->SetStore([this, field](float v) { m_.Work.CurrentProfile.*field = v; });
        // On refusal the rule text is queued through NoteBoxRefusal. Heights and widths keep
        // whatever value was stored last; only thicknesses are reset.
        r.box->SetAfterCheck([this, field, thickness, rule](float, bool ok) {
            if (ok) return;
            // A refused thickness is replaced by the smallest one accepted.
            if (thickness) m_.Work.CurrentProfile.*field = kMinPlateThickness;
            messages_->NoteBoxRefusal(rule);
        });
        r.box->SetAccepted([this](float) { UpdateResult(); });
    }
    // Next wraps from the last box to the first through (i + 1) % n. Up from box i goes to box i -
    // 1, and up from the first box goes to upFromFirst. For Is, down from tf1 goes to h and up
    // from h goes to tf1.
    auto ring = [](const std::vector<NumericBox*>& boxes, NumericBox* upFromFirst) {
        const int n = static_cast<int>(boxes.size());
        for (int i = 0; i < n; ++i) {
            NumericBox* next = boxes[static_cast<std::size_t>((i + 1) % n)];
            NumericBox* prev = i == 0 ? upFromFirst : boxes[static_cast<std::size_t>(i - 1)];
            boxes[static_cast<std::size_t>(i)]->SetNextBox(next);
            boxes[static_cast<std::size_t>(i)]->SetArrowMoves(prev, next);
        }
    };
    // For the Is page upFromFirst is the last box, so the ring closes in both directions.
    ring({isth_, istb1_, isttw_, isttf1_}, isttf1_);
    // Up in h goes to tf1, not to tf2.
    ring({iusth_, iustb1_, iustb2_, iusttw_, iusttf1_, iusttf2_}, iusttf1_);

    // --- events -------------------------------------------------------------------
    connect(cboEuprofile_, &QComboBox::currentIndexChanged, this, [this](int i) { RolledChosen(i); });
    // This handler also sets lineChanged_ for the press handler below; the press is reported after
    // the line has changed.
    connect(lstDatabase_, &QListWidget::currentRowChanged, this, [this](int row) {
        // A line that only became current (the list taking the focus) is
        // not chosen.
        const QListWidgetItem* item = lstDatabase_->item(row);
        if (!item || !item->isSelected()) return;
        lineChanged_ = true;
        LibraryChosen(row);
    });
    // A click on the line already chosen brings that entry back as well. The
    // press changes the line (and handles it) before it reports itself.
    connect(lstDatabase_, &QListWidget::itemPressed, this, [this](QListWidgetItem*) {
        pressChangedLine_ = lineChanged_;
        lineChanged_ = false;
    });
    connect(lstDatabase_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (!pressChangedLine_) LibraryChosen(lstDatabase_->row(item));
        pressChangedLine_ = false;
    });
    // Each remaining control is wired to one handler.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) { TabChosen(tab); });
    connect(addtoDB, &QPushButton::clicked, this, [this] { AddToDatabase(); });
    connect(cmdX, &QToolButton::clicked, this, [this] { RemoveProfile(); });
    connect(up, &QToolButton::clicked, this, [this] { MoveUp(); });
    connect(down, &QToolButton::clicked, this, [this] { MoveDown(); });
    connect(cmdReinf, &QToolButton::clicked, this, [this] { OpenReinforcement(); });
    connect(command5_, &QPushButton::clicked, this, [this] { OpenBuckling(); });
    connect(command1, &QPushButton::clicked, this, [this] { CloseCommand(); });
}

// ---------------------------------------------------------------------------
// Loading and activation

void FrmProfile::Load() {
    // While loading_ is set, Refuse and RolledChosen queue no messages.
    loading_ = true;
    const auto& table = m_.Tables.ProfileTable;
    {
        // The blocker keeps the filling and the reset to -1 from running RolledChosen for every
        // row.
        const QSignalBlocker block(cboEuprofile_);
        for (int k = table.lbound(); k <= table.ubound(); ++k)
            cboEuprofile_->addItem(FromText(table[k].Name));
        cboEuprofile_->setCurrentIndex(-1);
    }
    // With -1 no library line is current, so no entry is loaded yet.
    FillLibraryList(-1);
    // The table row of the section worked on before; choosing it runs the
    // rolled-profile handling, whose section entry 0 then replaces.
    const Integer before = m_.Work.CurrentProfile.TableIndex;
    // Signals are live again here, and the combo index is -1, so any in-range row changes the
    // index and runs RolledChosen. That call fetches the table values into the working section.
    if (before >= 0 && before < cboEuprofile_->count()) cboEuprofile_->setCurrentIndex(before);
    // With an empty library, the working section stays as RolledChosen, or the earlier session,
    // left it.
    if (m_.Project.ProfileLibrary.inRange(0)) m_.Work.CurrentProfile = m_.Project.ProfileLibrary[0];
    loading_ = false;
}

// The controls are written and computed once, on the first show, after Load has set the working
// section.
void FrmProfile::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!activated_) {
        activated_ = true;
        Activate();
    }
}

// This also runs again after the reinforcement and buckling dialogs return, so their changes reach
// the inputs and the results.
void FrmProfile::Activate() {
    WriteProfInput();
    UpdateResult();
}

// ---------------------------------------------------------------------------
// Showing and computing the working section

void FrmProfile::WriteProfInput() {
    const ProjectRecord& P = m_.Project;
    (P.BeamSupport == 2 ? optStyv_ : optVek_)->setChecked(true);
    // A LoadLevel outside 1..3, for example 0 or 7, shows "Lower Flange", whose handler then
    // stores 4.
    const int level = P.LoadLevel >= 1 && P.LoadLevel <= 3 ? P.LoadLevel : 4;
    optLoadL_[level - 1]->setChecked(true);

    const ProfileRec& p = m_.Work.CurrentProfile;
    // A tab switch here emits currentChanged, so TabChosen runs. It files the working section as
    // the last one of its series, takes it straight back, and writes and computes it once more.
    if (p.Series == "Is") {
        isth_->setText(Formatted(p.H, "0 "));
        istb1_->setText(Formatted(p.B1, "0 "));
        isttw_->setText(Formatted(p.Tw, "0.0 "));
        isttf1_->setText(Formatted(p.Tf1, "0.0 "));
        tabs_->setCurrentIndex(1);
    } else if (p.Series == "Iu") {
        iusth_->setText(Formatted(p.H, "0 "));
        iustb1_->setText(Formatted(p.B1, "0 "));
        iustb2_->setText(Formatted(p.B2, "0 "));
        iusttw_->setText(Formatted(p.Tw, "0.0 "));
        iusttf1_->setText(Formatted(p.Tf1, "0.0 "));
        iusttf2_->setText(Formatted(p.Tf2, "0.0 "));
        tabs_->setCurrentIndex(2);
    } else {
        lstdb_->clear();
        lstdb_->addItem(QStringLiteral("H = ") + Formatted(p.H, "0") + QStringLiteral(" mm"));
        lstdb_->addItem(QStringLiteral("B = ") + Formatted(p.B1, "0") + QStringLiteral(" mm"));
        lstdb_->addItem(QStringLiteral("tw = ") + Formatted(p.Tw, "0.0") + QStringLiteral(" mm"));
        lstdb_->addItem(QStringLiteral("tf = ") + Formatted(p.Tf1, "0.0") + QStringLiteral(" mm"));
        tabs_->setCurrentIndex(0);
    }
    GrafikProfile(m_.Work.CurrentProfile.Series);
}

// This marks the section unusable, empties the result list and queues the text unless loading. It
// returns false so that callers can return its result directly.
bool FrmProfile::Refuse(const QString& text) {
    sectionOk_ = false;
    lstResult_->clear();
    if (!loading_) messages_->Later(text);
    return false;
}

// The dimension rules are checked first. Then either the welded properties are computed, or the
// table row is fetched and the rolled properties computed. CalcSection runs only when that step
// succeeded, and the first failure's message is the one shown.
bool FrmProfile::UpdateResult() {
    ProfileRec& p = m_.Work.CurrentProfile;
    // Only values that their boxes accept are computed with.
    const std::string rule = RefusedDimensionMessage(p);
    if (!rule.empty()) return Refuse(FromText(rule));
    SectionCheck check;
    if (IsWeldedSeries(p.Series)) {
        check = CalcWeldedSectionProperties(m_);
    } else {
        // The name is copied because the table lookup rewrites the working section that p refers
        // to.
        const Text name = p.Name;
        check = GetProfileFromTable(m_, name);
        if (check.ok) CalcRolledSectionProperties(m_);
    }
    if (check.ok) check = CalcSection(m_);
    if (!check.ok) return Refuse(FromText(check.message));
    sectionOk_ = true;
    WriteSectionResult();
    return true;
}

void FrmProfile::WriteSectionResult() {
    const ProfileRec& p = m_.Work.CurrentProfile;
    const ProjectRecord& P = m_.Project;
    lstResult_->clear();
    // The column widths are set before the rows are added.
    SetColumnFractions(lstResult_, {0.5, 0.3, 0.2});

    auto row = [this](const QString& a, const QString& b = {}, const char* unit = "", bool bold = false) {
        AddReportRow(lstResult_, {a, b, QString::fromLatin1(unit)}, bold);
    };
    auto num = [](double v, const char* pattern) { return Formatted(v, pattern); };
    // The stored moment resistances are divided by gammaM0 for display; Vz,Rd is shown as stored.
    const double gammaM0 = P.GammaM0;

    row(FromText(p.DisplayName), {}, "", true);
    row(QStringLiteral("Properties"), {}, "", true);
    row(QStringLiteral("  A ="), num(p.A, "0.000E+0"), "mm2");
    row(QStringLiteral("  CoG ez(el) ="), num(p.EzEl, "0.0"), "mm");
    row(QStringLiteral("  CoG ez(pl) ="), num(p.EzPl, "0.0"), "mm");
    // The shear-centre row appears only for Iu sections, and each effective CoG row appears only
    // when that moment's class is 4.
    if (p.Series == "Iu") row(QStringLiteral("  zs (shear center) ="), num(p.Zs, "0.0"), "mm");
    if (p.ClassPos == 4) row(QStringLiteral("  CoG  ez,eff pos mom ="), num(p.EzEffPos, "0.0"), "mm");
    if (p.ClassNeg == 4) row(QStringLiteral("  CoG  ez,eff neg mom ="), num(p.EzEffNeg, "0.0"), "mm");
    row(QStringLiteral("  Iy ="), num(p.Iy, "0.000E+0"), "mm4");
    row(QStringLiteral("  Iz ="), num(p.Iz, "0.000E+0"), "mm4");
    row(QStringLiteral("  Wel,y1 ="), num(p.WelY1, "0.000E+0"), "mm3");
    row(QStringLiteral("  Wel,y2 ="), num(p.WelY2, "0.000E+0"), "mm3");
    row(QStringLiteral("  Wpl,y ="), num(p.WplY, "0.000E+0"), "mm3");
    row(QStringLiteral("  It ="), num(p.It, "0.000E+0"), "mm4");
    row(QStringLiteral("  Iw ="), num(p.Iw, "0.000E+0"), "mm6");
    row(QStringLiteral("  Weight ="), num(p.Mass, "0.0 "), "kg");
    row(QStringLiteral("Capacity"), {}, "", true);
    // The yield strength the classes and resistances were formed with: lower
    // than fyk where a plate is over 40 mm thick.
    row(QStringLiteral("  fy ="), num(SteelOf(m_, p).fy, "0"), "MPa");
    row(QStringLiteral("  SectionClass Flange b1/b2"),
        QString::number(p.FlangeClassTop) + QStringLiteral("/") + QString::number(p.FlangeClassBottom));
    row(QStringLiteral("  SectionClass Web - fatigue "),
        p.WebFatigueClass == 1 ? QStringLiteral("OK") : QStringLiteral("NOK"));
    row(QStringLiteral("  Section Class Pos/Neg Mom   "),
        QString::number(p.ClassPos) + QStringLiteral("/") + QString::number(p.ClassNeg));
    row(QStringLiteral("  MyRd = (pos mom)"), num(p.MyRdPos / gammaM0, "0.0 "), "kNm");
    row(QStringLiteral("  MyRd = (neg  Mom)"), num(p.MyRdNeg / gammaM0, "0.0 "), "kNm");
    // CraneType 1 labels MzRd for the top flange; any other value labels it for the bottom flange.
    row(P.CraneType == 1 ? QStringLiteral("  MzRd = (Top flange)") : QStringLiteral("  MzRd = (Bottom flange)"),
        num(p.MzRd / gammaM0, "0.0 "), "kNm");
    row(QStringLiteral("  Vz,Rd =  "), num(p.VzRd, "0.0 "), "kN");
}

void FrmProfile::GrafikProfile(const Text& series) {
    const ProfileRec& p = m_.Work.CurrentProfile;
    const bool plates = IsTrue(p.Reinforced);
    // pl2 is true only when plates are present and their type is "PL2".
    const bool pl2 = plates && p.ReinfType == "PL2";
    // There are no pictures of the "PL1" plates: the pictures stay as they are.
    if (IsRolledSeries(series)) {
        const QString base = QStringLiteral("pic") + FromText(series);
        // A series outside the rolled list leaves the rolled picture unchanged.
        if (!plates) ShowPicture(picEu_, base);
        else if (pl2) ShowPicture(picEu_, base + QStringLiteral("r2"));
    }
    if (!plates) {
        ShowPicture(picIs_, QStringLiteral("picIs"));
        ShowPicture(picIu_, QStringLiteral("picIu"));
    } else if (pl2) {
        ShowPicture(picIs_, QStringLiteral("picIsr2"));
        ShowPicture(picIu_, QStringLiteral("picIur2"));
    }
}

// ---------------------------------------------------------------------------
// The working section's sources: table, library, tabs

void FrmProfile::SaveOutgoing() {
    // One last section is kept per tab, chosen by the working section's series. Any series other
    // than "Is" and "Iu" counts as rolled.
    WorkingSet& W = m_.Work;
    const ProfileRec& p = W.CurrentProfile;
    if (p.Series == "Is") W.LastSymProfile = p;
    else if (p.Series == "Iu") W.LastUnsymProfile = p;
    else W.LastRolledProfile = p;
}

void FrmProfile::RolledChosen(int index) {
    const auto& table = m_.Tables.ProfileTable;
    // The range check ignores index -1, which the combo reports when it is cleared or reset.
    if (!table.inRange(index)) return;
    const Text name = table[index].Name;
    // This copy is restored below if the new row cannot carry the current plates.
    const ProfileRec before = m_.Work.CurrentProfile;
    // The row replaces the section's table values; its plates stay.
    const SectionCheck check = GetProfileFromTable(m_, name);
    if (!check.ok) {
        Refuse(FromText(check.message));
        return;
    }
    // Plates that the chosen section is too low for: the message names both,
    // and the section before stays chosen, shown and computed.
    const ProfileRec& chosen = m_.Work.CurrentProfile;
    // The plate height is checked against the new section's H. For example, a 200 mm plate cannot
    // stay on a section only 300 mm high.
    if (IsTrue(chosen.Reinforced) && !PlateHeightAccepted(chosen.PlateH, chosen.H)) {
        const QString why = FromText(RefusedDimensionMessage(chosen));
        m_.Work.CurrentProfile = before;
        {
            const QSignalBlocker block(cboEuprofile_);
            // A welded section that was chosen before shows no row. A rolled one shows its row
            // found by name, which may also be -1. The blocker keeps this reset from running
            // RolledChosen again.
            cboEuprofile_->setCurrentIndex(IsWeldedSeries(before.Series) ? -1 : TableRowOf(m_, before.Name));
        }
        if (!loading_) messages_->Later(why);
        return;
    }
    WriteProfInput();
    UpdateResult();
    GrafikProfile(m_.Work.CurrentProfile.Series);
}

void FrmProfile::LibraryChosen(int row) {
    const auto& lib = m_.Project.ProfileLibrary;
    if (!lib.inRange(row)) return;
    // The section being left is filed for its tab before the library entry replaces it.
    SaveOutgoing();
    m_.Work.CurrentProfile = lib[row];
    // The working section is set before the tab switch because the switch runs TabChosen. Its
    // SaveOutgoing then files the library entry as the last section of its series and takes it
    // back, so choosing an Iu entry from the rolled tab leaves that entry in LastUnsymProfile.
    const ProfileRec entry = lib[row];
    // An entry with TableIndex 0 and no display name switches neither tab nor table row; it is
    // only shown and computed.
    if (!(entry.TableIndex == 0 && entry.DisplayName.empty())) {
        if (entry.Series == "Is") {
            tabs_->setCurrentIndex(1);
        } else if (entry.Series == "Iu") {
            tabs_->setCurrentIndex(2);
        } else {
            tabs_->setCurrentIndex(0);
            // The row found by the designation: a stored row number may be
            // stale when the table has changed since the entry was made.
            const int rowOfName = TableRowOf(m_, entry.Name);
            // Setting the row runs RolledChosen when the index changes, which fetches the table
            // values for that row. The stored row is used only when the name is missing from the
            // table.
            cboEuprofile_->setCurrentIndex(rowOfName >= 0 ? rowOfName : entry.TableIndex);
        }
    }
    WriteProfInput();
    UpdateResult();
}

void FrmProfile::TabChosen(int tab) {
    SaveOutgoing();
    WorkingSet& W = m_.Work;
    // The table values of the last rolled section are fetched again. The combo follows only when
    // the lookup succeeds, and a changed index then runs RolledChosen.
    if (tab == 0) {
        W.CurrentProfile = W.LastRolledProfile;
        const Text name = W.CurrentProfile.Name;
        const SectionCheck check = GetProfileFromTable(m_, name);
        if (check.ok) cboEuprofile_->setCurrentIndex(W.CurrentProfile.TableIndex);
    } else if (tab == 1) {
        W.CurrentProfile = W.LastSymProfile;
    } else {
        W.CurrentProfile = W.LastUnsymProfile;
    }
    WriteProfInput();
    UpdateResult();
    GrafikProfile(W.CurrentProfile.Series);
}

// ---------------------------------------------------------------------------
// Library commands

void FrmProfile::FillLibraryList(int select) {
    const auto& lib = m_.Project.ProfileLibrary;
    lstDatabase_->clear();  // no line chosen: nothing to handle
    for (int k = lib.lbound(); k <= lib.ubound(); ++k) lstDatabase_->addItem(FromText(lib[k].DisplayName));
    // In the list's single selection mode, making a line current also selects it, so the row
    // handler loads that entry as the working section. -1 selects nothing and loads nothing.
    lstDatabase_->setCurrentRow(select >= 0 && select < lstDatabase_->count() ? select : -1);
}

// A current line that is not selected counts as none, which gives -1.
int FrmProfile::SelectedLine() const {
    const int row = lstDatabase_->currentRow();
    const QListWidgetItem* item = lstDatabase_->item(row);
    return item && item->isSelected() ? row : -1;
}

void FrmProfile::AddToDatabase() {
    // A dimension box has just refused what the click left it with.
    if (InputBox::RefusalPending()) return;
    // Only a section that is computed from accepted values goes in.
    if (!UpdateResult()) return;
    auto& lib = m_.Project.ProfileLibrary;
    const ProfileRec& p = m_.Work.CurrentProfile;
    for (int k = lib.lbound(); k <= lib.ubound(); ++k) {
        // Duplicates are recognised by display name only.
        if (lib[k].DisplayName == p.DisplayName) {
            Services().Message(this, QStringLiteral("The Section exists already"), MsgIcon::Exclamation);
            return;
        }
    }
    // An empty library gets its first entry at index 0; otherwise it grows by one and keeps its
    // entries.
    if (lib.empty()) lib.redim(0, 0);
    else lib.redimPreserve(lib.ubound() + 1);
    lib[lib.ubound()] = p;
    // A new entry is marked unused, so RemoveProfile allows it to be removed.
    lib[lib.ubound()].UsedInProject = kFalse;
    // The lines are written again; the selection stays where it was.
    for (int k = lib.lbound(); k <= lib.ubound(); ++k) {
        const int line = k - lib.lbound();
        if (line < lstDatabase_->count()) lstDatabase_->item(line)->setText(FromText(lib[k].DisplayName));
        else lstDatabase_->addItem(FromText(lib[k].DisplayName));
    }
}

void FrmProfile::RemoveProfile() {
    auto& lib = m_.Project.ProfileLibrary;
    const int s = SelectedLine();
    // When ubound is 0 or less, the library holds at most one entry at index 0, and removal only
    // beeps.
    const int n = lib.ubound();
    if (n <= 0 || s < 0) {
        Services().Beep();
    } else if (IsTrue(lib[s].UsedInProject)) {
        Services().Message(this, QStringLiteral(" Profile used in the Project, not able to remove"),
                           MsgIcon::None);
    } else {
        auto& raw = lib.raw();
        // The entry is erased through the underlying vector at its offset from lbound.
        raw.erase(raw.begin() + (s - lib.lbound()));
    }
    // The same line is selected again, or the one above when s reaches the new ubound. With
    // entries 0..3, removing 3 selects 2 and removing 1 selects 1. The selection also loads that
    // entry.
    FillLibraryList(s >= lib.ubound() ? s - 1 : s);
}

void FrmProfile::MoveUp() {
    auto& lib = m_.Project.ProfileLibrary;
    const int s = SelectedLine();
    // The top line, or no selection at all, cannot move up.
    if (s <= 0) {
        Services().Beep();
        return;
    }
    // The selection follows the moved entry, and FillLibraryList loads that entry as the working
    // section.
    std::swap(lib[s - 1], lib[s]);
    FillLibraryList(s - 1);
}

void FrmProfile::MoveDown() {
    auto& lib = m_.Project.ProfileLibrary;
    const int s = SelectedLine();
    // The last line, or no selection at all, cannot move down.
    if (s < 0 || s >= lib.ubound()) {
        Services().Beep();
        return;
    }
    std::swap(lib[s], lib[s + 1]);
    FillLibraryList(s + 1);
}

// ---------------------------------------------------------------------------
// Other dialogs and closing

void FrmProfile::OpenReinforcement() {
    {
        // The inner scope destroys the modal dialog, which runs its done and sets the plate
        // suffix, before Activate rewrites the inputs and recomputes with the plates now chosen.
        FrmProfReinf dlg(m_, *this);
        dlg.exec();
    }
    Activate();
}

void FrmProfile::OpenBuckling() {
    if (!buckling_) return;
    // The buckling dialog opens over this dialog.
    buckling_(this);
    Activate();
}

void FrmProfile::CloseCommand() {
    // Edits not added to the library are dropped: entry 0 is the section of
    // the next opening.
    if (m_.Project.ProfileLibrary.inRange(0)) m_.Work.CurrentProfile = m_.Project.ProfileLibrary[0];
    close();
}

// Every closing comes here: Close, Escape and the close box. The working section is filed for its
// tab before the closed callback runs.
void FrmProfile::done(int r) {
    SaveOutgoing();
    // The end posts and the load level may have changed: nothing of the
    // earlier run stays on the main window.
    host_.Invalidate();
    if (closed_) closed_();
    QDialog::done(r);
}

void ShowProfileDialog(DialogHost& host, FrmProfile::OwnedDialog buckling) {
    // No closed callback is passed here, and the dialog opens modally over the host's owner
    // window.
    FrmProfile dlg(host, &host.Owner(), nullptr, std::move(buckling));
    dlg.exec();
}

}  // namespace tavrik::ui
