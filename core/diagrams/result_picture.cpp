#include "diagrams/result_picture.h"

#include <algorithm>

namespace tavrik {

double SetUpResultPicture(Model& m, DrawSurface& s, double X0, double Y0, int mode, PictureKind kind) {
    if (mode == 0) s.SetScale(0, 0, 1000, KindInfo(kind).screenHeight);
    return SetUpPicture(m, s, X0, Y0, mode, kind);
}

double SetUpResultFatiguePicture(Model& m, DrawSurface& s, double X0, double Y0, int mode, PictureKind kind,
                                 double& h) {
    if (mode == 0) s.SetScale(0, 0, 1000, KindInfo(kind).screenHeight);
    return SetUpFatiguePicture(m, s, X0, Y0, mode, kind, h);
}

int ResultSpans(const Model& m) {
    const int n = m.Project.NumSpans;
    return n >= 1 && n <= m.Project.SpanLength.ubound() ? n : 0;
}

void PrintLabel(DrawSurface& s, double X0, double x, double y, const std::string& label) {
    s.MoveTo(InsidePicture(x, s.TextWidth(label), X0), y);
    s.Print(label);
}

void PrintSplitLabel(DrawSurface& s, double X0, double x, double y1, double y2, const std::string& name,
                     const std::string& value) {
    const double at = InsidePicture(x, std::max(s.TextWidth(name), s.TextWidth(value)), X0);
    s.MoveTo(at, y1);
    s.Print(name);
    s.MoveTo(at, y2);
    s.Print(value);
}

}  // namespace tavrik
