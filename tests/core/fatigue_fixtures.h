#pragma once
// Girders for the fatigue tests. The sections and, for the detail checks,
// the stress-range sets are set directly, so every number of a row can be
// worked by hand.
#include "check_fixtures.h"
#include "fatigue/stress_sets.h"
#include "model/model.h"

namespace tavrik::testing {

// Welded I 600 x 300 x 10 x 20: H 600, both flanges 300 x 20, web 560 x 10.
inline void SetWeldedSection(ProfileRec& s) {
    s.Series = "Is";
    s.Fab = "W";
    s.H = 600;
    s.B1 = s.B2 = 300;
    s.Tw = 10;
    s.Tf1 = s.Tf2 = 20;
    s.Hw = 560;
    s.EzEl = 300;
    s.Iy = 1.0e9f;
}

// n spans of L with that section, gammaFf 1.0 and gammaMf 1.15, the lambda
// tables of EN 1991-3 Table 2.12, and the three stress-range sets
// dimensioned and zero. Fatigue blocks: every weld full penetration, no
// detail selected.
inline Model FatigueGirder(int n, Long L = 6000) {
    Model m = CheckGirder(n, L);
    ProjectRecord& p = m.Project;
    p.GammaFf = 1.0f;
    p.GammaMf = 1.15f;
    p.BeamSupport = 1;
    const Single sigma[] = {0.198f, 0.25f, 0.315f, 0.397f, 0.5f, 0.63f, 0.794f, 1.0f, 1.26f, 1.587f};
    const Single tau[] = {0.379f, 0.436f, 0.5f, 0.575f, 0.66f, 0.758f, 0.871f, 1.0f, 1.149f, 1.32f};
    for (int k = 0; k <= 9; ++k) {
        m.Work.LambdaSigmaTable[k] = sigma[k];
        m.Work.LambdaTauTable[k] = tau[k];
    }
    for (int i = 1; i <= n; ++i) SetWeldedSection(p.SpanProfile[i]);
    for (FatigueBlockRec* b : {&p.FatigueBlockOverhead, &p.FatigueBlockMonorail})
        for (FatigueParamRec* w : {&b->Param1, &b->Param2, &b->Param3, &b->Param4}) {
            w->Text = "FP";
            w->Value = 5;
        }
    p.FatigueBlockOverhead.Param6.Text = "15";
    p.FatigueBlockOverhead.Detail6.Value1 = 100;
    p.FatigueBlockMonorail.Param6 = {"15", 150};
    ResultsRec& r = m.Results;
    for (FatigueStressSet* s : {&r.Fls1, &r.Fls2, &r.Fls12}) RedimStressSet(*s, n);
    for (DynArray<Single>* a : {&r.FlsRzMax1, &r.FlsRzMin1, &r.FlsRzMax2, &r.FlsRzMin2, &r.FlsRzMax12, &r.FlsRzMin12})
        a->redim(1, n + 1);
    return m;
}

}  // namespace tavrik::testing
