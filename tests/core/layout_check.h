#pragma once
// Reads a picture or a printed page back from the recording surface as a
// reader sees it: every text as the box the surface measured for it when it
// was drawn (its ink, without leading and trailing blanks, one text line
// high), every line as a segment, all in device pixels of the surface, so
// that texts drawn in different scales (a page's text grid and its
// diagrams) meet in one measure. It finds:
//   - two texts that overlap, or stand closer across than a clearance, so
//     that they read as one;
//   - a text on a title (an underlined text: titles and headings);
//   - a line of any colour, or the edge of a box, that crosses a title;
//   - a figure through what a text marks, where the caller names the
//     figures a text keeps off (the beam sketch's girder, say);
//   - anything outside the area the picture or page has.
// Items after a new page belong to the next sheet and meet only each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "diagrams/recording_surface.h"
#include "segment_clip.h"

namespace tavrik::testing {

struct PixelBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

struct LayoutIssue {
    enum class Kind { Overlap, OnTitle, LineOverTitle, Outside, FigureOverText };
    Kind kind;
    int sheet;  // from 0
    const DrawItem* first;
    const DrawItem* second;  // none for Outside
    std::string Describe() const;
};

struct LayoutRules {
    // The area everything must lie in, in device pixels; none: the surface's.
    std::optional<PixelBox> area;
    // Texts closer across than this (device pixels) read as one.
    double clearance = 0;
    // Titles: the underlined texts.
    std::function<bool(const DrawItem&)> isTitle = [](const DrawItem& t) { return t.font.underline; };
    // The lines and boxes that must keep off titles: all of them (curves,
    // hatching, axes, ticks, supports, frames).
    std::function<bool(const DrawItem&)> lineMatters = [](const DrawItem&) { return true; };
    // The figures (lines, boxes, circles) a text keeps off with what it
    // marks: none.
    std::function<bool(const DrawItem& text, const DrawItem& figure)> keepsOff = nullptr;
    // Items that may lie outside the area (none).
    std::function<bool(const DrawItem&)> mayLeave = [](const DrawItem&) { return false; };
};

namespace layout_detail {

inline constexpr double kEps = 1e-3;  // pixels

// Of a line of the sans faces, the room for accents above the capitals and
// digits, and the descent below the baseline: 0.175 and 0.212 of the size in
// a line 1.1171875 sizes high. Between them lies what plain text marks.
inline constexpr double kAccentShare = 0.175 / 1.1171875;
inline constexpr double kDescentShare = 0.212 / 1.1171875;

inline PixelBox Marks(const PixelBox& b) {
    const double h = b.bottom - b.top;
    return {b.left, b.top + kAccentShare * h, b.right, b.bottom - kDescentShare * h};
}

struct Text {
    const DrawItem* item;
    PixelBox box;
    int sheet;
};

inline PixelBox TextBox(const RecordingSurface& s, const DrawItem& t) {
    const DrawPoint p = t.points[0];
    const DrawPoint a = s.ToPixels(t, {p.x + t.inkLeft, p.y});
    const DrawPoint b = s.ToPixels(t, {p.x + t.inkLeft + t.inkWidth, p.y + t.textHeight});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Overlapping down the page and closer than `clearance` across.
inline bool RunTogether(const PixelBox& a, const PixelBox& b, double clearance) {
    const bool rows = a.top < b.bottom - kEps && b.top < a.bottom - kEps;
    const bool across = a.left < b.right + clearance - kEps && b.left < a.right + clearance - kEps;
    return rows && across;
}

// Whether the segment passes through the inside of the box.
inline bool Crosses(DrawPoint p, DrawPoint q, const PixelBox& b) {
    // Liang-Barsky against the box shrunk by a hair, so that a line ending
    // on the box's edge does not count.
    const double x1 = b.left + kEps, x2 = b.right - kEps, y1 = b.top + kEps, y2 = b.bottom - kEps;
    return SegmentThroughBox(p, q, x1, y1, x2, y2);
}

// The segments of a figure, each end mapped by `to`: a line's, a
// polyline's, a box's edges; none for other figures.
template <class To>
std::vector<std::pair<DrawPoint, DrawPoint>> Segments(const DrawItem& item, To to) {
    std::vector<std::pair<DrawPoint, DrawPoint>> out;
    if (item.kind == DrawItem::Kind::Line || item.kind == DrawItem::Kind::Polyline) {
        for (std::size_t k = 0; k + 1 < item.points.size(); ++k) out.emplace_back(to(item.points[k]), to(item.points[k + 1]));
    } else if (item.kind == DrawItem::Kind::Rectangle) {
        const DrawPoint a = to(item.points[0]), c = to(item.points[1]);
        const DrawPoint corners[4] = {a, {c.x, a.y}, c, {a.x, c.y}};
        for (int k = 0; k < 4; ++k) out.emplace_back(corners[k], corners[(k + 1) % 4]);
    }
    return out;
}

inline bool Inside(DrawPoint p, const PixelBox& a) {
    return p.x >= a.left - kEps && p.x <= a.right + kEps && p.y >= a.top - kEps && p.y <= a.bottom + kEps;
}

}  // namespace layout_detail

inline std::string LayoutIssue::Describe() const {
    auto name = [](const DrawItem* i) {
        if (!i) return std::string();
        std::ostringstream o;
        if (i->kind == DrawItem::Kind::Label) o << '"' << i->text << '"';
        else o << "figure " << static_cast<int>(i->kind);
        if (!i->points.empty()) o << " at (" << i->points[0].x << ", " << i->points[0].y << ")";
        if (i->kind == DrawItem::Kind::Line) o << "-(" << i->points[1].x << ", " << i->points[1].y << ")";
        return o.str();
    };
    const char* what[] = {"overlaps", "lies on the title", "crosses the title", "lies outside", "crosses the text"};
    std::string out = "sheet " + std::to_string(sheet + 1) + ": " + name(first) + " " + what[static_cast<int>(kind)];
    if (second) out += " " + name(second);
    return out;
}

inline std::vector<LayoutIssue> CheckLayout(const RecordingSurface& s, const LayoutRules& rules = {}) {
    using namespace layout_detail;
    const PixelBox area = rules.area.value_or(
        PixelBox{0, 0, static_cast<double>(s.PixelWidth()), static_cast<double>(s.PixelHeight())});
    std::vector<LayoutIssue> issues;
    std::vector<Text> texts;
    int sheet = 0;
    auto outside = [&](const DrawItem& item, DrawPoint p) {
        if (!rules.mayLeave(item) && !Inside(p, area)) {
            issues.push_back({LayoutIssue::Kind::Outside, sheet, &item, nullptr});
            return true;
        }
        return false;
    };
    for (const DrawItem& item : s.Items()) {
        switch (item.kind) {
            case DrawItem::Kind::NewPage: ++sheet; break;
            case DrawItem::Kind::Label: {
                if (item.inkWidth <= 0) break;
                const PixelBox b = TextBox(s, item);
                texts.push_back({&item, b, sheet});
                if (!outside(item, {b.left, b.top})) outside(item, {b.right, b.bottom});
                break;
            }
            case DrawItem::Kind::Circle:
            case DrawItem::Kind::Ellipse: {
                const DrawPoint c = s.ToPixels(item, item.points[0]);
                const double r = item.radius / item.scale.width * s.PixelWidth();
                const double ry = item.kind == DrawItem::Kind::Circle ? r : item.radiusY / item.scale.height * s.PixelHeight();
                if (!outside(item, {c.x - r, c.y - ry})) outside(item, {c.x + r, c.y + ry});
                break;
            }
            case DrawItem::Kind::Clear: break;
            default:
                for (const DrawPoint& p : item.points)
                    if (outside(item, s.ToPixels(item, p))) break;
                break;
        }
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Text& a = texts[i];
            const Text& b = texts[j];
            if (a.sheet != b.sheet || !RunTogether(a.box, b.box, rules.clearance)) continue;
            if (rules.isTitle(*a.item)) issues.push_back({LayoutIssue::Kind::OnTitle, a.sheet, b.item, a.item});
            else if (rules.isTitle(*b.item)) issues.push_back({LayoutIssue::Kind::OnTitle, a.sheet, a.item, b.item});
            else issues.push_back({LayoutIssue::Kind::Overlap, a.sheet, a.item, b.item});
        }
    }
    auto segments = [&s](const DrawItem& item) {
        return Segments(item, [&s, &item](DrawPoint p) { return s.ToPixels(item, p); });
    };
    sheet = 0;
    for (const DrawItem& item : s.Items()) {
        if (item.kind == DrawItem::Kind::NewPage) ++sheet;
        if (item.kind == DrawItem::Kind::Label || !rules.lineMatters(item)) continue;
        for (const auto& [p, q] : segments(item))
            for (const Text& t : texts)
                if (t.sheet == sheet && rules.isTitle(*t.item) && Crosses(p, q, t.box)) {
                    issues.push_back({LayoutIssue::Kind::LineOverTitle, sheet, &item, t.item});
                    break;
                }
    }
    if (rules.keepsOff) {
        sheet = 0;
        for (const DrawItem& item : s.Items()) {
            if (item.kind == DrawItem::Kind::NewPage) ++sheet;
            if (item.kind == DrawItem::Kind::Label || item.kind == DrawItem::Kind::NewPage ||
                item.kind == DrawItem::Kind::Clear)
                continue;
            const auto lines = segments(item);
            PixelBox round{};
            if (item.kind == DrawItem::Kind::Circle || item.kind == DrawItem::Kind::Ellipse) {
                const DrawPoint c = s.ToPixels(item, item.points[0]);
                const double r = item.radius / item.scale.width * s.PixelWidth();
                const double ry = item.kind == DrawItem::Kind::Circle ? r : item.radiusY / item.scale.height * s.PixelHeight();
                round = {c.x - r, c.y - ry, c.x + r, c.y + ry};
            }
            for (const Text& t : texts) {
                if (t.sheet != sheet || !rules.keepsOff(*t.item, item)) continue;
                const PixelBox m = Marks(t.box);
                bool meets = false;
                for (const auto& [p, q] : lines) meets = meets || Crosses(p, q, m);
                if (item.kind == DrawItem::Kind::Circle || item.kind == DrawItem::Kind::Ellipse)
                    meets = round.left < m.right - kEps && m.left < round.right - kEps && round.top < m.bottom - kEps &&
                            m.top < round.bottom - kEps;
                if (meets) issues.push_back({LayoutIssue::Kind::FigureOverText, sheet, &item, t.item});
            }
        }
    }
    return issues;
}

// All issues, one a line, for a failure message.
inline std::string Describe(const std::vector<LayoutIssue>& issues, std::size_t most = 20) {
    std::string out;
    for (std::size_t k = 0; k < issues.size() && k < most; ++k) out += issues[k].Describe() + "\n";
    if (issues.size() > most) out += "... " + std::to_string(issues.size() - most) + " more\n";
    return out;
}

}  // namespace tavrik::testing
