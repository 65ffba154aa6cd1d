#pragma once
// The pictures of whole projects on the recording surface, for checks of
// their layout: three projects after a calculation run, the media they are
// drawn on (the main window's pictures at their usual size, and the printed
// page of A4, Letter and a paper 150 mm high), and every sketch and diagram
// as the main window and the report draw them.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "diagrams/beam_sketch.h"
#include "diagrams/diagram_frame.h"
#include "diagrams/fls_bottom_flange.h"
#include "diagrams/fls_reactions.h"
#include "diagrams/fls_stress_ranges.h"
#include "diagrams/fls_stresses.h"
#include "diagrams/recording_surface.h"
#include "diagrams/sls_diagrams.h"
#include "diagrams/uls_diagrams.h"
#include "diagrams/uls_horizontal.h"
#include "report_fixtures.h"

namespace tavrik::testing {

// --- projects -----------------------------------------------------------------

// The program's default project: three spans 4000, 5000 and 6000 mm, one
// overhead crane of two wheels.
inline void DefaultProject(Model&) {}

// The default girder carrying a monorail, with every fatigue detail and all
// four splices selected.
inline void MonorailWithAllDetails(Model& m) {
    MakeMonorail(m);
    FatigueBlockRec& b = m.Project.FatigueBlockMonorail;
    for (FatigueDetailRec* d : {&b.Detail1, &b.Detail2, &b.Detail3, &b.Detail4, &b.Detail6}) d->Check = kTrue;
    b.Detail5Check = kTrue;
    for (int k = 1; k <= 4; ++k) b.SpliceOn[k] = kTrue;
}

// Thirty spans of 12000 mm, each of another of the profile table's thirty
// heaviest rolled sections, under two overhead cranes of four wheels each
// working independently: wheels 1200, 3600 and 1200 mm apart, the cranes at
// least 1500 mm apart.
inline void ThirtySpansTwoCranes(Model& m) {
    ProjectRecord& p = m.Project;
    p.NumSpans = 30;
    const int last = m.Tables.ProfileTable.ubound();
    for (int i = 1; i <= 30; ++i) {
        const ProfileRec& row = m.Tables.ProfileTable[last - 30 + i];
        p.SpanLength[i] = 12000;
        p.SpanProfile[i] = row;
        p.SpanProfile[i].DisplayName = row.Name;
    }
    p.NumCranes = 2;
    p.CraneOperation = 1;
    p.ConstantCraneDistance = 0;
    const Single vk[] = {112.5f, 118.0f, 118.0f, 112.5f, 86.0f, 91.5f, 91.5f, 86.0f};
    const Single hk[] = {11.3f, 11.8f, 11.8f, 11.3f, 8.6f, 9.2f, 9.2f, 8.6f};
    for (int k = 1; k <= 8; ++k) {
        p.WheelVk[k] = vk[k - 1];
        p.WheelHk[k] = hk[k - 1];
    }
    const Single spacing[] = {1200, 3600, 1200, 1200, 3600, 1200};
    for (int k = 1; k <= 6; ++k) p.WheelSpacing[k] = spacing[k - 1];
    p.MinCraneDistance = 1500;
}

struct ProjectCase {
    const char* name;
    void (*make)(Model&);
};

inline const std::vector<ProjectCase>& LayoutProjects() {
    static const std::vector<ProjectCase> cases = {
        {"DefaultProject", DefaultProject},
        {"MonorailAllDetails", MonorailWithAllDetails},
        {"ThirtySpansTwoCranes", ThirtySpansTwoCranes},
    };
    return cases;
}

// A model of the project after a complete calculation run, made once per
// project and test program.
inline Model& CalculatedProject(const ProjectCase& c) {
    static std::vector<std::pair<std::string, std::unique_ptr<Model>>> made;
    for (auto& [name, model] : made)
        if (name == c.name) return *model;
    auto m = std::make_unique<Model>();
    if (!LoadTables(TAVRIK_DATA_DIR, m->Tables).ok) throw std::runtime_error("tables");
    SetDefaultProject(*m);
    c.make(*m);
    RunOrFail(*m);
    made.emplace_back(c.name, std::move(m));
    return *made.back().second;
}

// --- media ----------------------------------------------------------------------

// Where a picture is drawn. The screen pictures have the main window's
// usual size (the sketch 710 by 180 pixels, the diagrams 710 by 260) and
// the metrics of 9 points of the narrow face at 96 dots per inch; a page is
// the printable area at 600 dots per inch with the metrics of 7 points of
// that face.
struct Medium {
    const char* name;
    bool page;
    int pixelWidth, pixelHeight;  // page: the printable area
    double dpi, charPixels, linePixels;
};

inline const Medium kScreen{"Screen", false, 710, 260, 96, 5.5, 14};
inline const Medium kA4{"A4", true, 4724, 6780, 600, 28, 66};
inline const Medium kLetter{"Letter", true, 4870, 6350, 600, 28, 66};
inline const Medium kShortPaper{"Paper150mm", true, 4724, 3310, 600, 28, 66};

inline const std::vector<const Medium*>& LayoutMedia() {
    static const std::vector<const Medium*> media = {&kScreen, &kA4, &kLetter, &kShortPaper};
    return media;
}

// --- drawings -----------------------------------------------------------------------

using DrawProcedure = std::function<bool(Model&, DrawSurface&, double X0, double Y0, int mode)>;

inline bool DrawSketch(Model& m, DrawSurface& s, double X0, double Y0, int mode) {
    if (m.Project.CraneType == 1) DrawBeamDataOverheadCrane(m, s, X0, Y0, mode);
    else DrawBeamDataMonorail(m, s, X0, Y0, mode);
    return true;
}

// One picture: what the main window draws for a node (one or two
// procedures into one picture), or one diagram of the printed page.
struct Drawing {
    std::string name;
    double screenHeight;  // the picture's height in drawing units on the screen
    double pageScale;     // the report's diagram scale (units down the page)
    double pageTop;       // the frame's top and bottom below Y0 on the page
    double pageBottom;
    std::vector<DrawProcedure> procedures;  // screen: all into one picture; page: the first
};

// The screen pictures of the project, as the result tree draws them.
inline std::vector<Drawing> ScreenDrawings(const Model& m) {
    std::vector<Drawing> out = {
        {"BeamSketch", 100, 1400, 0, 98, {DrawSketch}},
        {"UlsMyVz", 200, 1400, 0, 198, {DrawULSMyVz}},
    };
    if (IsTrue(m.Project.LoadsInY)) out.push_back({"UlsMzVy", 200, 1400, 0, 198, {DrawULSMzVy}});
    Drawing sls{"SlsUzUy", 200, 2000, -10, 88, {[](Model& mm, DrawSurface& s, double x, double y, int mode) {
                    s.Clear();
                    return DrawSLSUz(mm, s, x, y, mode);
                }}};
    if (IsTrue(m.Project.LoadsInY)) sls.procedures.push_back(DrawSLSUy);
    out.push_back(sls);
    out.push_back({"Cr1Point1", 200, 2000, 0, 198, {DrawFLSStressTopFlangeCrane1, DrawFLSStressRangeTopFlangeCrane1}});
    out.push_back(
        {"Cr1Point2", 200, 2000, 0, 198, {DrawFLSStressBottomFlangeCrane1, DrawFLSStressRangeBottomFlangeCrane1}});
    out.push_back({"Cr1Point3", 200, 2000, 0, 198, {DrawFLSShearStressWebCrane1, DrawFLSShearRangeWebCrane1}});
    if (m.Project.NumCranes == 2) {
        out.push_back(
            {"Cr2Point1", 200, 2000, 0, 198, {DrawFLSStressTopFlangeCrane2, DrawFLSStressRangeTopFlangeCrane2}});
        out.push_back({"Cr2Point2", 200, 2000, 0, 198,
                       {DrawFLSStressBottomFlangeCrane2, DrawFLSStressRangeBottomFlangeCrane2}});
        out.push_back({"Cr2Point3", 200, 2000, 0, 198, {DrawFLSShearStressWebCrane2, DrawFLSShearRangeWebCrane2}});
    }
    out.push_back({"Reactions", 200, 2000, 0, 138, {DrawFLSReactions}});
    return out;
}

// Every procedure on its own, as the page draws it: in the report's scale,
// in its frame. The fatigue stresses, which the report does not print, are
// drawn on the page too, since any caller may.
inline std::vector<Drawing> PageDrawings(const Model& m) {
    std::vector<Drawing> out = {
        {"BeamSketch", 100, 1400, 0, 98, {DrawSketch}},
        {"UlsMyVz", 200, 1400, 0, 198, {DrawULSMyVz}},
        {"SlsUz", 200, 2000, -10, 88, {DrawSLSUz}},
    };
    if (IsTrue(m.Project.LoadsInY)) out.push_back({"SlsUy", 200, 2000, -10, 88, {DrawSLSUy}});
    const int cranes = m.Project.NumCranes == 2 ? 2 : 1;
    for (int c = 1; c <= cranes; ++c) {
        const std::string n = std::to_string(c);
        const bool one = c == 1;
        out.push_back({"TopFlange" + n, 200, 2000, 0, 198,
                       {one ? DrawProcedure(DrawFLSStressTopFlangeCrane1) : DrawFLSStressTopFlangeCrane2}});
        out.push_back({"BottomFlange" + n, 200, 2000, 0, 198,
                       {one ? DrawProcedure(DrawFLSStressBottomFlangeCrane1) : DrawFLSStressBottomFlangeCrane2}});
        out.push_back({"Web" + n, 200, 2000, 0, 198,
                       {one ? DrawProcedure(DrawFLSShearStressWebCrane1) : DrawFLSShearStressWebCrane2}});
        out.push_back({"TopFlangeRange" + n, 200, 2000, 0, 98,
                       {one ? DrawProcedure(DrawFLSStressRangeTopFlangeCrane1) : DrawFLSStressRangeTopFlangeCrane2}});
        out.push_back({"BottomFlangeRange" + n, 200, 2000, 0, 98,
                       {one ? DrawProcedure(DrawFLSStressRangeBottomFlangeCrane1)
                            : DrawFLSStressRangeBottomFlangeCrane2}});
        out.push_back({"WebRange" + n, 200, 2000, 0, 98,
                       {one ? DrawProcedure(DrawFLSShearRangeWebCrane1) : DrawFLSShearRangeWebCrane2}});
    }
    out.push_back({"Reactions", 200, 2000, 0, 138, {DrawFLSReactions}});
    return out;
}

// Where the page places a diagram: 120 units in, and a fifth of the way
// down the page (in the report's scale of the diagram).
inline constexpr double kPageX0 = 120;
inline double PageY0(const Drawing& d) { return d.pageScale / 5; }

// A surface for the medium: the screen picture of the drawing's size in the
// picture's own scale (the procedures set it), or the page in the report's
// diagram scale.
inline RecordingSurface SurfaceFor(const Medium& medium, const Drawing& d) {
    const int height = medium.page ? medium.pixelHeight : (d.screenHeight == 100 ? 180 : medium.pixelHeight);
    RecordingSurface s(medium.pixelWidth, height, medium.dpi, medium.charPixels, medium.linePixels);
    if (medium.page) s.SetScale(0, 0, 1200, d.pageScale);
    return s;
}

// Draws the drawing on the medium; false when a procedure found no results.
inline bool Draw(Model& m, const Medium& medium, const Drawing& d, RecordingSurface& s) {
    bool ok = true;
    if (medium.page) return d.procedures.front()(m, s, kPageX0, PageY0(d), 1);
    for (const DrawProcedure& p : d.procedures) ok = p(m, s, 0, 0, 0) && ok;
    return ok;
}

// --- the beam sketch's figures ------------------------------------------------------

// The beam sketch's figures its texts keep off: the girder (its blue line),
// the supports (the black strokes within 10 units of the girder and their
// rings), the crane's bodies (filled boxes), wheels (filled circles) and
// load lines (black lines from the girder, 35 units long). The splice marks
// stand on the girder.
inline std::function<bool(const DrawItem&, const DrawItem&)> SketchFigures(const RecordingSurface& s) {
    double girder = 0;
    for (const DrawItem& item : s.Items())
        if (item.kind == DrawItem::Kind::Line && item.colour == kBlue) girder = item.points[0].y;
    return [girder](const DrawItem& text, const DrawItem& f) {
        using K = DrawItem::Kind;
        if (f.kind == K::Line && f.colour == kBlue) return text.text != "X";
        if (f.kind == K::Rectangle || (f.kind == K::Circle && f.filled)) return f.filled;
        if (f.kind == K::Circle) return f.radius == 3 && std::abs(f.points[0].y - girder) < 10;
        if (f.kind != K::Line || f.colour != kBlack) return false;
        const DrawPoint a = f.points[0], b = f.points[1];
        const bool support = std::abs(a.y - girder) <= 10 && std::abs(b.y - girder) <= 10;
        const bool loadLine = a.x == b.x && std::abs(std::abs(a.y - b.y) - 35) < 1e-9 &&
                              (std::abs(a.y - girder) < 1e-9 || std::abs(b.y - girder) < 1e-9);
        return support || loadLine;
    };
}

}  // namespace tavrik::testing
