/*
 * Loads the table files, applies the default project to a fresh model, and checks what the
 * defaults set in the project, the working record, the status and the combination texts. The
 * expected rail is a row of the loaded rail table, so the tables must load before the defaults
 * run. A second run of the defaults must leave the project as it was, except for the wheel arrays,
 * which it rewrites whole.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "files/table_files.h"
#include "loads/comb_text.h"
#include "model/default_project.h"

using namespace tavrik;

class DefaultProject : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so no check runs on defaults applied
        // without tables.
        ASSERT_TRUE(LoadTables(TAVRIK_DATA_DIR, m.Tables).ok);
        SetDefaultProject(m);
    }
    Model m;
};

TEST_F(DefaultProject, SpansLibraryLoadsAndMaterial) {
    const ProjectRecord& p = m.Project;
    EXPECT_EQ(p.NumSpans, 3);
    EXPECT_EQ(p.SpanLength[1], 4000);
    EXPECT_EQ(p.SpanLength[2], 5000);
    EXPECT_EQ(p.SpanLength[3], 6000);
    EXPECT_EQ(p.SpanLength[4], 0);
    // Span data are 1-based with 30 slots; only the three default spans get a section, so slot 4
    // keeps an empty name.
    ASSERT_EQ(p.SpanProfile.lbound(), 1);
    ASSERT_EQ(p.SpanProfile.ubound(), 30);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(p.SpanProfile[i].DisplayName, "HEA 300");
        EXPECT_TRUE(IsTrue(p.SpanProfile[i].UsedInProject));
        EXPECT_FLOAT_EQ(p.SpanProfile[i].PlateH, 100);
    }
    EXPECT_EQ(p.SpanProfile[4].DisplayName, "");
    // The library is 0-based with three entries, and the working profile must compare equal to
    // entry 0.
    ASSERT_EQ(p.ProfileLibrary.lbound(), 0);
    ASSERT_EQ(p.ProfileLibrary.ubound(), 2);
    EXPECT_EQ(p.ProfileLibrary[0].DisplayName, "HEA 300");
    EXPECT_EQ(p.ProfileLibrary[1].DisplayName, "Is 700x300x15x25");
    EXPECT_EQ(p.ProfileLibrary[1].Series, "Is");
    EXPECT_FLOAT_EQ(p.ProfileLibrary[1].B2, 300);
    EXPECT_EQ(p.ProfileLibrary[2].DisplayName, "Iu 700x300x200x15x25x25");
    EXPECT_FLOAT_EQ(p.ProfileLibrary[2].B2, 200);
    EXPECT_FLOAT_EQ(p.ProfileLibrary[2].Tf2, 25);
    EXPECT_EQ(m.Work.CurrentProfile, p.ProfileLibrary[0]);

    // Only the first wheel carries a horizontal load, and the third wheel's vertical load is 0.
    EXPECT_FLOAT_EQ(p.WheelVk[1], 30);
    EXPECT_FLOAT_EQ(p.WheelVk[2], 40);
    EXPECT_FLOAT_EQ(p.WheelVk[3], 0);
    EXPECT_FLOAT_EQ(p.WheelHk[1], 3);
    EXPECT_FLOAT_EQ(p.WheelHk[2], 0);
    EXPECT_FLOAT_EQ(p.WheelSpacing[1], 1900);
    EXPECT_EQ(p.NumCranes, 1);
    EXPECT_EQ(p.CraneClass1, 3);
    EXPECT_EQ(p.CraneClass2, 1);
    EXPECT_FLOAT_EQ(p.Psi2H, 1.1f);
    EXPECT_EQ(p.CraneType, 1);
    EXPECT_TRUE(IsTrue(p.LoadsInY));
    EXPECT_FALSE(IsTrue(p.LoadFixed));

    EXPECT_FLOAT_EQ(p.Fyk, 355);
    EXPECT_EQ(p.MaterialName, "S355");
    EXPECT_EQ(m.Work.SteelGradeIndex, 2);
    // The square root is taken in double and then narrowed to float, so EXPECT_FLOAT_EQ compares
    // against the same rounding the stored value has.
    EXPECT_FLOAT_EQ(m.Work.Epsilon, static_cast<float>(std::sqrt(235.0 / 355.0)));
    EXPECT_EQ(p.RailName, "Pl 50x30");
    // The rail is the loaded table's row 7, and the stored index must match it.
    EXPECT_EQ(m.Work.CurrentRail, m.Tables.RailTable[7]);
    EXPECT_EQ(m.Work.RailIndex, 7);
    EXPECT_EQ(m.Status.ProjectFileName, "test.tvrx");
    EXPECT_EQ(m.Status.CurrentFilePath, "test.tvrx");
    // After the defaults, the results are marked invalid while the input is marked OK.
    EXPECT_FALSE(IsTrue(m.Status.ResultsValid));
    EXPECT_TRUE(IsTrue(m.Status.InputOK));
    EXPECT_EQ(p.ProjectName, "TestProjekt");
    EXPECT_EQ(p.ProjectIdent, "TestTravers");

    EXPECT_FLOAT_EQ(p.GammaULS, 1.35f);
    EXPECT_FLOAT_EQ(p.GammaMf, 1.15f);
    EXPECT_FLOAT_EQ(p.EtaShear, 1.2f);
    EXPECT_FLOAT_EQ(p.DeflLimitZ, 600);
    EXPECT_EQ(p.LTBCurveCase, 3);
    EXPECT_TRUE(IsTrue(p.DefaultCFactors));
    EXPECT_EQ(p.RailMounting, 2);
    EXPECT_FLOAT_EQ(p.MonorailWheelN, 15);
    // The C factors stay 0 until the buckling check sets its defaults.
    EXPECT_EQ(p.C1EndPos, 0);
    EXPECT_EQ(p.C3MidNeg, 0);
}

TEST_F(DefaultProject, CraneClassesAndFatigueBlocks) {
    // Index 10 is read and must be empty, so the arrays hold at least eleven slots and only 0 to 9
    // are filled.
    EXPECT_EQ(m.Work.CraneClassNames[0], "S0");
    EXPECT_EQ(m.Work.CraneClassNames[9], "S9");
    EXPECT_EQ(m.Work.CraneClassNames[10], "");
    EXPECT_FLOAT_EQ(m.Work.LambdaSigmaTable[9], 1.587f);
    EXPECT_FLOAT_EQ(m.Work.LambdaTauTable[9], 1.32f);
    EXPECT_FLOAT_EQ(m.Work.LambdaSigmaTable[0], 0.198f);
    EXPECT_EQ(m.Work.LambdaSigmaTable[10], 0);
    EXPECT_EQ(m.Work.UnitStress[1], "MPa");
    // The value packs 0x98 into bits 16 to 23 and 0x55 into bits 8 to 15, leaving the low byte 0.
    EXPECT_EQ(m.Work.TitleColor, 0x98 << 16 | 0x55 << 8);
    EXPECT_EQ(m.Work.LineWidth.ubound(), 4);

    // The overhead and the monorail blocks get different detail categories and parameters.
    const FatigueBlockRec& o = m.Project.FatigueBlockOverhead;
    EXPECT_EQ(o.Detail1.Cat1, 90);
    EXPECT_EQ(o.Detail3.Cat1, 160);
    EXPECT_EQ(o.Detail3.Cat2, 100);
    EXPECT_FALSE(IsTrue(o.Detail4.Check));
    EXPECT_TRUE(IsTrue(o.SpliceOn[2]));
    EXPECT_FALSE(IsTrue(o.SpliceOn[3]));
    EXPECT_FLOAT_EQ(o.SpliceDist[3], 4000);
    EXPECT_FLOAT_EQ(o.Detail6.Value1, 100);
    EXPECT_EQ(o.Param2.Text, "FW");
    EXPECT_EQ(o.Param6.Text, "15");

    const FatigueBlockRec& r = m.Project.FatigueBlockMonorail;
    EXPECT_EQ(r.Detail1.Cat1, 56);
    EXPECT_EQ(r.Detail6.Cat1, 160);
    EXPECT_EQ(r.Detail6.Cat2, 100);
    EXPECT_EQ(r.Param4.Text, "FP");
    EXPECT_FLOAT_EQ(r.Param6.Value, 150);
}

TEST_F(DefaultProject, RunningTwiceKeepsTheProjectAndUnsetFields) {
    // These fields are not among those the defaults set, except the sixth wheel, so the rerun must
    // keep them. Zeroing the copy's WheelVk[6] then lets one comparison prove that nothing else in
    // the project changed.
    m.Project.C1EndPos = 1.5f;
    m.Project.SpanLength[7] = 1234;
    m.Project.Reserved5[3] = 9;
    m.Project.WheelVk[6] = 99;
    Model copy = m;
    SetDefaultProject(m);
    EXPECT_EQ(m.Project.C1EndPos, 1.5f);
    EXPECT_EQ(m.Project.SpanLength[7], 1234);
    EXPECT_EQ(m.Project.Reserved5[3], 9);
    EXPECT_EQ(m.Project.WheelVk[6], 0);  // the wheel data are set whole
    copy.Project.WheelVk[6] = 0;
    EXPECT_EQ(m.Project, copy.Project);
}

TEST_F(DefaultProject, CombinationTextsOneAndTwoCranes) {
    // The Dialog form prefixes each text with its state name, Gangway adds qk, and Report drops
    // the prefix. For one crane, GammaULS 1.35 and Psi2H 1.1 give 1.35*(1.10*Vk + 1.10*Hk).
    BuildCombTexts(m.Project, m.Work, CombTextForm::Dialog);
    EXPECT_EQ(m.Work.CombTextULS, "ULS: 1.35*(1.10*Vk + 1.10*Hk)");
    EXPECT_EQ(m.Work.CombTextSLS, "SLS: 1.00*(Vk + Hk)");
    EXPECT_EQ(m.Work.CombTextFLS, "FLS: 1.00*1.05*Vk");

    BuildCombTexts(m.Project, m.Work, CombTextForm::Gangway);
    EXPECT_EQ(m.Work.CombTextULS, "ULS: 1.35*(qk + 1.10*Vk + 1.10*Hk)");
    EXPECT_EQ(m.Work.CombTextSLS, "SLS: 1.00*(qk + Vk + Hk)");
    EXPECT_EQ(m.Work.CombTextFLS, "FLS: 1.00*1.05*Vk");

    // With two cranes, Psi2V 1.3 and Psi2H 1.2 apply to crane 2's loads only. The SLS text keeps
    // its one-crane form, and the FLS text ends in two blanks.
    m.Project.NumCranes = 2;
    m.Project.Psi2V = 1.3f;
    m.Project.Psi2H = 1.2f;
    BuildCombTexts(m.Project, m.Work, CombTextForm::Dialog);
    EXPECT_EQ(m.Work.CombTextULS, "ULS: 1.35*(1.10*Vk1 + 1.10*Hk1 + 1.30*Vk2 + 1.20*Hk2)");
    EXPECT_EQ(m.Work.CombTextSLS, "SLS: 1.00*(Vk + Hk)");
    EXPECT_EQ(m.Work.CombTextFLS, "FLS: 1.00*(1.05*Vk1 + 1.15*Vk2)  ");

    BuildCombTexts(m.Project, m.Work, CombTextForm::Report);
    EXPECT_EQ(m.Work.CombTextULS, "1.35*(qk + 1.10*Vk1 + 1.10*Hk1 + 1.30*Vk2 + 1.20*Hk2)");
    EXPECT_EQ(m.Work.CombTextSLS, "1.00*(qk + Vk + Hk)");
    EXPECT_EQ(m.Work.CombTextFLS, "1.00*(1.05*Vk1 + 1.15*Vk2)  ");

    // A refused (stored) factor is written with its stored value.
    m.Project.NumCranes = 1;
    m.Project.Psi1V = 0.5f;
    BuildCombTexts(m.Project, m.Work, CombTextForm::Dialog);
    EXPECT_EQ(m.Work.CombTextFLS, "FLS: 1.00*0.75*Vk");
}
