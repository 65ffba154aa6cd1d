#include "analysis/wheel_placement.h"

#include "loads/crane_use.h"

namespace tavrik {

PlacementInput MakePlacementInput(const Model& m) {
    const ProjectRecord& p = m.Project;
    const AnalysisState& a = m.Analysis;
    PlacementInput in;
    in.n = p.NumSpans;
    in.supportX[0] = p.LoadStartStopOutside == 0 ? 0.0f : p.TrainLength;
    for (int k = 1; k <= in.n; ++k) in.spanLength[k] = static_cast<Single>(p.SpanLength[k]);
    for (int k = 1; k <= in.n; ++k)
        in.supportX[k] =
            static_cast<Single>(static_cast<double>(in.supportX[k - 1]) + static_cast<double>(p.SpanLength[k]));
    in.loadPosition = p.LoadPosition;
    in.minCraneDistance = UsedCraneGap(p);
    in.constantGap = RunsCrane2(p) && p.ConstantCraneDistance == 1.0f;
    for (int k = 1; k <= 6; ++k) in.spacing[k] = a.DesignWheelSpacing[k];
    for (int w = 1; w <= 8; ++w) {
        in.v[w] = a.DesignWheelV[w];
        in.h[w] = a.DesignWheelH[w];
    }
    return in;
}

namespace {

void Locate(const PlacementInput& in, Single x, WheelSetRec& set, int m) {
    const auto& X = in.supportX;
    bool found = false;
    if (!(x < X[0] || x > X[in.n])) {
        for (int s = 1; s <= in.n; ++s)
            if (X[s - 1] <= x && x <= X[s]) {
                set.Span[m] = static_cast<Integer>(s);
                set.A[m] = static_cast<Single>(static_cast<double>(x) - static_cast<double>(X[s - 1]));
                set.B[m] = static_cast<Single>(static_cast<double>(X[s]) - static_cast<double>(x));
                // On the support itself: a girder that starts at a fractional
                // train length holds its support positions only to float
                // precision, so x - X(s - 1) can come out a hair beyond the
                // span, and the wheel would then miss the support's reaction
                // and the shear beside it. It stands at the span's end.
                if (x == X[s]) set.A[m] = in.spanLength[s];
                found = true;
                break;
            }
    }
    // Off the girder (a position that is not a number lands here as well):
    // the wheel carries nothing.
    if (!found) {
        set.Span[m] = 1;
        set.A[m] = 0;
        set.B[m] = 0;
        set.V[m] = 0;
        set.H[m] = 0;
    }
}

Single Add(Single a, Single b) { return static_cast<Single>(static_cast<double>(a) + static_cast<double>(b)); }

}  // namespace

void PlaceTrain(const PlacementInput& in, int i, int j, std::array<Single, 9>& wheelX, WheelSetRec& crane1,
                WheelSetRec& crane2) {
    for (int m = 1; m <= 4; ++m) {
        crane1.V[m] = in.v[m];
        crane1.H[m] = in.h[m];
    }
    const std::int32_t step = 200 * static_cast<std::int32_t>(i);
    wheelX[1] = static_cast<Single>(static_cast<double>(in.loadPosition) + static_cast<double>(step));
    for (int w = 2; w <= 4; ++w) wheelX[w] = Add(wheelX[w - 1], in.spacing[w - 1]);
    for (int m = 1; m <= 4; ++m) Locate(in, wheelX[m], crane1, m);
    PlaceCrane2(in, Crane2FirstWheelX(in.minCraneDistance, wheelX[4], j, in.constantGap), wheelX, crane2);
}

void PlaceCrane2(const PlacementInput& in, Single x5, std::array<Single, 9>& wheelX, WheelSetRec& crane2) {
    for (int m = 1; m <= 4; ++m) {
        crane2.V[m] = in.v[m + 4];
        crane2.H[m] = in.h[m + 4];
    }
    wheelX[5] = x5;
    for (int w = 6; w <= 8; ++w) wheelX[w] = Add(wheelX[w - 1], in.spacing[w - 2]);
    for (int m = 1; m <= 4; ++m) Locate(in, wheelX[m + 4], crane2, m);
}

void PlaceWheelLoads(Model& m, std::int32_t i, std::int32_t j, Single loadPosition) {
    PlacementInput in = MakePlacementInput(m);
    in.loadPosition = loadPosition;
    std::array<Single, 9> x{};
    AnalysisState& a = m.Analysis;
    PlaceTrain(in, i, j, x, a.Crane1Wheels, a.Crane2Wheels);
    for (int w = 1; w <= 8; ++w) a.WheelX[w] = x[w];
}

}  // namespace tavrik
