// The main window's result list: the summaries shown through the result
// nodes, with their captions, bold and red cells.
#include <QHeaderView>
#include <QRegularExpression>

#include "../window_fixture.h"
#include "main/program_parts.h"
#include "tables/result_list.h"
#include "tables/summaries.h"

namespace tavrik::ui::test {
namespace {

// Cell i of the row gets the i-th text, starting from index 1. An empty list, as for MisesGov,
// only redimensions the row.
void Fill(DynArray<Text>& row, std::initializer_list<const char*> cells) {
    row.redim(1, 8);
    int c = 1;
    for (const char* s : cells) row[c++] = s;
}

// Each test starts with every governing summary row filled. WriteSummaryList is the summary writer
// passed to Open, so the list under test is the one it builds.
class ResultList : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ResultsRec& R = m.Results;
        // The cells are label, values, ratio and reference. The list joins the first two into
        // column 0 and shows the ratio in column 1, as RatiosBoldAndRedAboveOneAndNotEditable
        // reads back.
        Fill(R.Sec1Gov, {"IR = Vz,Ed/Vz,Rd = ", "45.3/61.2", "0.740", " <  1.00 ( 1/0 mm; Ch 6.2.6)"});
        // Its ratio of 1.010 is the only one above 1, which makes this the row the tests expect in
        // red.
        Fill(R.Sec2Gov, {"IR = My,Ed/My,Rd = ", "101.0/100.0", "1.010", " <  1.00 ( 2/4500 mm; Ch 6.2.5)"});
        Fill(R.LtbGov, {"IR = My,Ed/(xLT*My,Rd) = ", "50.0/90.0", "0.556", " <  1.00 "});
        Fill(R.WheelGov, {"IR = Fz,Ed/Fz,Rd = ", "100.0/200.0", "0.500", " <  1.00 "});
        Fill(R.MisesGov, {});
        Fill(R.DefZGov, {"IR = dz/(L/600", ")=5.0/(6000/600)=", "0.500", " <  1.00 "});
        Fill(R.DefYGov, {"IR = dy/(L/600", ")=1.0/(6000/600)=", "0.100", " <  1.00 "});
        Fill(R.Fat1Gov, {"1: IR =[dSigE2/dSigc]^3 = ", "[1.00*45.3/(71/1.15)]^3 = ", "0.395", " <  1.00 ( 1/180 mm)"});
        sub.writeSummary = WriteSummaryList;
    }
    // Returns the text of column c in each top-level row, from top to bottom.
    QStringList Column(int c) {
        QStringList out;
        QTreeWidget& list = w->lstViewDetailed();
        for (int r = 0; r < list.topLevelItemCount(); ++r) out << list.topLevelItem(r)->text(c);
        return out;
    }
    Subsystems sub;
};

TEST_F(ResultList, EachResultNodeFillsTheListWithItsTable) {
    Open(sub);
    w->ShowTreeViewResults();
    // TreeNodeClicked refuses to fill the list while ResultsValid is false, as
    // RefusedWhileTheResultsDoNotMatchTheInput shows.
    m.Status.ResultsValid = kTrue;
    QTreeWidget& list = w->lstViewDetailed();
    struct NodeRows {
        const char* node;
        int rows;
        const char* last;
    };
    // An overhead crane with horizontal loads and fatigue detail 1 selected.
    ASSERT_EQ(m.Project.CraneType, 1);
    m.Project.LoadsInY = kTrue;
    m.Project.FatigueBlockOverhead = FatigueBlockRec{};
    m.Project.FatigueBlockOverhead.Detail1.Check = kTrue;
    // The expected row counts follow the settings above. A null last skips the check on the final
    // row.
    const NodeRows nodes[] = {
        {"ULS + SLS + FLS", 10, "1: IR =[dSigE2/dSigc]^3 = "},
        {"ULS", 5, "IR = Fz,Ed/Fz,Rd = 100.0/200.0"},
        {"ULS + SLS", 8, nullptr},
        {"Summary", 6, "1: IR =[dSigE2/dSigc]^3 = [1.00*45.3/(71/1.15)]^3 = "},
    };
    for (const NodeRows& n : nodes) {
        w->TreeNodeClicked(QString::fromLatin1(n.node));
        Settle();
        EXPECT_TRUE(services.messages.empty());
        EXPECT_FALSE(list.isHeaderHidden()) << n.node;
        ASSERT_EQ(list.columnCount(), 3) << n.node;
        EXPECT_EQ(list.headerItem()->text(0), QStringLiteral("Control"));
        EXPECT_EQ(list.headerItem()->text(1), QStringLiteral("Interaction Ratio"));
        EXPECT_EQ(list.headerItem()->text(2), QStringLiteral("Reference "));
        // At least two rows are needed before the caption row and a later row can be read.
        ASSERT_GT(list.topLevelItemCount(), 1);
        const QTreeWidgetItem* caption = list.topLevelItem(0);
        EXPECT_EQ(caption->text(0), QString::fromLatin1(kUlsCaption)) << n.node;
        EXPECT_TRUE(caption->font(0).bold());
        EXPECT_EQ(list.topLevelItemCount(), n.rows) << n.node;
        if (n.last) {
            // Only the first 25 characters are compared, because the shown text may continue past
            // the label. In the Summary node, for example, the label is joined with the values
            // cell.
            EXPECT_EQ(list.topLevelItem(list.topLevelItemCount() - 1)->text(0).left(25),
                      QString::fromLatin1(n.last).left(25))
                << n.node;
        }
    }
    // The columns divide the list's width 0.7 : 0.1 : 0.2.
    const int width = ListWidth(list);
    // With a list 1000 pixels wide, the columns would be 700, 100 and 200. The tolerance of 1
    // allows for rounding to whole pixels.
    EXPECT_NEAR(list.columnWidth(0), 0.7 * width, 1);
    EXPECT_NEAR(list.columnWidth(1), 0.1 * width, 1);
    EXPECT_NEAR(list.columnWidth(2), 0.2 * width, 1);
}

TEST_F(ResultList, RatiosBoldAndRedAboveOneAndNotEditable) {
    Open(sub);
    w->ShowTreeViewResults();
    m.Status.ResultsValid = kTrue;
    w->TreeNodeClicked(QStringLiteral("ULS"));
    QTreeWidget& list = w->lstViewDetailed();
    ASSERT_EQ(list.topLevelItemCount(), 5);
    // Row 0 is the caption and has no ratio. The other rows come from Sec1Gov, Sec2Gov, LtbGov and
    // WheelGov, in that order.
    EXPECT_EQ(Column(1), (QStringList{"", "0.740", "1.010", "0.556", "0.500"}));
    const QTreeWidgetItem* bending = list.topLevelItem(2);
    EXPECT_TRUE(bending->font(1).bold());
    EXPECT_EQ(bending->foreground(1).color(), QColor(255, 0, 0));
    // A ratio below 1 is bold but gets no foreground brush, and its label stays in the normal
    // weight.
    const QTreeWidgetItem* shear = list.topLevelItem(1);
    EXPECT_TRUE(shear->font(1).bold());
    EXPECT_FALSE(shear->font(0).bold());
    EXPECT_EQ(shear->foreground(1).style(), Qt::NoBrush);
    EXPECT_FALSE(shear->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(list.editTriggers(), QAbstractItemView::NoEditTriggers);

    // Read back as shown.
    const ResultTable t = ReadTable(list);
    // Column 0 holds the label and the values cells joined together.
    EXPECT_EQ(t.TextAt(2, 0), "IR = My,Ed/My,Rd = 101.0/100.0");
    EXPECT_EQ(t.Cell(2, 1).colour, kRedColour);
    EXPECT_TRUE(t.Cell(0, 0).bold);
}

TEST_F(ResultList, RefusedWhileTheResultsDoNotMatchTheInput) {
    Open(sub);
    w->ShowTreeViewResults();
    m.Status.ResultsValid = kTrue;
    w->TreeNodeClicked(QStringLiteral("Summary"));
    ASSERT_EQ(w->lstViewDetailed().topLevelItemCount(), 6);
    // The results are marked stale after a table has already been shown.
    m.Status.ResultsValid = kFalse;
    w->TreeNodeClicked(QStringLiteral("ULS"));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral(" Calculate before results can be presented "));
    // The refusal leaves the Summary table's six rows in place.
    EXPECT_EQ(w->lstViewDetailed().topLevelItemCount(), 6) << "the list is left as it was";
}

TEST_F(ResultList, CalculateEndsWithTheGoverningSummary) {
    Open(ProgramParts());
    w->Execute(FrmVelko::Command::ButtonCalculate);
    Settle();
    ASSERT_EQ(m.Status.ResultsValid, kTrue);
    QTreeWidget& list = w->lstViewDetailed();
    ASSERT_EQ(list.topLevelItemCount(), 6);
    // The six rows alternate between a caption and its governing row, with captions at 0, 2 and 4.
    EXPECT_EQ(Column(0)[0], QString::fromLatin1(kUlsCaption));
    EXPECT_EQ(Column(0)[2], QString::fromLatin1(kSlsCaption));
    EXPECT_EQ(Column(0)[4], QString::fromLatin1(kFlsCaptionGoverning));
    EXPECT_TRUE(Column(0)[1].startsWith(QStringLiteral("IR = ")));
    // The ULS ratio is a number with three decimals.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d{3}$")).match(Column(1)[1]).hasMatch())
        << Column(1)[1].toStdString();
}

// The summary every run ends with is seen whole at the window's designed
// size: its header and six rows need no scrolling.
TEST_F(ResultList, TheGoverningSummaryIsSeenWholeAfterARun) {
    Open(ProgramParts());
    // The window is shown at its designed size, not maximized. The first Settle lets the layout
    // reach that size before the run fills the list.
    w->showNormal();
    w->resize(1024, 741);
    Settle();
    w->Execute(FrmVelko::Command::ButtonCalculate);
    Settle();
    ASSERT_EQ(m.Status.ResultsValid, kTrue);
    QTreeWidget& list = w->lstViewDetailed();
    ASSERT_EQ(list.topLevelItemCount(), 6);
    // Only the viewport is used, so rows under the header or cut by the lower edge fail the check.
    const QRect shown = list.viewport()->rect();
    for (int r = 0; r < 6; ++r) {
        const QRect row = list.visualItemRect(list.topLevelItem(r));
        EXPECT_TRUE(shown.contains(row)) << "row " << r << " lies outside the list's view";
    }
}

}  // namespace
}  // namespace tavrik::ui::test
