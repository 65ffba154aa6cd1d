#pragma once
// Pictures drawn on the recording surface: every character is 6 units wide
// and every text line 12 units high when the surface's pixels are the
// picture's units (1000 by 100 or 1000 by 200 on the screen).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "diagrams/recording_surface.h"
#include "model/model.h"

namespace tavrik::testing {

inline constexpr double kChar = 6;
inline constexpr double kLine = 12;

// The width of a text on the recording surface in picture units.
inline double W(const std::string& text) { return kChar * static_cast<double>(text.size()); }

// A project of the spans given, each with a profile of the name given (or
// "HEA 300"), one crane, a moving load, no splices.
inline Model SpansModel(const std::vector<Long>& lengths, const std::vector<std::string>& names = {}) {
    Model m;
    ProjectRecord& p = m.Project;
    p.SpanProfile.redim(1, 30);
    p.NumSpans = static_cast<Integer>(lengths.size());
    for (std::size_t k = 0; k < lengths.size(); ++k) {
        const int i = static_cast<int>(k) + 1;
        p.SpanLength[i] = lengths[k];
        p.SpanProfile[i].DisplayName = k < names.size() ? names[k] : "HEA 300";
    }
    p.NumCranes = 1;
    p.CraneType = 1;
    p.LoadFixed = kFalse;
    m.Work.LineWidth.redim(1, 4);
    return m;
}

// The text item with exactly this text; fails the test when there is none.
inline const DrawItem& TextItem(const RecordingSurface& s, const std::string& text) {
    const DrawItem* item = s.FindText(text);
    if (!item) {
        ADD_FAILURE() << "no text \"" << text << "\"";
        static const DrawItem none;
        return none;
    }
    return *item;
}

inline DrawPoint At(const RecordingSurface& s, const std::string& text) {
    const DrawItem& item = TextItem(s, text);
    return item.points.empty() ? DrawPoint{-1e9, -1e9} : item.points[0];
}

// Whether some text item with this text stands at (x, y).
inline bool HasTextAt(const RecordingSurface& s, const std::string& text, double x, double y) {
    for (const DrawItem* t : s.OfKind(DrawItem::Kind::Label))
        if (t->text == text && std::abs(t->points[0].x - x) < 1e-6 && std::abs(t->points[0].y - y) < 1e-6) return true;
    return false;
}

// The circles drawn, as centre and radius.
struct CircleAt {
    double x, y, r;
};
inline std::vector<CircleAt> Circles(const RecordingSurface& s) {
    std::vector<CircleAt> out;
    for (const DrawItem* c : s.OfKind(DrawItem::Kind::Circle)) out.push_back({c->points[0].x, c->points[0].y, c->radius});
    return out;
}

inline bool HasCircle(const RecordingSurface& s, double x, double y, double r, double tol = 1e-6) {
    for (const CircleAt& c : Circles(s))
        if (std::abs(c.x - x) < tol && std::abs(c.y - y) < tol && std::abs(c.r - r) < tol) return true;
    return false;
}

// A line between the two points (in either direction), optionally of a colour.
inline const DrawItem* FindLine(const RecordingSurface& s, DrawPoint a, DrawPoint b, double tol = 1e-6) {
    auto near = [tol](DrawPoint p, DrawPoint q) { return std::abs(p.x - q.x) < tol && std::abs(p.y - q.y) < tol; };
    for (const DrawItem* l : s.OfKind(DrawItem::Kind::Line))
        if ((near(l->points[0], a) && near(l->points[1], b)) || (near(l->points[0], b) && near(l->points[1], a)))
            return l;
    return nullptr;
}

// How many lines the picture has of each colour.
inline std::map<Colour, int> LinesByColour(const RecordingSurface& s) {
    std::map<Colour, int> out;
    for (const DrawItem* l : s.OfKind(DrawItem::Kind::Line)) ++out[l->colour];
    return out;
}

#define EXPECT_AT(surface, text, X, Y)                                   \
    do {                                                                 \
        const ::tavrik::DrawPoint at_ = ::tavrik::testing::At(surface, text); \
        EXPECT_NEAR(at_.x, (X), 1e-6) << "x of \"" << (text) << "\"";   \
        EXPECT_NEAR(at_.y, (Y), 1e-6) << "y of \"" << (text) << "\"";   \
    } while (0)

}  // namespace tavrik::testing
