#pragma once
// A report page on the recording surface: 600 by 960 pixels with characters
// of 8-point text 6 pixels wide and lines 12 pixels high give a text grid of
// 100 columns and 80 lines, so one character of report text is one column
// wide. Margins 10 and 95, column stops 10 16 19 / 31 37 40 / 52 58 61 /
// 74 80 83.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/calculation.h"
#include "checks/design_checks.h"
#include "diagrams/recording_surface.h"
#include "fatigue/fatigue_run.h"
#include "files/table_files.h"
#include "model/default_project.h"
#include "report/report_grid.h"

namespace tavrik::testing {

// The main window's choice of the monorail.
inline void MakeMonorail(Model& m) {
    ProjectRecord& p = m.Project;
    p.CraneType = 2;
    p.LoadLevel = 4;
    p.NumCranes = 1;
    p.ConstantCraneDistance = 0;
}

// k spans of 5000 mm, each of another rolled section of the profile table.
inline void SpansOfDifferentProfiles(Model& m, int k) {
    ProjectRecord& p = m.Project;
    p.NumSpans = static_cast<Integer>(k);
    for (int i = 1; i <= k; ++i) {
        const ProfileRec& row = m.Tables.ProfileTable[20 + i];
        p.SpanLength[i] = 5000;
        p.SpanProfile[i] = row;
        p.SpanProfile[i].DisplayName = row.Name;
    }
}

// Every fatigue detail of the block selected, with all four splices on.
inline void EveryDetailAndSplice(FatigueBlockRec& b) {
    for (FatigueDetailRec* d : {&b.Detail1, &b.Detail2, &b.Detail3, &b.Detail4, &b.Detail6}) d->Check = kTrue;
    b.Detail5Check = kTrue;
    for (int k = 1; k <= 4; ++k) b.SpliceOn[k] = kTrue;
}

// The monorail with every fatigue detail and splice selected.
inline void MonorailWithEveryDetail(Model& m) {
    MakeMonorail(m);
    EveryDetailAndSplice(m.Project.FatigueBlockMonorail);
}

// Two four-wheel cranes (wheels 120/12 kN and 90/9 kN, 1200 3600 1200 mm
// apart, 1000 mm between the cranes) in the given operation.
inline void TwoFourWheelCranes(ProjectRecord& p, Integer operation) {
    p.NumCranes = 2;
    p.CraneOperation = operation;
    p.ConstantCraneDistance = 0;
    const float spacing[] = {1200, 3600, 1200, 1200, 3600, 1200};
    for (int k = 1; k <= 6; ++k) p.WheelSpacing[k] = spacing[k - 1];
    for (int w = 1; w <= 8; ++w) {
        p.WheelVk[w] = w <= 4 ? 120.0f : 90.0f;
        p.WheelHk[w] = w <= 4 ? 12.0f : 9.0f;
    }
    p.MinCraneDistance = 1000;
}

// The longest girder: 30 spans of 12000 mm, each of another rolled section
// (most of them far too light, so that ratios run to many digits), under two
// independent four-wheel cranes with horizontal loads and a gangway, every
// fatigue detail and splice selected.
inline void ThirtySpanRunway(Model& m) {
    SpansOfDifferentProfiles(m, 30);
    ProjectRecord& p = m.Project;
    for (int i = 1; i <= 30; ++i) p.SpanLength[i] = 12000;
    TwoFourWheelCranes(p, 1);
    p.GangwayLoad = 1.5f;
    EveryDetailAndSplice(p.FatigueBlockOverhead);
}

// The girders whose reports are read through: the default project, the
// monorail with every detail, and the 30-span runway.
struct ReportGirder {
    const char* name;
    void (*make)(Model&);
};
inline void DefaultGirder(Model&) {}
inline const ReportGirder kReportGirders[] = {{"DefaultProject", DefaultGirder},
                                              {"MonorailEveryDetail", MonorailWithEveryDetail},
                                              {"ThirtySpansThirtyProfilesTwoCranes", ThirtySpanRunway}};

inline void RunOrFail(Model& m) {
    RunOptions options;
    RegisterDesignChecks(options);
    RegisterFatigue(options);
    const RunOutcome out = RunCalculation(m, nullptr, options);
    std::string said = out.message;
    for (const std::string& t : out.inputMessages) said += "\n" + t;
    if (!out.ok) throw std::runtime_error("calculation failed: " + said);
}

// The recording surface with a character of 8-point text one column wide
// and smaller or larger text narrower or wider in proportion, as in any
// typeface: a text that runs past the page's edge can then be set smaller
// in its place.
class SizedRecordingSurface : public RecordingSurface {
public:
    using RecordingSurface::RecordingSurface;
    double TextWidth(const std::string& text) const override {
        return RecordingSurface::TextWidth(text) * Font().size / kReportFontSize;
    }
};

struct ReportPage {
    Model m;
    SizedRecordingSurface page;
    FixedClock clock{"13.12.2026", 9, 5};
    Report r{m, page, clock, "Tavrik EC 1.0"};

    explicit ReportPage(bool monorail = false, int pixelHeight = 960) : page(600, pixelHeight, 96, 6, 12) {
        if (!LoadTables(TAVRIK_DATA_DIR, m.Tables).ok) throw std::runtime_error("tables");
        SetDefaultProject(m);
        if (monorail) MakeMonorail(m);
        m.Status.PrintScope = 3;
    }
    // The page set-up, with the header forgotten so that only what follows
    // is on the list.
    void SetUp() {
        SetUpReportPage(r);
        page.Forget();
    }

    // Whether a text stands at (column, line).
    bool At(const std::string& text, double x, double y) const {
        for (const DrawItem* t : page.OfKind(DrawItem::Kind::Label))
            if (t->text == text && std::abs(t->points[0].x - x) < 1e-4 && std::abs(t->points[0].y - y) < 1e-4)
                return true;
        return false;
    }
    const DrawItem& Item(const std::string& text) const {
        const DrawItem* item = page.FindText(text);
        if (item == nullptr) throw std::runtime_error("no text \"" + text + "\"");
        return *item;
    }
    // Whether a line runs from (x1, y) to (x2, y).
    bool RuleAt(double x1, double x2, double y) const {
        for (const DrawItem* l : page.OfKind(DrawItem::Kind::Line))
            if (std::abs(l->points[0].y - y) < 1e-4 && std::abs(l->points[1].y - y) < 1e-4 &&
                std::abs(l->points[0].x - x1) < 1e-4 && std::abs(l->points[1].x - x2) < 1e-4)
                return true;
        return false;
    }
    // The texts in the report font (8 points of the sans face), leaving out
    // the labels of the sketches.
    std::vector<const DrawItem*> GridTexts() const {
        std::vector<const DrawItem*> out;
        for (const DrawItem* t : page.OfKind(DrawItem::Kind::Label))
            if (t->font.family == "Liberation Sans" && t->font.size == 8) out.push_back(t);
        return out;
    }
    int Count(const std::string& text) const {
        int n = 0;
        for (const std::string& t : page.Texts()) n += t == text ? 1 : 0;
        return n;
    }
};

}  // namespace tavrik::testing
