/*
 * Prints the general input block under its heading. The first line holds the material name, yield
 * strength, modulus and resistance factors at fixed column stops. When the print scope is above 2,
 * a second line holds the fatigue factors. It then moves down 1.5 lines and draws the closing
 * rule.
 */
#include "report/general_data.h"

#include "files/codepage.h"
#include "files/number_format.h"

namespace tavrik {

namespace {

// The stress unit of the project's unit texts ("MPa").
std::string StressUnit(const WorkingSet& w) {
    // Falls back to "MPa" when the unit texts have no element 1.
    return w.UnitStress.inRange(1) ? w.UnitStress[1] : std::string("MPa");
}

}  // namespace

void PrintGeneralData(Report& r) {
    WorkingSet& w = r.m.Work;
    const ProjectRecord& p = r.m.Project;
    const std::string unit = StressUnit(w);

    w.PrintPosY += 0.5F;
    w.ReportFontSize = kReportFontSize;
    PrintHeading(r, "General:");

    w.PrintPosY += 1;
    // Every text of the first line shares this y, and each is shrunk to end a blank before the
    // column passed as its neighbour.
    const double y = w.PrintPosY;
    PlaceText(r, w.ColStops1[1], y, "Material: " + Cp1252ToUtf8(p.MaterialName), w.ColStops2[1]);
    PlaceText(r, w.ColStops2[1], y, "fy", w.ColStops2[2]);
    PlaceText(r, w.ColStops2[2], y, " = ", w.ColStops2[3]);
    PlaceText(r, w.ColStops2[3], y, FormatNumber(p.Fyk, "###") + " " + unit, w.ColStops3[1]);
    PlaceText(r, w.ColStops3[1], y, "E = ", w.ColStops3[3]);
    // The modulus the analysis works with; it is not an input.
    PlaceText(r, w.ColStops3[3], y, FormatNumber(210000.0, "##.0") + " " + unit, w.ColStops4[1]);
    PlaceText(r, w.ColStops4[1], y, "gm0/gm1 =", w.ColStops4[2] + 6);
    PlaceText(r, w.ColStops4[2] + 6, y, FormatNumber(p.GammaM0, "#.00") + "/" + FormatNumber(p.GammaM1, "#.00"));

    if (r.m.Status.PrintScope > 2) {
        w.PrintPosY += 1;
        PlaceText(r, w.ColStops1[1], w.PrintPosY, "gmFf/gmMf =", w.ColStops1[2] + 6);
        PlaceText(r, w.ColStops1[2] + 6, w.PrintPosY,
                  FormatNumber(p.GammaFf, "#.00") + "/" + FormatNumber(p.GammaMf, "#.00"));
    }

    w.PrintPosY += 1.5F;
    ClosingRule(r);
}

}  // namespace tavrik
