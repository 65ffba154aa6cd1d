#pragma once
// Lateral-torsional buckling: default C factors, the elastic critical moment
// and the reduction factor chi_LT (EN 1993-1-1 6.3.2.2 and 6.3.2.3).
#include "model/model.h"

namespace tavrik {

// Writes the default C factors for the number of spans and the crane type;
// with one span only C1EndPos, C2EndPos and C3EndPos.
void SetDefaultCFactors(Model& m);
void SetDefaultCFactors(ProjectRecord& P);

// Elastic critical moment in N mm (E = 210000 MPa, G = E / 2.6), lengths in
// mm. The general form has the bracket sqrt(Iw/Iz + L^2 G It/(pi^2 E Iz) +
// (C2 zg - C3 zj)^2) - (C2 zg - C3 zj); the end-moment form has no load
// term: sqrt(... + (C3 zj)^2) + C3 zj.
double CriticalMoment(double L, double Iz, double It, double Iw, double C1, double C2, double C3, double zg,
                      double zj, bool endMomentForm);

// chi_LT of m.Work.CurrentProfile from its Mcr (and Kc for 6.3.2.3), written
// into its ChiLT. `positive`: top flange B1 and WyPos; otherwise B2 and WyNeg.
void CalcChiLTGeneral(Model& m, bool positive);
void CalcChiLTRolledWelded(Model& m, bool positive);

// chi_LT of section `p` by the project's curve rule (LTBCurveCase 2: the
// general case, any other the rolled and welded case) with the yield
// strength fy, the critical moment mcr and kc; what the two procedures above
// store.
Single ReductionFactorLT(const ProjectRecord& P, const ProfileRec& p, double fy, Single mcr, Single kc,
                         bool positive);

}  // namespace tavrik
