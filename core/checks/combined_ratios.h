#pragma once
// The ratios of the section check (bending about both axes with shear) and
// of the lateral-torsional buckling check as functions of one set of
// simultaneous forces. The check rows and the ULS walk's search for the
// greatest ratio over every crane position both use them, so the search
// finds the ratio the row then shows.
#include <memory>

#include "analysis/interaction.h"
#include "model/model.h"

namespace tavrik {

// A divisor of the ratio that is not a positive number: its name as the
// check's message gives it, and its value. Empty `name`: none.
struct MissingDivisor {
    const char* name = nullptr;
    double value = 0;
};

// MV,y,Rd = My,Rd / gammaM0 - rho * Mw,Rd, where Mw,Rd is the web's plastic
// (k = 4) or elastic (k = 6) moment resistance (EN 1993-1-1 6.2.8).
struct ShearReducedMoment {
    Integer cls = 0;
    double myRdDesign = 0;  // My,Rd / gammaM0, kNm
    double reduction = 0;   // rho * Mw,Rd, kNm
    Single mv = 0;          // MV,y,Rd, kNm
};
ShearReducedMoment ReduceForShear(const ProfileRec& p, double gammaM0, double fy, Single MyEd, Single VEd);

// One bending row of the section check from My, Vz, Mz (N mm, N) at a
// station. `largest`: the row of the positive moment (My as it stands);
// otherwise the magnitude of My.
struct BendingCase {
    double MyEd = 0;  // kNm
    Single VEd = 0;   // kN
    double MzEd = 0;  // kNm
    ShearReducedMoment r;
    Single MzRdDesign = 0;
    bool highShear = false;  // VEd / Vz,Rd > 0.5
    bool exhausted = false;  // shear leaves no bending resistance: MV,y,Rd <= 0
    double ratio = 0;        // unrounded
    Single shown = 0;        // the row's ratio
    MissingDivisor missing;
    bool finite = true;  // the ratio is a finite 32-bit number
};
BendingCase EvaluateBending(const ProfileRec& p, double gammaM0, double fy, Single My, Single Vz, Single Mz,
                            bool largest);

// C factors and mono-symmetry term of one buckling case.
struct CaseFactors {
    Single C1 = 0, C2 = 0, C3 = 0, zj = 0;
    bool endMomentForm = false;  // support moment alone: no load-height term
};
// The span (sagging) moment case of an end or an inner span.
CaseFactors SpanCaseFactors(const ProjectRecord& P, const ProfileRec& p, bool endSpan);
// The support (hogging) moment case of the position whose governing end
// moment is myG, with My at mid-span and at the other end.
CaseFactors SupportCaseFactors(const ProjectRecord& P, const ProfileRec& p, bool endSpan, Single myG, Single myMid,
                               Single myO);

// Mcr, kc and chi_LT of a case over the span length L, and the design
// resistance chi_LT My,Rd.
struct BucklingResistance {
    Single mcr = 0, kc = 0, chi = 1;
    MissingDivisor missing;
};
BucklingResistance EvaluateBucklingResistance(const ProjectRecord& P, const ProfileRec& p, double fy, Single L,
                                              const CaseFactors& f, bool positive, Single MyRd);
// My,Ed / (chi_LT My,Rd) + Mz,Ed / Mz,Rd, the latter only with Mz,Ed (kNm).
struct BucklingRatio {
    double ratio = 0;
    Single shown = 0;
    MissingDivisor missing;
    bool finite = true;
};
BucklingRatio EvaluateBucklingRatio(const BucklingResistance& res, Single MyRd, Single MzRd, Single MyEd,
                                    Single MzEd);

// The ratios of both checks for the ULS walk, for the spans' sections as the
// section pass left them and the project's factors.
std::unique_ptr<InteractionRatios> MakeCheckRatios(const Model& m);

}  // namespace tavrik
