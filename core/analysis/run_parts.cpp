// Parts of the calculation run that need no section engine: the lengths,
// the ULS and SLS analyses and the length format of the fit test.
#include <charconv>
#include <cmath>
#include <string>

#include "analysis/calculation.h"
#include "analysis/envelopes.h"
#include "loads/crane_use.h"
#include "loads/design_loads.h"

namespace tavrik {
namespace {

Single Sum(Single a, Single b) { return static_cast<Single>(static_cast<double>(a) + static_cast<double>(b)); }

}  // namespace

Single FormRunLengths(ProjectRecord& p) {
    p.BeamLength = 0;
    p.Wheelbase1 = Sum(Sum(p.WheelSpacing[1], p.WheelSpacing[2]), p.WheelSpacing[3]);
    p.Wheelbase2 = Sum(Sum(UsedWheelSpacing(p, 4), UsedWheelSpacing(p, 5)), UsedWheelSpacing(p, 6));
    p.TrainLength = Sum(Sum(UsedCraneGap(p), p.Wheelbase1), p.Wheelbase2);
    const Single needed = Sum(p.LoadPosition, p.TrainLength);
    Single beam = 0;
    for (int i = 1; i <= p.NumSpans; ++i) beam = Sum(beam, static_cast<Single>(p.SpanLength[i]));
    p.BeamLength = beam;
    return needed;
}

void AnalyseULSAndSLS(Model& m, AnalysisContext& ctx) {
    m.Analysis.RunNumCranes = RunsCrane2(m.Project) ? 2 : 1;
    CalcDeadLoadULS(m);
    SetDesignWheelLoadsULS(m);
    SetDesignWheelSpacing(m);
    AnalyseMovingLoadsULS(m, ctx);
    ConvertLastSupportReactionsULS(m);
    CalcDeadLoadSLS(m);
    SetDesignWheelLoadsSLS(m);
    SetDesignWheelSpacing(m);
    AnalyseMovingLoadsSLS(m, ctx);
}

}  // namespace tavrik
