#pragma once
// Results of a calculation run. Filled by the analysis, the checks and the
// fatigue assessment; nothing copies, clears or saves the record as a whole.
//
// Conventions of the analysis arrays: every lower bound is 1; n = NumSpans;
// stations s = 1..21 at x = (s - 1) L / 20 of each span; supports 1..n+1.
// Moments in N mm, forces in N, deflections and positions in mm. My is
// positive when it sags; a reaction is positive against the wheel loads;
// Uz is negative downward.
//
// Station records of the force envelopes, component by component:
//   1 My, 2 Vz, 3 Mz (0 in FLS), 4 Vy (0 in FLS), 5 span of wheel 1,
//   6 a of wheel 1, 7 span of wheel 5, 8 a of wheel 5 (8-component arrays).
// SLS station records: 1 deflection (signed), 2 span of wheel 1, 3 a of wheel 1.
// A record never replaced holds 0 in every component, span included.
#include "model/dyn_grid.h"
#include "model/vb_types.h"

namespace tavrik {

// One fatigue stress-range set, in MPa, tension positive. Station arrays
// (1 To 20 n + 1, 1 To 21, 1 To 3): row i span i (rows above n stay 0),
// station k, component 1 the value (2 and 3 stay 0). Span arrays
// (1 To 20 n + 1, 1 To 6): column 1 the span's extreme over its stations,
// column 2 that station's x in mm (3 to 6 stay 0). Support arrays
// (1 To n + 1). A range is never negative.
struct FatigueStressSet {
    DynArray3D<Single> FlsSigTopMaxEnv, FlsSigTopMinEnv, FlsSigTopRangeEnv;
    DynArray3D<Single> FlsSigBotMaxEnv, FlsSigBotMinEnv, FlsSigBotRangeEnv;
    DynArray3D<Single> FlsTauWebMaxEnv, FlsTauWebMinEnv, FlsTauWebRangeEnv;
    DynArray2D<Single> FlsSigTopMaxSpan, FlsSigTopMinSpan, FlsSigTopRangeSpan;
    DynArray2D<Single> FlsSigBotMaxSpan, FlsSigBotMinSpan, FlsSigBotRangeSpan;
    DynArray2D<Single> FlsTauWebMaxSpan, FlsTauWebMinSpan, FlsTauWebRangeSpan;
    // Overhead crane: both hold the stress range over the bearing area.
    // Monorail (set 1): the stress of the largest reaction, the stress of the
    // smallest (FlsSupportSigMin, the monorail's alone) and their range.
    DynArray<Single> FlsSupportSigMax, FlsSupportSigMin, FlsSupportSigRange;
};

struct ResultsRec {
    // ---- ULS (re-dimensioned by the ULS analysis) ----
    // Reactions (1 To n + 1). The last support's entries are converted from
    // end shears into reactions after the ULS analysis.
    DynArray<Single> UlsRzMax, UlsRzMin, UlsRyMax, UlsRyMin;
    // Station envelopes (1 To n, 1 To 21, 1 To 8) keyed on My and Vz,
    // (1 To n, 1 To 21, 1 To 6) keyed on Mz and Vy.
    DynArray3D<Single> UlsMyMaxEnv, UlsMyMinEnv, UlsVzMaxEnv, UlsVzMinEnv;
    DynArray3D<Single> UlsMzMaxEnv, UlsMzMinEnv, UlsVyMaxEnv, UlsVyMinEnv;
    // Per-span extremes: (1 To n, 1 To 9) for My and Vz, (1 To n, 1 To 7) for
    // Mz and Vy: the station record of the span's extreme, then its x (mm).
    DynArray2D<Single> UlsMyMaxSpan, UlsMyMinSpan, UlsVzMaxSpan, UlsVzMinSpan;
    DynArray2D<Single> UlsMzMaxSpan, UlsMzMinSpan, UlsVyMaxSpan, UlsVyMinSpan;
    // Buckling record (1 To n, 1 To 8): 1 My at the governing end, 2 My at
    // mid-span (station 11), 3 My at the other end, 4 Mz at the governing
    // end, 5 span of wheel 1, 6 a of wheel 1, 7 span of wheel 5, 8 a of
    // wheel 5.
    DynArray2D<Single> UlsLtbSpan;
    // Interaction records: per span the position and station of the greatest
    // ratio of a check that combines My, Mz and Vz, the values simultaneous.
    // (1 To n, 1 To 10): the station record 1..8, 9 x (mm), 10 the ratio;
    // section check with My >= 0 (Pos) and My < 0 (Neg), span-moment
    // buckling case (My >= 0). UlsLtbNegSpan (1 To n, 1 To 9): the support-
    // moment buckling case, columns 1..8 as UlsLtbSpan, 9 the ratio.
    // UlsMisesSpan (1 To n, 1 To 10), laid out as UlsSecPosSpan: the von
    // Mises stress of a monorail's bottom flange (kept for a monorail only).
    // Empty after an analysis without the checks' ratios.
    DynArray2D<Single> UlsSecPosSpan, UlsSecNegSpan, UlsLtbPosSpan, UlsLtbNegSpan;
    DynArray2D<Single> UlsMisesSpan;

    // ---- SLS (re-dimensioned by the SLS analysis) ----
    // Station envelopes (1 To n, 1 To 21, 1 To 3): deflection of largest
    // magnitude with its sign, span and a of wheel 1.
    DynArray3D<Single> SlsUzMaxEnv, SlsUyMaxEnv;
    // Per span (1 To n, 1 To 3): largest magnitude (never negative), span and
    // a of wheel 1.
    DynArray2D<Single> SlsUzMaxSpan, SlsUyMaxSpan;

    // ---- FLS (re-dimensioned by every FLS analysis, one per load pass) ----
    DynArray<Single> FlsRzMax, FlsRzMin;  // 1 To n + 1
    // (1 To n, 1 To 21, 1 To 6); components 3 and 4 stay 0.
    DynArray3D<Single> FlsMyMaxEnv, FlsMyMinEnv, FlsVzMaxEnv, FlsVzMinEnv;
    // Copies of FlsRzMax/FlsRzMin after pass 1, pass 2 and pass 12, written by
    // the fatigue assessment (1 To n + 1).
    DynArray<Single> FlsRzMax1, FlsRzMin1, FlsRzMax2, FlsRzMin2, FlsRzMax12, FlsRzMin12;

    // ---- Values of the wheel-train position being evaluated (1 To n, 1 To 21) ----
    DynArray2D<Single> UlsMyCur, UlsMzCur, UlsVzCur, UlsVyCur;
    DynArray2D<Single> FlsMyCur, FlsVzCur;
    DynArray2D<Single> SlsUzCur, SlsUyCur;

    // ---- Check result rows ----
    // Text cells (row, column) from 1, one row per span; a governing row is a
    // copy of the detail row with the greatest ratio. Columns: 1 label,
    // 2 equation with numbers, 3 ratio "0.000", 4 criterion and reference;
    // section and buckling rows add 5 span of wheel 1, 6 its a, 7 span of
    // wheel 5, 8 its a. Each check re-dimensions its own tables.
    DynArray2D<Text> Sec1Rows, Sec2Rows;          // shear, bending (1 To n, 1 To 8)
    DynArray<Text> Sec1Gov, Sec2Gov;              // 1 To 8
    DynArray2D<Text> Sec1RowsMax, Sec1RowsMin;    // largest / smallest Vz (1 To n, 1 To 8)
    DynArray2D<Text> Sec2RowsMax, Sec2RowsMin;    // largest / smallest My (1 To n, 1 To 12)
    DynArray2D<Text> Ltb1Rows, Ltb2Rows, LtbRows; // span moment, support moment, governing (1 To n, 1 To 8)
    DynArray<Text> LtbGov;                        // 1 To 8
    DynArray2D<Text> WheelRows;                   // web under the wheel or monorail flange (1 To n, 1 To 4)
    DynArray<Text> WheelGov;                      // 1 To 6, cells 5 and 6 empty
    DynArray2D<Text> MisesRows;                   // monorail flange von Mises (1 To n, 1 To 4)
    DynArray<Text> MisesGov;                      // 1 To 6, cells 5 and 6 empty
    DynArray2D<Text> DefZRows, DefYRows;          // deflections (1 To n, 1 To 5)
    DynArray<Text> DefZGov, DefYGov;              // 1 To 5

    // ---- Fatigue load-pass values ----
    Single PsiFat1 = 0, PsiFat2 = 0;
    Integer NumWheels1 = 0, NumWheels2 = 0;

    // ---- Fatigue stress-range sets ----
    // Set 1: crane 1, both cranes as one train (constant gap) or the
    // monorail; set 2: crane 2 alone; set 12: both cranes together. The
    // overhead-crane run re-dimensions all three (a set no pass computes
    // holds zeros), the monorail run set 1 only. FlsSet(1).FlsSigTopMaxEnv is
    // the array FlsSigTopMaxEnv1, and so on.
    FatigueStressSet Fls1, Fls2, Fls12;
    FatigueStressSet& FlsSet(int set) { return set == 1 ? Fls1 : set == 2 ? Fls2 : Fls12; }
    const FatigueStressSet& FlsSet(int set) const { return set == 1 ? Fls1 : set == 2 ? Fls2 : Fls12; }

    // ---- Fatigue check rows ----
    // Detail N of the crane type assessed writes FatNRows and FatNGov (the
    // two crane types share them). Rows (place, 1 To 4): one per span, per
    // support or per splice (1 To 4); columns 1 label, 2 equation with
    // numbers, 3 ratio "0.000", 4 criterion and place. A detail not selected
    // in a run keeps what an earlier run left (or nothing).
    DynArray2D<Text> Fat1Rows, Fat2Rows, Fat3Rows, Fat4Rows, Fat5Rows, Fat6Rows;
    DynArray<Text> Fat1Gov, Fat2Gov, Fat3Gov, Fat4Gov, Fat5Gov, Fat6Gov;
    DynArray2D<Text>& FatRows(int detail) {
        DynArray2D<Text>* t[] = {&Fat1Rows, &Fat2Rows, &Fat3Rows, &Fat4Rows, &Fat5Rows, &Fat6Rows};
        return *t[detail - 1];
    }
    const DynArray2D<Text>& FatRows(int detail) const { return const_cast<ResultsRec*>(this)->FatRows(detail); }
    DynArray<Text>& FatGov(int detail) {
        DynArray<Text>* t[] = {&Fat1Gov, &Fat2Gov, &Fat3Gov, &Fat4Gov, &Fat5Gov, &Fat6Gov};
        return *t[detail - 1];
    }
    const DynArray<Text>& FatGov(int detail) const { return const_cast<ResultsRec*>(this)->FatGov(detail); }
};

}  // namespace tavrik
