#pragma once
// Design values of one limit state: the distributed load of every span and
// the design load of every wheel, which the moving-load analysis reads.
#include "model/model.h"

namespace tavrik {

// SpanUDL(1..NumSpans) in kN/m (= N/mm): gangway and rail (overhead crane
// only) and the girder's self-weight, each by its switch, times the factor.
void CalcDeadLoadULS(Model& m);
void CalcDeadLoadSLS(Model& m);

// DesignWheelV/H(1..8): ULS with the dynamic factors of each crane and
// GammaULS; SLS with GammaSLS alone. Crane 2's wheels carry nothing unless
// the run uses crane 2 (crane_use.h).
void SetDesignWheelLoadsULS(Model& m);
void SetDesignWheelLoadsSLS(Model& m);

// DesignWheelSpacing(1..6) := WheelSpacing(1..6), crane 2's as the run uses
// them.
void SetDesignWheelSpacing(Model& m);

}  // namespace tavrik
