// Lateral-torsional buckling of every span, EN 1993-1-1 6.3.2, with lateral
// bending added linearly: the span (sagging) moment with the top flange in
// compression and the support (hogging) moment with the bottom flange in
// compression, each over the whole span length.
#include <cmath>
#include <string>
#include <vector>

#include "checks/check_rows.h"
#include "checks/combined_ratios.h"
#include "checks/design_checks.h"
#include "checks/ltb_factors.h"
#include "geometry/section.h"
#include "geometry/section_checks.h"

namespace tavrik {
namespace {

// Every message of this file names the buckling check.
constexpr const char* kCheck = kBucklingCheck;

// What differs between the span-moment and the support-moment case of one span, handed to
// EvaluateCase.
struct CaseInput {
    bool positive;             // span moment (top flange in compression)
    CaseFactors f;
    Single MyRd, MzRd;         // design resistances, kNm
    const char* joiner;        // between the two fractions of column 2
    // The record the forces were read from; its columns 5 to 8 are copied into the row.
    const DynArray2D<Single>* positions;  // columns 5 to 8
};

// Reads MyEdLtb, MzEdLtb and LtbLength from the working profile the caller has set, writes C1Used,
// Mcr, Kc and ChiLT back into it, fills row i and returns the ratio the row shows.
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
        const BucklingResistance res =
            EvaluateBucklingResistance(m.Project, p, SteelOf(m, p).fy, p.LtbLength, c.f, c.positive, c.MyRd);
        p.Mcr = res.mcr;
        p.Kc = res.kc;
        p.ChiLT = res.chi;
        // A recorded divisor is non-positive or not finite by construction, so RequirePositive
        // throws here and names it.
        if (res.missing.name) RequirePositive(kCheck, i, res.missing.name, res.missing.value);
        const BucklingRatio r = EvaluateBucklingRatio(res, c.MyRd, c.MzRd, p.MyEdLtb, p.MzEdLtb);
        if (r.missing.name) RequirePositive(kCheck, i, r.missing.name, r.missing.value);
        ratio = FiniteRatio(kCheck, i, r.ratio);
    }

    // chi_LT appears with two decimals while the ratio uses its full value.
    const std::string bending = Num1(p.MyEdLtb) + "/(" + Num2(p.ChiLT) + "*" + Num1(c.MyRd);
    const std::string beam = "Beam: " + std::to_string(i);
    // Without a lateral moment the row cites 6.3.2 and shows one fraction; with one it cites 6.3.3
    // and adds Mz,Ed / Mz,Rd.
    if (p.MzEdLtb == 0)
        SetRatioRow(rows, i, "IR = My,Ed/(xLT*My,Rd) = ", bending + ") = ", ratio, beam + " (Ch 6.3.2)");
    else
        SetRatioRow(rows, i, "IR = My,Ed/(xLT*My,Rd) + Mz,Ed/Mz,Rd = ",
                    bending + c.joiner + Num1(p.MzEdLtb) + "/" + Num1(c.MzRd) + " = ", ratio, beam + " (Ch 6.3.3)");
    for (int col = 5; col <= 8; ++col) rows(i, col) = Place((*c.positions)(i, col));
    return ratio;
}

}  // namespace

CaseFactors SpanCaseFactors(const ProjectRecord& P, const ProfileRec& p, bool endSpan) {
    return endSpan ? CaseFactors{P.C1EndPos, P.C2EndPos, P.C3EndPos, p.ZjPos, false}
                   : CaseFactors{P.C1MidPos, P.C2MidPos, P.C3MidPos, p.ZjPos, false};
}

CaseFactors SupportCaseFactors(const ProjectRecord& P, const ProfileRec& p, bool endSpan, Single myG, Single myMid,
                               Single myO) {
    // Sagging near mid-span at that position: the moment reverses within the span.
    if (myMid > 0)
        return endSpan ? CaseFactors{P.C1EndPos, P.C2EndPos, P.C3EndPos, p.ZjNeg, false}
                       : CaseFactors{P.C1MidPos, P.C2MidPos, P.C3MidPos, p.ZjNeg, false};
    // An end span's support case uses the project's end factors with C2 = 0 and no load-height
    // term.
    if (endSpan) return CaseFactors{P.C1EndNeg, 0, P.C3EndNeg, p.ZjNeg, true};
    // Linear moment diagram M2 = psi M1; a span that never had a negative end
    // moment (0 / 0) is taken with psi = 0.
    const double end = myG, other = myO;
    // Example: myG = -200e6 and myO = -100e6 give psi = 0.5 and C1 = 1.77 - 0.52 + 0.0675 =
    // 1.3175.
    const double psi = end != 0 ? other / end : 0.0;
    const auto C1 = static_cast<Single>(1.77 - 1.04 * psi + 0.27 * psi * psi);
    return CaseFactors{C1, 0, P.C3MidNeg, p.ZjNeg, true};
}

BucklingResistance EvaluateBucklingResistance(const ProjectRecord& P, const ProfileRec& p, double fy, Single L,
                                              const CaseFactors& f, bool positive, Single MyRd) {
    BucklingResistance res;
    // Only the first refusal is kept: once a name is recorded, later calls return false. A NaN
    // fails the test as well.
    auto refuse = [&res](const char* name, double value) {
        if (res.missing.name || (std::isfinite(value) && value > 0)) return false;
        res.missing = {name, value};
        return true;
    };
    if (refuse("the span length L", L) || refuse("C1", f.C1) || refuse("the second moment Iz", p.Iz)) return res;
    res.mcr = ToSingle(CriticalMoment(L, p.Iz, p.It, p.Iw, f.C1, f.C2, f.C3, p.Zg, f.zj, f.endMomentForm));
    if (refuse("the critical moment Mcr", res.mcr)) return res;
    // kc = 1 / sqrt(C1); with C1 = 1.3175 this gives about 0.871.
    res.kc = static_cast<Single>(1 / std::sqrt(static_cast<double>(f.C1)));
    res.chi = ReductionFactorLT(P, p, fy, res.mcr, res.kc, positive);
    // This last refusal does not cut the result short: chi and Mcr stay filled, and the caller
    // sees the missing divisor.
    refuse(positive ? "chi_LT x My,Rd (span moment)" : "chi_LT x My,Rd (support moment)",
           static_cast<double>(res.chi) * static_cast<double>(MyRd));
    return res;
}

BucklingRatio EvaluateBucklingRatio(const BucklingResistance& res, Single MyRd, Single MzRd, Single MyEd,
                                    Single MzEd) {
    BucklingRatio b;
    // Without forces the ratio is 0 and any missing divisor is ignored, which matches EvaluateCase
    // skipping the resistance.
    if (MyEd == 0 && MzEd == 0) return b;
    b.missing = res.missing;
    if (b.missing.name) return b;
    const double resistance = static_cast<double>(res.chi) * static_cast<double>(MyRd);
    b.ratio = MyEd / resistance;
    if (MzEd != 0) {
        // Mz,Rd is required only when a lateral moment is present.
        if (!(std::isfinite(MzRd) && MzRd > 0)) {
            b.missing = {"the bending resistance Mz,Rd", MzRd};
            return b;
        }
        b.ratio += static_cast<double>(MzEd) / static_cast<double>(MzRd);
    }
    b.shown = ToSingle(b.ratio);
    // Finiteness is judged after narrowing, on the 32-bit value the row shows.
    b.finite = std::isfinite(b.shown);
    return b;
}

// For each span, the span-moment case goes into Ltb1Rows and the support-moment case into
// Ltb2Rows, both through the one working profile; the larger of the two per span goes into
// LtbRows, and the greatest of those into LtbGov.
void CheckLateralTorsionalBuckling(Model& m) {
    ProjectRecord& P = m.Project;
    ResultsRec& R = m.Results;
    const int n = P.NumSpans;
    R.Ltb1Rows.redim(1, n, 1, 8);
    R.Ltb2Rows.redim(1, n, 1, 8);
    R.LtbRows.redim(1, n, 1, 8);
    R.LtbGov.redim(1, 8);
    // Defaults are set before any case reads the project's C factors.
    if (IsTrue(P.DefaultCFactors)) SetDefaultCFactors(m);

    std::vector<Single> spanRatio(static_cast<std::size_t>(n)), supportRatio(spanRatio.size());
    for (int i = 1; i <= n; ++i) {
        ProfileRec& p = m.Work.CurrentProfile;
        p = P.SpanProfile[i];
        p.LtbLength = static_cast<Single>(P.SpanLength[i]);
        // Checked inside the loop, so a bad gammaM1 is reported against span 1.
        RequirePositive(kCheck, i, "gammaM1", P.GammaM1);
        const double gM1 = P.GammaM1;
        const auto MyRdPos = static_cast<Single>(p.MyRdPos / gM1);
        const auto MyRdNeg = static_cast<Single>(p.MyRdNeg / gM1);
        const auto MzRd = static_cast<Single>(p.MzRd / gM1);
        const bool endSpan = i == 1 || i == n;
        const auto k = static_cast<std::size_t>(i - 1);

        // Span moment.
        const DynArray2D<Single>& spanRec = KeptOrEnvelope(R.UlsLtbPosSpan, R.UlsMyMaxSpan, n);
        // Column 1 is the signed moment in N mm, turned into kNm; column 3 holds Mz, taken as a
        // magnitude.
        p.MyEdLtb = static_cast<Single>(static_cast<double>(spanRec(i, 1)) / 1e6);
        p.MzEdLtb = static_cast<Single>(std::fabs(static_cast<double>(spanRec(i, 3))) / 1e6);
        const CaseInput span{true, SpanCaseFactors(P, p, endSpan), MyRdPos, MzRd, ") + ", &spanRec};
        spanRatio[k] = EvaluateCase(m, i, span, R.Ltb1Rows);

        // Support moment, at the load position of the greatest ratio (or of
        // the most negative end moment).
        const DynArray2D<Single>& supportRec = KeptOrEnvelope(R.UlsLtbNegSpan, R.UlsLtbSpan, n);
        // The support row takes |My| from column 1 and |Mz| from column 4, while the raw N mm
        // values of columns 1 to 3 go into the C factors, where only their ratio matters.
        p.MyEdLtb = static_cast<Single>(std::fabs(static_cast<double>(supportRec(i, 1))) / 1e6);
        p.MzEdLtb = static_cast<Single>(std::fabs(static_cast<double>(supportRec(i, 4))) / 1e6);
        const CaseInput support{false,
                                SupportCaseFactors(P, p, endSpan, supportRec(i, 1), supportRec(i, 2), supportRec(i, 3)),
                                MyRdNeg, MzRd, endSpan ? ") + " : ") +", &supportRec};
        supportRatio[k] = EvaluateCase(m, i, support, R.Ltb2Rows);
    }
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        // Compared unrounded; on equal ratios the support row is taken.
        if (spanRatio[k] > supportRatio[k]) CopyRow(R.Ltb1Rows, i, R.LtbRows, i, 8);
        else CopyRow(R.Ltb2Rows, i, R.LtbRows, i, 8);
    }
    GoverningByShownRatio(R.LtbRows, 8, R.LtbGov);
}

}  // namespace tavrik
