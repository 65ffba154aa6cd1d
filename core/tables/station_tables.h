#pragma once
// The detailed tables of the envelopes: forces and deflections at every
// station, the support reactions, and the fatigue stresses of load passes 1
// and 2 at every station. Values the last run did not produce (spans added
// since, a set no run wrote) are shown as empty cells.
#include "model/model.h"
#include "tables/result_table.h"

namespace tavrik {

// ULS My and Vz, maximum and minimum, kNm and kN.
ResultTable WriteMyVzList(const Model& m);
// ULS Mz and Vy, maximum and minimum, kNm and kN.
ResultTable WriteMzVyList(const Model& m);
// SLS deflections Uz and Uy, mm.
ResultTable WriteUzUyList(const Model& m);
// ULS reactions Rz and Ry, maximum and minimum, kN, per support.
ResultTable WriteReactionList(const Model& m);
// Fatigue stresses of set 1 (crane 1, the one train or the monorail) and of
// set 2 (crane 2 alone), MPa.
ResultTable WriteFatigueStressListCrane1(const Model& m);
ResultTable WriteFatigueStressListCrane2(const Model& m);

}  // namespace tavrik
