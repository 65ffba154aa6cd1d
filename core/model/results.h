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
    // station 10, 3 My at the other end, 4 Mz at the governing end, 5 span of
    // wheel 1, 6 a of wheel 1, 7 span of wheel 5, 8 a of wheel 5.
    DynArray2D<Single> UlsLtbSpan;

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
};

}  // namespace tavrik
