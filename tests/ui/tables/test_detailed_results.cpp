// The detailed-results window: its tree, the tables its nodes show, one
// window at a time, the list that follows the window's size, the export to
// a spreadsheet; and the load-step table's window.
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <cmath>
#include <map>

#include "../../core/table_fixtures.h"
#include "../window_fixture.h"
#include "files/number_format.h"
#include "main/program_parts.h"
#include "tables/frm_detailed_result.h"
#include "tables/frm_temp.h"
#include "tables/result_list.h"
#include "tables/xlsx_export.h"
#include "xlsx_reader.h"

namespace tavrik::ui::test {
namespace {

using tavrik::testing::RunResults;

// The results of a run of the default project's three spans, filled by
// hand where the tests look.
class DetailedResults : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        const Model run = RunResults(3);
        m.Results = run.Results;
        m.Project.NumSpans = 3;
        m.Project.NumCranes = 1;
        m.Project.CraneType = 1;
        m.Project.LoadsInY = kTrue;
        m.Status.ResultsValid = kTrue;
        ResultsRec& R = m.Results;
        tavrik::testing::Fill(R.Sec1Rows, 1, {"IR = Vz,Ed/Vz,Rd = ", "45.3/61.2", "0.740", " <  1.00 ( 1/0 mm; Ch 6.2.6)",
                                              "1", "2600"});
        tavrik::testing::Fill(R.Sec2Rows, 1, {"IR = My,Ed/My,Rd = ", "101.0/100.0", "1.010", " <  1.00 ", "2", "400"});
        R.UlsMyMaxEnv(1, 2, 1) = 12345678;  // 12.3 kNm
    }
    void TearDown() override {
        if (window) window->close();
        Settle();
        WindowTest::TearDown();
    }
    FrmDetailedResult& Window() {
        window = ShowDetailedResults(m);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.data()));
        return *window;
    }
    QStringList Captions(QTreeWidget& list) {
        QStringList out;
        for (int c = 0; c < list.columnCount() && !list.isHeaderHidden(); ++c) out << list.headerItem()->text(c);
        return out;
    }
    QPointer<FrmDetailedResult> window;
};

QStringList NodeTexts(QTreeWidget& tree) {
    QStringList out;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) out << (*it)->text(0);
    return out;
}

TEST_F(DetailedResults, TreeOfTwelveOrThirteenNodesFullyExpanded) {
    FrmDetailedResult& d = Window();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Detailed Results"));
    EXPECT_EQ(NodeTexts(d.TreeView1()),
              (QStringList{"Tavrik", "ULS", "MyVz max/min", "MzVy max/min", "Reactions", "SLS", "Uz/Uy", "Codecheck",
                           "Static", "Fatigue", "FLS", "FLS - Crane 1"}));
    for (QTreeWidgetItemIterator it(&d.TreeView1()); *it; ++it)
        if ((*it)->childCount() > 0) EXPECT_TRUE((*it)->isExpanded()) << (*it)->text(0).toStdString();
    // The list is empty until a node is clicked.
    EXPECT_EQ(d.lstViewDetailed().topLevelItemCount(), 0);
    EXPECT_TRUE(d.lstViewDetailed().isHeaderHidden());

    // A window already open is only brought forward: its tree stays.
    m.Project.NumCranes = 2;
    EXPECT_EQ(ShowDetailedResults(m), &d);
    EXPECT_EQ(d.TreeView1().topLevelItem(0)->child(3)->childCount(), 1);

    // Closed and opened again: a new window with a new tree.
    d.close();
    Settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(window.isNull());
    FrmDetailedResult& again = Window();
    QTreeWidgetItem* fls = again.TreeView1().topLevelItem(0)->child(3);
    ASSERT_EQ(fls->childCount(), 2);
    EXPECT_EQ(fls->child(1)->text(0), QStringLiteral("FLS - Crane 2"));
    EXPECT_EQ(NodeTexts(again.TreeView1()).size(), 13);
}

TEST_F(DetailedResults, EachNodeShowsItsTable) {
    FrmDetailedResult& d = Window();
    QTreeWidget& list = d.lstViewDetailed();
    const std::pair<const char*, QStringList> nodes[] = {
        {"MyVz max/min", {"Beam/Pos(mm) ", "My-max", "My-min", "Vz-max", "Vz-min "}},
        {"MzVy max/min", {"Beam/Pos(mm)", "Mz-max", "Mz-min", "Vy-max", "Vy-min "}},
        {"Reactions", {"Support", "Rz - max", "Rz - min", "Ry - max", "Ry - min"}},
        {"Uz/Uy", {"Beam/Pos(mm) ", "Uz-max ", "Uy-max "}},
        {"Static", {"Bar/Point", "Interaction Ratio", "Equation", "Ratio ", "Reference ", "Crane 1", ""}},
        {"Fatigue", {"Bar/Point", "Interaction Ratio", "Equation", "Ratio ", "Reference "}},
        {"FLS - Crane 1", {"Beam/Pos(mm)", "Sig1-max", "Sig1-min", "Range", "Sig2-max", "Sig2-min", "Range",
                           "Tau-max", "Tau-min", "Range"}},
        {"FLS - Crane 2", {"Beam/Pos(mm)", "Sig1-max", "Sig1-min", "Range", "Sig2-max", "Sig2-min", "Range",
                           "Tau-max", "Tau-min", "Range"}},
    };
    for (const auto& [node, captions] : nodes) {
        d.NodeClicked(QString::fromLatin1(node));
        EXPECT_EQ(Captions(list), captions) << node;
    }
    d.NodeClicked(QStringLiteral("MyVz max/min"));
    ASSERT_EQ(list.topLevelItemCount(), 63);
    EXPECT_EQ(list.topLevelItem(1)->text(0), QStringLiteral(" 1 / 200"));
    EXPECT_EQ(list.topLevelItem(1)->text(1), QStringLiteral("12.3"));
    // W/5 and 0.95 W/5 of the list's width.
    EXPECT_NEAR(list.columnWidth(0), ListWidth(list) / 5.0, 1);
    EXPECT_NEAR(list.columnWidth(1), 0.95 * ListWidth(list) / 5.0, 1);

    // Group nodes have no table: the list shows none, not the one before.
    for (const char* group : {"Tavrik", "ULS", "SLS", "Codecheck", "FLS"}) {
        d.NodeClicked(QStringLiteral("MyVz max/min"));
        ASSERT_EQ(list.topLevelItemCount(), 63) << group;
        d.NodeClicked(QString::fromLatin1(group));
        EXPECT_EQ(list.topLevelItemCount(), 0) << group;
        EXPECT_TRUE(Captions(list).isEmpty()) << group;
    }
    // MzVy without horizontal loads leaves the list as it is.
    d.NodeClicked(QStringLiteral("MyVz max/min"));
    m.Project.LoadsInY = kFalse;
    d.NodeClicked(QStringLiteral("MzVy max/min"));
    EXPECT_EQ(Captions(list).value(1), QStringLiteral("My-max"));
    EXPECT_TRUE(services.messages.empty());

    // A monorail's fatigue table: the monorail's details at the spans.
    m.Project.CraneType = 2;
    tavrik::testing::Select(m.Project.FatigueBlockMonorail, {4});
    tavrik::testing::Fill(m.Results.Fat4Rows, 1, {"4: IR = [dTauE2/dTauc]^5 = ", "", "0.2", ""});
    d.NodeClicked(QStringLiteral("Fatigue"));
    EXPECT_EQ(list.topLevelItem(0)->text(0), QStringLiteral("Span: 1"));
    EXPECT_EQ(list.topLevelItem(0)->text(1), QStringLiteral("4: IR = [dTauE2/dTauc]^5 = "));
    EXPECT_TRUE(list.topLevelItem(0)->font(0).bold());

    // Clicks on the tree itself dispatch the same way.
    QTreeWidgetItem* reactions = d.TreeView1().findItems(QStringLiteral("Reactions"), Qt::MatchExactly | Qt::MatchRecursive)[0];
    emit d.TreeView1().itemClicked(reactions, 0);
    EXPECT_EQ(list.topLevelItemCount(), 4);
}

TEST_F(DetailedResults, NodesOfResultsThatNoLongerMatchTheInputShowTheMessageAndAnEmptyList) {
    FrmDetailedResult& d = Window();
    d.NodeClicked(QStringLiteral("Static"));
    ASSERT_EQ(d.lstViewDetailed().topLevelItemCount(), 22);
    m.Status.ResultsValid = kFalse;
    d.NodeClicked(QStringLiteral("FLS"));
    EXPECT_TRUE(services.messages.empty()) << "a group node says nothing";
    d.NodeClicked(QStringLiteral("Uz/Uy"));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral(" Calculate before results can be presented "));
    EXPECT_EQ(services.messages[0].icon, MsgIcon::None);
    EXPECT_EQ(d.lstViewDetailed().topLevelItemCount(), 0);
    EXPECT_TRUE(d.lstViewDetailed().isHeaderHidden());
}

TEST_F(DetailedResults, ListFollowsTheWindowsSizeByTheDesignedRatios) {
    FrmDetailedResult& d = Window();
    // The test screen may be smaller than the designed window, which then
    // opens at the screen's size: back to the designed size first.
    d.resize(1054, 404);
    Settle();
    const QSize designed = d.size();
    EXPECT_EQ(designed, QSize(15810 / 15, 6060 / 15));
    const QSize listDesigned = d.lstViewDetailed().size();
    // As designed: 13425 of 15810 twips wide, 5640 of 6060 high.
    EXPECT_NEAR(d.WidthRatio(), 13425.0 / 15810.0, 0.005);
    EXPECT_NEAR(d.HeightRatio(), 5640.0 / 6060.0, 0.01);
    const QPoint buttonAt = d.findChild<QPushButton*>(QStringLiteral("cmdDetailedResult"))->pos();
    d.resize(designed.width() * 2, designed.height());
    Settle();
    EXPECT_NEAR(d.lstViewDetailed().width(), 2 * listDesigned.width(), 2);
    EXPECT_EQ(d.lstViewDetailed().height(), listDesigned.height());
    EXPECT_EQ(d.lstViewDetailed().pos(), QPoint(2340 / 15, 45 / 15));
    EXPECT_EQ(d.findChild<QPushButton*>(QStringLiteral("cmdDetailedResult"))->pos(), buttonAt);
}

// Designed 15810 twips (1054 pixels) wide, the window would run off a
// screen of 1024: it opens within the screen's free area, and a window
// narrower than designed keeps its whole list, scroll bar included.
TEST_F(DetailedResults, OpensWithinTheScreenAndKeepsTheListWithinTheWindow) {
    FrmDetailedResult& d = Window();
    const QRect area = d.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(d.frameGeometry()))
        << d.frameGeometry().width() << "x" << d.frameGeometry().height() << " on " << area.width() << "x"
        << area.height();
    QTreeWidget& list = d.lstViewDetailed();
    for (int width : {1054, 1024, 800, 600}) {
        d.resize(width, d.height());
        Settle();
        // 1054 x 13425 / 15810 = 895 = 1054 - 156 - 3: the designed list.
        const int expected = std::min(static_cast<int>(std::lround(width * 13425.0 / 15810.0)), width - 156 - 3);
        EXPECT_NEAR(list.width(), expected, 1) << width;
        EXPECT_LE(list.geometry().right(), d.width() - 1 - 3) << width;
        EXPECT_EQ(list.pos(), QPoint(156, 3));
    }
}

TEST_F(DetailedResults, OpenedFromTheMainWindowAndBlockedWhileACalculationRuns) {
    Subsystems sub = ProgramParts();
    bool blockedDuringRun = false;
    sub.runCalculation = [&](FrmVelko&, ProgressSink&) {
        blockedDuringRun = window && !window->isEnabled();
        return false;
    };
    Open(sub);
    w->ShowTreeViewResults();
    w->TreeNodeClicked(QStringLiteral("Detailed Results"));
    Settle();
    auto* opened = qobject_cast<FrmDetailedResult*>(QApplication::activeWindow());
    ASSERT_NE(opened, nullptr);
    window = opened;
    EXPECT_EQ(window->parentWidget(), nullptr) << "no owner";
    w->TreeNodeClicked(QStringLiteral("Detailed Results"));
    Settle();
    int windows = 0;
    for (QWidget* tl : QApplication::topLevelWidgets())
        if (qobject_cast<FrmDetailedResult*>(tl)) ++windows;
    EXPECT_EQ(windows, 1);

    w->EnableCalculate(true);
    w->Execute(FrmVelko::Command::ButtonCalculate);
    EXPECT_TRUE(blockedDuringRun);
    EXPECT_TRUE(window->isEnabled());
}

// ---------------------------------------------------------------------------
// Whole calculation runs, one after another, with the window left open.

class DetailedResultsOfRuns : public WindowTest {
protected:
    void TearDown() override {
        if (window) window->close();
        Settle();
        WindowTest::TearDown();
    }
    void Calculate() {
        w->EnableCalculate(true);
        w->Execute(FrmVelko::Command::ButtonCalculate);
        Settle();
        ASSERT_TRUE(services.messages.empty()) << services.messages[0].text.toStdString();
        ASSERT_EQ(m.Status.ResultsValid, kTrue);
    }
    // Every node of the window's tree clicked as the user clicks it; the
    // rows of the table each node shows.
    std::map<QString, int> ClickEveryNode() {
        std::map<QString, int> rows;
        for (QTreeWidgetItemIterator it(&window->TreeView1()); *it; ++it) {
            emit window->TreeView1().itemClicked(*it, 0);
            rows[(*it)->text(0)] = window->lstViewDetailed().topLevelItemCount();
        }
        return rows;
    }
    QString Cell(int row, int column) {
        const QTreeWidgetItem* item = window->lstViewDetailed().topLevelItem(row);
        return item ? item->text(column) : QStringLiteral("<no row>");
    }
    int MainRows(const char* node) {
        w->TreeNodeClicked(QString::fromLatin1(node));
        return w->lstViewDetailed().topLevelItemCount();
    }
    QPointer<FrmDetailedResult> window;
};

TEST_F(DetailedResultsOfRuns, TwoCranesThenAMonorailThenOneSpan) {
    // The default girder (three spans) under two cranes acting
    // simultaneously; every overhead detail and all four splices selected.
    ProjectRecord& p = m.Project;
    tavrik::testing::Select(p.FatigueBlockOverhead, {1, 2, 3, 4, 5, 6});
    tavrik::testing::Select(p.FatigueBlockMonorail, {1, 2, 3, 4, 5, 6});
    for (int k = 1; k <= 4; ++k) p.FatigueBlockOverhead.SpliceOn[k] = p.FatigueBlockMonorail.SpliceOn[k] = kTrue;
    p.NumCranes = 2;
    p.CraneOperation = 2;
    p.WheelVk[5] = p.WheelVk[6] = 25;
    p.WheelSpacing[4] = 1500;
    p.MinCraneDistance = 1000;
    Open(ProgramParts());
    ASSERT_NO_FATAL_FAILURE(Calculate());
    w->TreeNodeClicked(QStringLiteral("Detailed Results"));
    Settle();
    window = qobject_cast<FrmDetailedResult*>(QApplication::activeWindow());
    ASSERT_NE(window, nullptr);

    std::map<QString, int> rows = ClickEveryNode();
    EXPECT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[QStringLiteral("Static")], 7 * 3 + 1);
    // Spans: 1 + details 1, 3, 4; supports: 1 + details 2, 6; four splices.
    EXPECT_EQ(rows[QStringLiteral("Fatigue")], 3 * 4 + 4 * 3 + 2 * 4);
    EXPECT_EQ(rows[QStringLiteral("Reactions")], 4);
    // The last node clicked is "FLS - Crane 2": crane 2's own pass.
    EXPECT_EQ(rows[QStringLiteral("FLS - Crane 2")], 63);
    EXPECT_EQ(Cell(2, 4), QString::fromStdString(FormatNumber(m.Results.Fls2.FlsSigBotMaxEnv(1, 3, 1), "0.0")));
    EXPECT_NE(Cell(2, 4), QStringLiteral("0.0"));
    // Main list: 3 captions, 4 ULS rows, Uz and Uy, six fatigue details.
    EXPECT_EQ(MainRows("ULS + SLS + FLS"), 3 + 4 + 2 + 6);

    // A monorail run follows: crane 2's node stays in the open window, but
    // the old crane-2 stresses are not shown as the monorail's.
    p.CraneType = 2;
    p.LoadLevel = 4;
    p.NumCranes = 1;
    for (int k = 5; k <= 8; ++k) p.WheelVk[k] = 0;
    p.WheelSpacing[4] = 0;
    p.MinCraneDistance = 0;
    p.WheelHk.fill(0);
    p.LoadsInY = kFalse;
    ASSERT_NO_FATAL_FAILURE(Calculate());
    rows = ClickEveryNode();
    EXPECT_EQ(rows[QStringLiteral("FLS - Crane 2")], 63);
    for (int r = 0; r < 63; ++r)
        for (int c = 1; c <= 9; ++c) ASSERT_EQ(Cell(r, c), QString()) << r << "," << c;
    // The monorail's places: spans 1 + details 4, 6; supports 1 + 1, 2, 3.
    EXPECT_EQ(rows[QStringLiteral("Fatigue")], 3 * 3 + 4 * 4 + 2 * 4);
    window->NodeClicked(QStringLiteral("Fatigue"));
    EXPECT_TRUE(Cell(0, 1).startsWith(QStringLiteral("4: "))) << Cell(0, 1).toStdString();
    EXPECT_TRUE(Cell(1, 1).startsWith(QStringLiteral("6: "))) << Cell(1, 1).toStdString();
    // The von Mises row joins the ULS block; no Uy row without horizontal loads.
    EXPECT_EQ(MainRows("ULS"), 1 + 5);
    EXPECT_EQ(MainRows("ULS + SLS + FLS"), 3 + 5 + 1 + 6);

    // Back to one overhead crane on one span.
    p.CraneType = 1;
    p.LoadLevel = 1;
    p.SpanLength[2] = p.SpanLength[3] = 0;
    p.SpanProfile[2] = p.SpanProfile[3] = ProfileRec{};
    ASSERT_NO_FATAL_FAILURE(Calculate());
    ASSERT_EQ(p.NumSpans, 1);
    rows = ClickEveryNode();
    EXPECT_EQ(rows[QStringLiteral("Static")], 8);
    EXPECT_EQ(rows[QStringLiteral("MyVz max/min")], 21);
    EXPECT_EQ(rows[QStringLiteral("FLS - Crane 2")], 21);
    EXPECT_EQ(Cell(20, 0), QStringLiteral(" 1 / 4000"));
    EXPECT_EQ(Cell(20, 1), QString());
    EXPECT_EQ(MainRows("Summary"), 6);
}

// ---------------------------------------------------------------------------
// Export to a spreadsheet.

class Export : public DetailedResults {
protected:
    void SetUp() override {
        DetailedResults::SetUp();
        ASSERT_TRUE(temp.isValid());
        oldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", temp.path().toLocal8Bit());
    }
    void TearDown() override {
        qputenv("TMPDIR", oldTemp);
        DetailedResults::TearDown();
    }
    QStringList Files() { return QDir(temp.path()).entryList(QDir::Files); }
    QTemporaryDir temp;
    QByteArray oldTemp;
};

TEST_F(Export, StaticTableReadBackFromTheWorkbook) {
    FrmDetailedResult& d = Window();
    d.NodeClicked(QStringLiteral("Static"));
    d.findChild<QPushButton*>(QStringLiteral("cmdDetailedResult"))->click();
    EXPECT_TRUE(services.messages.empty());
    ASSERT_EQ(services.urls.size(), 1u);
    const QString path = services.urls[0].toLocalFile();
    EXPECT_TRUE(path.startsWith(temp.path())) << path.toStdString();
    EXPECT_TRUE(path.endsWith(QStringLiteral(".xlsx")));
    EXPECT_TRUE(QFile::exists(path)) << "kept for the spreadsheet program";

    const Sheet s = ReadSheet(path);
    ASSERT_TRUE(s.ok);
    // Row 1 the captions, A to G.
    const char* captions[] = {"Bar/Point", "Interaction Ratio", "Equation", "Ratio ", "Reference ", "Crane 1"};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(s.cells.at(QString(QChar('A' + c)) + "1").text, captions[c]);
    EXPECT_EQ(s.cells.count(QStringLiteral("G1")), 0u) << "an empty caption writes no cell";
    // Row 2: span 1's shear row; the ratio a number shown with three decimals.
    EXPECT_EQ(s.cells.at(QStringLiteral("B2")).text, QStringLiteral("IR = Vz,Ed/Vz,Rd = "));
    const SheetCell& ratio = s.cells.at(QStringLiteral("D2"));
    EXPECT_TRUE(ratio.number);
    EXPECT_DOUBLE_EQ(ratio.text.toDouble(), 0.74);
    EXPECT_EQ(ratio.numFormat, QStringLiteral("0.000"));
    EXPECT_EQ(s.cells.at(QStringLiteral("F2")).text, QStringLiteral(" 1/2600"));
    EXPECT_FALSE(s.cells.at(QStringLiteral("F2")).number);
    // The last row is the note (22 list rows + the captions).
    EXPECT_EQ(s.cells.at(QStringLiteral("A23")).text, QStringLiteral("Note:"));
    // Column A centred, its cells too (the span number "1" is a number cell).
    EXPECT_EQ(s.columnAlignment.at(1), QStringLiteral("center"));
    EXPECT_TRUE(s.cells.at(QStringLiteral("A2")).number);
    EXPECT_EQ(s.cells.at(QStringLiteral("A2")).alignment, QStringLiteral("center"));
    EXPECT_EQ(s.cells.at(QStringLiteral("A23")).alignment, QStringLiteral("center"));
    EXPECT_EQ(s.cells.at(QStringLiteral("D2")).alignment, QString());
    // Widths: the longest text and two characters, which the file holds
    // with the cell padding of 5 pixels in 7 added: the note (61
    // characters) in B, " <  1.00 ( 1/0 mm; Ch 6.2.6)" (28) in E.
    EXPECT_EQ(std::floor(s.widths.at(2)), 63);
    EXPECT_EQ(std::floor(s.widths.at(5)), 30);
    EXPECT_GT(s.widths.at(1), 5);
}

TEST_F(Export, TenColumnsOnlyAToHFitted) {
    FrmDetailedResult& d = Window();
    d.NodeClicked(QStringLiteral("FLS - Crane 1"));
    d.ExportToExcel();
    ASSERT_EQ(services.urls.size(), 1u);
    const Sheet s = ReadSheet(services.urls[0].toLocalFile());
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.cells.at(QStringLiteral("J1")).text, QStringLiteral("Range"));
    EXPECT_EQ(s.cells.at(QStringLiteral("A3")).text, QStringLiteral(" 1 / 200"));
    EXPECT_EQ(s.cells.at(QStringLiteral("J3")).numFormat, QStringLiteral("0.0"));
    EXPECT_EQ(s.widths.count(8), 1u);
    EXPECT_EQ(s.widths.count(9), 0u);
    EXPECT_EQ(s.widths.count(10), 0u);
}

// With no table in the list, Export says so and writes no workbook: before
// any node, and after a group node has emptied the list.
TEST_F(Export, WithNoTableShownNothingIsWritten) {
    FrmDetailedResult& d = Window();
    auto* button = d.findChild<QPushButton*>(QStringLiteral("cmdDetailedResult"));
    for (const char* before : {"", "ULS", "Codecheck"}) {
        services.messages.clear();
        if (*before) {
            d.NodeClicked(QStringLiteral("Static"));
            d.NodeClicked(QString::fromLatin1(before));
        }
        button->click();
        Settle();
        ASSERT_EQ(services.messages.size(), 1u) << before;
        EXPECT_EQ(services.messages[0].text,
                  QStringLiteral("No table is shown: choose a table in the tree before exporting it."));
        EXPECT_EQ(services.messages[0].icon, MsgIcon::None);
        EXPECT_TRUE(services.urls.empty()) << before;
        EXPECT_TRUE(Files().isEmpty()) << before;
    }
}

TEST_F(Export, FailuresAreToldAndLeaveTheWindowAsItWas) {
    FrmDetailedResult& d = Window();
    d.NodeClicked(QStringLiteral("Reactions"));

    // No program for .xlsx files: said so; the written file stays.
    services.urlOpens = false;
    d.ExportToExcel();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("no program to open .xlsx files")));
    EXPECT_EQ(Files().size(), 1);

    // The temporary folder cannot take a new file.
    services.messages.clear();
    services.urls.clear();
    services.urlOpens = true;
    qputenv("TMPDIR", QDir(temp.path()).filePath(QStringLiteral("missing/folder")).toLocal8Bit());
    d.ExportToExcel();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("temporary folder")));
    EXPECT_TRUE(services.urls.empty());

    EXPECT_EQ(d.lstViewDetailed().topLevelItemCount(), 4);
    EXPECT_EQ(d.lstViewDetailed().headerItem()->text(0), QStringLiteral("Support"));
    EXPECT_TRUE(d.isVisible());
}

TEST_F(Export, TheWritersErrorIsReturned) {
    ResultTable t;
    t.AddColumn("A", 1);
    EXPECT_FALSE(WriteWorkbook(t, QDir(temp.path()).filePath(QStringLiteral("no/such/dir/x.xlsx"))).isEmpty());
    EXPECT_TRUE(WriteWorkbook(t, QDir(temp.path()).filePath(QStringLiteral("x.xlsx"))).isEmpty());
}

// ---------------------------------------------------------------------------
// The load-step table's window.

TEST_F(DetailedResults, LoadStepWindowShownThroughItsHiddenButtonsCommand) {
    Open(ProgramParts());
    EXPECT_FALSE(Child<QPushButton>("Command3")->isVisible());

    // Before any run: the nine columns and no rows.
    w->Execute(FrmVelko::Command::ButtonTempResults);
    Settle();
    auto* temp = qobject_cast<FrmTemp*>(QApplication::activeWindow());
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(temp->parentWidget(), nullptr);
    QTreeWidget& list = temp->lstViewTemp();
    EXPECT_EQ(Captions(list), (QStringList{"Steg ", "Fack H1 ", "V", "a", "b", "Fack H2 ", "V ", "a ", "b "}));
    EXPECT_EQ(list.topLevelItemCount(), 0);
    EXPECT_NEAR(list.columnWidth(0), ListWidth(list) / 9.0, 1);
    EXPECT_NEAR(list.columnWidth(8), 0.95 * ListWidth(list) / 9.0, 1);

    // Opened again: brought forward with the table it shows.
    AnalysisState& a = m.Analysis;
    a.TraceStep.redim(0, 1);
    for (auto* v : {&a.TraceSpan1, &a.TraceV1, &a.TraceA1, &a.TraceB1, &a.TraceSpan2, &a.TraceV5, &a.TraceA5,
                    &a.TraceB5})
        v->redim(0, 1);
    a.TraceStep[1] = 1;
    a.TraceSpan1[1] = 1;
    a.TraceV1[1] = 52.5f;
    a.TraceA1[1] = 1200;
    w->Execute(FrmVelko::Command::ButtonTempResults);
    EXPECT_EQ(list.topLevelItemCount(), 0);

    // Closed and opened: built again from the trace.
    temp->close();
    Settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w->Execute(FrmVelko::Command::ButtonTempResults);
    Settle();
    auto* again = qobject_cast<FrmTemp*>(QApplication::activeWindow());
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->lstViewTemp().topLevelItemCount(), 2);
    const QTreeWidgetItem* step1 = again->lstViewTemp().topLevelItem(1);
    EXPECT_EQ(step1->text(0), QStringLiteral("1"));
    EXPECT_EQ(step1->text(2), QStringLiteral("52.5"));
    EXPECT_EQ(step1->text(3), QStringLiteral("1200"));
    again->close();
}

}  // namespace
}  // namespace tavrik::ui::test
