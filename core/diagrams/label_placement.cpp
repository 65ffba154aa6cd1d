#include "diagrams/label_placement.h"

#include <algorithm>
#include <cmath>

namespace tavrik {
namespace {

// A hair of the picture's units: boxes that only touch do not overlap.
constexpr double kTouch = 1e-6;

bool Rows(const TextBox& a, const TextBox& b) { return a.top < b.bottom - kTouch && b.top < a.bottom - kTouch; }

TextBox Union(const TextBox& a, const TextBox& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace

TextBox MeasureText(const DrawSurface& s, double x, double y, const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    const double h = s.TextHeight(text);
    if (first == std::string::npos) return {x, y, x, y + h};
    const auto last = text.find_last_not_of(' ');
    if (first == 0 && last + 1 == text.size()) return {x, y, x + s.TextWidth(text), y + h};
    const double left = x + s.TextWidth(text.substr(0, first));
    return {left, y, left + s.TextWidth(text.substr(first, last - first + 1)), y + h};
}

TextBox MeasureTitle(DrawSurface& s, const std::string& font, double x, double y,
                     const std::vector<std::string>& parts) {
    const std::string kept = s.Font().family;
    s.SetFontName(font);
    std::string line;
    for (const std::string& p : parts) line += p;
    const TextBox box = MeasureText(s, x, y, line);
    s.SetFontName(kept);
    return box;
}

LabelPlacer::LabelPlacer(DrawSurface& s, TextBox area)
    : s_(s), area_(area), clearance_(s.TextWidth(" ") / 2) {}

void LabelPlacer::Keep(const TextBox& box, bool title) {
    held_.push_back({box, title});
    if (title) titles_.push_back(box);
}

void LabelPlacer::Forget(const Mark& mark) {
    held_.resize(std::min(held_.size(), mark.held));
    shownOnce_.resize(std::min(shownOnce_.size(), mark.once));
    titles_.resize(std::min(titles_.size(), mark.titles));
}

bool LabelPlacer::Free(const TextBox& b) const {
    if (b.left < area_.left - kTouch || b.right > area_.right + kTouch || b.top < area_.top - kTouch ||
        b.bottom > area_.bottom + kTouch)
        return false;
    // Texts on one row keep a little apart, so that two numbers never read
    // as one.
    for (const Held& h : held_)
        if (Rows(b, h.box) && b.left < h.box.right + clearance_ && h.box.left < b.right + clearance_) return false;
    return true;
}

TextBox LabelPlacer::BoxAt(const Label& label, double x, double y, double step) const {
    TextBox box{x, y, x, y};
    bool any = false;
    for (std::size_t k = 0; k < label.lines.size(); ++k) {
        const TextBox line = MeasureText(s_, x, y + static_cast<double>(k) * step, label.lines[k]);
        box = any ? Union(box, line) : line;
        any = true;
    }
    for (const TextBox& w : label.with) box = Union(box, {x + w.left, y + w.top, x + w.right, y + w.bottom});
    return box;
}

// The free place on the row at y nearest to the label's own x, within its
// slide; x is left unchanged when there is none.
bool LabelPlacer::FindIn(const Label& label, double y, double step, double& x) const {
    const TextBox own = BoxAt(label, x, y, step);
    if (Free(own)) return true;
    if (!(label.slideFrom <= label.slideTo)) return false;
    // Along the row only the texts on it can be in the way; the label's box
    // keeps its height wherever it slides.
    std::vector<TextBox> row;
    for (const Held& h : held_)
        if (Rows(own, h.box)) row.push_back(h.box);
    const double dl = own.left - x, dr = own.right - x;
    auto freeAt = [&](double t) {
        const double left = t + dl, right = t + dr;
        if (left < area_.left - kTouch || right > area_.right + kTouch || own.top < area_.top - kTouch ||
            own.bottom > area_.bottom + kTouch)
            return false;
        for (const TextBox& b : row)
            if (left < b.right + clearance_ && b.left < right + clearance_) return false;
        return true;
    };
    std::vector<double> tries{area_.left - dl, area_.right - dr};
    for (const TextBox& b : row) {
        tries.push_back(b.right + clearance_ - dl);
        tries.push_back(b.left - clearance_ - dr);
    }
    const double from = x;
    std::sort(tries.begin(), tries.end(),
              [from](double a, double b) { return std::abs(a - from) < std::abs(b - from); });
    for (double t : tries) {
        if (t < label.slideFrom || t > label.slideTo) continue;
        if (freeAt(t)) {
            x = t;
            return true;
        }
    }
    return false;
}

LabelPlacer::Placed LabelPlacer::Place(const Label& label) {
    Placed at;
    if (label.lines.empty()) return at;
    if (!label.once.empty() &&
        std::find(shownOnce_.begin(), shownOnce_.end(), label.once) != shownOnce_.end())
        return at;
    const double line = s_.TextHeight(label.lines.front());
    const double step = label.lines.size() > 1 ? std::max(label.lineStep, line) : label.lineStep;
    const TextBox own = BoxAt(label, label.x, label.y, step);
    const double pitch = own.bottom - own.top;

    // The label's own row, then up to `rows` rows further in the direction
    // given, each just clear of the texts that took the one before.
    auto tryRows = [&](int direction, int rows, bool ownRow) {
        double y = label.y;
        for (int row = ownRow ? 0 : 1; row <= rows; ++row) {
            if (row > 0) {
                const TextBox box = BoxAt(label, label.x, y, step);
                bool blocked = false;
                double edge = direction > 0 ? box.top : box.bottom;
                for (const Held& h : held_) {
                    if (!Rows(box, h.box) || !(box.left < h.box.right + clearance_ && h.box.left < box.right + clearance_))
                        continue;
                    blocked = true;
                    edge = direction > 0 ? std::max(edge, h.box.bottom) : std::min(edge, h.box.top);
                }
                // Nothing in the way: the area's edge was; further on lies
                // further outside.
                if (!blocked) return false;
                y = direction > 0 ? y + (edge - box.top) : y - (box.bottom - edge);
            }
            double x = label.x;
            if (FindIn(label, y, step, x)) {
                at = {true, x, y, step};
                return true;
            }
        }
        return false;
    };
    bool found = tryRows(label.away, label.rows, true);
    // The extreme is never left out: rows towards the axis, then along its
    // rows by up to its own width, then its own place.
    if (!found && label.extreme) found = tryRows(-label.away, 2, false);
    if (!found && label.extreme) {
        // Along its rows by up to its own width, and last just inside the
        // area's edge on its side.
        Label wide = label;
        const double w = own.right - own.left;
        wide.slideFrom = std::max(area_.left, label.x - w);
        wide.slideTo = label.x + w;
        std::vector<double> ys;
        for (int row : {0, 1, 2, -1, -2}) ys.push_back(label.y + row * label.away * pitch);
        const double dy = label.y - own.top;
        ys.push_back(label.away > 0 ? area_.bottom - pitch + dy : area_.top + dy);
        for (double y : ys) {
            double x = label.x;
            if (!FindIn(wide, y, step, x)) continue;
            at = {true, x, y, step};
            found = true;
            break;
        }
    }
    if (!found && label.extreme) at = {true, label.x, label.y, step};
    if (!at.shown) return at;
    held_.push_back({BoxAt(label, at.x, at.y, step), false});
    if (!label.once.empty()) shownOnce_.push_back(label.once);
    return at;
}

std::vector<LabelPlacer::Placed> LabelPlacer::Place(const std::vector<Label>& labels) {
    std::vector<Placed> out(labels.size());
    for (std::size_t k = 0; k < labels.size(); ++k)
        if (labels[k].extreme) out[k] = Place(labels[k]);
    for (std::size_t k = 0; k < labels.size(); ++k)
        if (!labels[k].extreme) out[k] = Place(labels[k]);
    return out;
}

void LabelPlacer::Print(const Label& label, const Placed& at) {
    if (!at.shown) return;
    for (std::size_t k = 0; k < label.lines.size(); ++k) {
        s_.MoveTo(at.x, at.y + static_cast<double>(k) * at.lineStep);
        s_.Print(label.lines[k]);
    }
}

void LabelPlacer::LineClearOfTitles(double x1, double y1, double x2, double y2) {
    LineClearOfTitles(x1, y1, x2, y2, s_.ForeColour());
}

void LabelPlacer::LineClearOfTitles(double x1, double y1, double x2, double y2, Colour c) {
    // The parts of the segment, as parameters from 0 to 1, outside every title.
    std::vector<std::pair<double, double>> parts{{0.0, 1.0}};
    const double dx = x2 - x1, dy = y2 - y1;
    for (const TextBox& b : titles_) {
        // Where the segment runs inside the title's box (Liang-Barsky).
        double t0 = 0, t1 = 1;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {x1 - b.left, b.right - x1, y1 - b.top, b.bottom - y1};
        bool inside = true;
        for (int k = 0; k < 4 && inside; ++k) {
            if (p[k] == 0) {
                inside = q[k] > 0;
                continue;
            }
            const double r = q[k] / p[k];
            if (p[k] < 0) t0 = std::max(t0, r);
            else t1 = std::min(t1, r);
            inside = t0 < t1;
        }
        if (!inside) continue;
        std::vector<std::pair<double, double>> kept;
        for (const auto& [from, to] : parts) {
            if (to <= t0 || from >= t1) {
                kept.emplace_back(from, to);
                continue;
            }
            if (from < t0) kept.emplace_back(from, t0);
            if (to > t1) kept.emplace_back(t1, to);
        }
        parts = std::move(kept);
    }
    for (const auto& [a, b] : parts) {
        if (a == 0 && b == 1) {
            s_.Line(x1, y1, x2, y2, c);
            continue;
        }
        s_.Line(x1 + a * dx, y1 + a * dy, x1 + b * dx, y1 + b * dy, c);
    }
}

}  // namespace tavrik
