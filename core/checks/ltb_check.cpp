// Lateral-torsional buckling of every span, EN 1993-1-1 6.3.2, with lateral
// bending added linearly: the span (sagging) moment with the top flange in
// compression and the support (hogging) moment with the bottom flange in
// compression, each over the whole span length.
#include <cmath>
#include <string>
#include <vector>

#include "checks/check_rows.h"
#include "checks/design_checks.h"
#include "checks/ltb_factors.h"
#include "geometry/section_checks.h"

namespace tavrik {
namespace {

constexpr const char* kCheck = "Lateral-torsional buckling check";

struct CaseFactors {
    Single C1 = 0, C2 = 0, C3 = 0, zj = 0;
    bool endMomentForm = false;  // support moment alone: no load-height term
};

struct CaseInput {
    bool positive;             // span moment (top flange in compression)
    CaseFactors f;
    Single MyRd, MzRd;         // design resistances, kNm
    const char* joiner;        // between the two fractions of column 2
    const DynArray2D<Single>* positions;  // columns 5 to 8
};

Single EvaluateCase(Model& m, int i, const CaseInput& c, DynArray2D<Text>& rows) {
    ProfileRec& p = m.Work.CurrentProfile;
    p.C1Used = c.f.C1;
    Single ratio = 0;
    if (p.MyEdLtb == 0 && p.MzEdLtb == 0) {
        // Nothing to buckle: the ratio is 0 whatever the C factors hold, so
        // the critical moment is not formed (a C1 of 0 may stand here).
        p.Mcr = 0;
        p.Kc = 0;
        p.ChiLT = 1.0f;
    } else {
        RequirePositive(kCheck, i, "the span length L", p.LtbLength);
        RequirePositive(kCheck, i, "C1", c.f.C1);
        RequirePositive(kCheck, i, "the second moment Iz", p.Iz);
        const double mcr = CriticalMoment(p.LtbLength, p.Iz, p.It, p.Iw, c.f.C1, c.f.C2, c.f.C3, p.Zg, c.f.zj,
                                          c.f.endMomentForm);
        p.Mcr = ToSingle(mcr);
        RequirePositive(kCheck, i, "the critical moment Mcr", p.Mcr);
        p.Kc = static_cast<Single>(1 / std::sqrt(static_cast<double>(c.f.C1)));
        if (m.Project.LTBCurveCase == 2) CalcChiLTGeneral(m, c.positive);
        else CalcChiLTRolledWelded(m, c.positive);
        const double resistance = static_cast<double>(p.ChiLT) * static_cast<double>(c.MyRd);
        RequirePositive(kCheck, i, c.positive ? "chi_LT x My,Rd (span moment)" : "chi_LT x My,Rd (support moment)",
                        resistance);
        double r = p.MyEdLtb / resistance;
        if (p.MzEdLtb != 0) {
            RequirePositive(kCheck, i, "the bending resistance Mz,Rd", c.MzRd);
            r += static_cast<double>(p.MzEdLtb) / static_cast<double>(c.MzRd);
        }
        ratio = FiniteRatio(kCheck, i, r);
    }

    const std::string bending = Num1(p.MyEdLtb) + "/(" + Num2(p.ChiLT) + "*" + Num1(c.MyRd);
    if (p.MzEdLtb == 0) {
        rows(i, 1) = "IR = My,Ed/(xLT*My,Rd) = ";
        rows(i, 2) = bending + ") = ";
        rows(i, 4) = std::string(kCriterion) + "Beam: " + std::to_string(i) + " (Ch 6.3.2)";
    } else {
        rows(i, 1) = "IR = My,Ed/(xLT*My,Rd) + Mz,Ed/Mz,Rd = ";
        rows(i, 2) = bending + c.joiner + Num1(p.MzEdLtb) + "/" + Num1(c.MzRd) + " = ";
        rows(i, 4) = std::string(kCriterion) + "Beam: " + std::to_string(i) + " (Ch 6.3.3)";
    }
    rows(i, 3) = Ratio3(ratio);
    for (int col = 5; col <= 8; ++col) rows(i, col) = Place((*c.positions)(i, col));
    return ratio;
}

}  // namespace

void CheckLateralTorsionalBuckling(Model& m) {
    ProjectRecord& P = m.Project;
    ResultsRec& R = m.Results;
    const int n = P.NumSpans;
    R.Ltb1Rows.redim(1, n, 1, 8);
    R.Ltb2Rows.redim(1, n, 1, 8);
    R.LtbRows.redim(1, n, 1, 8);
    R.LtbGov.redim(1, 8);
    if (IsTrue(P.DefaultCFactors)) SetDefaultCFactors(m);

    std::vector<Single> spanRatio(static_cast<std::size_t>(n)), supportRatio(spanRatio.size());
    for (int i = 1; i <= n; ++i) {
        ProfileRec& p = m.Work.CurrentProfile;
        p = P.SpanProfile[i];
        p.LtbLength = static_cast<Single>(P.SpanLength[i]);
        RequirePositive(kCheck, i, "gammaM1", P.GammaM1);
        const double gM1 = P.GammaM1;
        const auto MyRdPos = static_cast<Single>(p.MyRdPos / gM1);
        const auto MyRdNeg = static_cast<Single>(p.MyRdNeg / gM1);
        const auto MzRd = static_cast<Single>(p.MzRd / gM1);
        const bool endSpan = i == 1 || i == n;
        const auto k = static_cast<std::size_t>(i - 1);

        // Span moment.
        p.MyEdLtb = static_cast<Single>(static_cast<double>(R.UlsMyMaxSpan(i, 1)) / 1e6);
        p.MzEdLtb = static_cast<Single>(std::fabs(static_cast<double>(R.UlsMyMaxSpan(i, 3))) / 1e6);
        CaseInput span{true, {}, MyRdPos, MzRd, ") + ", &R.UlsMyMaxSpan};
        span.f = endSpan ? CaseFactors{P.C1EndPos, P.C2EndPos, P.C3EndPos, p.ZjPos, false}
                         : CaseFactors{P.C1MidPos, P.C2MidPos, P.C3MidPos, p.ZjPos, false};
        spanRatio[k] = EvaluateCase(m, i, span, R.Ltb1Rows);

        // Support moment, at the load position of the most negative end moment.
        p.MyEdLtb = static_cast<Single>(std::fabs(static_cast<double>(R.UlsLtbSpan(i, 1))) / 1e6);
        p.MzEdLtb = static_cast<Single>(std::fabs(static_cast<double>(R.UlsLtbSpan(i, 4))) / 1e6);
        const bool reverses = R.UlsLtbSpan(i, 2) > 0;  // sagging near mid-span at that position
        CaseInput support{false, {}, MyRdNeg, MzRd, endSpan ? ") + " : ") +", &R.UlsLtbSpan};
        if (reverses) {
            support.f = endSpan ? CaseFactors{P.C1EndPos, P.C2EndPos, P.C3EndPos, p.ZjNeg, false}
                                : CaseFactors{P.C1MidPos, P.C2MidPos, P.C3MidPos, p.ZjNeg, false};
        } else if (endSpan) {
            support.f = CaseFactors{P.C1EndNeg, 0, P.C3EndNeg, p.ZjNeg, true};
        } else {
            // Linear moment diagram M2 = psi M1; a span that never had a
            // negative end moment (0 / 0) is taken with psi = 0.
            const double end = R.UlsLtbSpan(i, 1), other = R.UlsLtbSpan(i, 3);
            const double psi = end != 0 ? other / end : 0.0;
            const auto C1 = static_cast<Single>(1.77 - 1.04 * psi + 0.27 * psi * psi);
            support.f = CaseFactors{C1, 0, P.C3MidNeg, p.ZjNeg, true};
        }
        supportRatio[k] = EvaluateCase(m, i, support, R.Ltb2Rows);
    }
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        if (spanRatio[k] > supportRatio[k]) CopyRow(R.Ltb1Rows, i, R.LtbRows, i, 8);
        else CopyRow(R.Ltb2Rows, i, R.LtbRows, i, 8);
    }
    GoverningByShownRatio(R.LtbRows, 8, R.LtbGov);
}

}  // namespace tavrik
