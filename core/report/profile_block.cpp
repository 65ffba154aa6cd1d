#include "report/profile_block.h"

#include <algorithm>

#include "diagrams/distinct_profiles.h"
#include "diagrams/section_sketch.h"
#include "files/codepage.h"
#include "files/number_format.h"
#include "report/report_pictures.h"

namespace tavrik {

std::string ProfilePictureName(const ProfileRec& p) {
    // Welded sections choose by the plate type, rolled ones by the
    // reinforcement flag.
    if (p.Series == "Iu" || p.Series == "Is") return "pic" + p.Series + (p.ReinfType == "PL2" ? "r2" : "");
    for (const char* series : {"HEA", "HEB", "HEM", "IPE", "IPN"})
        if (p.Series == series) return std::string("pic") + series + (IsTrue(p.Reinforced) ? "r2" : "");
    return {};
}

void PrintProfileData(Report& r) {
    WorkingSet& w = r.m.Work;
    const ProjectRecord& p = r.m.Project;
    // A report always follows a run, which has built the list; a list that
    // is still empty is built here rather than printed empty.
    if (w.DistinctProfiles.empty()) BuildDistinctProfileList(r.m);
    const DynArray<ProfileRec>& profiles = w.DistinctProfiles;
    const double y0 = w.PrintPosY;

    // The reference section's picture, eight lines square from 1.5 lines
    // below the heading; smaller where the page's proportions would carry
    // it into the profile rows beside it. It stays on the heading's page.
    const double profileColumn = w.ColStops2[1] - 10;
    const int ref = profiles.inRange(w.ReferenceProfileIndex) ? w.ReferenceProfileIndex : profiles.lbound();
    const std::string picture = ProfilePictureName(profiles[ref]);
    const double size = 8.0 / w.LinesPerPage * kPictureFrameHeight;
    const double fitted = size * PictureScaleBefore(r, kPictureLeft, size, profileColumn);
    const bool drawn = !picture.empty() && fitted > 0;
    if (drawn) KeepOnPage(r, y0, y0 + 1.5 + fitted / kPictureFrameHeight * w.LinesPerPage);

    PrintHeading(r, "Profile:");
    if (drawn) {
        DrawReportPicture(r, kPictureLeft, PictureFrameY(r, y0 + 1.5), fitted, fitted,
                          [&picture](DrawSurface& s, double x, double y, double width, double height) {
                              DrawSectionPicture(s, picture, x, y, width, height);
                          });
    }

    r.page.SetUnderline(true);
    PlaceText(r, profileColumn, y0, "Profile");
    PlaceText(r, w.ColStops3[1] - 5, y0, "MyRd/VzRd (kNm/kN)");
    PlaceText(r, w.ColStops4[1] - 10, y0, "Section Class M+/M-");
    PlaceText(r, w.ColStops4[1] + 15, y0, "Comment");
    r.page.SetUnderline(false);

    double y = y0 + 1;
    for (int i = profiles.lbound(); i <= profiles.ubound(); ++i, y += 1) {
        const ProfileRec& pr = profiles[i];
        PlaceText(r, profileColumn, y, std::to_string(i) + " - " + Cp1252ToUtf8(pr.DisplayName));
        // The moment resistance is kept without its partial factor, the
        // shear resistance with it.
        PlaceText(r, w.ColStops3[1] - 5, y,
                  FormatNumber(pr.MyRdPos / p.GammaM0, "0.0") + "/" + FormatNumber(pr.VzRd, "0.0"));
        PlaceText(r, w.ColStops4[1] - 10, y, std::to_string(pr.ClassPos) + "/" + std::to_string(pr.ClassNeg));
    }

    y += 1;
    PlaceText(r, profileColumn, y,
              std::string("Deadload (qk) of profile ") +
                  (IsTrue(p.IncludeBeamDeadLoad) ? "included, " : "not Included, ") +
                  (p.BeamSupport == 1 ? "non rigid end-post (one stiffener/support)"
                                      : "rigid end-post (two stiffeners/support)"));
    if (p.CraneType == 1) {
        y += 1;
        const char* mounting = p.RailMounting == 1   ? "fixed mounted"
                               : p.RailMounting == 2 ? "not fixed mounted"
                                                     : "mounted on elastometric bearing";
        PlaceText(r, profileColumn, y,
                  "Rail: " + Cp1252ToUtf8(p.RailName) + ", " + "deadload (qk) " +
                      (IsTrue(p.IncludeRailDeadLoad) ? "included, " : "not included, ") + mounting);
    }

    // Many profiles: the rule and the next block follow the last line
    // instead of running through the rows.
    w.PrintPosY = static_cast<Single>(std::max(y0 + 1.5, y + 1 - kRuleBelowProfileBlock));
}

}  // namespace tavrik
