// The bottom-flange fatigue diagrams after whole calculation runs (the ULS
// and SLS analysis, the design checks and the fatigue assessment registered
// as the program registers them): each crane's diagrams read that crane's
// stress set, and a single wheel on a single span gives the stresses worked
// by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/calculation.h"
#include "case_names.h"
#include "checks/design_checks.h"
#include "diagram_fixtures.h"
#include "diagrams/fls_bottom_flange.h"
#include "diagrams/fls_reactions.h"
#include "diagrams/fls_stress_ranges.h"
#include "diagrams/fls_stresses.h"
#include "diagrams/sls_diagrams.h"
#include "diagrams/uls_diagrams.h"
#include "diagrams/uls_horizontal.h"
#include "fatigue/fatigue_run.h"
#include "files/number_format.h"
#include "files/table_files.h"
#include "model/default_project.h"

using namespace tavrik;
using namespace tavrik::testing;

namespace {

using tavrik::testing::CaseName;
using tavrik::testing::PrintTo;

class DiagramsAfterRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadTables(TAVRIK_DATA_DIR, m.Tables).ok);
        SetDefaultProject(m);
        RegisterDesignChecks(options);
        RegisterFatigue(options);
    }
    void Run() {
        const RunOutcome out = RunCalculation(m, nullptr, options);
        std::string said = out.message;
        for (const std::string& t : out.inputMessages) said += "\n" + t;
        ASSERT_TRUE(out.ok) << said;
    }
    // The node's pair of diagrams of crane 1 or 2, as the result tree draws them.
    RecordingSurface Node(int crane) {
        RecordingSurface s(1000, 200);
        const bool stresses = crane == 1 ? DrawFLSStressBottomFlangeCrane1(m, s, 0, 0, 0)
                                         : DrawFLSStressBottomFlangeCrane2(m, s, 0, 0, 0);
        const bool ranges = crane == 1 ? DrawFLSStressRangeBottomFlangeCrane1(m, s, 0, 0, 0)
                                       : DrawFLSStressRangeBottomFlangeCrane2(m, s, 0, 0, 0);
        EXPECT_TRUE(stresses && ranges) << "crane " << crane;
        return s;
    }
    // The default project on one span of 10000 mm without wheels.
    void OneSpanOfTenMetres() {
        ProjectRecord& p = m.Project;
        p.SpanLength.fill(0);
        p.SpanLength[1] = 10000;
        p.SpanProfile[2] = p.SpanProfile[3] = ProfileRec{};
        p.WheelVk.fill(0);
        p.WheelHk.fill(0);
        p.WheelSpacing.fill(0);
    }
    Model m;
    RunOptions options;
};

// One span of 10000 mm; crane 1 a single wheel of 100 kN (class S3: lambda
// 0.397; psi 1.1: psi_fat 1.05), crane 2 a single wheel of 50 kN (class S1:
// lambda 0.25; psi 1.2: psi_fat 1.1), 6000 mm apart, working independently.
// Each crane alone passes midspan: M = F L / 4, the bottom-flange stress
// lambda M / Iy z with z the centroid's distance from the bottom, at
// x = 5000; the smallest moment, and so the smallest stress, is 0.
TEST_F(DiagramsAfterRun, EachCranesNodeShowsItsOwnStressesWorkedByHand) {
    OneSpanOfTenMetres();
    ProjectRecord& p = m.Project;
    p.WheelVk[1] = 100;
    p.WheelVk[5] = 50;
    p.NumCranes = 2;
    p.CraneOperation = 1;
    p.ConstantCraneDistance = 0;
    p.MinCraneDistance = 6000;
    p.CraneClass1 = 3;
    p.CraneClass2 = 1;
    p.Psi1V = 1.1f;
    p.Psi2V = 1.2f;
    ASSERT_NO_FATAL_FAILURE(Run());
    ASSERT_EQ(p.NumSpans, 1);
    const ProfileRec& sec = p.SpanProfile[1];
    auto stress = [&](double lambda, double F) { return lambda * (F * 10000 / 4) / sec.Iy * sec.EzEl; };
    const double crane1 = stress(0.397, 1.05 * 100000), crane2 = stress(0.25, 1.1 * 50000);
    ASSERT_GT(crane1, 2 * crane2);  // the two sets cannot be mistaken for each other

    for (int crane : {1, 2}) {
        SCOPED_TRACE(crane);
        const double sigma = crane == 1 ? crane1 : crane2;
        const RecordingSurface s = Node(crane);
        const std::string value = FormatNumber(sigma, "0.0");
        const std::string c = std::to_string(crane);
        EXPECT_EQ(s.Texts(), (std::vector<std::string>{"FLS - Crane " + c + " - Stress in bottom flange (MPa)",
                                                       "Max/Min", "Sig= " + value + ", x=5000", "Sig=0.0",
                                                       "FLS - Crane " + c + " stress range bottom flange (MPa)",
                                                       "dSig=" + value + ", x=5000"}));
        // Midspan is at 500; the largest stress of each diagram is 40 units
        // from its axis: above the stress axis at 70, below the range axis at 140.
        EXPECT_TRUE(HasCircle(s, 500, 30, 2));
        EXPECT_TRUE(HasCircle(s, 500, 180, 2));
        EXPECT_TRUE(HasCircle(s, 50, 70, 2));  // the smallest stress, 0 at the span's start
    }
}

// One span of 10000 mm under a single wheel of 80 kN, without dead load:
// the ULS wheel load is psi gamma Vk = 1.1 * 1.35 * 80 = 118.8 kN. In steps
// of 200 mm the wheel stands at midspan, M = F L / 4 = 118.8 * 10 / 4 =
// 297.0 kNm, and on each support, where the support takes F and the other
// one nothing; a wheel on the left support enters the shear just right of
// it (+118.8 kN), one on the right support the shear just left of it
// (-118.8 kN). A single span never hogs: the smallest moment is 0.
TEST_F(DiagramsAfterRun, UlsDiagramOfOneWheelOnOneSpanWorkedByHand) {
    OneSpanOfTenMetres();
    ProjectRecord& p = m.Project;
    p.WheelVk[1] = 80;
    p.NumCranes = 1;
    p.Psi1V = 1.1f;
    p.GammaULS = 1.35f;
    p.GangwayLoad = 0;
    p.IncludeBeamDeadLoad = kFalse;
    p.IncludeRailDeadLoad = kFalse;
    p.LoadFixed = kFalse;
    p.LoadStartStopOutside = 0;
    ASSERT_NO_FATAL_FAILURE(Run());
    ASSERT_EQ(p.NumSpans, 1);

    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawULSMyVz(m, s, 0, 0, 0));
    // Midspan lies at 500; the largest moment hangs 40 units below the
    // moment axis at 45, its label from the circle's centre down.
    const std::string my = "My=297.0  L=5000 mm";
    EXPECT_TRUE(HasCircle(s, 500, 85, 2));
    EXPECT_AT(s, my, 500 - W(my) / 2, 85);
    // Both supports: largest 118.8 kN, smallest 0, centred on the support.
    const std::string rz = "Rz=+118.8/0.0";
    EXPECT_TRUE(HasTextAt(s, rz, 50 - W(rz) / 2, 95));
    EXPECT_TRUE(HasTextAt(s, rz, 950 - W(rz) / 2, 95));
    // The end shears, split over two lines in the margins.
    EXPECT_AT(s, "+118.8", 10, 130);
    EXPECT_AT(s, "-118.8", 960, 175);
    // No interior support, so no hogging label: every "My=" is the maximum's.
    for (const std::string& t : s.Texts())
        if (t.rfind("My=", 0) == 0) EXPECT_EQ(t, my);
}

// The default girder of three spans: every label of a node is its crane's
// per-span extreme, for one overhead crane, two cranes working independently
// or together, and the monorail (whose run forms set 1 only).
struct CraneSetUp {
    const char* name;
    int craneType;
    int cranes;
    int operation;
};

class DiagramsAfterRunOf : public DiagramsAfterRun, public ::testing::WithParamInterface<CraneSetUp> {};

TEST_P(DiagramsAfterRunOf, EveryNodeLabelsItsOwnSetsSpanExtremes) {
    const CraneSetUp& c = GetParam();
    ProjectRecord& p = m.Project;
    p.CraneType = static_cast<Integer>(c.craneType);
    if (c.cranes == 2) {
        p.NumCranes = 2;
        p.CraneOperation = static_cast<Integer>(c.operation);
        p.WheelVk[5] = p.WheelVk[6] = 55;
        p.WheelSpacing[4] = 1500;
        p.MinCraneDistance = 1000;
        p.CraneClass2 = 5;
    }
    ASSERT_NO_FATAL_FAILURE(Run());
    const int n = p.NumSpans;
    ASSERT_EQ(n, 3);
    // Two spans' minima of one value at the support between them (the
    // first at its span's end, the second at its span's start) print once.
    auto labels = [n, &p](const FatigueStressSet& f) {
        std::vector<std::string> out;
        for (int i = 1; i <= n; ++i)
            out.push_back("Sig= " + FormatNumber(f.FlsSigBotMaxSpan(i, 1), "0.0") + ", x=" +
                          FormatNumber(f.FlsSigBotMaxSpan(i, 2), "0"));
        for (int i = 1; i <= n; ++i) {
            const std::string min = "Sig=" + FormatNumber(f.FlsSigBotMinSpan(i, 1), "0.0");
            const bool sameAtSupport = i > 1 && f.FlsSigBotMinSpan(i, 2) == 0 &&
                                       f.FlsSigBotMinSpan(i - 1, 2) == static_cast<Single>(p.SpanLength[i - 1]) &&
                                       out.back() == min;
            if (!sameAtSupport) out.push_back(min);
        }
        for (int i = 1; i <= n; ++i)
            out.push_back("dSig=" + FormatNumber(f.FlsSigBotRangeSpan(i, 1), "0.0") + ", x=" +
                          FormatNumber(f.FlsSigBotRangeSpan(i, 2), "0"));
        return out;
    };
    auto shown = [](const RecordingSurface& s) {
        std::vector<std::string> out;
        for (const std::string& t : s.Texts())
            if (t.rfind("Sig=", 0) == 0 || t.rfind("dSig=", 0) == 0) out.push_back(t);
        return out;
    };
    const std::vector<std::string> set1 = labels(m.Results.Fls1);
    // A run whose girder carries a crane has stresses to show.
    EXPECT_NE(m.Results.Fls1.FlsSigBotMaxSpan(2, 1), 0.0f);
    EXPECT_EQ(shown(Node(1)), set1);
    if (c.cranes == 2) {
        const std::vector<std::string> set2 = labels(m.Results.Fls2);
        EXPECT_NE(set2, set1);
        EXPECT_EQ(shown(Node(2)), set2);
    } else if (c.craneType == 2) {
        // The monorail's run forms no crane-2 set: nothing to draw from.
        RecordingSurface s(1000, 200);
        EXPECT_FALSE(FlsBottomFlangeStressPresent(m, 2));
        EXPECT_FALSE(DrawFLSStressBottomFlangeCrane2(m, s, 0, 0, 0));
    }
    EXPECT_TRUE(UlsMyVzResultsPresent(m));

    // The other points' nodes and the deflections read their own arrays too.
    auto texts = [this](bool (*draw)(Model&, DrawSurface&, double, double, int)) {
        RecordingSurface s(1000, 200);
        EXPECT_TRUE(draw(m, s, 0, 0, 0));
        return s.Texts();
    };
    auto has = [](const std::vector<std::string>& all, const std::string& t) {
        return std::find(all.begin(), all.end(), t) != all.end();
    };
    for (int crane = 1; crane <= c.cranes; ++crane) {
        SCOPED_TRACE(crane);
        const FatigueStressSet& f = m.Results.FlsSet(crane);
        const auto top = texts(crane == 1 ? DrawFLSStressTopFlangeCrane1 : DrawFLSStressTopFlangeCrane2);
        const auto web = texts(crane == 1 ? DrawFLSShearStressWebCrane1 : DrawFLSShearStressWebCrane2);
        const auto topRange = texts(crane == 1 ? DrawFLSStressRangeTopFlangeCrane1 : DrawFLSStressRangeTopFlangeCrane2);
        const auto webRange = texts(crane == 1 ? DrawFLSShearRangeWebCrane1 : DrawFLSShearRangeWebCrane2);
        for (int i = 1; i <= n; ++i) {
            EXPECT_TRUE(has(top, "Sig= " + FormatNumber(f.FlsSigTopMinSpan(i, 1), "0.0") + ", x=" +
                                     FormatNumber(f.FlsSigTopMinSpan(i, 2), "0")))
                << i;
            EXPECT_TRUE(has(web, "Tau=-" + FormatNumber(std::fabs(f.FlsTauWebMinSpan(i, 1)), "0.0"))) << i;
            EXPECT_TRUE(has(topRange, "dSig=" + FormatNumber(f.FlsSigTopRangeSpan(i, 1), "0.0") + ", x=" +
                                          FormatNumber(f.FlsSigTopRangeSpan(i, 2), "0")))
                << i;
            EXPECT_TRUE(has(webRange, "dTau=" + FormatNumber(f.FlsTauWebRangeSpan(i, 1), "0.0") + ", x=" +
                                          FormatNumber(f.FlsTauWebRangeSpan(i, 2), "0")))
                << i;
        }
    }
    const auto uz = texts(DrawSLSUz);
    for (int i = 1; i <= n; ++i) EXPECT_TRUE(has(uz, FormatNumber(m.Results.SlsUzMaxSpan(i, 1), "0.0"))) << i;
    EXPECT_TRUE(SlsUyResultsPresent(m));
    EXPECT_TRUE(UlsMzVyResultsPresent(m));
    EXPECT_TRUE(FlsReactionsPresent(m));
}

INSTANTIATE_TEST_SUITE_P(Cranes, DiagramsAfterRunOf,
                         ::testing::Values(CraneSetUp{"OneOverheadCrane", 1, 1, 1},
                                           CraneSetUp{"TwoIndependentCranes", 1, 2, 1},
                                           CraneSetUp{"TwoCranesTogether", 1, 2, 2},
                                           CraneSetUp{"Monorail", 2, 1, 1}),
                         CaseName{});

// One span of 10000 mm; crane 1 a single wheel of 100 kN (psi 1.1: psi_fat
// 1.05), crane 2 one of 50 kN (psi 1.2: psi_fat 1.1), working independently.
// A wheel standing on a support gives that support the whole fatigue wheel
// load, 105 kN and 55 kN, without the damage-equivalent factor; with no
// dead load in the fatigue passes the smallest reaction is 0.
TEST_F(DiagramsAfterRun, FatigueReactionsOfOneWheelPerCraneWorkedByHand) {
    OneSpanOfTenMetres();
    ProjectRecord& p = m.Project;
    p.WheelVk[1] = 100;
    p.WheelVk[5] = 50;
    p.NumCranes = 2;
    p.CraneOperation = 1;
    p.ConstantCraneDistance = 0;
    p.MinCraneDistance = 6000;
    p.Psi1V = 1.1f;
    p.Psi2V = 1.2f;
    ASSERT_NO_FATAL_FAILURE(Run());
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawFLSReactions(m, s, 0, 0, 0));
    const std::string row1 = "Rz=+105.0/0.0 (Crane1)", row2 = "Rz=+55.0/0.0 (Crane2)";
    EXPECT_EQ(s.Texts(),
              (std::vector<std::string>{"FLS - Reactions (kN) excluding lamda factor", row1, row2, row1, row2}));
    EXPECT_TRUE(HasTextAt(s, row2, 5, 87));
    EXPECT_TRUE(HasTextAt(s, row2, 930 - W(row1) / 2, 87));
}

// Two cranes kept at a constant distance run as one train in pass 1: the
// crane-2 nodes are offered and show every value as 0.0 at the span starts.
TEST_F(DiagramsAfterRun, CraneTwoAtAConstantDistanceShowsZeros) {
    ProjectRecord& p = m.Project;
    p.NumCranes = 2;
    p.CraneOperation = 2;
    p.ConstantCraneDistance = 1;
    p.WheelVk[5] = p.WheelVk[6] = 55;
    p.WheelSpacing[4] = 1500;
    p.MinCraneDistance = 1000;
    ASSERT_NO_FATAL_FAILURE(Run());
    EXPECT_NE(m.Results.Fls1.FlsSigTopMinSpan(1, 1), 0.0f);
    for (auto draw : {DrawFLSStressTopFlangeCrane2, DrawFLSShearStressWebCrane2, DrawFLSStressRangeTopFlangeCrane2,
                      DrawFLSShearRangeWebCrane2}) {
        RecordingSurface s(1000, 200);
        ASSERT_TRUE(draw(m, s, 0, 0, 0));
        for (const std::string& t : s.Texts()) {
            if (t.rfind("FLS", 0) == 0 || t == "Max/Min" || t == "Tau=") continue;
            EXPECT_TRUE(t == "Sig= 0.0, x=0" || t == "dSig=0.0, x=0" || t == "dTau=0.0, x=0" || t == "+0.0" ||
                        t == "Tau=+0.0" || t == "Tau=-0.0")
                << t;
        }
    }
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawFLSReactions(m, s, 0, 0, 0));
    const std::vector<std::string> t = s.Texts();
    const auto supports = static_cast<long>(p.NumSpans) + 1;
    EXPECT_EQ(std::count(t.begin(), t.end(), "Rz=+0.0/0.0 (Crane2)"), supports);
    EXPECT_EQ(std::count(t.begin(), t.end(), "Rz=+0.0/0.0 (Crane 1+2)"), supports);
}

}  // namespace
