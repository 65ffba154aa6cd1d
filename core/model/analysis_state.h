#pragma once
// Working data of the moving-load analysis: the design loads of the limit
// state being analysed, the wheels at the current wheel-train position, the
// three-moment system of that position, the load-step trace and the
// progress log. After a run they hold what the last analysis left.
#include <string>

#include "model/dyn_grid.h"
#include "model/vb_types.h"

namespace tavrik {

// The four wheels of one crane at the current position.
struct WheelSetRec {
    BoundedArray<Single, 1, 4> V{};        // kN, 0 when off the girder
    BoundedArray<Single, 1, 4> H{};        // kN, 0 when off the girder
    BoundedArray<Integer, 1, 4> Span{};    // span the wheel stands in (1 when off)
    BoundedArray<Single, 1, 4> A{};        // mm from the span's left support (0 when off)
    BoundedArray<Single, 1, 4> B{};        // mm to the span's right support (0 when off)
    bool operator==(const WheelSetRec&) const = default;
};

struct AnalysisState {
    // Design loads of the limit state analysed last.
    BoundedArray<Single, 1, 30> SpanUDL{};           // kN/m = N/mm
    BoundedArray<Single, 1, 8> DesignWheelV{};       // kN; 1-4 crane 1 or hoist, 5-8 crane 2
    BoundedArray<Single, 1, 8> DesignWheelH{};       // kN
    BoundedArray<Single, 1, 8> DesignWheelSpacing{}; // mm; 1-3 crane 1, 4-6 crane 2
    Integer RunNumCranes = 0;                        // 2: crane 2 stepped on its own

    // Wheels at the current position.
    BoundedArray<Single, 1, 8> WheelX{};
    WheelSetRec Crane1Wheels, Crane2Wheels;

    // Three-moment system of the current position: (0 To n-1, 0 To n-1),
    // row and column 0 unused; vectors (1 To n-1).
    DynArray2D<Single> FlexMatrixY, FlexMatrixZ;
    DynArray<Single> RhsY, RhsZ;
    DynArray<Single> SupportMomentY, SupportMomentZ;  // N mm at the inner supports

    // Load-step trace of the last ULS or FLS analysis (0 To N).
    DynArray<Integer> TraceStep;
    DynArray<Single> TraceSpan1, TraceV1, TraceA1, TraceB1, TraceSpan2, TraceV5, TraceA5, TraceB5;

    // Progress log and value as the progress window shows them. The text is
    // the window's: a new window starts with "Text1" (the window layer resets
    // it when it creates one); one-crane runs keep appending to it.
    std::string ProgressText = "Text1";
    Single ProgressValue = 0;

    // True while a calculation run is under way (the drivers yield to the
    // event loop, so a second Calculate could otherwise start inside it).
    bool Running = false;
};

}  // namespace tavrik
