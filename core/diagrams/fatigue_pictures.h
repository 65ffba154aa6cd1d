#pragma once
// The fixed pictures of the fatigue details: the girder sketch of each crane
// type with the numbered details (shown in the fatigue-detail dialogs, and the
// same sketch the printed report uses), and the reference pictures of the
// EN 1993-1-9 detail categories that the dialogs' picture buttons open.
#include "diagrams/draw_surface.h"

namespace tavrik {

// Design size of the girder sketches, in pixels of a 96 dpi screen.
inline constexpr int kFatigueSketchWidth = 370;
inline constexpr int kFatigueSketchHeight = 190;

// Draws a sketch with its top-left corner at (x0, y0) of the surface's scale;
// `unit` is the size of one design pixel in the surface's units (1 on a
// picture in pixel scale).
void DrawFatigueSketchOverhead(DrawSurface& s, double x0, double y0, double unit = 1.0);
void DrawFatigueSketchMonorail(DrawSurface& s, double x0, double y0, double unit = 1.0);
// The same sketches stretched into a box of the surface's scale (the printed
// report's detail block); their proportions follow the box.
void DrawFatigueSketchOverheadInBox(DrawSurface& s, double x, double y, double width, double height);
void DrawFatigueSketchMonorailInBox(DrawSurface& s, double x, double y, double width, double height);

// The reference pictures, each an excerpt of a detail-category table of
// EN 1993-1-9, chapter 8.
enum class CategoryPicture {
    C2v,       // Table 8.10, top flange to web junction of runway beams
    C2shear,   // Table 8.1 details 6 and 7 above Table 8.5 details 8 and 9 (shear)
    C4,        // Table 8.3, transverse butt welds
    C5,        // Table 8.5, load carrying welded joints
    C1attach,  // Table 8.4, weld attachments and stiffeners
    C1Weld,    // Table 8.2, welded built-up sections
    C1bolt,    // Table 8.1, bolted connections (details 8 to 13)
};

struct PictureSize {
    int width;
    int height;
};

// The natural size of a reference picture in pixels.
PictureSize CategoryPictureSize(CategoryPicture p);

// Draws a reference picture at its natural size with its top-left corner at
// (x0, y0), on a surface in pixel scale.
void DrawCategoryPicture(DrawSurface& s, CategoryPicture p, double x0, double y0);

}  // namespace tavrik
