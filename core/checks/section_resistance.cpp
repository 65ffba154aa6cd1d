// Cross-section resistance of every span, EN 1993-1-1 6.2: shear (6.2.6),
// bending (6.2.5), bending with shear (6.2.8) and bending about both axes
// (6.2.9 for classes 1 and 2, the linear sum of 6.2.1 for classes 3 and 4).
#include <cmath>
#include <string>
#include <vector>

#include "checks/check_rows.h"
#include "checks/design_checks.h"

namespace tavrik {
namespace {

constexpr const char* kCheck = "Section resistance check";
constexpr int kExponent = 2;  // a of the biaxial interaction (6.2.9)

// The pieces of MV,y,Rd = My,Rd / gammaM0 - rho * Mw,Rd, where Mw,Rd is the
// web's plastic (k = 4) or elastic (k = 6) moment resistance.
struct ShearReducedMoment {
    Integer cls = 0;
    double myRdDesign = 0;  // My,Rd / gammaM0, kNm
    double reduction = 0;   // rho * Mw,Rd, kNm
    Single mv = 0;          // MV,y,Rd, kNm
};

ShearReducedMoment ReduceForShear(const Model& m, Single MyEd, Single VEd) {
    const ProfileRec& p = m.Work.CurrentProfile;
    const ProjectRecord& P = m.Project;
    Single rho = 0;
    if (!(static_cast<Single>(0.5 * static_cast<double>(p.VzRd)) >= VEd)) {
        const double s = 2.0 * static_cast<double>(VEd) / static_cast<double>(p.VzRd) - 1.0;
        rho = static_cast<Single>(s * s);
        if (rho > 1.0f) rho = 1.0f;
    }
    const bool positive = MyEd >= 0;
    const Single myRd = positive ? p.MyRdPos : p.MyRdNeg;
    ShearReducedMoment r;
    r.cls = positive ? p.ClassPos : p.ClassNeg;
    const double k = r.cls == 1 || r.cls == 2 ? 4.0 : 6.0;
    const double gM0 = P.GammaM0, hw = p.Hw;
    r.myRdDesign = myRd / gM0;
    r.reduction = rho * hw * hw * static_cast<double>(p.Tw) / k / 1e6 * static_cast<double>(P.Fyk) / gM0;
    r.mv = static_cast<Single>(r.myRdDesign - r.reduction);
    return r;
}

// Span, x, and the ending of column 4; columns 5 to 8 from the record.
void WritePlace(DynArray2D<Text>& rows, int i, const DynArray2D<Single>& rec, const std::string& x,
                const char* ending) {
    rows(i, 4) = std::string(kCriterion) + "( " + std::to_string(i) + "/" + x + ending;
    for (int c = 5; c <= 8; ++c) rows(i, c) = Place(rec(i, c));
}

Single ShearRow(const Model& m, int i, const DynArray2D<Single>& rec, bool largest, DynArray2D<Text>& rows) {
    const Single VzRd = m.Work.CurrentProfile.VzRd;
    const auto VEd = static_cast<Single>(std::fabs(static_cast<double>(rec(i, 2))) / 1000.0);
    const Single ratio = FiniteRatio(kCheck, i, static_cast<double>(VEd) / static_cast<double>(VzRd));
    rows(i, 1) = "IR = Vz,Ed/Vz,Rd = ";
    rows(i, 2) = Num1(VEd) + "/" + Num1(VzRd);
    rows(i, 3) = Ratio3(ratio);
    // The largest-shear row has always written "mm" straight after the number.
    WritePlace(rows, i, rec, largest ? Whole(rec(i, 9)) : Whole(rec(i, 9)) + " ", "mm; Ch 6.2.6)");
    return ratio;
}

Single BendingRow(Model& m, int i, const DynArray2D<Single>& rec, bool largest, DynArray2D<Text>& rows) {
    const ProfileRec& p = m.Work.CurrentProfile;
    double MyEd = static_cast<double>(rec(i, 1)) / 1e6;
    const auto VEd = static_cast<Single>(std::fabs(static_cast<double>(rec(i, 2))) / 1000.0);
    const double MzEd = std::fabs(static_cast<double>(rec(i, 3))) / 1e6;
    const ShearReducedMoment r = ReduceForShear(m, static_cast<Single>(MyEd), VEd);
    RequirePositive(kCheck, i,
                    static_cast<Single>(MyEd) >= 0 ? "the bending resistance My,Rd of a positive moment"
                                                   : "the bending resistance My,Rd of a negative moment",
                    r.myRdDesign);
    if (!largest) MyEd = std::fabs(MyEd);
    const auto MzRdDesign = static_cast<Single>(static_cast<double>(p.MzRd) / static_cast<double>(m.Project.GammaM0));
    if (MzEd != 0) RequirePositive(kCheck, i, "the bending resistance Mz,Rd", MzRdDesign);

    const auto s = static_cast<Single>(static_cast<double>(VEd) / static_cast<double>(p.VzRd));
    const bool highShear = s > 0.5f;

    // The uniaxial term. Shear can take the whole bending resistance
    // (MV,y,Rd <= 0); the term is then written in the equivalent form
    // (My,Ed + rho Mw,Rd) / My,Rd, which stays finite and reads as a failure.
    const bool exhausted = !(r.mv > 0);
    std::string term, numbers;
    double uniaxial;
    if (exhausted) {
        term = "(My,Ed + rho*Mw,Rd)/My,Rd";
        numbers = "(" + Num1(MyEd) + " + " + Num1(r.reduction) + ")/" + Num1(r.myRdDesign);
        uniaxial = (MyEd + r.reduction) / r.myRdDesign;
    } else {
        term = highShear ? "My,Ed/MV,y,Rd" : "My,Ed/My,Rd";
        numbers = Num1(MyEd) + "/" + Num1(r.mv);
        uniaxial = MyEd / static_cast<double>(r.mv);
    }

    double ratio;
    const char* ending;
    if (MzEd == 0) {
        ratio = uniaxial;
        rows(i, 1) = "IR = " + term + " = ";
        rows(i, 2) = numbers;
        ending = highShear || exhausted ? " mm; Ch 6.2.8)" : " mm; Ch 6.2.5)";
    } else if (!(r.cls == 1 || r.cls == 2)) {
        ratio = uniaxial + MzEd / static_cast<double>(MzRdDesign);
        rows(i, 1) = "IR = " + term + " + Mz,Ed/Mz,Rd = ";
        rows(i, 2) = numbers + "+" + Num1(MzEd) + "/" + Num1(MzRdDesign) + " = ";
        ending = " mm; Ch 6.2.1)";
    } else {
        ratio = std::pow(uniaxial, kExponent) + MzEd / static_cast<double>(MzRdDesign);
        // The low-shear label of the largest moment has always had two
        // blanks before its "="; every other label one.
        rows(i, 1) = "IR = [" + term + "]^a + Mz,Ed/Mz,Rd" + (largest && !highShear ? "  = " : " = ");
        rows(i, 2) = "[" + numbers + "]^" + std::to_string(kExponent) + " + " + Num1(MzEd) + "/" +
                     Num1(MzRdDesign) + " = ";
        ending = " mm; Ch 6.2.5/6.2.9)";
    }
    Single shown = FiniteRatio(kCheck, i, ratio);
    // No bending resistance left is a failure even where no moment acts.
    if (exhausted && shown < 1.001f) shown = 1.001f;
    rows(i, 3) = Ratio3(shown);
    WritePlace(rows, i, rec, Whole(rec(i, 9)), ending);
    return shown;
}

}  // namespace

Single CalcMomentShearResistance(const Model& m, Single MyEd, Single VEd) {
    return ReduceForShear(m, MyEd, VEd).mv;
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
        m.Work.CurrentProfile = P.SpanProfile[i];
        RequirePositive(kCheck, i, "gammaM0", P.GammaM0);
        RequirePositive(kCheck, i, "the shear resistance Vz,Rd", m.Work.CurrentProfile.VzRd);
        const auto k = static_cast<std::size_t>(i - 1);
        shearMax[k] = ShearRow(m, i, R.UlsVzMaxSpan, true, R.Sec1RowsMax);
        shearMin[k] = ShearRow(m, i, R.UlsVzMinSpan, false, R.Sec1RowsMin);
        BendingRow(m, i, R.UlsMyMaxSpan, true, R.Sec2RowsMax);
        BendingRow(m, i, R.UlsMyMinSpan, false, R.Sec2RowsMin);
    }
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        if (shearMax[k] > shearMin[k]) CopyRow(R.Sec1RowsMax, i, R.Sec1Rows, i, 8);
        else CopyRow(R.Sec1RowsMin, i, R.Sec1Rows, i, 8);
        if (ShownRatio(R.Sec2RowsMax(i, 3)) > ShownRatio(R.Sec2RowsMin(i, 3))) CopyRow(R.Sec2RowsMax, i, R.Sec2Rows, i, 8);
        else CopyRow(R.Sec2RowsMin, i, R.Sec2Rows, i, 8);
    }
    GoverningByShownRatio(R.Sec1Rows, 8, R.Sec1Gov);
    GoverningByShownRatio(R.Sec2Rows, 8, R.Sec2Gov);
}

}  // namespace tavrik
