// The span dialog ("Beam").
#include "sections/frm_beam.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "analysis/span_check.h"
#include "files/number_reader.h"
#include "geometry/dimension_rules.h"
#include "geometry/section.h"
#include "shared/dialog_host.h"
#include "shared/dialog_support.h"
#include "shared/input_box.h"

namespace tavrik::ui {
namespace {

// The grid always has this many rows, and the span arrays are read and written at indices 1
// through kRows.
constexpr int kRows = 30;

QString Trimmed(const Text& t) { return FromText(t).trimmed(); }

// Counts the leading spans with a length, as the input check does.
Integer LeadingSpans(const ProjectRecord& p) {
    // Counting stops at the first zero length, so a gap ends the beam. For example, lengths 5000,
    // 6000, 0, 4000 give 2. The largest index read is kRows, because n stays below it.
    int n = 0;
    while (n < kRows && p.SpanLength[n + 1] != 0) ++n;
    return static_cast<Integer>(n);
}

}  // namespace

// Builds the widgets, wires the buttons and then loads the model. The combo box is filled before
// the grid is written, so the profile choice is ready when the rows appear.
FrmBeam::FrmBeam(DialogHost& host, InputCheck check, OwnedDialog buckling)
    : QDialog(&host.Owner()), host_(host), m_(host.model()), check_(std::move(check)),
      buckling_(std::move(buckling)) {
    setObjectName(QStringLiteral("frmBeam"));
    setWindowTitle(QStringLiteral("Beam"));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) &
                   ~(Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint));
    messages_ = new MessageQueue(this);

    // Span rows missing from a damaged file are empty spans.
    ProjectRecord& P = m_.Project;
    // Only SpanProfile is rebuilt here. Rows the file lacks keep a default ProfileRec, and rows
    // inside the old bounds keep their values.
    if (P.SpanProfile.lbound() != 1 || P.SpanProfile.ubound() < kRows) {
        DynArray<ProfileRec> rows(1, kRows);
        for (int i = 1; i <= kRows; ++i)
            if (P.SpanProfile.inRange(i)) rows[i] = P.SpanProfile[i];
        P.SpanProfile = rows;
    }

    grid_ = new QTreeWidget(this);
    grid_->setObjectName(QStringLiteral("lstViewTill"));
    SetupReportList(grid_, {QStringLiteral("Span"), QStringLiteral("Length"), QStringLiteral("Profile")});
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid_->header()->setSectionsClickable(true);
    grid_->setFixedSize(360, 470);
    // The filter lets eventFilter catch the Delete key on the grid.
    grid_->installEventFilter(this);

    auto* frame = new QGroupBox(QStringLiteral("Beam spanlength and Profile"), this);
    txtBeamLength_ = new NumericBox(frame);
    txtBeamLength_->setObjectName(QStringLiteral("txtBeamLength"));
    txtBeamLength_->setFixedWidth(90);
    cboProf_ = new QComboBox(frame);
    cboProf_->setObjectName(QStringLiteral("cboProf"));
    cboProf_->setMinimumWidth(220);
    // Each button is kept from becoming the dialog's default button, and a tooltip is set only
    // when one is given.
    auto button = [frame](const char* name, const char* caption, const char* tip) {
        auto* b = new QPushButton(QString::fromLatin1(caption), frame);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->setFixedWidth(36);
        if (*tip) b->setToolTip(QString::fromLatin1(tip));
        return b;
    };
    // The single-arrow buttons act on the selected row only. The double-arrow buttons fill rows 1
    // to FillEnd(), and command1 sets length and profile together.
    QPushButton* command4 = button("Command4", "<", "");
    QPushButton* command5 = button("Command5", "<<", "All beam same length  ");
    QPushButton* command6 = button("Command6", "<", "");
    QPushButton* command7 = button("Command7", "<<", "All beam same profiletype");
    QPushButton* command1 = button("Command1", "<<", "All beam same profiletype");
    command1->setFixedHeight(56);
    auto* addProfile = new QPushButton(QStringLiteral("Add New Profile"), frame);
    addProfile->setObjectName(QStringLiteral("cmdEgetTvsnitt"));
    addProfile->setAutoDefault(false);
    chkDead_ = new QCheckBox(QStringLiteral("Include deadload of beam "), frame);
    chkDead_->setObjectName(QStringLiteral("chkDead"));

    auto* lengthRow = new QHBoxLayout;
    lengthRow->addWidget(new QLabel(QStringLiteral("Length ="), frame));
    lengthRow->addWidget(txtBeamLength_);
    lengthRow->addWidget(new QLabel(QStringLiteral("mm"), frame));
    lengthRow->addStretch(1);
    auto* f = new QGridLayout(frame);
    f->addWidget(command4, 0, 0);
    f->addWidget(command5, 0, 1);
    f->addLayout(lengthRow, 0, 2);
    f->addWidget(command6, 1, 0);
    f->addWidget(command7, 1, 1);
    f->addWidget(cboProf_, 1, 2);
    // command1 spans the length and profile rows in the last column, and its height of 56 matches
    // that span.
    f->addWidget(command1, 0, 3, 2, 1);
    f->addWidget(addProfile, 2, 2, Qt::AlignLeft);
    f->addWidget(chkDead_, 3, 2);
    f->setRowStretch(4, 1);

    auto* cmdOK = new QPushButton(QStringLiteral("&Close"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAutoDefault(false);

    auto* right = new QVBoxLayout;
    right->addWidget(frame);
    right->addStretch(1);
    right->addWidget(cmdOK, 0, Qt::AlignRight);
    auto* lay = new QHBoxLayout(this);
    lay->addWidget(grid_);
    lay->addLayout(right);
    setFixedSize(sizeHint());

    // The length box: read, kept as typed text, shown whole, range-checked.
    txtBeamLength_->SetPattern("##0");
    txtBeamLength_->SetRange(static_cast<float>(kMinSpanLength), static_cast<float>(kMaxSpanLength),
                             QString::fromLatin1(kRuleSpanLength));
    // Keeps the accepted value as text with up to seven significant digits. SetLength both shows
    // this text in the grid and converts it for the model.
    txtBeamLength_->SetStore([this](float v) { beamLengthText_ = QString::number(double(v), 'g', 7); });
    // lengthRefused_ records whether the last check failed, and the refusal message is queued
    // rather than shown at once.
    txtBeamLength_->SetAfterCheck([this](float, bool ok) {
        lengthRefused_ = !ok;
        if (!ok) messages_->NoteBoxRefusal(QString::fromLatin1(kRuleSpanLength));
    });
    txtBeamLength_->SetNextBox(cboProf_);

    connect(command4, &QPushButton::clicked, this, [this] {
        const int row = SelectedRow();
        // SelectedRow() returns 0 when no row is selected, so there is nothing to act on.
        if (row == 0) Services().Beep();
        else Apply(row, row, Fill::Length);
    });
    connect(command6, &QPushButton::clicked, this, [this] {
        const int row = SelectedRow();
        if (row == 0) Services().Beep();
        else Apply(row, row, Fill::Profile);
    });
    connect(command5, &QPushButton::clicked, this, [this] { Apply(1, FillEnd(), Fill::Length); });
    connect(command7, &QPushButton::clicked, this, [this] { Apply(1, FillEnd(), Fill::Profile); });
    connect(command1, &QPushButton::clicked, this, [this] { Apply(1, FillEnd(), Fill::Both); });
    connect(addProfile, &QPushButton::clicked, this, [this] { AddNewProfile(); });
    connect(chkDead_, &QCheckBox::toggled, this,
            [this](bool on) { m_.Project.IncludeBeamDeadLoad = ToBoolean(on); });
    // NumSpans and the profile marks are refreshed before closing. Closing then goes through
    // done(), where the input check may keep the dialog open.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        m_.Project.NumSpans = LeadingSpans(m_.Project);
        MarkUsedProfiles(m_);
        close();
    });
    connect(grid_->header(), &QHeaderView::sectionClicked, this, [this](int c) { HeaderClicked(c); });

    // Loading.
    RefillProfiles();
    WritefrmInput();
}

// Entries follow the library order from lbound to ubound. With an empty library the box has no
// current entry and currentIndex() gives -1, which ProfileUsable then checks against the library
// range.
void FrmBeam::RefillProfiles() {
    const auto& lib = m_.Project.ProfileLibrary;
    cboProf_->clear();
    for (int k = lib.lbound(); k <= lib.ubound(); ++k) cboProf_->addItem(FromText(lib[k].DisplayName));
    if (cboProf_->count() > 0) cboProf_->setCurrentIndex(0);
}

void FrmBeam::WritefrmInput() {
    const ProjectRecord& P = m_.Project;
    grid_->clear();
    // The length box starts with span 1's length. Zero lengths are shown as "0", and FillEnd
    // relies on that text.
    beamLengthText_ = QString::number(P.SpanLength[1]);
    txtBeamLength_->setText(beamLengthText_);
    lengthRefused_ = false;
    for (int i = 1; i <= kRows; ++i) {
        AddReportRow(grid_,
                     {QString::number(i), QString::number(P.SpanLength[i]), Trimmed(P.SpanProfile[i].DisplayName)},
                     true);
    }
    // Row 1 is the row chosen at first, so "<" has a row to act on.
    grid_->setCurrentItem(grid_->topLevelItem(0));
    chkDead_->setChecked(IsTrue(P.IncludeBeamDeadLoad));
    SetColumnFractions(grid_, {0.16, 0.22, 0.6});
    host_.ClearBeamSketch();
    host_.DrawBeamSketch();
}

// Activate runs only on the first show, so later shows keep the user's combo choice.
void FrmBeam::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!activated_) {
        activated_ = true;
        Activate();
    }
}

void FrmBeam::Activate() {
    if (cboProf_->count() > 0) cboProf_->setCurrentIndex(0);
}

// ---------------------------------------------------------------------------
// Rows and buttons

int FrmBeam::SelectedRow() const {
    // Rows are 1-based. The current item wins if it is selected; otherwise the first selected row
    // in order is used. For example, with rows 3 and 7 selected, a current item on row 7 gives 7,
    // and a current item on unselected row 2 gives 3.
    QTreeWidgetItem* current = grid_->currentItem();
    if (current && current->isSelected()) return grid_->indexOfTopLevelItem(current) + 1;
    for (int i = 0; i < grid_->topLevelItemCount(); ++i)
        if (grid_->topLevelItem(i)->isSelected()) return i + 1;
    return 0;
}

int FrmBeam::FillEnd() const {
    // Finds the last row whose length text is not "0", but reaches the selected row if that lies
    // further down. Lengths in rows 1–4 with row 6 selected give 6. No lengths and no selection
    // give 0, which Apply refuses.
    int last = 0;
    for (int i = kRows; i >= 1; --i) {
        if (grid_->topLevelItem(i - 1)->text(1) != QLatin1String("0")) {
            last = i;
            break;
        }
    }
    return std::max(last, SelectedRow());
}

bool FrmBeam::LengthUsable() {
    // Text the box has not taken (letters it refused) is judged again.
    if (txtBeamLength_->isModified() && !txtBeamLength_->Commit()) return false;
    // Only a length that the box accepts is given to the spans.
    std::string t = ToText(beamLengthText_);
    // beamLengthText_ holds only text the box stored, so the range is checked on that rather than
    // on what is on screen.
    const float v = TextToNumber(t);
    if (v >= static_cast<float>(kMinSpanLength) && v <= static_cast<float>(kMaxSpanLength)) return true;
    messages_->Later(QString::fromLatin1(kRuleSpanLength));
    return false;
}

// Refuses a profile for three reasons: its index is outside the library, a dimension rule fails,
// or the section cannot be recomputed. Each refusal other than the range check queues its message.
bool FrmBeam::ProfileUsable(int k) {
    const auto& lib = m_.Project.ProfileLibrary;
    if (!lib.inRange(k)) {
        Services().Beep();
        return false;
    }
    // A section that cannot be computed is not given to a span.
    const std::string rule = RefusedDimensionRule(lib[k]);
    if (!rule.empty()) {
        messages_->Later(FromText(rule));
        return false;
    }
    // Computed on a copy; the recomputation leaves its result as the working
    // section, which belongs to the profile dialog and is put back.
    const ProfileRec working = m_.Work.CurrentProfile;
    ProfileRec trial = lib[k];
    const SectionCheck check = RecomputeProfile(m_, trial);
    m_.Work.CurrentProfile = working;
    // The message is queued only after the working section is restored, so a refusal does not
    // disturb it either.
    if (!check.ok) {
        messages_->Later(FromText(check.message));
        return false;
    }
    return true;
}

// Both checks run before any row changes, so a refused length or profile leaves every row as it
// was. With Fill::Both, a bad length stops the call before the profile is judged.
void FrmBeam::Apply(int first, int last, Fill what) {
    // The length box has just refused what the click left it with.
    if (InputBox::RefusalPending()) return;
    if (last < first) {
        Services().Beep();
        return;
    }
    // The profile index is read once, so every row in the range gets the same entry.
    const int k = cboProf_->currentIndex();
    if (what != Fill::Profile && !LengthUsable()) return;
    if (what != Fill::Length && !ProfileUsable(k)) return;
    for (int row = first; row <= last; ++row) {
        if (what != Fill::Profile) SetLength(row);
        if (what != Fill::Length) SetProfile(row, k);
    }
}

// The grid shows the stored text, while the model gets the rounded whole number. For example,
// "4500.5" is stored as 4500 and "4501.5" as 4502.
void FrmBeam::SetLength(int row) {
    std::string t = ToText(beamLengthText_);
    const float v = TextToNumber(t);
    grid_->topLevelItem(row - 1)->setText(1, beamLengthText_);
    // Whole millimetres, a half to the even neighbour.
    m_.Project.SpanLength[row] = static_cast<Long>(std::nearbyint(double(v)));
}

void FrmBeam::SetProfile(int row, int k) {
    ProjectRecord& P = m_.Project;
    // Marking the library entry is what MarkUsedProfiles and the profile dialog can later see as
    // use in the project.
    P.SpanProfile[row] = P.ProfileLibrary[k];
    P.ProfileLibrary[k].UsedInProject = kTrue;
    grid_->topLevelItem(row - 1)->setText(2, Trimmed(P.SpanProfile[row].DisplayName));
}

// Clears the given row and every later row up to kRows, in both the grid and the model. With row 4
// selected, rows 4 to 30 are emptied and LeadingSpans then gives 3. With no selection, row is 0
// and nothing changes.
void FrmBeam::DeleteFrom(int row) {
    if (row < 1) return;
    ProjectRecord& P = m_.Project;
    for (int i = row; i <= kRows; ++i) {
        QTreeWidgetItem* item = grid_->topLevelItem(i - 1);
        item->setText(1, QStringLiteral("0"));
        item->setText(2, QString());
        P.SpanProfile[i] = m_.Work.EmptyProfile;
        P.SpanLength[i] = 0;
    }
}

// Column 0 selects every row, column 1 selects rows with a nonzero length, and column 2 selects
// rows that have a profile name.
void FrmBeam::HeaderClicked(int column) {
    for (int i = 0; i < grid_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = grid_->topLevelItem(i);
        bool on = true;
        if (column == 1) on = TextToNumberValue(ToText(item->text(1))) != 0;
        else if (column == 2) on = !item->text(2).isEmpty();
        item->setSelected(on);
    }
}

// Delete is consumed here, so the tree widget never handles the key itself.
bool FrmBeam::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        DeleteFrom(SelectedRow());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The span count and used marks are brought up to date before the profile dialog sees the project.
// Its callback refills the combo box, and Activate then resets the choice to the first entry.
void FrmBeam::AddNewProfile() {
    m_.Project.NumSpans = LeadingSpans(m_.Project);
    MarkUsedProfiles(m_);
    host_.OpenProfileDialog(this, [this] { RefillProfiles(); }, buckling_);
    Activate();
}

// ---------------------------------------------------------------------------
// Closing

void FrmBeam::done(int r) {
    // Runs on every way of closing, including Escape, since QDialog's reject and close both end
    // here. Without a check function the input counts as valid.
    std::vector<std::string> messages;
    const bool ok = check_ ? check_(m_, messages) : true;
    m_.Status.InputOK = ToBoolean(ok);
    for (const std::string& text : messages) Services().Message(this, FromText(text), MsgIcon::Exclamation);
    // The results no longer match, whether or not the dialog may close.
    host_.Invalidate();
    host_.ShowTreeView();
    // On a failed check the dialog stays open, but InputOK, the invalidation and the messages have
    // already taken effect.
    if (ok) QDialog::done(r);
}

void ShowBeamDialog(DialogHost& host, FrmBeam::InputCheck check, FrmBeam::OwnedDialog buckling) {
    // The dialog lives on the stack and exec() blocks until done() accepts a close.
    FrmBeam dlg(host, std::move(check), std::move(buckling));
    dlg.exec();
}

}  // namespace tavrik::ui
