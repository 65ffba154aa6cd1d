// Cross-section resistance of every span, EN 1993-1-1 6.2: shear (6.2.6),
// bending (6.2.5), bending with shear (6.2.8) and bending about both axes
// (6.2.9 for classes 1 and 2, the linear sum of 6.2.1 for classes 3 and 4).
#include <cmath>
#include <string>
#include <vector>

#include "checks/check_rows.h"
#include "checks/combined_ratios.h"
#include "checks/design_checks.h"
#include "geometry/section.h"
#include "geometry/section_checks.h"

namespace tavrik {
namespace {

constexpr const char* kCheck = kSectionResistanceCheck;
// The same 2 is used both in std::pow and in the written-out numbers of the biaxial row.
constexpr int kExponent = 2;  // a of the biaxial interaction (6.2.9)

// The ratio, its criterion with the span, x and the ending of column 4;
// columns 5 to 8 from the record.
void WriteRatioAndPlace(DynArray2D<Text>& rows, int i, Single shown, const DynArray2D<Single>& rec,
                        const std::string& x, const char* ending) {
    // Columns 5 to 8 copy the positions stored in the same columns of the force record.
    SetRatioAndCriterion(rows, i, Ratio3(shown), "( " + std::to_string(i) + "/" + x + ending);
    for (int c = 5; c <= 8; ++c) rows(i, c) = Place(rec(i, c));
}

Single ShearRow(const Model& m, int i, const DynArray2D<Single>& rec, bool largest, DynArray2D<Text>& rows) {
    const Single VzRd = m.Work.CurrentProfile.VzRd;
    // Column 2 holds Vz in N; only its magnitude counts, in kN.
    const auto VEd = static_cast<Single>(std::fabs(static_cast<double>(rec(i, 2))) / 1000.0);
    const Single ratio = FiniteRatio(kCheck, i, static_cast<double>(VEd) / static_cast<double>(VzRd));
    rows(i, 1) = "IR = Vz,Ed/Vz,Rd = ";
    rows(i, 2) = Num1(VEd) + "/" + Num1(VzRd);
    // The largest-shear row has always written "mm" straight after the number.
    WriteRatioAndPlace(rows, i, ratio, rec, largest ? Whole(rec(i, 9)) : Whole(rec(i, 9)) + " ", "mm; Ch 6.2.6)");
    return ratio;
}

void BendingRow(const Model& m, int i, const DynArray2D<Single>& rec, bool largest, DynArray2D<Text>& rows) {
    const ProfileRec& p = m.Work.CurrentProfile;
    const BendingCase b =
        EvaluateBending(p, m.Project.GammaM0, SteelOf(m, p).fy, rec(i, 1), rec(i, 2), rec(i, 3), largest);
    if (b.missing.name) RequirePositive(kCheck, i, b.missing.name, b.missing.value);
    // This call runs only for the check it makes on a non-finite ratio; its return value is
    // discarded.
    if (!b.finite) FiniteRatio(kCheck, i, b.ratio);

    // The uniaxial term. Shear can take the whole bending resistance
    // (MV,y,Rd <= 0); the term is then written in the equivalent form
    // (My,Ed + rho Mw,Rd) / My,Rd, which stays finite and reads as a failure.
    std::string term, numbers;
    if (b.exhausted) {
        term = "(My,Ed + rho*Mw,Rd)/My,Rd";
        numbers = "(" + Num1(b.MyEd) + " + " + Num1(b.r.reduction) + ")/" + Num1(b.r.myRdDesign);
    } else {
        term = b.highShear ? "My,Ed/MV,y,Rd" : "My,Ed/My,Rd";
        numbers = Num1(b.MyEd) + "/" + Num1(b.r.mv);
    }
    const char* ending;
    // The test is an exact comparison, so any nonzero Mz brings in the biaxial forms.
    if (b.MzEd == 0) {
        rows(i, 1) = "IR = " + term + " = ";
        rows(i, 2) = numbers;
        ending = b.highShear || b.exhausted ? " mm; Ch 6.2.8)" : " mm; Ch 6.2.5)";
    } else if (!(b.r.cls == 1 || b.r.cls == 2)) {
        rows(i, 1) = "IR = " + term + " + Mz,Ed/Mz,Rd = ";
        rows(i, 2) = numbers + "+" + Num1(b.MzEd) + "/" + Num1(b.MzRdDesign) + " = ";
        ending = " mm; Ch 6.2.1)";
    } else {
        // The low-shear label of the largest moment has always had two
        // blanks before its "="; every other label one.
        rows(i, 1) = "IR = [" + term + "]^a + Mz,Ed/Mz,Rd" + (largest && !b.highShear ? "  = " : " = ");
        rows(i, 2) = "[" + numbers + "]^" + std::to_string(kExponent) + " + " + Num1(b.MzEd) + "/" +
                     Num1(b.MzRdDesign) + " = ";
        ending = " mm; Ch 6.2.5/6.2.9)";
    }
    WriteRatioAndPlace(rows, i, b.shown, rec, Whole(rec(i, 9)), ending);
}

}  // namespace

// Only the shear-reduced resistance is returned; the class and reduction are dropped.
Single CalcMomentShearResistance(const Model& m, Single MyEd, Single VEd) {
    const ProfileRec& p = m.Work.CurrentProfile;
    return ReduceForShear(p, m.Project.GammaM0, SteelOf(m, p).fy, MyEd, VEd).mv;
}

ShearReducedMoment ReduceForShear(const ProfileRec& p, double gammaM0, double fy, Single MyEd, Single VEd) {
    Single rho = 0;
    // rho stays 0 while VEd <= 0.5 VzRd. Example: VEd = 0.75 VzRd gives s = 0.5 and rho = 0.25,
    // and VEd = VzRd gives rho = 1.
    if (!(static_cast<Single>(0.5 * static_cast<double>(p.VzRd)) >= VEd)) {
        const double s = 2.0 * static_cast<double>(VEd) / static_cast<double>(p.VzRd) - 1.0;
        rho = static_cast<Single>(s * s);
        if (rho > 1.0f) rho = 1.0f;
    }
    const bool positive = MyEd >= 0;
    // A zero moment counts as positive.
    const Single myRd = positive ? p.MyRdPos : p.MyRdNeg;
    ShearReducedMoment r;
    r.cls = positive ? p.ClassPos : p.ClassNeg;
    // hw^2 tw / 4 is the plastic modulus of the web and hw^2 tw / 6 its elastic modulus, matching
    // the section class.
    const double k = r.cls == 1 || r.cls == 2 ? 4.0 : 6.0;
    const double hw = p.Hw;
    r.myRdDesign = myRd / gammaM0;
    // mm^3 times MPa gives N mm, and dividing by 1e6 gives kN m, the unit of myRdDesign.
    r.reduction = rho * hw * hw * static_cast<double>(p.Tw) / k / 1e6 * fy / gammaM0;
    r.mv = static_cast<Single>(r.myRdDesign - r.reduction);
    return r;
}

BendingCase EvaluateBending(const ProfileRec& p, double gammaM0, double fy, Single My, Single Vz, Single Mz,
                            bool largest) {
    BendingCase b;
    // My and Mz convert from N mm to kN m, and Vz from N to kN.
    b.MyEd = static_cast<double>(My) / 1e6;
    b.VEd = static_cast<Single>(std::fabs(static_cast<double>(Vz)) / 1000.0);
    b.MzEd = std::fabs(static_cast<double>(Mz)) / 1e6;
    b.r = ReduceForShear(p, gammaM0, fy, static_cast<Single>(b.MyEd), b.VEd);
    // The early return leaves ratio, shown and finite at their defaults; callers act on
    // missing.name first.
    if (!(std::isfinite(b.r.myRdDesign) && b.r.myRdDesign > 0)) {
        b.missing = {static_cast<Single>(b.MyEd) >= 0 ? "the bending resistance My,Rd of a positive moment"
                                                      : "the bending resistance My,Rd of a negative moment",
                     b.r.myRdDesign};
        return b;
    }
    // Only the largest-moment case keeps its sign, so a negative largest moment yields a negative
    // uniaxial term.
    if (!largest) b.MyEd = std::fabs(b.MyEd);
    b.MzRdDesign = static_cast<Single>(static_cast<double>(p.MzRd) / gammaM0);
    if (b.MzEd != 0 && !(std::isfinite(b.MzRdDesign) && b.MzRdDesign > 0)) {
        b.missing = {"the bending resistance Mz,Rd", b.MzRdDesign};
        return b;
    }
    const auto s = static_cast<Single>(static_cast<double>(b.VEd) / static_cast<double>(p.VzRd));
    // The Single ratio is compared at 0.5, the same threshold at which ReduceForShear starts rho.
    b.highShear = s > 0.5f;
    // A NaN mv also counts as exhausted.
    b.exhausted = !(b.r.mv > 0);
    const double uniaxial =
        b.exhausted ? (b.MyEd + b.r.reduction) / b.r.myRdDesign : b.MyEd / static_cast<double>(b.r.mv);
    if (b.MzEd == 0) b.ratio = uniaxial;
    else if (!(b.r.cls == 1 || b.r.cls == 2)) b.ratio = uniaxial + b.MzEd / static_cast<double>(b.MzRdDesign);
    else b.ratio = std::pow(uniaxial, kExponent) + b.MzEd / static_cast<double>(b.MzRdDesign);
    b.shown = ToSingle(b.ratio);
    b.finite = std::isfinite(b.shown);
    // No bending resistance left is a failure even where no moment acts.
    if (b.exhausted && b.finite && b.shown < 1.001f) b.shown = 1.001f;
    return b;
}

void CheckSectionResistance(Model& m) {
    const ProjectRecord& P = m.Project;
    ResultsRec& R = m.Results;
    const int n = P.NumSpans;
    R.Sec1RowsMax.redim(1, n, 1, 8);
    R.Sec1RowsMin.redim(1, n, 1, 8);
    R.Sec2RowsMax.redim(1, n, 1, 12);
    R.Sec2RowsMin.redim(1, n, 1, 12);
    R.Sec1Rows.redim(1, n, 1, 8);
    R.Sec2Rows.redim(1, n, 1, 8);
    R.Sec1Gov.redim(1, 8);
    R.Sec2Gov.redim(1, 8);

    std::vector<Single> shearMax(static_cast<std::size_t>(n)), shearMin(shearMax.size());
    for (int i = 1; i <= n; ++i) {
        // ShearRow, BendingRow and SteelOf read m.Work.CurrentProfile, so it must be set to the
        // span before they run.
        m.Work.CurrentProfile = P.SpanProfile[i];
        RequirePositive(kCheck, i, "gammaM0", P.GammaM0);
        RequirePositive(kCheck, i, "the shear resistance Vz,Rd", m.Work.CurrentProfile.VzRd);
        const auto k = static_cast<std::size_t>(i - 1);
        shearMax[k] = ShearRow(m, i, R.UlsVzMaxSpan, true, R.Sec1RowsMax);
        shearMin[k] = ShearRow(m, i, R.UlsVzMinSpan, false, R.Sec1RowsMin);
        // This takes the kept section forces when the ULS analysis stored them, and otherwise the
        // span envelope.
        BendingRow(m, i, KeptOrEnvelope(R.UlsSecPosSpan, R.UlsMyMaxSpan, n), true, R.Sec2RowsMax);
        BendingRow(m, i, KeptOrEnvelope(R.UlsSecNegSpan, R.UlsMyMinSpan, n), false, R.Sec2RowsMin);
    }
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        // On equal ratios the minimum-shear row is copied.
        if (shearMax[k] > shearMin[k]) CopyRow(R.Sec1RowsMax, i, R.Sec1Rows, i, 8);
        else CopyRow(R.Sec1RowsMin, i, R.Sec1Rows, i, 8);
        // The comparison uses the ratio text in column 3, so two values that differ only beyond
        // the shown digits compare as equal and the minimum row wins.
        if (ShownRatio(R.Sec2RowsMax(i, 3)) > ShownRatio(R.Sec2RowsMin(i, 3))) CopyRow(R.Sec2RowsMax, i, R.Sec2Rows, i, 8);
        else CopyRow(R.Sec2RowsMin, i, R.Sec2Rows, i, 8);
    }
    GoverningByShownRatio(R.Sec1Rows, 8, R.Sec1Gov);
    GoverningByShownRatio(R.Sec2Rows, 8, R.Sec2Gov);
}

}  // namespace tavrik
