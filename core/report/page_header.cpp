#include "report/page_header.h"

#include "diagrams/diagram_frame.h"
#include "files/codepage.h"

namespace tavrik {

std::string HeaderDateText(const ReportClock& clock) { return "Date: " + clock.ShortDate(); }

std::string HeaderTimeText(const ReportClock& clock) {
    // The hour first: the minute belongs to the reading the hour was taken
    // from, and the operands of one expression may be read in any order.
    const int hour = clock.Hour();
    const int minute = clock.Minute();
    return "Time: " + std::to_string(hour) + ":" + std::to_string(minute);
}

void PrintPageHeader(Report& r, Integer page) {
    WorkingSet& w = r.m.Work;
    DrawSurface& s = r.page;
    const Single y = w.PrintPosY;
    const double left = w.LeftMargin;

    // Title in the title colour. The header sets sizes, weight and colours
    // but keeps the typeface in force.
    s.SetFontSize(15);
    s.SetBold(true);
    s.SetForeColour(w.TitleColor);
    PlaceText(r, left, y, "Tavrik EC ");
    s.SetForeColour(0);

    // The date, time and page texts start where the date, measured in bold,
    // ends on the right margin.
    s.SetFontSize(w.ReportFontSize);
    const std::string date = HeaderDateText(r.clock);
    const double d = RoundHalfEven(w.RightMargin - s.TextWidth(date));

    s.SetBold(false);
    PlaceText(r, d, y + 0.5, "Page: ");
    FollowText(r, DrawSurface::NumberText(page));

    w.PrintPosY = y + 2;
    s.SetFontSize(w.ReportFontSize + 1);
    PlaceText(r, left, w.PrintPosY, "Crane supporting Structures according to Eurocode 1993-6");
    s.SetFontSize(w.ReportFontSize);
    PlaceText(r, d, w.PrintPosY, date);

    w.PrintPosY += 1;
    PlaceText(r, left, w.PrintPosY, r.versionLine);
    PlaceText(r, d, w.PrintPosY, HeaderTimeText(r.clock));

    AdvanceLines(r, 1.2);
    s.SetLineWidth(PenPixels(r, 0.4));
    Rule(r, w.PrintPosY);
    s.SetLineWidth(PenPixels(r, 0.2));

    AdvanceLines(r, 0.5);
    PlaceText(r, left, w.PrintPosY, "Project: " + Cp1252ToUtf8(r.m.Project.ProjectName));
    // The name as it stands on disk: file names are case-sensitive here, so a
    // lowered name would name another file, or none. Right-aligned by its
    // count of characters, not by its printed width.
    const std::string file = "File: " + r.m.Status.CurrentFilePath;
    PlaceText(r, w.RightMargin - static_cast<double>(Utf8Length(file)), w.PrintPosY, file);

    w.PrintPosY += 1;
    PlaceText(r, left, w.PrintPosY, "Identification: " + Cp1252ToUtf8(r.m.Project.ProjectIdent));

    AdvanceLines(r, 1.2);
    Rule(r, w.PrintPosY);
}

}  // namespace tavrik
