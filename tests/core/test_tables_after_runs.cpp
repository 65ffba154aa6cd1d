// The result tables over the rows of whole calculation runs (section
// engine, analysis, design checks and fatigue assessment together): every
// fatigue row lands at its own place, crane 2 appears only where there is
// one, and tables asked for after the input changed never read outside the
// arrays. The places a row belongs to are worked by hand from the girder.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/calculation.h"
#include "case_names.h"
#include "checks/check_rows.h"
#include "checks/design_checks.h"
#include "fatigue/fatigue_run.h"
#include "files/number_format.h"
#include "files/table_files.h"
#include "model/default_project.h"
#include "run_fixtures.h"
#include "table_fixtures.h"
#include "tables/check_tables.h"
#include "tables/detailed_results.h"
#include "tables/station_tables.h"
#include "tables/summaries.h"

using namespace tavrik;
using namespace tavrik::testing;

namespace {

using tavrik::testing::CaseName;
using tavrik::testing::PrintTo;


const char* const kNodes[] = {"MyVz max/min", "MzVy max/min", "Reactions",     "Uz/Uy",
                              "Static",       "Fatigue",      "FLS - Crane 1", "FLS - Crane 2"};

bool StartsWith(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }
bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

class TablesAfterRuns : public ProgramRun {};

// The fatigue check table: every place carries the rows of its own place,
// detail by detail in ascending number, as the run wrote them.
void ExpectFatigueTableAtItsPlaces(const Model& m, const char* what) {
    SCOPED_TRACE(what);
    const int n = m.Project.NumSpans;
    const bool overhead = m.Project.CraneType == 1;
    const std::vector<int> spanDetails = overhead ? std::vector<int>{1, 3, 4} : std::vector<int>{4, 6};
    const std::vector<int> supportDetails = overhead ? std::vector<int>{2, 6} : std::vector<int>{1, 2, 3};
    const ResultTable t = DetailedResultTable(m, "Fatigue").value();
    const int s = static_cast<int>(spanDetails.size()), u = static_cast<int>(supportDetails.size());
    ASSERT_EQ(t.RowCount(), n * (1 + s) + (n + 1) * (1 + u) + 2 * 4);

    int r = 0;
    auto place = [&](const std::string& label, const std::vector<int>& details, int i, const std::string& where) {
        EXPECT_EQ(t.TextAt(r, 0), label);
        EXPECT_TRUE(t.Cell(r, 0).bold) << label;
        for (int d : details) {
            const std::string shownLabel = t.TextAt(r, 1);
            EXPECT_TRUE(StartsWith(shownLabel, std::to_string(d) + ": ")) << label << " row " << r << ": " << shownLabel;
            EXPECT_EQ(t.TextAt(r, 1), m.Results.FatRows(d)(i, 1));
            EXPECT_EQ(t.TextAt(r, 2), m.Results.FatRows(d)(i, 2));
            // A ratio of three decimals, red only above 1.
            const std::string ratio = t.TextAt(r, 3);
            ASSERT_EQ(ratio.size() >= 5 ? ratio[ratio.size() - 4] : ' ', '.') << label << ": " << ratio;
            EXPECT_EQ(t.Cell(r, 3).colour, std::stod(ratio) > 1.0 ? kRedColour : kNormalColour);
            EXPECT_TRUE(Contains(t.TextAt(r, 4), where)) << label << " detail " << d << ": " << t.TextAt(r, 4);
            ++r;
        }
        EXPECT_EQ(t.CellCount(r), 1) << "the separator after " << label;
        ++r;
    };
    for (int i = 1; i <= n; ++i)
        place("Span: " + std::to_string(i), spanDetails, i, "( " + std::to_string(i) + "/");
    for (int i = 1; i <= n + 1; ++i)
        place("Support:" + std::to_string(i), supportDetails, i, "( Support: " + std::to_string(i) + ")");
    // Splice k at the station nearest to its distance: 1000 of 5000 is
    // station 5 (x = 1000), 1000 of 6000 station 4.33 -> 4 (x = 900), 4000
    // of 5000 station 17 (x = 4000), 3000 of 6000 station 11 (x = 3000).
    const char* const splicePlace[] = {"( 2/1000 mm)", "( 3/900 mm)", "( 2/4000 mm)", "( 3/3000 mm)"};
    for (int k = 1; k <= 4; ++k) place("Splice:" + std::to_string(k), {5}, k, splicePlace[k - 1]);
    EXPECT_EQ(r, t.RowCount());
}

// The FLS block of "ULS + SLS + FLS" and the governing fatigue row.
void ExpectFatigueSummaries(const Model& m, const char* what) {
    SCOPED_TRACE(what);
    const ResultTable all = WriteSummaryULSSLSFLS(m);
    const bool monorail = m.Project.CraneType == 2;
    // Captions 3, ULS 4 (+ von Mises), SLS 1 + Uy with horizontal loads, FLS 6.
    const int uls = monorail ? 5 : 4, sls = IsTrue(m.Project.LoadsInY) ? 2 : 1;
    ASSERT_EQ(all.RowCount(), 3 + uls + sls + 6);
    const int caption = 2 + uls + sls;
    EXPECT_EQ(all.TextAt(caption, 0), "FLS - Fatigue  Control");
    int best = 0;
    double bestRatio = -1;
    for (int d = 1; d <= 6; ++d) {
        const DynArray<Text>& g = m.Results.FatGov(d);
        const int r = caption + d;
        ASSERT_FALSE(g.empty()) << "detail " << d;
        EXPECT_TRUE(StartsWith(all.TextAt(r, 0), std::to_string(d) + ": ")) << all.TextAt(r, 0);
        EXPECT_EQ(all.TextAt(r, 0), g[1] + g[2]);
        EXPECT_EQ(all.TextAt(r, 1), g[3]);
        EXPECT_EQ(all.TextAt(r, 2), g[4]);
        const double ratio = std::stod(g[3]);
        if (ratio > bestRatio) {
            best = d;
            bestRatio = ratio;
        }
    }
    // The greatest fatigue ratio governs; of equal ones the lower detail.
    const ResultTable gov = WriteSummaryGoverning(m);
    ASSERT_EQ(gov.RowCount(), 6);
    EXPECT_EQ(gov.TextAt(4, 0), "FLS - Fatigue Control");
    EXPECT_EQ(gov.TextAt(5, 0), m.Results.FatGov(best)[1] + m.Results.FatGov(best)[2]);
    EXPECT_EQ(gov.TextAt(5, 1), m.Results.FatGov(best)[3]);
}

// The stresses of a set in the nine columns: top flange, bottom flange,
// web, each maximum, minimum and range; a range is |maximum - minimum|.
void ExpectStressTableOfSet(const Model& m, const ResultTable& t, const FatigueStressSet& s, const char* what) {
    SCOPED_TRACE(what);
    const int n = m.Project.NumSpans;
    ASSERT_EQ(t.RowCount(), 21 * n);
    bool anyStress = false;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= 21; ++j) {
            const int r = (i - 1) * 21 + j - 1;
            const double x = m.Project.SpanLength[i] * (j - 1) / 20.0;
            ASSERT_EQ(t.TextAt(r, 0), " " + std::to_string(i) + " / " + FormatNumber(x, "0"));
            const DynArray3D<Single>* columns[] = {&s.FlsSigTopMaxEnv,   &s.FlsSigTopMinEnv, &s.FlsSigTopRangeEnv,
                                                   &s.FlsSigBotMaxEnv,   &s.FlsSigBotMinEnv, &s.FlsSigBotRangeEnv,
                                                   &s.FlsTauWebMaxEnv,   &s.FlsTauWebMinEnv, &s.FlsTauWebRangeEnv};
            for (int c = 0; c < 9; ++c)
                ASSERT_EQ(t.TextAt(r, c + 1), FormatNumber((*columns[c])(i, j, 1), "0.0")) << r << "," << c;
            for (int c = 0; c < 9; c += 3) {
                const double range = std::fabs(std::stod(t.TextAt(r, c + 1)) - std::stod(t.TextAt(r, c + 2)));
                EXPECT_NEAR(std::stod(t.TextAt(r, c + 3)), range, 0.11) << r << "," << c;
            }
            anyStress = anyStress || t.TextAt(r, 6) != "0.0";
        }
    EXPECT_TRUE(anyStress) << "the set holds the stresses of its pass";
}

struct RunCase {
    const char* name;
    Cranes cranes;
};

class TablesOfARun : public TablesAfterRuns, public ::testing::WithParamInterface<RunCase> {};

TEST_P(TablesOfARun, FatigueRowsAndStressesAtTheirPlaces) {
    Use(GetParam().cranes);
    ASSERT_NO_FATAL_FAILURE(Run());
    ExpectFatigueTableAtItsPlaces(m, GetParam().name);
    ExpectFatigueSummaries(m, GetParam().name);

    ExpectStressTableOfSet(m, DetailedResultTable(m, "FLS - Crane 1").value(), m.Results.Fls1, "set 1");
    const ResultTable crane2 = DetailedResultTable(m, "FLS - Crane 2").value();
    const bool ownPass = m.Project.NumCranes == 2 && m.Project.ConstantCraneDistance == 0;
    if (ownPass) {
        ExpectStressTableOfSet(m, crane2, m.Results.Fls2, "set 2");
    } else if (m.Project.NumCranes == 2) {
        // One train: set 2 is not computed and reads 0.0.
        ASSERT_EQ(crane2.RowCount(), 21 * m.Project.NumSpans);
        for (int r = 0; r < crane2.RowCount(); ++r)
            for (int c = 1; c <= 9; ++c) ASSERT_EQ(crane2.TextAt(r, c), "0.0") << r << "," << c;
    } else {
        // No crane 2: its table holds no number.
        for (int r = 0; r < crane2.RowCount(); ++r)
            for (int c = 1; c <= 9; ++c) ASSERT_EQ(crane2.TextAt(r, c), "") << r << "," << c;
    }

    // The static table: crane 2's positions with two cranes only, on the
    // four resistance rows of each span; every crane position on the girder.
    const ResultTable st = DetailedResultTable(m, "Static").value();
    const int n = m.Project.NumSpans;
    ASSERT_EQ(st.RowCount(), 7 * n + 1);
    EXPECT_EQ(st.Column(6).caption, m.Project.NumCranes == 2 ? "Crane 2" : "");
    for (int i = 1; i <= n; ++i)
        for (int k = 0; k < 6; ++k) {
            const int r = 7 * (i - 1) + k;
            EXPECT_FALSE(st.TextAt(r, 3).empty()) << r;
            const std::string c1 = st.TextAt(r, 5), c2 = st.TextAt(r, 6);
            if (k >= 4) {
                EXPECT_EQ(c1 + c2, "") << r;
                continue;
            }
            ASSERT_TRUE(StartsWith(c1, " ")) << r << ": " << c1;
            const int span = std::stoi(c1.substr(1));
            EXPECT_TRUE(span >= 1 && span <= n) << c1;
            if (m.Project.NumCranes == 2) EXPECT_TRUE(StartsWith(c2, " ") && Contains(c2, "/")) << r << ": " << c2;
            else EXPECT_EQ(c2, "") << r;
        }
}

INSTANTIATE_TEST_SUITE_P(Cranes, TablesOfARun,
                         ::testing::Values(RunCase{"OneCrane", Cranes::One},
                                           RunCase{"TwoIndependent", Cranes::TwoIndependent},
                                           RunCase{"TwoSimultaneous", Cranes::TwoSimultaneous},
                                           RunCase{"TwoAsOneTrain", Cranes::TwoOneTrain},
                                           RunCase{"Monorail", Cranes::Monorail}),
                         CaseName{});

// Every table of the detailed-results window and every summary, built for
// the input as it now stands, without a read outside the arrays.
void BuildEveryTable(const Model& m, const char* what) {
    SCOPED_TRACE(what);
    for (const char* node : kNodes) EXPECT_NO_THROW((void)DetailedResultTable(m, node)) << node;
    EXPECT_NO_THROW((void)WriteFatigueCheckListOverheadCrane(m));
    EXPECT_NO_THROW((void)WriteFatigueCheckListMonorail(m));
    EXPECT_NO_THROW((void)WriteSummaryGoverning(m));
    EXPECT_NO_THROW((void)WriteSummaryULSSLSFLS(m));
}

TEST_F(TablesAfterRuns, SpanCountChangedAfterARunAndAMonorailAfterTwoCranes) {
    Use(Cranes::TwoSimultaneous);
    ASSERT_NO_FATAL_FAILURE(Run());
    // A fourth span added after the run: its rows carry no number.
    m.Project.NumSpans = 4;
    m.Project.SpanLength[4] = 4000;
    BuildEveryTable(m, "four spans after a three-span run");
    const ResultTable set2 = WriteFatigueStressListCrane2(m);
    ASSERT_EQ(set2.RowCount(), 84);
    EXPECT_NE(set2.TextAt(62, 6), "");
    EXPECT_EQ(set2.TextAt(63, 6), "");
    EXPECT_EQ(WriteReactionList(m).TextAt(4, 1), "");
    const ResultTable fat = WriteFatigueCheckListOverheadCrane(m);
    // Span: 4 is row 12 (three spans of four rows before it): no ratio.
    ASSERT_EQ(fat.TextAt(12, 0), "Span: 4");
    EXPECT_EQ(fat.TextAt(12, 3), "");
    // One span left: the tables stop there.
    m.Project.NumSpans = 1;
    BuildEveryTable(m, "one span after a three-span run");
    EXPECT_EQ(WriteStaticCheckList(m).RowCount(), 8);

    // The monorail's run after the two cranes': crane 2's old set is not
    // shown, and the fatigue table is the monorail's.
    m.Project.NumSpans = 3;
    m.Project.SpanLength[4] = 0;
    Use(Cranes::Monorail);
    ASSERT_NO_FATAL_FAILURE(Run());
    EXPECT_EQ(m.Project.NumCranes, 1);
    const ResultTable crane2 = DetailedResultTable(m, "FLS - Crane 2").value();
    for (int r = 0; r < crane2.RowCount(); ++r) ASSERT_EQ(crane2.TextAt(r, 6), "") << r;
    ExpectFatigueTableAtItsPlaces(m, "monorail after two cranes");
    BuildEveryTable(m, "monorail");
    // The crane type switched back without a run: the overhead table reads
    // the monorail's rows only where they exist.
    m.Project.CraneType = 1;
    BuildEveryTable(m, "overhead crane chosen after a monorail run");
    m.Project.NumSpans = 5;
    m.Project.SpanLength[4] = m.Project.SpanLength[5] = 4000;
    BuildEveryTable(m, "five spans after a monorail run");
}

}  // namespace
