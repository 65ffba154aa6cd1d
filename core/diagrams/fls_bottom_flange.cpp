/*
 * Binds the bottom flange to the shared fatigue drawers. The two presence checks and the four
 * diagrams each pass the BottomFlange point, a set number of 1 or 2, and their titles to the
 * stress and stress-range routines, which read that set's arrays and either draw or return false.
 */
#include "diagrams/fls_bottom_flange.h"

#include <string>

#include "diagrams/fls_stress_ranges.h"
#include "diagrams/fls_stresses.h"

namespace tavrik {

// Delegates to the shared stress check for the bottom flange; set selects which load pass's
// results are tested.
bool FlsBottomFlangeStressPresent(const Model& m, int set) {
    return FlsStressPresent(m, FlsStressMember::Point::BottomFlange, set);
}

bool FlsBottomFlangeRangePresent(const Model& m, int set) {
    return FlsRangePresent(m, FlsRangeMember::Point::BottomFlange, set);
}

// The stresses' titles name the crane whether there are one or two.
bool DrawFLSStressBottomFlangeCrane1(Model& m, DrawSurface& target, double X0, double Y0, int mode) {
    const std::string title = "FLS - Crane 1 - Stress in bottom flange (MPa)";
    return DrawFLSStress(m, target, X0, Y0, mode, {FlsStressMember::Point::BottomFlange, 1, title, title});
}

bool DrawFLSStressBottomFlangeCrane2(Model& m, DrawSurface& target, double X0, double Y0, int mode) {
    const std::string title = "FLS - Crane 2 - Stress in bottom flange (MPa)";
    return DrawFLSStress(m, target, X0, Y0, mode, {FlsStressMember::Point::BottomFlange, 2, title, title});
}

// Of the two titles, one names crane 1 and the other does not. The range drawer prints one or the
// other depending on whether crane 2 runs.
bool DrawFLSStressRangeBottomFlangeCrane1(Model& m, DrawSurface& target, double X0, double Y0, int mode) {
    return DrawFLSStressRange(m, target, X0, Y0, mode,
                              {FlsRangeMember::Point::BottomFlange, 1, "FLS - Crane 1 stress range bottom flange (MPa)",
                               "FLS - stress range bottom flange (MPa)"});
}

bool DrawFLSStressRangeBottomFlangeCrane2(Model& m, DrawSurface& target, double X0, double Y0, int mode) {
    // Crane 2's node is there only with two cranes.
    return DrawFLSStressRange(m, target, X0, Y0, mode,
                              {FlsRangeMember::Point::BottomFlange, 2, "FLS - Crane 2 stress range bottom flange (MPa)",
                               "FLS - Crane 2 stress range bottom flange (MPa)"});
}

}  // namespace tavrik
