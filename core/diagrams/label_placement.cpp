#include "diagrams/label_placement.h"

#include <algorithm>
#include <cmath>

namespace tavrik {
namespace {

// A hair of the picture's units: boxes that only touch do not overlap.
constexpr double kTouch = 1e-6;

// Of a line of the sans faces, the room for accents above the tallest marks
// of plain text (capitals, digits, brackets) and the descent below the
// baseline: 0.175 and 0.212 of the size in a line 1.1171875 sizes high.
constexpr double kAccentShare = 0.175 / 1.1171875;
constexpr double kDescentShare = 0.212 / 1.1171875;

bool Rows(const TextBox& a, const TextBox& b) { return a.top < b.bottom - kTouch && b.top < a.bottom - kTouch; }

TextBox Union(const TextBox& a, const TextBox& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Where the segment runs inside the box, as parameters t0 < t1 of the
// segment from 0 to 1 (Liang-Barsky); false when it does not.
bool Inside(double x1, double y1, double x2, double y2, const TextBox& b, double& t0, double& t1) {
    t0 = 0;
    t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - b.left, b.right - x1, y1 - b.top, b.bottom - y1};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] <= 0) return false;
            continue;
        }
        const double r = q[k] / p[k];
        if (p[k] < 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 >= t1) return false;
    }
    return true;
}

// What a label's box marks, for its line height.
TextBox Marks(const TextBox& b, double line) {
    return {b.left, b.top + kAccentShare * line, b.right, b.bottom - kDescentShare * line};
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

TextBox CircleBox(const DrawSurface& s, DrawPoint centre, double r) {
    const double ry = std::abs(r * s.ScaleHeight() / s.PixelHeight() * s.PixelWidth() / s.ScaleWidth());
    return {centre.x - r, centre.y - ry, centre.x + r, centre.y + ry};
}

bool MarksMeetCircle(const DrawSurface& s, const TextBox& line, DrawPoint centre, double r) {
    const TextBox m = Marks(line, line.bottom - line.top);
    const TextBox c = CircleBox(s, centre, r);
    return c.left < m.right && m.left < c.right && c.top < m.bottom && m.top < c.bottom;
}

LabelPlacer::LabelPlacer(DrawSurface& s, TextBox area)
    : s_(s), area_(area), clearance_(s.TextWidth(" ") / 2) {}

void LabelPlacer::Keep(const TextBox& box, bool title) {
    held_.push_back({box, title});
    if (title) titles_.push_back(box);
}

void LabelPlacer::KeepOffLine(double x1, double y1, double x2, double y2, unsigned group, double inset) {
    // Kept from left to right.
    if (x2 < x1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    figures_.push_back({{x1, std::min(y1, y2), x2, std::max(y1, y2)}, true, y1, y2, group, inset});
}

void LabelPlacer::KeepOffBox(const TextBox& box, unsigned group, double inset) {
    figures_.push_back({box, false, box.top, box.bottom, group, inset});
}

void LabelPlacer::Forget(const Mark& mark) {
    held_.resize(std::min(held_.size(), mark.held));
    shownOnce_.resize(std::min(shownOnce_.size(), mark.once));
    titles_.resize(std::min(titles_.size(), mark.titles));
    figures_.resize(std::min(figures_.size(), mark.figures));
}

namespace {


// Whether a figure crosses what a label marks: a line through it, a box
// over it; touching is not crossing.
template <class F>
bool Meets(const F& f, const TextBox& marks) {
    const TextBox m{marks.left + f.inset, marks.top, marks.right - f.inset, marks.bottom};
    // A line along an edge of the marks, or ending on one, only touches.
    if (!(f.box.left < m.right - kTouch && m.left < f.box.right - kTouch && f.box.top < m.bottom - kTouch &&
          m.top < f.box.bottom - kTouch))
        return false;
    if (!f.line) return true;
    const TextBox inner{m.left + kTouch, m.top + kTouch, m.right - kTouch, m.bottom - kTouch};
    double t0 = 0, t1 = 1;
    return Inside(f.box.left, f.y1, f.box.right, f.y2, inner, t0, t1);
}

}  // namespace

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

bool LabelPlacer::Clear(const TextBox& b, const Probe& p) const {
    if (!Free(b)) return false;
    if (figures_.empty()) return true;
    const TextBox m = Marks(b, p.line);
    for (const Figure& f : figures_)
        if ((f.group & p.over) == 0 && Meets(f, m)) return false;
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
bool LabelPlacer::FindIn(const Label& label, const Probe& p, double y, double step, double& x) const {
    const TextBox own = BoxAt(label, x, y, step);
    Probe here = p;
    if (x == p.ownX && y == p.ownY) here.over |= p.overAtOwnPlace;
    if (Clear(own, here)) return true;
    if (!(label.slideFrom <= label.slideTo)) return false;
    // Along the row only the texts and figures on it can be in the way; the
    // label's box keeps its height wherever it slides.
    const TextBox marks = Marks(own, p.line);
    const double dl = own.left - x, dr = own.right - x;
    // Only what lies within the slide's reach can be in the way.
    const double reachLeft = std::min(x, label.slideFrom) + dl - clearance_;
    const double reachRight = std::max(x, label.slideTo) + dr + clearance_;
    auto reached = [&](const TextBox& b) { return b.left <= reachRight && reachLeft <= b.right; };
    std::vector<TextBox> row;
    for (const Held& h : held_)
        if (Rows(own, h.box) && reached(h.box)) row.push_back(h.box);
    std::vector<const Figure*> figures;
    for (const Figure& f : figures_)
        if ((f.group & p.over) == 0 && reached(f.box) &&
            Rows(marks, {f.box.left, f.box.top - kTouch, f.box.right, f.box.bottom + kTouch}))
            figures.push_back(&f);
    auto freeAt = [&](double t) {
        const double left = t + dl, right = t + dr;
        if (left < area_.left - kTouch || right > area_.right + kTouch || own.top < area_.top - kTouch ||
            own.bottom > area_.bottom + kTouch)
            return false;
        for (const TextBox& b : row)
            if (left < b.right + clearance_ && b.left < right + clearance_) return false;
        const TextBox m{left, marks.top, right, marks.bottom};
        for (const Figure* f : figures)
            if (Meets(*f, m)) return false;
        return true;
    };
    std::vector<double> tries{area_.left - dl, area_.right - dr};
    for (const TextBox& b : row) {
        tries.push_back(b.right + clearance_ - dl);
        tries.push_back(b.left - clearance_ - dr);
    }
    // Beside a figure: for a sloping line, beside its extent.
    for (const Figure* f : figures) {
        tries.push_back(f->box.right - f->inset - dl);
        tries.push_back(f->box.left + f->inset - dr);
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

bool LabelPlacer::FindNearest(const Label& label, const Probe& p, double step, Placed& at) const {
    const TextBox own = BoxAt(label, label.x, label.y, step);
    const double up = label.y - own.top, height = own.bottom - own.top;
    const double topTrim = kAccentShare * p.line, footTrim = kDescentShare * p.line;
    // The label's tops on its own row, just below and just above each text
    // and figure across its reach, and at the area's edges.
    std::vector<double> ys{label.y, area_.top + up, area_.bottom - height + up};
    const bool slides = label.slideFrom <= label.slideTo;
    const double reachLeft = own.left + (slides ? std::min(0.0, label.slideFrom - label.x) : 0);
    const double reachRight = own.right + (slides ? std::max(0.0, label.slideTo - label.x) : 0);
    auto near = [&](const TextBox& b) { return b.left < reachRight && reachLeft < b.right; };
    for (const Held& h : held_) {
        if (!near(h.box)) continue;
        ys.push_back(h.box.bottom + up);
        ys.push_back(h.box.top - height + up);
    }
    for (const Figure& f : figures_) {
        if ((f.group & p.over) != 0 || !near(f.box)) continue;
        ys.push_back(f.box.bottom - topTrim + up);
        ys.push_back(f.box.top + footTrim - height + up);
    }
    const double from = label.y;
    std::sort(ys.begin(), ys.end(), [from](double a, double b) { return std::abs(a - from) < std::abs(b - from); });
    for (double y : ys) {
        double x = label.x;
        if (!FindIn(label, p, y, step, x)) continue;
        at = {true, x, y, step};
        return true;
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
    const Probe probe{line, label.over, label.overAtOwnPlace, label.x, label.y};
    const double step = label.lines.size() > 1 ? std::max(label.lineStep, line) : label.lineStep;
    const TextBox own = BoxAt(label, label.x, label.y, step);
    const double pitch = own.bottom - own.top;

    // The label's own row, then up to `rows` rows further in the direction
    // given, each just clear of the texts and figures that took the one
    // before.
    auto tryRows = [&](int direction, int rows, bool ownRow) {
        double y = label.y;
        for (int row = ownRow ? 0 : 1; row <= rows; ++row) {
            if (row > 0) {
                const TextBox box = BoxAt(label, label.x, y, step);
                const TextBox marks = Marks(box, line);
                bool blocked = false;
                double shift = 0;
                for (const Held& h : held_) {
                    if (!Rows(box, h.box) || !(box.left < h.box.right + clearance_ && h.box.left < box.right + clearance_))
                        continue;
                    blocked = true;
                    shift = std::max(shift, direction > 0 ? h.box.bottom - box.top : box.bottom - h.box.top);
                }
                for (const Figure& f : figures_) {
                    if ((f.group & probe.over) != 0 || !Meets(f, marks)) continue;
                    blocked = true;
                    shift = std::max(shift, direction > 0 ? f.box.bottom - marks.top : marks.bottom - f.box.top);
                }
                // Nothing in the way: the area's edge was; further on lies
                // further outside.
                if (!blocked) return false;
                y += direction * shift;
            }
            double x = label.x;
            if (FindIn(label, probe, y, step, x)) {
                at = {true, x, y, step};
                return true;
            }
        }
        return false;
    };
    bool found = false;
    if (label.nearest) {
        double x = label.x;
        found = FindIn(label, probe, label.y, step, x);
        if (found) at = {true, x, label.y, step};
        else found = FindNearest(label, probe, step, at);
    } else {
        found = tryRows(label.away, label.rows, true);
    }
    // The extreme is never left out: rows towards the axis, then along its
    // rows by up to its own width, then the nearest free place anywhere,
    // then its own place.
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
            if (!FindIn(wide, probe, y, step, x)) continue;
            at = {true, x, y, step};
            found = true;
            break;
        }
        // The nearest free place within twice its width.
        if (!found) {
            wide.slideFrom = label.x - 2 * w;
            wide.slideTo = label.x + 2 * w;
            found = FindNearest(wide, probe, step, at);
        }

    }
    // Where an extreme finds no place clear of the figures it stands across
    // at its own place, it may stand across them elsewhere too.
    if (!found && label.extreme && (label.overAtOwnPlace & ~label.over) != 0) {
        Label across = label;
        across.over |= label.overAtOwnPlace;
        return Place(across);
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

void LabelPlacer::CircleClearOfTitles(double x, double y, double r) {
    const TextBox c = CircleBox(s_, {x, y}, r);
    for (const TextBox& b : titles_)
        if (c.left < b.right && b.left < c.right && c.top < b.bottom && b.top < c.bottom) {
            s_.MoveTo(x, y);
            return;
        }
    s_.Circle(x, y, r);
}

void LabelPlacer::LineClearOfTitles(double x1, double y1, double x2, double y2) {
    LineClearOfTitles(x1, y1, x2, y2, s_.ForeColour());
}

void LabelPlacer::LineClearOfTitles(double x1, double y1, double x2, double y2, Colour c) {
    // The parts of the segment, as parameters from 0 to 1, outside every
    // title; most lines meet none and are drawn whole.
    bool meets = false;
    const TextBox extent{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    for (const TextBox& b : titles_)
        meets = meets || (extent.left < b.right && b.left < extent.right && extent.top < b.bottom && b.top < extent.bottom);
    if (!meets) {
        s_.Line(x1, y1, x2, y2, c);
        return;
    }
    parts_.assign(1, {0.0, 1.0});
    const double dx = x2 - x1, dy = y2 - y1;
    for (const TextBox& b : titles_) {
        double t0 = 0, t1 = 1;
        if (!Inside(x1, y1, x2, y2, b, t0, t1)) continue;
        kept_.clear();
        for (const auto& [from, to] : parts_) {
            if (to <= t0 || from >= t1) {
                kept_.emplace_back(from, to);
                continue;
            }
            if (from < t0) kept_.emplace_back(from, t0);
            if (to > t1) kept_.emplace_back(t1, to);
        }
        parts_.swap(kept_);
    }
    for (const auto& [a, b] : parts_) {
        if (a == 0 && b == 1) {
            s_.Line(x1, y1, x2, y2, c);
            continue;
        }
        s_.Line(x1 + a * dx, y1 + a * dy, x1 + b * dx, y1 + b * dy, c);
    }
}

}  // namespace tavrik
