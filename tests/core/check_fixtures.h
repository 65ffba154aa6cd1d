#pragma once
// Girders for the design-check tests: sections and envelopes are set
// directly, so each value in a check row can be worked by hand.
#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/analysis_error.h"
#include "model/model.h"

namespace tavrik::testing {

// n spans of length L, design factors of a new project, the envelope arrays
// the checks read dimensioned and zero.
inline Model CheckGirder(int n, Long L = 6000) {
    Model m;
    ProjectRecord& p = m.Project;
    p.NumSpans = static_cast<Integer>(n);
    p.SpanProfile.redim(1, 30);
    for (int i = 1; i <= n; ++i) {
        p.SpanLength[i] = L;
        p.SpanProfile[i].DisplayName = "Test section";
    }
    p.BeamLength = static_cast<Single>(n * L);
    p.NumCranes = 1;
    p.CraneType = 1;
    p.Fyk = 355;
    p.GammaM0 = p.GammaM1 = 1.0f;
    p.GammaULS = 1.35f;
    p.GammaSLS = 1.0f;
    p.Psi1V = p.Psi1H = p.Psi2V = p.Psi2H = 1.1f;
    p.EtaShear = 1.2f;
    p.LambdaLT0Rolled = p.LambdaLT0Welded = 0.4f;
    p.BetaRolled = p.BetaWelded = 0.75f;
    p.DeflLimitZ = p.DeflLimitY = 600;
    p.LTBCurveCase = 3;
    p.DefaultCFactors = kTrue;
    p.RailMounting = 2;
    p.MonorailWheelN = 15;

    ResultsRec& R = m.Results;
    for (DynArray2D<Single>* a : {&R.UlsVzMaxSpan, &R.UlsVzMinSpan, &R.UlsMyMaxSpan, &R.UlsMyMinSpan})
        a->redim(1, n, 1, 9);
    R.UlsLtbSpan.redim(1, n, 1, 8);
    R.SlsUzMaxSpan.redim(1, n, 1, 3);
    R.SlsUyMaxSpan.redim(1, n, 1, 3);
    return m;
}

// Columns 1.. of row i.
inline void SetRow(DynArray2D<Single>& a, int i, std::initializer_list<Single> values) {
    int c = 1;
    for (Single v : values) a(i, c++) = v;
}

inline std::vector<std::string> Row(const DynArray2D<Text>& t, int i) {
    std::vector<std::string> r;
    for (int c = 1; c <= t.ubound(2); ++c) r.push_back(t(i, c));
    return r;
}

inline std::vector<std::string> Row(const DynArray<Text>& t) {
    std::vector<std::string> r;
    for (int c = t.lbound(); c <= t.ubound(); ++c) r.push_back(t[c]);
    return r;
}

// The message of the AnalysisError with which `check` ends the run on m, or
// "no error" when it returns.
template <class Check>
std::string RunEndMessage(Model& m, Check check) {
    try {
        check(m);
    } catch (const AnalysisError& e) {
        return e.what();
    }
    return "no error";
}

// The first n cells of a row.
inline std::vector<std::string> Head(std::vector<std::string> row, std::size_t n) {
    row.resize(n);
    return row;
}

}  // namespace tavrik::testing
