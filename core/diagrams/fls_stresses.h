#pragma once
// The largest and smallest fatigue stress of one load pass at every station:
// the normal stress in the top flange and the shear stress in the web, for
// crane 1 (set 1: crane 1 alone, both cranes as one train, or the monorail)
// and crane 2 (set 2). The maximum is a red curve above the axis, the
// minimum a blue one below it, on one scale. Drawn on the screen picture,
// which it clears; the stress-range diagram of the same point follows below.
// The bottom flange's members are declared in fls_bottom_flange.h.
#include <string>

#include "diagrams/draw_surface.h"
#include "model/model.h"

namespace tavrik {

// One member of the family: its stress point, set and titles.
struct FlsStressMember {
    enum class Point { TopFlange, BottomFlange, Web };
    Point point;
    int set;                // 1 or 2
    std::string twoCranes;  // title with two cranes
    std::string oneCrane;   // title otherwise
};

// True when the set holds the arrays the point's diagram reads for every span.
bool FlsStressPresent(const Model& m, FlsStressMember::Point point, int set);
bool FlsTopFlangeStressPresent(const Model& m, int set);
bool FlsWebStressPresent(const Model& m, int set);

// Draws one member; false, with nothing drawn, when its results are not there.
bool DrawFLSStress(Model& m, DrawSurface& target, double X0, double Y0, int mode, const FlsStressMember& member);

// Each returns false, with nothing drawn, when its results are not there.
bool DrawFLSStressTopFlangeCrane1(Model& m, DrawSurface& target, double X0, double Y0, int mode);
bool DrawFLSStressTopFlangeCrane2(Model& m, DrawSurface& target, double X0, double Y0, int mode);
bool DrawFLSShearStressWebCrane1(Model& m, DrawSurface& target, double X0, double Y0, int mode);
bool DrawFLSShearStressWebCrane2(Model& m, DrawSurface& target, double X0, double Y0, int mode);

}  // namespace tavrik
