#pragma once
// The section pictures: a rolled (HEA, HEB, HEM, IPE, IPN) or welded (Is,
// Iu) I-section with its dimension names, axes and stress points 1 and 2,
// plain or with two reinforcement plates hanging from the top flange tips.
// The profile dialogs show them and the printed report's profile block draws
// the picture of the girder's reference section; both draw them here.
#include <string>
#include <vector>

#include "diagrams/draw_surface.h"

namespace tavrik {

// The drawn shape of an I-section, in drawing units, its top at y = 0 and its
// web's centre at x = 0 (the pictures are not to the section's scale).
struct SectionShape {
    double h = 0, b1 = 0, b2 = 0, tf1 = 0, tf2 = 0, tw = 0;
    double r = 0;              // root fillet of rolled sections
    bool tapered = false;      // inner flange faces sloping to the tips (IPN)
    bool welded = false;       // small weld fillets at the web
    bool mono = false;         // b1, b2, tf1, tf2 named separately
    bool plates = false;       // two plates hanging from the top flange tips
    double hr = 0, tr = 0;     // plate height and thickness
};

// The outline as one closed polygon (fillets as short chords).
std::vector<DrawPoint> SectionOutline(const SectionShape& s);
// The four weld fillet triangles at the web of a welded section.
std::vector<std::vector<DrawPoint>> WeldFilletTriangles(const SectionShape& s, double size = 4);

// The pictures by name: "picHEA" "picHEB" "picHEM" "picIPE" "picIPN",
// "picIs" "picIu", and each with "r2" appended for the reinforcement plates.
bool IsSectionPicture(const std::string& name);

// Natural size of a picture in pixels of a 96 dpi screen (0 x 0 when unknown).
struct SketchSize {
    double width = 0, height = 0;
};
SketchSize SectionPictureSize(const std::string& name);

// Draws the named picture stretched into the box (x, y, width, height) of the
// surface's scale; pens and texts grow with the box. An unknown name draws
// nothing.
void DrawSectionPicture(DrawSurface& s, const std::string& name, double x, double y, double width,
                        double height);

}  // namespace tavrik
