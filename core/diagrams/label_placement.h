#pragma once
// Where the texts of a picture go, so that no text stands on another: one
// placement routine per picture that knows every text it has placed. A
// label goes where its picture puts it when that place is free; otherwise
// to the next free row on the side away from its axis (at most two rows
// further), sliding along its row where the label may; when there is still
// no room it is left out (the result tables hold every value). The label of
// the girder's overall extreme of a quantity is placed before the others
// and is never left out. Two labels of one value at one support print once.
// Titles are kept free of labels and of every line drawn across them. A
// picture may name figures of its own that its texts keep off too (the
// girder of the beam sketch, its supports, the crane): a text keeps off a
// figure with what its characters mark, the band of a line between the room
// for accents at its top and the descent at its foot.
//
// Texts are measured in the surface's current font: a placer is made after
// the picture has switched to the font of its labels.
#include <limits>
#include <string>
#include <vector>

#include "diagrams/draw_surface.h"

namespace tavrik {

// A text's box in the picture's units: the ink across (the text without its
// leading and trailing blanks), one text line down.
struct TextBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The box of a text at (x, y) in the surface's current font.
TextBox MeasureText(const DrawSurface& s, double x, double y, const std::string& text);

// The box of a title printed at (x, y) in `font` as one line of parts; the
// surface's font stays as it was.
TextBox MeasureTitle(DrawSurface& s, const std::string& font, double x, double y,
                     const std::vector<std::string>& parts);

// The box of a circle of radius r in x units, round on the surface.
TextBox CircleBox(const DrawSurface& s, DrawPoint centre, double r);

// Whether a circle of radius r in x units, round on the surface, meets what
// a line of text in the box marks.
bool MarksMeetCircle(const DrawSurface& s, const TextBox& line, DrawPoint centre, double r);

class LabelPlacer {
public:
    // `area`: where every label must lie (the screen picture, or the frame
    // of the printed page).
    LabelPlacer(DrawSurface& s, TextBox area);

    // A text that stands where it is (a title, a legend, a text already
    // printed): labels keep off it. Titles are kept free of lines too.
    void Keep(const TextBox& box, bool title = false);

    // Figures labels keep off, each of a group (a bit of a label's `over`):
    // a line from (x1, y1) to (x2, y2), or a solid box. A figure with an
    // inset may reach that far into a label's ends, where its characters
    // leave room beside their ink.
    void KeepOffLine(double x1, double y1, double x2, double y2, unsigned group, double inset = 0);
    void KeepOffBox(const TextBox& box, unsigned group, double inset = 0);

    struct Label {
        std::vector<std::string> lines;  // printed one below the other, each from x
        double x = 0, y = 0;             // where the picture puts the first line's top-left corner
        double lineStep = 0;             // the picture's distance between line tops; at least a text line
        int away = 1;                    // the side further rows lie on: +1 down, -1 up
        int rows = 2;                    // how many rows further it may go
        bool extreme = false;            // the girder's overall extreme: first, never left out
        std::string once;                // labels with one key print once
        // The range the label's left edge may slide to along its row; none
        // when slideFrom > slideTo.
        double slideFrom = 1, slideTo = 0;
        // A figure drawn with the label that texts keep off too (the ring
        // around a number), relative to (x, y).
        std::vector<TextBox> with;
        // The groups of figures the label may stand on (a mark drawn on the
        // girder it marks), and those it may stand on at its own place only
        // (where the picture puts it across them by design).
        unsigned over = 0;
        unsigned overAtOwnPlace = 0;
        // Where its place is taken: to the nearest free place, on the rows
        // just clear of what is in its way on either side, within its
        // slide, rather than row by row away from its axis.
        bool nearest = false;
    };
    struct Placed {
        bool shown = false;
        double x = 0, y = 0;
        double lineStep = 0;  // between the tops of the label's lines
    };

    // Places the labels: the extremes first, then the others in order.
    std::vector<Placed> Place(const std::vector<Label>& labels);
    // Places one label now.
    Placed Place(const Label& label);

    // Whether the box is free: inside the area and clear of every text kept
    // or placed.
    bool Free(const TextBox& box) const;

    // The line in the fore colour or in the colour given, without the parts
    // that would cross a title.
    void LineClearOfTitles(double x1, double y1, double x2, double y2);
    void LineClearOfTitles(double x1, double y1, double x2, double y2, Colour c);
    // The circle of radius r in x units in the fore colour, unless it would
    // cross a title; the current point goes to its centre either way.
    void CircleClearOfTitles(double x, double y, double r);

    // Prints a placed label: its lines ending the line, each from x.
    void Print(const Label& label, const Placed& at);

    // What the placer holds at a moment, and forgetting everything kept or
    // placed after it (a trial that did not work out).
    struct Mark {
        std::size_t held, once, titles, figures;
    };
    Mark Remember() const { return {held_.size(), shownOnce_.size(), titles_.size(), figures_.size()}; }
    void Forget(const Mark& mark);

    const TextBox& Area() const { return area_; }
    DrawSurface& Surface() { return s_; }

private:
    struct Held {
        TextBox box;
        bool title;
    };
    struct Figure {
        TextBox box;         // the line's extent, or the solid box
        bool line;           // a line from (box.left, y1) to (box.right, y2)
        double y1, y2;
        unsigned group;
        double inset;
    };
    // A label being placed: its line height, the figures it may stand on,
    // and its own place.
    struct Probe {
        double line;
        unsigned over;
        unsigned overAtOwnPlace;
        double ownX, ownY;
    };
    TextBox BoxAt(const Label& label, double x, double y, double step) const;
    // Whether the box of a label is free: inside the area, clear of the
    // texts and, with what its characters mark, of the figures.
    bool Clear(const TextBox& box, const Probe& p) const;
    bool FindIn(const Label& label, const Probe& p, double y, double step, double& x) const;
    // The nearest free place in the whole area: on its own row, then on the
    // rows just clear of each text and figure held near it, each within the
    // label's slide.
    bool FindNearest(const Label& label, const Probe& p, double step, Placed& at) const;

    DrawSurface& s_;
    TextBox area_;
    double clearance_;
    std::vector<Held> held_;
    std::vector<TextBox> titles_;  // the titles of held_ again, for the lines
    std::vector<Figure> figures_;
    std::vector<std::string> shownOnce_;
    std::vector<std::pair<double, double>> parts_, kept_;  // scratch of LineClearOfTitles
};

}  // namespace tavrik
