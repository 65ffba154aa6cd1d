/*
 * Computes the factored design values one limit state needs and stores them in the analysis state:
 * a distributed dead load per span, a vertical and horizontal load per wheel, and the wheel
 * spacings. ULS and SLS share the dead-load helper and differ only in the factor passed. All wheel
 * values pass through the crane_use accessors, so crane 2's stored values count as zero unless the
 * run uses crane 2.
 */
#include "loads/design_loads.h"

#include "loads/crane_use.h"

namespace tavrik {
namespace {

void CalcDeadLoad(Model& m, double gamma) {
    const ProjectRecord& p = m.Project;
    auto& udl = m.Analysis.SpanUDL;
    // Capped at 30 because SpanUDL is bounded 1..30; entries above NumSpans keep their old values.
    for (int i = 1; i <= p.NumSpans && i <= 30; ++i) {
        // Reset first, because the switches below add to this entry.
        udl[i] = 0;
        if (p.CraneType == 1) {
            udl[i] = static_cast<Single>(p.GangwayLoad * gamma);
            if (IsTrue(p.IncludeRailDeadLoad))
                udl[i] = static_cast<Single>(udl[i] + (m.Work.CurrentRail.Mass * gamma / 1000.0) * 9.81);
        }
        if (IsTrue(p.IncludeBeamDeadLoad)) {
            // A span outside SpanProfile's bounds adds no self-weight. Example: Mass 100, gamma
            // 1.35 gives 1.35*100/1000*9.81 ≈ 1.324.
            const double mass = p.SpanProfile.inRange(i) ? p.SpanProfile[i].Mass : 0.0;
            udl[i] = static_cast<Single>(udl[i] + (gamma * mass / 1000.0) * 9.81);
        }
    }
}

}  // namespace

void CalcDeadLoadULS(Model& m) { CalcDeadLoad(m, m.Project.GammaULS); }
void CalcDeadLoadSLS(Model& m) { CalcDeadLoad(m, m.Project.GammaSLS); }

void SetDesignWheelLoadsULS(Model& m) {
    const ProjectRecord& p = m.Project;
    AnalysisState& a = m.Analysis;
    const double g = p.GammaULS;
    for (int w = 1; w <= 8; ++w) {
        // Wheels 1-4 take crane 1's dynamic factors and 5-8 take crane 2's. Example: Psi1V 1.1,
        // GammaULS 1.35, Vk 30 gives 44.55.
        const double psiV = w <= 4 ? p.Psi1V : p.Psi2V;
        const double psiH = w <= 4 ? p.Psi1H : p.Psi2H;
        a.DesignWheelV[w] = static_cast<Single>(psiV * g * UsedWheelVk(p, w));
        a.DesignWheelH[w] = static_cast<Single>(psiH * g * UsedWheelHk(p, w));
    }
}

void SetDesignWheelLoadsSLS(Model& m) {
    const ProjectRecord& p = m.Project;
    AnalysisState& a = m.Analysis;
    const double g = p.GammaSLS;
    for (int w = 1; w <= 8; ++w) {
        a.DesignWheelV[w] = static_cast<Single>(g * UsedWheelVk(p, w));
        a.DesignWheelH[w] = static_cast<Single>(g * UsedWheelHk(p, w));
    }
}

void SetDesignWheelSpacing(Model& m) {
    // Spacings take no factor; the same values serve both limit states.
    for (int k = 1; k <= 6; ++k) m.Analysis.DesignWheelSpacing[k] = UsedWheelSpacing(m.Project, k);
}

}  // namespace tavrik
