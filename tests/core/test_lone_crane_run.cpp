// A run of one overhead crane or of a monorail hoist uses crane 1 alone.
// Choosing one crane or the monorail after two cranes keeps crane 2's gap,
// wheels and spacings in the project (a later switch back finds them); the
// run must give exactly what the same project entered cleanly gives.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis/calculation.h"
#include "checks/design_checks.h"
#include "fatigue/fatigue_run.h"
#include "files/table_files.h"
#include "model/default_project.h"
#include "run_fixtures.h"

using namespace tavrik;

namespace {

// The default project (HEA 300, wheels 30 and 40 kN) on three spans of
// 6000 mm, the hoist's wheels 2000 mm apart and no self-weight, so that the
// last position of a moving train puts wheel 2 on the girder's last support.
Model ThreeSpans(Integer craneType) {
    Model m;
    EXPECT_TRUE(LoadTables(TAVRIK_DATA_DIR, m.Tables).ok);
    SetDefaultProject(m);
    ProjectRecord& p = m.Project;
    p.SpanLength.fill(0);
    for (int i = 1; i <= 3; ++i) {
        p.SpanLength[i] = 6000;
        p.SpanProfile[i] = m.Work.LastRolledProfile;
    }
    p.WheelSpacing[1] = 2000;
    p.IncludeBeamDeadLoad = kFalse;
    p.CraneType = craneType;
    p.LoadLevel = craneType == 1 ? 1 : 4;
    return m;
}

// Crane 2 entered beside crane 1: two wheels of 50 kN 2500 mm apart, 1000 mm
// behind crane 1, the gap kept constant.
void AddCrane2(ProjectRecord& p) {
    p.NumCranes = 2;
    p.WheelVk[5] = p.WheelVk[6] = 50;
    p.WheelHk[5] = 5;
    p.WheelSpacing[4] = 2500;
    p.MinCraneDistance = 1000;
    p.ConstantCraneDistance = 1.0f;
}

// The main window's "Monorail" option, as it changes the project.
void ChooseMonorail(ProjectRecord& p) {
    p.CraneType = 2;
    p.LoadLevel = 4;
    p.NumCranes = 1;
    p.ConstantCraneDistance = 0;
    for (int w = 5; w <= 8; ++w) p.WheelVk[w] = p.WheelHk[w] = 0;
    for (int s = 4; s <= 6; ++s) p.WheelSpacing[s] = 0;
}

// The load dialog's "one crane" option, as it changes the project.
void ChooseOneCrane(ProjectRecord& p) {
    p.NumCranes = 1;
    p.ConstantCraneDistance = 0;
}

void Calculate(Model& m) {
    const RunOutcome r = tavrik::testing::CalculateWithEveryPart(m);
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_FALSE(r.twoCranes);
}

template <class T>
using Members = std::vector<std::pair<const char*, T ResultsRec::*>>;

template <class T>
void ExpectSame(const ResultsRec& a, const ResultsRec& b, const Members<T>& members) {
    for (const auto& [name, member] : members) EXPECT_TRUE(a.*member == b.*member) << name;
}

void ExpectSameSet(const FatigueStressSet& a, const FatigueStressSet& b, const char* set) {
    SCOPED_TRACE(set);
    EXPECT_TRUE(a.FlsSigTopRangeEnv == b.FlsSigTopRangeEnv);
    EXPECT_TRUE(a.FlsSigBotMaxEnv == b.FlsSigBotMaxEnv);
    EXPECT_TRUE(a.FlsSigBotRangeEnv == b.FlsSigBotRangeEnv);
    EXPECT_TRUE(a.FlsTauWebRangeEnv == b.FlsTauWebRangeEnv);
    EXPECT_TRUE(a.FlsSigBotRangeSpan == b.FlsSigBotRangeSpan);
    EXPECT_TRUE(a.FlsSupportSigRange == b.FlsSupportSigRange);
}

// Reactions, envelopes, check rows, fatigue sets and rows, and the load-step
// trace: everything a run leaves for the tables, diagrams and report.
void ExpectSameResults(const Model& stale, const Model& clean) {
    const ResultsRec& a = stale.Results;
    const ResultsRec& b = clean.Results;
    using R = ResultsRec;
    ExpectSame<DynArray<Single>>(a, b, {{"UlsRzMax", &R::UlsRzMax}, {"UlsRzMin", &R::UlsRzMin},
                                        {"UlsRyMax", &R::UlsRyMax}, {"UlsRyMin", &R::UlsRyMin},
                                        {"FlsRzMax1", &R::FlsRzMax1}, {"FlsRzMin1", &R::FlsRzMin1}});
    ExpectSame<DynArray3D<Single>>(
        a, b, {{"UlsMyMaxEnv", &R::UlsMyMaxEnv}, {"UlsMyMinEnv", &R::UlsMyMinEnv}, {"UlsVzMaxEnv", &R::UlsVzMaxEnv},
               {"UlsVzMinEnv", &R::UlsVzMinEnv}, {"UlsMzMaxEnv", &R::UlsMzMaxEnv}, {"UlsVyMaxEnv", &R::UlsVyMaxEnv},
               {"SlsUzMaxEnv", &R::SlsUzMaxEnv}, {"SlsUyMaxEnv", &R::SlsUyMaxEnv}, {"FlsMyMaxEnv", &R::FlsMyMaxEnv},
               {"FlsMyMinEnv", &R::FlsMyMinEnv}, {"FlsVzMaxEnv", &R::FlsVzMaxEnv}, {"FlsVzMinEnv", &R::FlsVzMinEnv}});
    ExpectSame<DynArray2D<Single>>(a, b, {{"UlsMyMaxSpan", &R::UlsMyMaxSpan}, {"UlsVzMinSpan", &R::UlsVzMinSpan},
                                          {"UlsLtbSpan", &R::UlsLtbSpan}, {"UlsSecPosSpan", &R::UlsSecPosSpan},
                                          {"UlsLtbNegSpan", &R::UlsLtbNegSpan}, {"SlsUzMaxSpan", &R::SlsUzMaxSpan}});
    ExpectSame<DynArray2D<Text>>(
        a, b, {{"Sec1Rows", &R::Sec1Rows}, {"Sec2Rows", &R::Sec2Rows}, {"LtbRows", &R::LtbRows},
               {"WheelRows", &R::WheelRows}, {"MisesRows", &R::MisesRows}, {"DefZRows", &R::DefZRows},
               {"DefYRows", &R::DefYRows}, {"Fat1Rows", &R::Fat1Rows}, {"Fat2Rows", &R::Fat2Rows},
               {"Fat3Rows", &R::Fat3Rows}, {"Fat4Rows", &R::Fat4Rows}, {"Fat5Rows", &R::Fat5Rows},
               {"Fat6Rows", &R::Fat6Rows}});
    ExpectSame<DynArray<Text>>(a, b, {{"Sec1Gov", &R::Sec1Gov}, {"Sec2Gov", &R::Sec2Gov}, {"LtbGov", &R::LtbGov},
                                      {"WheelGov", &R::WheelGov}, {"MisesGov", &R::MisesGov},
                                      {"Fat1Gov", &R::Fat1Gov}, {"Fat6Gov", &R::Fat6Gov}});
    ExpectSameSet(a.Fls1, b.Fls1, "set 1");
    EXPECT_EQ(a.NumWheels1, b.NumWheels1);
    EXPECT_EQ(a.PsiFat1, b.PsiFat1);
    const AnalysisState& s = stale.Analysis;
    const AnalysisState& c = clean.Analysis;
    EXPECT_EQ(s.TraceA1, c.TraceA1);
    EXPECT_EQ(s.TraceV5, c.TraceV5);
    EXPECT_EQ(s.TraceA5, c.TraceA5);
    EXPECT_EQ(s.TraceB5, c.TraceB5);
    EXPECT_EQ(stale.Project.TrainLength, clean.Project.TrainLength);
}

struct Sequence {
    const char* name;
    Integer craneType;        // of the project before crane 2 is added
    void (*choose)(ProjectRecord&);
};

class LoneCraneRun : public ::testing::TestWithParam<Sequence> {};

TEST_P(LoneCraneRun, GivesTheResultsOfTheProjectEnteredCleanly) {
    const Sequence& s = GetParam();
    Model stale = ThreeSpans(s.craneType);
    AddCrane2(stale.Project);
    s.choose(stale.Project);
    const ProjectRecord kept = stale.Project;

    Model clean = ThreeSpans(s.craneType);
    s.choose(clean.Project);
    clean.Project.ConstantCraneDistance = 0;

    ASSERT_NO_FATAL_FAILURE(Calculate(stale));
    ASSERT_NO_FATAL_FAILURE(Calculate(clean));
    ExpectSameResults(stale, clean);
    // Every stored crane-2 value stays.
    const ProjectRecord& after = stale.Project;
    EXPECT_EQ(after.MinCraneDistance, 1000.0f);
    EXPECT_EQ(after.WheelVk, kept.WheelVk);
    EXPECT_EQ(after.WheelHk, kept.WheelHk);
    EXPECT_EQ(after.WheelSpacing, kept.WheelSpacing);
    EXPECT_EQ(after.ConstantCraneDistance, kept.ConstantCraneDistance);
    EXPECT_EQ(after.NumCranes, 1);
}

// One crane with a constant gap and crane 2's wheels left stored, as a file
// written with one crane may hold them.
void KeepEverything(ProjectRecord& p) { p.NumCranes = 1; }

INSTANTIATE_TEST_SUITE_P(Sequences, LoneCraneRun,
                         ::testing::Values(Sequence{"TwoCranesThenMonorail", 1, ChooseMonorail},
                                           Sequence{"TwoCranesThenOneCrane", 1, ChooseOneCrane},
                                           Sequence{"OneCraneWithCrane2LeftInTheFile", 1, KeepEverything}),
                         [](const ::testing::TestParamInfo<Sequence>& i) { return std::string(i.param.name); });

// The hoist reaches the girder's end: at the last position of the walk wheel
// 2 stands on support 4 and wheel 1 2000 mm inside span 3. Design loads
// gammaULS psi1V Vk = 1.35 x 1.1 x 30 = 44.55 kN and 1.35 x 1.1 x 40 = 59.4 kN.
// Three equal spans, EI constant, a load P at b from support 4 in span 3;
// three-moment equations at supports 2 and 3 with M(1) = M(4) = 0:
//   4 M2 + M3 = 0,   M2 + 4 M3 = -P b (L^2 - b^2) / L^2
//   => M3 = -(4/15) P b (L^2 - b^2) / L^2
// Reaction of support 4 from span 3 as a free body: (P a + M3) / L, a = L - b;
// R4 increases as the load moves towards support 4 (dR4/da >= 7/15 P/L), so
// the last position gives the largest. Wheel 2 on the support adds its load.
// b = 2000: M3/P = -(4/15) 2000 (36 - 4) / 36 = -474.074 mm
//   R4 = 59.4 + 44.55 (4000 - 474.074) / 6000 = 85.580 kN.
// With the stale gap of 1000 mm the train would stop 1000 mm short:
// wheel 1 at b = 3000 and wheel 2 at b = 1000 give 64.75 kN.
TEST(LoneCraneHandValues, MonorailEndReactionAfterTwoCranesWithAGap) {
    Model m = ThreeSpans(1);
    AddCrane2(m.Project);
    ChooseMonorail(m.Project);
    ASSERT_NO_FATAL_FAILURE(Calculate(m));

    const double L = 6000, b = 2000, a = L - b;
    const double P1 = 1.35 * 1.1 * 30, P2 = 1.35 * 1.1 * 40;
    const double M3 = -(4.0 / 15.0) * P1 * b * (L * L - b * b) / (L * L);
    const double R4 = P2 + (P1 * a + M3) / L;
    EXPECT_NEAR(R4, 85.580, 0.001);
    EXPECT_NEAR(m.Results.UlsRzMax[4] / 1000.0, R4, 1e-3);
    // The walk reaches the end: the trace's last position has wheel 1 at 4000
    // mm in span 3.
    const int N = m.Analysis.TraceStep.ubound();
    EXPECT_EQ(m.Analysis.TraceSpan1[N], 3.0f);
    EXPECT_EQ(m.Analysis.TraceA1[N], 4000.0f);
}

}  // namespace
