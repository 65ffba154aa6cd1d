#pragma once
// Girders for the analysis tests, built without the section engine: the
// span properties are set directly.
#include <vector>

#include "model/model.h"

namespace tavrik::testing {

struct SpanData {
    Long length;
    double Iy;
    double Iz;
};

// Spans with their sections; one crane, moving load from 0, nothing outside,
// no distributed load, no wheel loads yet.
inline Model MakeGirder(const std::vector<SpanData>& spans) {
    Model m;
    ProjectRecord& p = m.Project;
    p.SpanProfile.redim(1, 30);
    p.NumSpans = static_cast<Integer>(spans.size());
    float beam = 0;
    for (int i = 1; i <= p.NumSpans; ++i) {
        const SpanData& s = spans[static_cast<std::size_t>(i - 1)];
        p.SpanLength[i] = s.length;
        ProfileRec& prof = p.SpanProfile[i];
        prof.DisplayName = "Test section";
        prof.Series = "Is";
        prof.Iy = static_cast<Single>(s.Iy);
        prof.IzLoadedFlange = static_cast<Single>(s.Iz);
        beam = static_cast<float>(static_cast<double>(beam) + s.length);
    }
    p.BeamLength = beam;
    p.NumCranes = 1;
    p.CraneType = 1;
    p.LoadFixed = kFalse;
    p.LoadPosition = 0;
    p.LoadStartStopOutside = 0;
    p.ConstantCraneDistance = 0;
    m.Analysis.RunNumCranes = 1;
    return m;
}

inline Model EqualSpans(int n, Long length, double Iy = 1.0e8, double Iz = 1.0e7) {
    return MakeGirder(std::vector<SpanData>(static_cast<std::size_t>(n), SpanData{length, Iy, Iz}));
}

// Design wheel loads and spacings straight into the analysis input, and the
// train length as the calculation run forms it.
struct Train {
    std::vector<float> V;        // wheels 1.., kN
    std::vector<float> H;        // wheels 1.., kN
    std::vector<float> spacing;  // spacings 1.., mm
    float minCraneDistance = 0;
};

inline void SetTrain(Model& m, const Train& t) {
    AnalysisState& a = m.Analysis;
    ProjectRecord& p = m.Project;
    for (int w = 1; w <= 8; ++w) {
        const auto k = static_cast<std::size_t>(w - 1);
        a.DesignWheelV[w] = k < t.V.size() ? t.V[k] : 0.0f;
        a.DesignWheelH[w] = k < t.H.size() ? t.H[k] : 0.0f;
        a.DesignWheelSpacing[w] = k < t.spacing.size() && w <= 6 ? t.spacing[k] : 0.0f;
    }
    for (int k = 1; k <= 6; ++k) p.WheelSpacing[k] = a.DesignWheelSpacing[k];
    p.MinCraneDistance = t.minCraneDistance;
    auto add = [](float x, float y) { return static_cast<float>(static_cast<double>(x) + y); };
    p.Wheelbase1 = add(add(p.WheelSpacing[1], p.WheelSpacing[2]), p.WheelSpacing[3]);
    p.Wheelbase2 = add(add(p.WheelSpacing[4], p.WheelSpacing[5]), p.WheelSpacing[6]);
    p.TrainLength = add(add(p.MinCraneDistance, p.Wheelbase1), p.Wheelbase2);
}

}  // namespace tavrik::testing
