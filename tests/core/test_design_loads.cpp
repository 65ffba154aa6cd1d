/*
 * Checks the design loads that the load routines write into Model::Analysis from the project
 * record. The ULS and SLS dead loads become a distributed load per span from gangway, rail and
 * beam mass. The wheel routines scale each crane's characteristic wheel loads, and crane 2 (wheels
 * 5 to 8) counts only for two overhead cranes. Girder builds the shared two-span model that each
 * test then changes.
 */
#include <gtest/gtest.h>

#include <string>

#include "loads/design_loads.h"

using namespace tavrik;

namespace {

// Two spans with profile masses 100 and 80, a gangway load of 2 and a rail mass of 50, so each
// span's dead load differs only by its beam mass.
Model Girder(Integer craneType) {
    Model m;
    ProjectRecord& p = m.Project;
    p.NumSpans = 2;
    p.SpanProfile.redim(1, 30);
    p.SpanProfile[1].Mass = 100;
    p.SpanProfile[2].Mass = 80;
    p.CraneType = craneType;
    p.GangwayLoad = 2;
    p.GammaULS = 1.35f;
    p.GammaSLS = 1.0f;
    m.Work.CurrentRail.Mass = 50;
    return m;
}

TEST(DesignLoads, DistributedLoadOfEachSpan) {
    Model m = Girder(1);
    m.Project.IncludeRailDeadLoad = kTrue;
    m.Project.IncludeBeamDeadLoad = kTrue;
    m.Analysis.SpanUDL[3] = 7;  // beyond the spans: kept
    CalcDeadLoadULS(m);
    // Span 1 at ULS: gangway 2*1.35 = 2.7, rail 0.0675*9.81 = 0.662, beam 0.135*9.81 = 1.324,
    // about 4.687 in all. Each mass term is divided by 1000 and multiplied by 9.81.
    EXPECT_FLOAT_EQ(m.Analysis.SpanUDL[1], 2 * 1.35 + (50 * 1.35 / 1000) * 9.81 + (1.35 * 100 / 1000) * 9.81);
    EXPECT_FLOAT_EQ(m.Analysis.SpanUDL[2], 2 * 1.35 + (50 * 1.35 / 1000) * 9.81 + (1.35 * 80 / 1000) * 9.81);
    EXPECT_EQ(m.Analysis.SpanUDL[3], 7.0f);
    CalcDeadLoadSLS(m);
    EXPECT_FLOAT_EQ(m.Analysis.SpanUDL[1], 2 + (50.0 / 1000) * 9.81 + (100.0 / 1000) * 9.81);

    // A monorail carries neither gangway nor rail, whatever the switches say.
    Model r = Girder(2);
    r.Project.IncludeRailDeadLoad = kTrue;
    r.Project.IncludeBeamDeadLoad = kTrue;
    CalcDeadLoadULS(r);
    // Only the beam term is left: 0.135*9.81 = 1.32435.
    EXPECT_FLOAT_EQ(r.Analysis.SpanUDL[1], (1.35 * 100 / 1000) * 9.81);

    // Nothing switched on and no gangway: no load.
    Model z = Girder(1);
    z.Project.GangwayLoad = 0;
    z.Analysis.SpanUDL[1] = 5;
    CalcDeadLoadULS(z);
    // The stale 5 is overwritten, so every span up to NumSpans is rewritten even when its load is
    // zero.
    EXPECT_EQ(z.Analysis.SpanUDL[1], 0.0f);
    EXPECT_EQ(z.Analysis.SpanUDL[2], 0.0f);
}

TEST(DesignLoads, WheelLoadsAndSpacings) {
    Model m = Girder(1);
    ProjectRecord& p = m.Project;
    p.Psi1V = 1.1f;
    p.Psi1H = 1.2f;
    p.Psi2V = 1.3f;
    p.Psi2H = 1.4f;
    p.NumCranes = 2;
    p.WheelVk[1] = 100;
    p.WheelVk[2] = 90;  // a two-wheel crane: wheels 3 and 4 stay 0
    p.WheelHk[1] = 10;
    p.WheelVk[5] = 80;
    p.WheelHk[5] = 8;
    for (int k = 1; k <= 6; ++k) p.WheelSpacing[k] = 1000.0f * static_cast<float>(k);
    SetDesignWheelLoadsULS(m);
    const AnalysisState& a = m.Analysis;
    EXPECT_FLOAT_EQ(a.DesignWheelV[1], 148.5f);  // 1.1 * 1.35 * 100
    EXPECT_FLOAT_EQ(a.DesignWheelV[2], 133.65f);
    EXPECT_EQ(a.DesignWheelV[3], 0.0f);
    EXPECT_EQ(a.DesignWheelV[4], 0.0f);
    EXPECT_FLOAT_EQ(a.DesignWheelH[1], 16.2f);  // psi1H, not psi1V
    // Wheel 5 belongs to crane 2: 1.3*1.35*80 = 140.4, and for H 1.4*1.35*8 = 15.12.
    EXPECT_FLOAT_EQ(a.DesignWheelV[5], 140.4f);  // crane 2: psi2V
    EXPECT_FLOAT_EQ(a.DesignWheelH[5], 15.12f);
    SetDesignWheelLoadsSLS(m);
    // SLS takes the characteristic loads as they are, with neither psi nor gamma.
    EXPECT_EQ(a.DesignWheelV[1], 100.0f);
    EXPECT_EQ(a.DesignWheelV[5], 80.0f);
    EXPECT_EQ(a.DesignWheelH[5], 8.0f);
    SetDesignWheelSpacing(m);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(a.DesignWheelSpacing[k], 1000.0f * static_cast<float>(k));
}

// Crane 2's values stay stored when one crane or the monorail is chosen, but
// only the second of two overhead cranes loads the girder with them.
TEST(DesignLoads, ALoneCraneOrHoistLeavesCrane2Unloaded) {
    struct Case {
        Integer craneType, numCranes;
    };
    for (const Case c : {Case{1, 1}, Case{2, 1}, Case{2, 2}}) {
        SCOPED_TRACE("crane type " + std::to_string(c.craneType) + ", cranes " + std::to_string(c.numCranes));
        Model m = Girder(c.craneType);
        ProjectRecord& p = m.Project;
        p.NumCranes = c.numCranes;
        p.Psi1V = p.Psi1H = p.Psi2V = p.Psi2H = 1.0f;
        // Wheel w gets 10*w, so a wrong factor or a shifted index shows up as a wrong value.
        for (int w = 1; w <= 8; ++w) p.WheelVk[w] = p.WheelHk[w] = 10.0f * static_cast<float>(w);
        for (int k = 1; k <= 6; ++k) p.WheelSpacing[k] = 1000.0f * static_cast<float>(k);
        const AnalysisState& a = m.Analysis;
        for (int uls = 0; uls <= 1; ++uls) {
            if (uls) SetDesignWheelLoadsULS(m);
            else SetDesignWheelLoadsSLS(m);
            const double g = uls ? 1.35 : 1.0;
            for (int w = 1; w <= 4; ++w) {
                // With every psi at 1 only gamma is left, e.g. wheel 3 at ULS gives 1.35*30 =
                // 40.5.
                EXPECT_EQ(a.DesignWheelV[w], static_cast<Single>(g * 10 * w)) << w;
                EXPECT_EQ(a.DesignWheelH[w], static_cast<Single>(g * 10 * w)) << w;
            }
            for (int w = 5; w <= 8; ++w) {
                EXPECT_EQ(a.DesignWheelV[w], 0.0f) << w;
                EXPECT_EQ(a.DesignWheelH[w], 0.0f) << w;
            }
        }
        SetDesignWheelSpacing(m);
        // Spacings 1 to 3 are copied and 4 to 6 are zeroed.
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(a.DesignWheelSpacing[k], k <= 3 ? 1000.0f * k : 0.0f) << k;
        // The project's own crane-2 inputs stay as they were; only the design arrays are cleared.
        EXPECT_EQ(p.WheelVk[5], 50.0f);
        EXPECT_EQ(p.WheelSpacing[4], 4000.0f);
    }
}

}  // namespace
