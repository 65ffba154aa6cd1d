#pragma once
// Whole calculation runs as the program makes them: the delivered tables,
// the default project, the design checks and the fatigue assessment
// registered, and every fatigue detail of both crane types with all four
// splices selected, in each crane configuration.
#include <gtest/gtest.h>

#include "analysis/calculation.h"
#include "checks/design_checks.h"
#include "fatigue/fatigue_run.h"
#include "files/table_files.h"
#include "model/default_project.h"
#include "table_fixtures.h"

namespace tavrik::testing {

enum class Cranes { One, TwoIndependent, TwoSimultaneous, TwoOneTrain, Monorail };

// A whole run of `m` as the program makes it, the design checks and the
// fatigue assessment registered.
inline RunOutcome CalculateWithEveryPart(Model& m) {
    RunOptions o;
    RegisterDesignChecks(o);
    RegisterFatigue(o);
    return RunCalculation(m, nullptr, o);
}

class ProgramRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadTables(TAVRIK_DATA_DIR, m.Tables).ok);
        SetDefaultProject(m);
        RegisterDesignChecks(options);
        RegisterFatigue(options);
        // The default girder: spans of 4000, 5000 and 6000 mm. Every detail
        // of both crane types and all four splices selected: splice 1 in
        // span 2 at 1000, 2 in span 3 at 1000, 3 in span 2 at 4000, 4 in
        // span 3 at 3000.
        for (FatigueBlockRec* b : {&m.Project.FatigueBlockOverhead, &m.Project.FatigueBlockMonorail}) {
            Select(*b, {1, 2, 3, 4, 5, 6});
            for (int k = 1; k <= 4; ++k) b->SpliceOn[k] = kTrue;
        }
    }

    void Use(Cranes c) {
        ProjectRecord& p = m.Project;
        p.CraneType = c == Cranes::Monorail ? 2 : 1;
        p.LoadLevel = c == Cranes::Monorail ? 4 : 1;
        p.NumCranes = c == Cranes::One || c == Cranes::Monorail ? 1 : 2;
        p.ConstantCraneDistance = c == Cranes::TwoOneTrain ? 1.0f : 0.0f;
        p.CraneOperation = c == Cranes::TwoSimultaneous ? 2 : 1;
        for (int w = 5; w <= 8; ++w) p.WheelVk[w] = p.WheelHk[w] = 0;
        for (int k = 4; k <= 6; ++k) p.WheelSpacing[k] = 0;
        p.MinCraneDistance = 0;
        if (p.NumCranes == 2) {
            p.WheelVk[5] = p.WheelVk[6] = 25;
            p.WheelSpacing[4] = 1500;
            p.MinCraneDistance = 1000;
        }
        if (c == Cranes::Monorail) {
            // The load dialog's check keeps LoadsInY with the wheel loads.
            p.WheelHk.fill(0);
            p.LoadsInY = kFalse;
        }
    }

    RunOutcome Calculate() { return RunCalculation(m, nullptr, options); }
    // A run that must complete.
    void Run() {
        const RunOutcome out = Calculate();
        ASSERT_TRUE(out.ok) << out.message;
    }

    Model m;
    RunOptions options;
};

}  // namespace tavrik::testing
