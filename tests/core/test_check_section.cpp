// Cross-section resistance rows, worked by hand from EN 1993-1-1 6.2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis_error.h"
#include "check_fixtures.h"
#include "checks/design_checks.h"

using namespace tavrik;
using namespace tavrik::testing;

namespace {

// The section of the hand calculations: Vz,Rd = 60 kN (partial factor
// included), My,Rd = fy W = 50 kNm (positive) / 40 kNm (negative) and
// Mz,Rd = 10 kNm without partial factor; web 200 x 6, fy = 355 MPa.
//   plastic web moment  Mw,Rd = hw^2 tw / 4 fy = 200^2 x 6 / 4 x 355 = 21.3 kNm
//   elastic web moment  Mw,Rd = hw^2 tw / 6 fy = 200^2 x 6 / 6 x 355 = 14.2 kNm
ProfileRec HandSection() {
    ProfileRec p;
    p.DisplayName = "Hand section";
    p.VzRd = 60;
    p.MyRdPos = 50;
    p.MyRdNeg = 40;
    p.MzRd = 10;
    p.ClassPos = 1;
    p.ClassNeg = 3;
    p.Hw = 200;
    p.Tw = 6;
    return p;
}

Model TwoSpans() {
    Model m = CheckGirder(2);
    m.Project.SpanProfile[1] = m.Project.SpanProfile[2] = HandSection();
    return m;
}

struct BendingCase {
    const char* name;
    bool largest;  // the largest-moment record, else the smallest
    Single My, Vz, Mz, x;
    void (*edit)(Model&);
    std::vector<std::string> row;  // columns 1 to 4
};

void NoEdit(Model&) {}

TEST(SectionResistance, BendingRowsWorkedByHand) {
    const BendingCase cases[] = {
        // s = 12 / 60 = 0.2 <= 0.5: rho = 0, MV = 50; 30 / 50 = 0.600.
        {"no high shear, class 1", true, 30e6f, 12000, 0, 4500, NoEdit,
         {"IR = My,Ed/My,Rd = ", "30.0/50.0", "0.600", " <  1.00 ( 2/4500 mm; Ch 6.2.5)"}},
        // s = 48 / 60 = 0.8: rho = (2 x 0.8 - 1)^2 = 0.36; MV = 50 - 0.36 x 21.3
        // = 42.332; 30 / 42.332 = 0.7087.
        {"high shear, class 1", true, 30e6f, 48000, 0, 3000, NoEdit,
         {"IR = My,Ed/MV,y,Rd = ", "30.0/42.3", "0.709", " <  1.00 ( 2/3000 mm; Ch 6.2.8)"}},
        // gammaM0 = 1.1: MV = 50 / 1.1 - 0.36 x 21.3 / 1.1 = 45.4545 - 6.9709
        // = 38.4836; 30 / 38.4836 = 0.7796.
        {"high shear, gammaM0 1.1", true, 30e6f, 48000, 0, 3000,
         [](Model& m) { m.Project.GammaM0 = 1.1f; },
         {"IR = My,Ed/MV,y,Rd = ", "30.0/38.5", "0.780", " <  1.00 ( 2/3000 mm; Ch 6.2.8)"}},
        // A 50 mm flange in S355 (335 MPa over 40 mm in the grade table): the
        // web's share uses the section's fy, Mw,Rd = 200^2 x 6 / 4 x 335 =
        // 20.1 kNm; MV = 50 - 0.36 x 20.1 = 42.764; 30 / 42.764 = 0.7015.
        {"high shear, thick plate", true, 30e6f, 48000, 0, 3000,
         [](Model& m) {
             m.Tables.SteelGrades.redim(0, 0);
             m.Tables.SteelGrades[0] = SteelGradeRec{"S355", 355, 335};
             m.Project.MaterialName = "S355";
             m.Project.SpanProfile[2].Tf1 = 50;
         },
         {"IR = My,Ed/MV,y,Rd = ", "30.0/42.8", "0.702", " <  1.00 ( 2/3000 mm; Ch 6.2.8)"}},
        // s = 1.5: (2 x 1.5 - 1)^2 = 4 is limited to rho = 1; MV = 50 - 21.3
        // = 28.7; 10 / 28.7 = 0.3484.
        {"shear above the resistance", true, 10e6f, 90000, 0, 0, NoEdit,
         {"IR = My,Ed/MV,y,Rd = ", "10.0/28.7", "0.348", " <  1.00 ( 2/0 mm; Ch 6.2.8)"}},
        // VEd = 30 = 0.5 x 60: rho = 0 and the text of s <= 0.5.
        {"shear exactly half", true, 30e6f, 30000, 0, 1500, NoEdit,
         {"IR = My,Ed/My,Rd = ", "30.0/50.0", "0.600", " <  1.00 ( 2/1500 mm; Ch 6.2.5)"}},
        // VEd = 30.001: rho = (2 x 30.001 / 60 - 1)^2 = 1.1e-9, MV still 50.0.
        {"shear just above half", true, 30e6f, 30001, 0, 1500, NoEdit,
         {"IR = My,Ed/MV,y,Rd = ", "30.0/50.0", "0.600", " <  1.00 ( 2/1500 mm; Ch 6.2.8)"}},
        // Negative moment, class 3, elastic web: s = 36 / 60 = 0.6,
        // rho = (1.2 - 1)^2 = 0.04; MV = 40 - 0.04 x 14.2 = 39.432;
        // linear sum 20 / 39.432 + 2 / 10 = 0.5072 + 0.2 = 0.7072.
        {"class 3, negative moment, high shear, biaxial", false, -20e6f, -36000, 2e6f, 6000, NoEdit,
         {"IR = My,Ed/MV,y,Rd + Mz,Ed/Mz,Rd = ", "20.0/39.4+2.0/10.0 = ", "0.707",
          " <  1.00 ( 2/6000 mm; Ch 6.2.1)"}},
        // Class 1, a = 2: (30 / 50)^2 + 1.5 / 10 = 0.36 + 0.15 = 0.510.
        {"class 1, biaxial, largest moment", true, 30e6f, 12000, -1.5e6f, 2400, NoEdit,
         {"IR = [My,Ed/My,Rd]^a + Mz,Ed/Mz,Rd  = ", "[30.0/50.0]^2 + 1.5/10.0 = ", "0.510",
          " <  1.00 ( 2/2400 mm; Ch 6.2.5/6.2.9)"}},
        // Class 1, a = 2, high shear: s = 48 / 60 = 0.8, rho = 0.36,
        // MV = 50 - 0.36 x 21.3 = 42.332; (30 / 42.332)^2 + 1.5 / 10
        // = 0.502233 + 0.15 = 0.652. The high-shear label has one blank
        // before "=" in both the largest- and the smallest-moment row.
        {"class 1, biaxial, largest moment, high shear", true, 30e6f, 48000, 1.5e6f, 3000, NoEdit,
         {"IR = [My,Ed/MV,y,Rd]^a + Mz,Ed/Mz,Rd = ", "[30.0/42.3]^2 + 1.5/10.0 = ", "0.652",
          " <  1.00 ( 2/3000 mm; Ch 6.2.5/6.2.9)"}},
        // Class 1 for the negative moment: (20 / 40)^2 + 2 / 10 = 0.450.
        {"class 1, biaxial, smallest moment", false, -20e6f, 12000, -2e6f, 6000,
         [](Model& m) { m.Project.SpanProfile[2].ClassNeg = 1; },
         {"IR = [My,Ed/My,Rd]^a + Mz,Ed/Mz,Rd = ", "[20.0/40.0]^2 + 2.0/10.0 = ", "0.450",
          " <  1.00 ( 2/6000 mm; Ch 6.2.5/6.2.9)"}},
        // Class 3 for the positive moment, s <= 0.5: 30 / 50 + 1 / 10 = 0.700.
        {"class 3, positive moment, biaxial", true, 30e6f, 6000, 1e6f, 3000,
         [](Model& m) { m.Project.SpanProfile[2].ClassPos = 3; },
         {"IR = My,Ed/My,Rd + Mz,Ed/Mz,Rd = ", "30.0/50.0+1.0/10.0 = ", "0.700",
          " <  1.00 ( 2/3000 mm; Ch 6.2.1)"}},
        // Mz,Rd / gammaM0 with gammaM0 = 1.25: 8.0; 30 / 40 + 2 / 8 with
        // class 3: My,Rd = 50 / 1.25 = 40; 0.75 + 0.25 = 1.000.
        {"gammaM0 on both resistances", true, 30e6f, 6000, 2e6f, 3000,
         [](Model& m) {
             m.Project.GammaM0 = 1.25f;
             m.Project.SpanProfile[2].ClassPos = 4;
         },
         {"IR = My,Ed/My,Rd + Mz,Ed/Mz,Rd = ", "30.0/40.0+2.0/8.0 = ", "1.000",
          " <  1.00 ( 2/3000 mm; Ch 6.2.1)"}},
        // The shear takes the whole bending resistance: class 3, My,Rd = 10,
        // rho = 1, MV = 10 - 14.2 = -4.2 <= 0. Written as
        // (My,Ed + rho Mw,Rd) / My,Rd = (5 + 14.2) / 10 = 1.920: a failure.
        {"no bending resistance left", false, -5e6f, -90000, 0, 6000,
         [](Model& m) { m.Project.SpanProfile[2].MyRdNeg = 10; },
         {"IR = (My,Ed + rho*Mw,Rd)/My,Rd = ", "(5.0 + 14.2)/10.0", "1.920", " >  1.00 ( 2/6000 mm; Ch 6.2.8)"}},
        // The same where no moment acts: class 1, My,Rd = 14, rho = 1:
        // MV = 14 - 21.3 < 0; (0 + 21.3) / 14 = 1.521.
        {"no bending resistance left, no moment", true, 0, 90000, 0, 0,
         [](Model& m) { m.Project.SpanProfile[2].MyRdPos = 14; },
         {"IR = (My,Ed + rho*Mw,Rd)/My,Rd = ", "(0.0 + 21.3)/14.0", "1.521", " >  1.00 ( 2/0 mm; Ch 6.2.8)"}},
    };
    for (const BendingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = TwoSpans();
        c.edit(m);
        DynArray2D<Single>& rec = c.largest ? m.Results.UlsMyMaxSpan : m.Results.UlsMyMinSpan;
        SetRow(rec, 2, {c.My, c.Vz, c.Mz, 0, 2, 3400, 0, 0, c.x});
        CheckSectionResistance(m);
        const DynArray2D<Text>& rows = c.largest ? m.Results.Sec2RowsMax : m.Results.Sec2RowsMin;
        EXPECT_EQ(Head(Row(rows, 2), 4), c.row);
        EXPECT_EQ(rows.ubound(2), 12);
        // The load position, as stored.
        EXPECT_EQ(rows(2, 5), "2");
        EXPECT_EQ(rows(2, 6), "3400");
        EXPECT_EQ(rows(2, 7), "0");
    }
}

TEST(SectionResistance, ReducedMomentResistance) {
    Model m = TwoSpans();
    m.Work.CurrentProfile = m.Project.SpanProfile[2];
    // The values worked out in the row cases above.
    EXPECT_NEAR(CalcMomentShearResistance(m, 30, 12), 50.0, 1e-5);
    EXPECT_NEAR(CalcMomentShearResistance(m, 30, 48), 42.332, 1e-4);
    EXPECT_NEAR(CalcMomentShearResistance(m, -20, 36), 39.432, 1e-4);
    EXPECT_NEAR(CalcMomentShearResistance(m, 10, 90), 28.7, 1e-4);
    EXPECT_NEAR(CalcMomentShearResistance(m, -10, 90), 40 - 14.2, 1e-4);
}

TEST(SectionResistance, ShearRowsAndTheMoreSevereOfEachPair) {
    Model m = TwoSpans();
    ResultsRec& R = m.Results;
    // Span 1: 45 / 60 = 0.750 at x = 4500 and 50 / 60 = 0.833 at the support.
    SetRow(R.UlsVzMaxSpan, 1, {1e6f, 45000, 0, 0, 1, 2000, 1, 0, 4500});
    SetRow(R.UlsVzMinSpan, 1, {-1e6f, -50000, 0, 0, 1, 5200, 0, 0, 6000});
    // Span 2: equal shear ratios keep the smallest-shear row; equal bending
    // texts (0.300 each) keep the smallest-moment row.
    SetRow(R.UlsVzMaxSpan, 2, {0, 30000, 0, 0, 2, 100, 0, 0, 0});
    SetRow(R.UlsVzMinSpan, 2, {0, -30000, 0, 0, 2, 5900, 0, 0, 6000});
    SetRow(R.UlsMyMaxSpan, 2, {15e6f, 0, 0, 0, 2, 3000, 0, 0, 3000});       // 15 / 50 = 0.300
    SetRow(R.UlsMyMinSpan, 2, {-12.0002e6f, 0, 0, 0, 1, 5000, 0, 0, 0});    // 12.0002 / 40 = 0.300
    CheckSectionResistance(m);

    EXPECT_EQ(Row(R.Sec1RowsMax, 1), (std::vector<std::string>{"IR = Vz,Ed/Vz,Rd = ", "45.0/60.0", "0.750",
                                                               " <  1.00 ( 1/4500mm; Ch 6.2.6)", "1", "2000",
                                                               "1", "0"}));
    EXPECT_EQ(Row(R.Sec1RowsMin, 1), (std::vector<std::string>{"IR = Vz,Ed/Vz,Rd = ", "50.0/60.0", "0.833",
                                                               " <  1.00 ( 1/6000 mm; Ch 6.2.6)", "1", "5200",
                                                               "0", "0"}));
    EXPECT_EQ(Row(R.Sec1Rows, 1), Row(R.Sec1RowsMin, 1));
    EXPECT_EQ(Row(R.Sec1Rows, 2), Row(R.Sec1RowsMin, 2));
    EXPECT_EQ(R.Sec1Rows(2, 6), "5900");
    EXPECT_EQ(Row(R.Sec2Rows, 2), Head(Row(R.Sec2RowsMin, 2), 8));
    EXPECT_EQ(R.Sec2Rows(2, 3), "0.300");
    // The governing shear row: 0.833 of span 1 over 0.500 of span 2.
    EXPECT_EQ(Row(R.Sec1Gov), Row(R.Sec1Rows, 1));
    // After the check the working record holds the last span's section.
    EXPECT_EQ(m.Work.CurrentProfile, m.Project.SpanProfile[2]);
}

TEST(SectionResistance, SingleSpanWithoutNegativeMoment) {
    Model m = CheckGirder(1);
    m.Project.SpanProfile[1] = HandSection();
    SetRow(m.Results.UlsMyMaxSpan, 1, {20e6f, 0, 0, 0, 1, 2500, 0, 0, 3000});
    CheckSectionResistance(m);
    ResultsRec& R = m.Results;
    EXPECT_EQ(R.Sec2RowsMin(1, 3), "0.000");  // My = 0 at every station
    EXPECT_EQ(R.Sec2RowsMin(1, 1), "IR = My,Ed/My,Rd = ");
    EXPECT_EQ(R.Sec2Rows(1, 3), "0.400");
    EXPECT_EQ(Row(R.Sec2Gov), Row(R.Sec2Rows, 1));
    EXPECT_EQ(Row(R.Sec1Gov), Row(R.Sec1Rows, 1));  // every ratio 0: row 1
}

TEST(SectionResistance, ZeroDivisorsEndTheRunNamingTheSpan) {
    struct Case {
        const char* name;
        void (*spoil)(Model&);
        const char* message;
    };
    const Case cases[] = {
        {"no shear resistance", [](Model& m) { m.Project.SpanProfile[2].VzRd = 0; },
         "Section resistance check, span 2: the shear resistance Vz,Rd = 0 is not a positive number"},
        {"no bending resistance", [](Model& m) { m.Project.SpanProfile[2].MyRdPos = 0; },
         "Section resistance check, span 2: the bending resistance My,Rd of a positive moment = 0"},
        {"no weak-axis resistance with Mz", [](Model& m) {
             m.Project.SpanProfile[2].MzRd = 0;
             m.Results.UlsMyMaxSpan(2, 3) = 1e6f;
         },
         "Section resistance check, span 2: the bending resistance Mz,Rd = 0"},
        {"gammaM0 zero", [](Model& m) { m.Project.GammaM0 = 0; },
         "Section resistance check, span 1: gammaM0 = 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = TwoSpans();
        SetRow(m.Results.UlsMyMaxSpan, 2, {10e6f, 1000, 0, 0, 2, 0, 0, 0, 3000});
        c.spoil(m);
        const std::string e = RunEndMessage(m, CheckSectionResistance);
        EXPECT_EQ(e.rfind(c.message, 0), 0u) << e;
    }
    // Mz,Rd = 0 does no harm where no lateral moment acts.
    Model m = TwoSpans();
    m.Project.SpanProfile[2].MzRd = 0;
    EXPECT_NO_THROW(CheckSectionResistance(m));
}

}  // namespace
