#pragma once
// Section properties of every span and the coefficient matrices of the
// three-moment equations of the continuous girder.
#include "geometry/section.h"
#include "model/model.h"

namespace tavrik {

// 6E and 24E with E = 210000 N/mm2: the only forms in which E enters the
// analysis.
inline constexpr double kSixE = 1.26e6;
inline constexpr double kTwentyFourE = 5.04e6;

// Recomputes the section of every span 1..NumSpans in turn (welded from its
// plates, rolled from the profile table by its designation). Stops at the
// first span the section procedures refuse; the message names the span.
SectionCheck CalcSpanSectionProperties(Model& m);

// Every span in use has a positive length and positive, finite Iy and
// IzLoadedFlange (the analysis divides by them). The message names the span.
SectionCheck CheckSpanStiffness(const Model& m);

// FlexMatrixY / FlexMatrixZ (0 To n-1, 0 To n-1) from Iy / IzLoadedFlange.
void BuildFlexibilityMatrixVertical(Model& m);
void BuildFlexibilityMatrixHorizontal(Model& m);

}  // namespace tavrik
