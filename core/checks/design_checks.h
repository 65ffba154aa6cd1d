#pragma once
// The ultimate and serviceability checks of a calculation run. Every check
// reads the project, the span sections and the ULS/SLS envelopes in place
// and writes only its own result rows in m.Results (it re-dimensions them
// first). A check that cannot form a ratio (a zero resistance, section
// property, factor or length) throws AnalysisError naming the check and the
// span, which ends the run with ResultsValid False; so does a row that would
// show a number that is not a finite 32-bit value.
#include "analysis/calculation.h"
#include "model/model.h"

namespace tavrik {

// Section resistance, lateral-torsional buckling, MisesGov emptied, the
// local wheel check of the crane type, deflections; then
// RequireFiniteCheckRows.
void RunDesignChecks(Model& m);

// The rows of the checks a run of the project's crane type writes, as the
// result views will show them: the first cell that shows a number that is
// not a finite 32-bit value ends the run naming its check and span.
void RequireFiniteCheckRows(const Model& m);

// Makes a run with these options end with the design checks, and gives its
// ULS analysis the checks' ratios to find their governing crane positions.
void RegisterDesignChecks(RunOptions& options);

// EN 1993-1-1 6.2: shear, bending, bending with shear, biaxial bending.
// Uses m.Work.CurrentProfile as its working record (the last span after).
void CheckSectionResistance(Model& m);

// MV,y,Rd in kNm of m.Work.CurrentProfile for the signed moment MyEd (kNm)
// with the shear VEd (kN, magnitude): the bending resistance reduced for
// shear by rho (EN 1993-1-1 6.2.8), partial factor gammaM0 included.
Single CalcMomentShearResistance(const Model& m, Single MyEd, Single VEd);

// EN 1993-1-1 6.3.2 with the C factors of the project; writes the working
// fields of m.Work.CurrentProfile (the last span's support case after).
void CheckLateralTorsionalBuckling(Model& m);

// Overhead crane: the web under the heaviest wheel (EN 1993-6 5.7.1,
// EN 1993-1-5 section 6), with 25 % head wear of the rail.
void CheckWheelLoadOnWeb(Model& m);

// Monorail: the bottom flange under the hoist's wheels (EN 1993-6 6.7) and
// the von Mises stress of local and global stresses (EN 1993-6 5.8, 7.5).
void CheckBottomFlangeResistance(Model& m);
void CheckFlangeLocalStresses(Model& m);

// SLS deflections against L / DeflLimitZ and L / DeflLimitY.
void CheckDeflection(Model& m);

}  // namespace tavrik
