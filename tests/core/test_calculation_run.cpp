// The calculation run as the Calculate command uses it. Links the section
// engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/analysis_error.h"
#include "analysis/calculation.h"
#include "checks/design_checks.h"
#include "fatigue/fatigue_run.h"
#include "files/number_format.h"
#include "files/table_files.h"
#include "model/default_project.h"
#include "report_fixtures.h"

using namespace tavrik;

namespace {

struct RecordingSink : ProgressSink {
    void Report(const std::string& text, int percent) override {
        last = text;
        lastPercent = percent;
        ++reports;
    }
    void Yield() override { ++yields; }
    std::string last;
    int lastPercent = -1;
    int reports = 0;
    int yields = 0;
};

class CalculationRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadTables(TAVRIK_DATA_DIR, m.Tables).ok);
        SetDefaultProject(m);
    }
    // Spans 6000 + 6000, one crane of two wheels 3000 apart.
    void TwoSpansOneCrane() {
        ProjectRecord& p = m.Project;
        p.SpanLength.fill(0);
        p.SpanLength[1] = p.SpanLength[2] = 6000;
        p.SpanProfile[3] = ProfileRec{};
        p.WheelSpacing.fill(0);
        p.WheelSpacing[1] = 3000;
    }
    Model m;
};

TEST_F(CalculationRun, DefaultProjectCompletes) {
    std::vector<std::string> calls;
    RunOptions o;
    o.analysisStarting = [&](Model&) { calls.push_back("start"); };
    o.designChecks = [&](Model& mm) {
        calls.push_back("checks");
        // The checks see reactions already converted at the last support.
        EXPECT_GE(mm.Results.UlsRzMax[4], mm.Results.UlsRzMin[4]);
        EXPECT_GT(mm.Results.UlsRzMax[4], 0.0f);
    };
    o.fatigueOverheadCrane = [&](Model&, AnalysisContext&) { calls.push_back("fatigue overhead"); };
    o.fatigueMonorail = [&](Model&, AnalysisContext&) { calls.push_back("fatigue monorail"); };
    m.Work.Epsilon = 0;
    m.Status.ResultsValid = kFalse;
    RecordingSink sink;
    const RunOutcome r = RunCalculation(m, &sink, o);
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.status, RunStatus::Completed);
    EXPECT_TRUE(r.inputMessages.empty());
    EXPECT_FALSE(r.twoCranes);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "checks", "fatigue overhead"}));
    EXPECT_EQ(m.Status.ResultsValid, kTrue);
    EXPECT_EQ(m.Status.InputOK, kTrue);
    EXPECT_FLOAT_EQ(m.Work.Epsilon, static_cast<float>(std::sqrt(235.0 / 355.0)));
    // Lengths: 4000 + 5000 + 6000, train 1900.
    EXPECT_EQ(m.Project.BeamLength, 15000.0f);
    EXPECT_EQ(m.Project.Wheelbase1, 1900.0f);
    EXPECT_EQ(m.Project.TrainLength, 1900.0f);
    // The window's earlier text is replaced at the first ULS position.
    EXPECT_EQ(m.Analysis.ProgressText,
              "Calculating ULS ...100%\r\nCalculating ULS finnished\r\nCalculating SLS ...100%\r\n"
              "Calculating SLS finnished");
    EXPECT_EQ(sink.last, m.Analysis.ProgressText);
    EXPECT_EQ(sink.lastPercent, 100);
    EXPECT_GT(sink.yields, 0);
    // The section engine refreshed the spans (HEA 300 of the table).
    EXPECT_GT(m.Project.SpanProfile[1].IzLoadedFlange, 0.0f);

    m.Project.CraneType = 2;
    calls.clear();
    EXPECT_TRUE(RunCalculation(m, nullptr, o).ok);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "checks", "fatigue monorail"}));
}

TEST_F(CalculationRun, FitTest) {
    TwoSpansOneCrane();
    m.Project.LoadPosition = 0;
    EXPECT_TRUE(RunCalculation(m, nullptr, RunOptions{}).ok);
    EXPECT_EQ(m.Project.TrainLength, 3000.0f);

    // 9000 + 3000 is not shorter than 12000: refused, nothing analysed.
    m.Project.LoadPosition = 9000;
    m.Project.LoadFixed = kTrue;
    const auto before = m.Results.UlsMyMaxEnv;
    bool started = false;
    RunOptions o;
    o.analysisStarting = [&](Model&) { started = true; };
    const RunOutcome r = RunCalculation(m, nullptr, o);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, RunStatus::TrainDoesNotFit);
    EXPECT_EQ(r.message, "12000 > 12000 ; Traversen ryms ej p\xe5 traversbalken!!");
    EXPECT_FALSE(started);
    EXPECT_EQ(m.Status.ResultsValid, kTrue);  // as it was
    EXPECT_EQ(m.Results.UlsMyMaxEnv, before);

    m.Project.LoadPosition = 8999.5f;
    EXPECT_TRUE(RunCalculation(m, nullptr, o).ok);
    m.Project.LoadPosition = 12345678.0f;
    EXPECT_EQ(RunCalculation(m, nullptr, o).message, "1.234868E+07 > 12000 ; Traversen ryms ej p\xe5 traversbalken!!");
}

TEST_F(CalculationRun, InputRefused) {
    m.Project.SpanLength[2] = 0;  // spans 4000, 0, 6000
    m.Status.ResultsValid = kTrue;
    bool started = false;
    RunOptions o;
    o.analysisStarting = [&](Model&) { started = true; };
    const RunOutcome r = RunCalculation(m, nullptr, o);
    EXPECT_EQ(r.status, RunStatus::InputRefused);
    EXPECT_EQ(r.inputMessages, std::vector<std::string>{" An inner beam can't have length = 0 "});
    EXPECT_EQ(m.Status.InputOK, kFalse);
    EXPECT_EQ(m.Status.ResultsValid, kTrue);
    EXPECT_FALSE(started);

    SetDefaultProject(m);
    m.Project.SpanProfile[3].Name = "HEB 9999";
    const RunOutcome r2 = RunCalculation(m, nullptr, o);
    EXPECT_EQ(r2.status, RunStatus::InputRefused);
    ASSERT_EQ(r2.inputMessages.size(), 1u);
    EXPECT_NE(r2.inputMessages[0].find("Span 3"), std::string::npos);
}

// Values a box refused stay stored in the project; a run must not use them.
TEST_F(CalculationRun, StoredValuesOutOfRangeAreRefused) {
    struct Case {
        const char* name;
        void (*edit)(ProjectRecord&);
        const char* message;
    };
    const Case cases[] = {
        {"fyk 0", [](ProjectRecord& p) { p.Fyk = 0; }, " 50 <= fyk <= 2000 "},
        {"fyk too small", [](ProjectRecord& p) { p.Fyk = 45; }, " 50 <= fyk <= 2000 "},
        {"fyk too large", [](ProjectRecord& p) { p.Fyk = 2500; }, " 50 <= fyk <= 2000 "},
        {"span too short", [](ProjectRecord& p) { p.SpanLength[2] = 150; }, " 200 <= Beam length L <= 4000000 "},
        {"refused Psi1H", [](ProjectRecord& p) { p.Psi1H = 0.9f; }, "Psi1H must be >= 1.00 (stored value 0.9)"},
        {"negative wheel load", [](ProjectRecord& p) { p.WheelVk[2] = -5; }, "Vk2 must be >= 0 (stored value -5)"},
        {"monorail n below 5",
         [](ProjectRecord& p) { p.CraneType = 2; p.MonorailWheelN = 4; },
         "The distance n must be >= 5 mm (stored value 4)"},
    };
    for (const Case& c : cases) {
        SetDefaultProject(m);
        c.edit(m.Project);
        const RunOutcome r = RunCalculation(m, nullptr);
        EXPECT_EQ(r.status, RunStatus::InputRefused) << c.name;
        EXPECT_EQ(r.inputMessages, std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(m.Status.ResultsValid, kFalse) << c.name;
    }
}

TEST_F(CalculationRun, TwoCranesLogTheirTime) {
    ProjectRecord& p = m.Project;
    p.NumCranes = 2;
    p.WheelVk[5] = 20;
    p.WheelVk[6] = 20;
    p.WheelSpacing[4] = 1500;
    p.MinCraneDistance = 1000;
    RunOptions o;
    std::vector<double> clock = {100.4, 107.5};  // rounded half to even: 100 and 108
    std::size_t tick = 0;
    o.secondsSinceMidnight = [&] { return clock[tick++]; };
    o.analysisStarting = [](Model& mm) { mm.Analysis.ProgressText = "Text1"; };
    o.fatigueOverheadCrane = [](Model& mm, AnalysisContext& ctx) {
        mm.Analysis.RunNumCranes = 1;
        AnalyseMovingLoadsFLS(mm, ctx);
    };
    const RunOutcome r = RunCalculation(m, nullptr, o);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(r.twoCranes);
    const std::string& t = m.Analysis.ProgressText;
    const std::string tail = "Calculating FLS ...100%\r\nCalculating FLS finnished\r\nCalculation FLS finnished  - 00:00:08\r";
    ASSERT_GE(t.size(), tail.size());
    EXPECT_EQ(t.substr(t.size() - tail.size()), tail);

    // Across midnight the line shows how long the ULS and SLS analyses took.
    clock = {86399.0, 2.0};
    tick = 0;
    ASSERT_TRUE(RunCalculation(m, nullptr, o).ok);
    EXPECT_NE(m.Analysis.ProgressText.find("Calculation FLS finnished  - 00:00:03\r"), std::string::npos);
}

TEST_F(CalculationRun, FailuresEndTheRunWithAMessage) {
    ASSERT_TRUE(RunCalculation(m, nullptr, RunOptions{}).ok);
    ASSERT_EQ(m.Status.ResultsValid, kTrue);

    struct Case {
        const char* name;
        void (*spoil)(Model&);
        const char* expected;  // part of the message
    };
    const Case cases[] = {
        // A load factor that is not a number is refused with the stored
        // ranges; a wheel load within them can still overflow.
        {"design wheel load beyond the number range",
         [](Model& mm) { mm.Project.WheelVk[1] = 3.0e38f; },
         "ULS analysis, wheel 1: the design wheel load or spacing is not a finite number."},
        // 1e35 kN x 1.35 x 1.1 x 1000 = 1.5e38 N is a 32-bit value; times
        // a distance in mm the moment is not.
        {"moments beyond the number range", [](Model& mm) { mm.Project.WheelVk[1] = 1.0e35f; },
         "ULS analysis, span 1: the moment My is not a finite number. Check the span lengths, the sections and "
         "the loads."},
        {"section without stiffness",
         [](Model& mm) {
             for (int k = mm.Tables.ProfileTable.lbound(); k <= mm.Tables.ProfileTable.ubound(); ++k)
                 if (mm.Tables.ProfileTable[k].Name == "HEA 300") mm.Tables.ProfileTable[k].Iy = 0;
         },
         // Refused by the section engine or by the analysis' own check.
         "Span 1: "},
        {"too many load steps",
         [](Model& mm) {
             for (int i = 1; i <= 3; ++i) mm.Project.SpanLength[i] = 2500000;
         },
         "32767"},
    };
    const TableSet tables = m.Tables;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m.Tables = tables;
        SetDefaultProject(m);
        ASSERT_TRUE(RunCalculation(m, nullptr, RunOptions{}).ok);
        c.spoil(m);
        const RunOutcome r = RunCalculation(m, nullptr, RunOptions{});
        EXPECT_EQ(r.status, RunStatus::Failed);
        EXPECT_NE(r.message.find(c.expected), std::string::npos) << r.message;
        EXPECT_EQ(m.Status.ResultsValid, kFalse);
        EXPECT_FALSE(m.Analysis.Running);
    }

    // A part supplied by another subsystem that fails.
    SetDefaultProject(m);
    RunOptions o;
    o.designChecks = [](Model&) { throw std::out_of_range("Subscript out of range"); };
    const RunOutcome r = RunCalculation(m, nullptr, o);
    EXPECT_EQ(r.status, RunStatus::Failed);
    EXPECT_EQ(r.message, "The calculation was stopped: Subscript out of range");
    EXPECT_EQ(m.Status.ResultsValid, kFalse);
}

TEST_F(CalculationRun, NoSecondRunInsideARun) {
    RunOutcome inner;
    RunOptions o;
    o.designChecks = [&](Model& mm) { inner = RunCalculation(mm, nullptr, RunOptions{}); };
    EXPECT_TRUE(RunCalculation(m, nullptr, o).ok);
    EXPECT_EQ(inner.status, RunStatus::AlreadyRunning);
    EXPECT_FALSE(m.Analysis.Running);
}

TEST_F(CalculationRun, ReferenceAndFastRunsAgreeOnTheDefaultProject) {
    Model ref = m;
    RunOptions o;
    ASSERT_TRUE(RunCalculation(m, nullptr, o).ok);
    o.path = AnalysisPath::Reference;
    ASSERT_TRUE(RunCalculation(ref, nullptr, o).ok);
    for (int j = 1; j <= 4; ++j) {
        EXPECT_NEAR(m.Results.UlsRzMax[j], ref.Results.UlsRzMax[j], 1e-5 * std::fabs(ref.Results.UlsRzMax[j]) + 1e-3);
        EXPECT_NEAR(m.Results.UlsRzMin[j], ref.Results.UlsRzMin[j], 1e-5 * std::fabs(ref.Results.UlsRzMax[j]) + 1e-3);
    }
    for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(m.Results.SlsUzMaxSpan(i, 1), ref.Results.SlsUzMaxSpan(i, 1), 1e-5 * ref.Results.SlsUzMaxSpan(i, 1));
    EXPECT_EQ(m.Analysis.TraceA1, ref.Analysis.TraceA1);
}

// Records when the run hands control to the window, by the processor time
// the run has used (which other work on the machine does not stretch): the
// longest time without a call of the sink, and the longest time the text
// shown stayed the same.
struct TimingSink : ProgressSink {
    static double Now() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }
    void Report(const std::string& text, int) override {
        Heard();
        if (text == shown) return;
        stillest = std::max(stillest, last - changed);
        changed = last;
        shown = text;
    }
    void Yield() override { Heard(); }
    void Heard() {
        const double now = Now();
        silence = std::max(silence, now - last);
        last = now;
    }
    void End() {
        Heard();
        stillest = std::max(stillest, last - changed);
    }
    double last = Now(), changed = last;
    double silence = 0, stillest = 0;
    std::string shown;
};

// The longest girders took minutes in the search of every crane position
// for the section and buckling checks, and the window heard nothing
// meanwhile. Ten spans of 96 m of HEB 600, two four-wheel cranes acting
// together, every fatigue detail: every phase of the run (the ULS and SLS
// analyses with that search, the checks, the three fatigue passes and
// their checks) hands control to the window at least every 100 ms and the
// progress text moves on as often; the log keeps its lines.
TEST_F(CalculationRun, LongRunHandsControlToTheWindowEvery100ms) {
    ProjectRecord& p = m.Project;
    const ProfileRec* heb600 = nullptr;
    for (int k = m.Tables.ProfileTable.lbound(); k <= m.Tables.ProfileTable.ubound(); ++k)
        if (m.Tables.ProfileTable[k].Name == "HEB 600") heb600 = &m.Tables.ProfileTable[k];
    ASSERT_NE(heb600, nullptr);
    for (int i = 1; i <= 10; ++i) {
        p.SpanLength[i] = 96000;
        p.SpanProfile[i] = *heb600;
        p.SpanProfile[i].DisplayName = heb600->Name;
    }
    tavrik::testing::TwoFourWheelCranes(p, 2);
    FatigueBlockRec& b = p.FatigueBlockOverhead;
    for (FatigueDetailRec* d : {&b.Detail1, &b.Detail2, &b.Detail3, &b.Detail4, &b.Detail6}) d->Check = kTrue;
    b.Detail5Check = kTrue;
    for (int k = 1; k <= 4; ++k) {
        b.SpliceOn[k] = kTrue;
        b.SpliceSpan[k] = static_cast<Single>(2 * k);
        b.SpliceDist[k] = 3000;
    }
    RunOptions o;
    RegisterDesignChecks(o);
    RegisterFatigue(o);
    o.secondsSinceMidnight = [] { return 0.0; };
    m.Analysis.ProgressText = "Text1";

    TimingSink sink;
    const RunOutcome r = RunCalculation(m, &sink, o);
    sink.End();
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_LE(sink.silence, 0.1);
    EXPECT_LE(sink.stillest, 0.1);
    EXPECT_EQ(sink.shown, m.Analysis.ProgressText);
    std::string log = "Calculating ULS ...100%\r\nCalculating ULS finnished\r\nCalculating SLS ...100%\r\n"
                      "Calculating SLS finnished";
    for (int pass = 1; pass <= 3; ++pass) log += "\r\nCalculating FLS ...100%\r\nCalculating FLS finnished";
    log += "\r\nCalculation FLS finnished  - 00:00:00\r";
    EXPECT_EQ(m.Analysis.ProgressText, log);
}

TEST(FormatGeneral, SevenSignificantDigits) {
    EXPECT_EQ(FormatGeneral(12000.0f), "12000");
    EXPECT_EQ(FormatGeneral(1234.5f), "1234.5");
    EXPECT_EQ(FormatGeneral(0.1f), "0.1");
    EXPECT_EQ(FormatGeneral(12345678.0f), "1.234568E+07");
    EXPECT_EQ(FormatGeneral(-3000.25f), "-3000.25");
}

}  // namespace
