#pragma once
// A drawing reduced to what tells two drawings apart: every line with its
// colour, every other figure that is not a text folded into one checksum,
// and every text with its place. Used to keep pictures recorded earlier, so
// that a later drawing can be compared with them figure by figure.
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "diagrams/recording_surface.h"

namespace tavrik::testing {

struct BaselineText {
    double x, y;
    bool underlined;
    std::string text;
};

// A line: an axis, a tick, a support, a dimension in black; a curve or its
// hatching in colour.
struct BaselineLine {
    double x1, y1, x2, y2;
    Colour colour = 0;
};

struct BaselineDrawing {
    std::string name;     // medium and drawing, "Screen/UlsMyVz"
    double charWidth = 0;  // the surface's character width and line height, in the drawing's units
    double lineHeight = 0;
    std::size_t shapes = 0;  // figures other than texts and lines
    std::uint64_t checksum = 0;
    std::vector<BaselineText> texts;
    std::vector<BaselineLine> lines;
};

inline std::string Fixed(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f", v == 0 ? 0.0 : v);  // no "-0.000000"
    return buf;
}

// FNV-1a over the figures' kinds, points, sizes, colours and pens; the
// texts and the lines listed.
inline BaselineDrawing Reduce(const std::string& name, const RecordingSurface& s) {
    BaselineDrawing d;
    d.name = name;
    d.charWidth = s.TextWidth("0");
    d.lineHeight = s.TextHeight("H");
    std::uint64_t h = 1469598103934665603ULL;
    auto fold = [&h](const std::string& part) {
        for (unsigned char c : part) {
            h ^= c;
            h *= 1099511628211ULL;
        }
        h ^= 0xFF;
        h *= 1099511628211ULL;
    };
    for (const DrawItem& item : s.Items()) {
        if (item.kind == DrawItem::Kind::Label) {
            d.texts.push_back({item.points[0].x, item.points[0].y, item.font.underline, item.text});
            continue;
        }
        if (item.kind == DrawItem::Kind::Line) {
            d.lines.push_back({item.points[0].x, item.points[0].y, item.points[1].x, item.points[1].y, item.colour});
            continue;
        }
        ++d.shapes;
        fold(std::to_string(static_cast<int>(item.kind)));
        for (const DrawPoint& p : item.points) fold(Fixed(p.x) + "," + Fixed(p.y));
        fold(Fixed(item.radius) + "," + Fixed(item.radiusY) + "," + std::to_string(item.colour) + "," +
             Fixed(item.lineWidth) + "," + std::to_string(item.filled) + "," + std::to_string(item.fillColour));
    }
    d.checksum = h;
    return d;
}

// One drawing as lines of text: "drawing", "metrics", "shapes", one "line"
// per line (its ends, and its colour unless black), then one "text" line per
// text (its x, y, underline, and the text to the line end).
inline std::string Write(const BaselineDrawing& d) {
    std::ostringstream out;
    out << "drawing " << d.name << "\n";
    out << "metrics " << Fixed(d.charWidth) << " " << Fixed(d.lineHeight) << "\n";
    out << "shapes " << d.shapes << " " << d.checksum << "\n";
    for (const BaselineLine& l : d.lines) {
        out << "line " << Fixed(l.x1) << " " << Fixed(l.y1) << " " << Fixed(l.x2) << " " << Fixed(l.y2);
        if (l.colour != 0) out << " " << l.colour;
        out << "\n";
    }
    for (const BaselineText& t : d.texts)
        out << "text " << Fixed(t.x) << " " << Fixed(t.y) << " " << (t.underlined ? 1 : 0) << " " << t.text << "\n";
    return out.str();
}

inline std::vector<BaselineDrawing> ReadBaselines(std::istream& in) {
    std::vector<BaselineDrawing> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        std::string key;
        row >> key;
        if (key == "drawing") {
            out.emplace_back();
            row >> out.back().name;
        } else if (out.empty()) {
            continue;
        } else if (key == "metrics") {
            row >> out.back().charWidth >> out.back().lineHeight;
        } else if (key == "shapes") {
            row >> out.back().shapes >> out.back().checksum;
        } else if (key == "line") {
            BaselineLine l{};
            row >> l.x1 >> l.y1 >> l.x2 >> l.y2;
            if (!(row >> l.colour)) l.colour = 0;
            out.back().lines.push_back(l);
        } else if (key == "text") {
            BaselineText t{};
            int underlined = 0;
            row >> t.x >> t.y >> underlined;
            row.get();  // the blank before the text
            std::getline(row, t.text);
            t.underlined = underlined != 0;
            out.back().texts.push_back(t);
        }
    }
    return out;
}

}  // namespace tavrik::testing
