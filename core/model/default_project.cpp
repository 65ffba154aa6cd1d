#include "model/default_project.h"

#include <cmath>

namespace tavrik {
namespace {

// Unlike the rolled entry, which gets UsedInProject true at 514, these welded entries are marked
// unused.
void SetWeldedDefaults(ProfileRec& p) {
    p.ReinfType.clear();
    p.ReinfText.clear();
    p.Reinforced = kFalse;
    p.UsedInProject = kFalse;
    p.PlateH = 100;
    p.PlateT = 10;
    p.PlateB = 200;
}

// Sets only Check and Cat1; Cat2 and Value1 are set separately where a detail needs them.
void SetDetail(FatigueDetailRec& d, Boolean check, Integer cat1) {
    d.Check = check;
    d.Cat1 = cat1;
}

// Splice k (1..4) reads element k-1 of each array, so splices 1 and 2 are on and 3 and 4 are off.
void SetSplices(FatigueBlockRec& b) {
    const Boolean on[] = {kTrue, kTrue, kFalse, kFalse};
    const Single span[] = {2, 3, 2, 3};
    const Single dist[] = {1000, 1000, 4000, 3000};
    for (int k = 1; k <= 4; ++k) {
        b.SpliceOn[k] = on[k - 1];
        b.SpliceSpan[k] = span[k - 1];
        b.SpliceDist[k] = dist[k - 1];
    }
}

void SetParam(FatigueParamRec& p, const char* text, Single value) {
    p.Text = text;
    p.Value = value;
}

}  // namespace

void SetDefaultProject(Model& m) {
    ProjectRecord& P = m.Project;
    WorkingSet& W = m.Work;
    StatusFlags& S = m.Status;
    const TableSet& T = m.Tables;

    // 1. Report and drawing globals.
    W.TitleColor = Rgb(0, 85, 152);
    W.ReportFontSize = 8;
    W.LineWidth.redim(1, 4);
    W.UnitStress.redim(1, 5);
    // Only the first unit text is set; entries 2..5 keep what redim left.
    W.UnitStress[1] = "MPa";

    // 2. Status.
    S.ResultsValid = kFalse;
    S.InputOK = kTrue;

    // 3. Crane classes and the damage-equivalent factors of EN 1991-3 Table 2.12.
    static const Single kLambdaSigma[] = {0.198f, 0.25f, 0.315f, 0.397f, 0.5f,
                                          0.63f,  0.794f, 1.0f, 1.26f, 1.587f};
    static const Single kLambdaTau[] = {0.379f, 0.436f, 0.5f, 0.575f, 0.66f,
                                        0.758f, 0.871f, 1.0f, 1.149f, 1.32f};
    // Fills indices 0..9, giving names "S0".."S9"; index 10 of these 0..10 arrays is not written.
    for (int k = 0; k <= 9; ++k) {
        W.CraneClassNames[k] = "S" + std::to_string(k);
        W.LambdaSigmaTable[k] = kLambdaSigma[k];
        W.LambdaTauTable[k] = kLambdaTau[k];
    }

    // 4. Steel grade; 5. rail.
    W.SteelGradeIndex = 2;
    // The index fields and the copied records name the same rows, so they stay in step.
    W.SteelGradeName = T.SteelGrades[2].MatName;
    W.RailIndex = 7;
    W.CurrentRail = T.RailTable[7];

    // 6. Profile library.
    if (P.ProfileLibrary.empty()) P.ProfileLibrary.redim(0, 2);
    else P.ProfileLibrary.redimPreserve(2);

    // The table row is copied whole, then its reinforcement is cleared and its plate sizes are set
    // as for the welded entries.
    W.LastRolledProfile = T.ProfileTable[49];
    W.LastRolledProfile.ReinfType.clear();
    W.LastRolledProfile.Reinforced = kFalse;
    W.LastRolledProfile.UsedInProject = kTrue;
    W.LastRolledProfile.PlateH = 100;
    W.LastRolledProfile.PlateT = 10;
    W.LastRolledProfile.PlateB = 200;
    P.ProfileLibrary[0] = W.LastRolledProfile;

    // Writes through a reference into W.LastSymProfile, so library entry 1 is a copy of the
    // finished working record.
    ProfileRec& sym = W.LastSymProfile;
    sym.DisplayName = "Is 700x300x15x25";
    sym.Series = "Is";
    sym.Fab = "W";
    sym.H = 700;
    sym.B1 = 300;
    sym.B2 = 300;
    sym.Tw = 15;
    sym.Tf1 = 25;
    SetWeldedDefaults(sym);
    P.ProfileLibrary[1] = sym;

    ProfileRec& unsym = W.LastUnsymProfile;
    unsym.DisplayName = "Iu 700x300x200x15x25x25";
    unsym.Series = "Iu";
    unsym.Fab = "W";
    unsym.H = 700;
    unsym.B1 = 300;
    unsym.B2 = 200;
    unsym.Tw = 15;
    unsym.Tf1 = 25;
    unsym.Tf2 = 25;
    SetWeldedDefaults(unsym);
    P.ProfileLibrary[2] = unsym;

    W.CurrentProfile = P.ProfileLibrary[0];

    // 7. File.
    S.ProjectFileName = "test.tvrx";
    S.CurrentFilePath = S.ProjectFileName;

    // 8. Spans.
    P.NumSpans = 3;
    P.SpanLength[1] = 4000;
    P.SpanLength[2] = 5000;
    P.SpanLength[3] = 6000;
    // Sized for the 30-span cap; only spans 1..3 receive a profile here.
    P.SpanProfile.redim(1, 30);
    for (int i = 1; i <= 3; ++i) P.SpanProfile[i] = W.LastRolledProfile;

    // 9.
    P.LoadsInY = kTrue;
    P.IncludeBeamDeadLoad = kTrue;
    P.MaterialName = W.SteelGradeName;
    P.RailName = "Pl 50x30";

    // 10. Crane loads.
    P.WheelVk.fill(0);
    P.WheelHk.fill(0);
    P.WheelSpacing.fill(0);
    P.Psi1V = P.Psi1H = P.Psi2V = P.Psi2H = 1.1f;
    P.CraneClass1 = 3;
    P.CraneClass2 = 1;
    P.MonorailClass = 3;
    P.CraneOperation = 1;
    // With CraneType 1 set at 638, NumCranes 1 keeps RunsCrane2 false, so crane 2's entries are
    // read as zero.
    P.NumCranes = 1;
    P.WheelVk[1] = 30;
    P.WheelVk[2] = 40;
    P.WheelHk[1] = 3;
    P.WheelSpacing[1] = 1900;
    P.MinCraneDistance = 0;
    P.LoadPosition = 0;
    P.LoadFixed = kFalse;
    P.GangwayLoad = 0;

    // 11. Load factors.
    P.GammaULS = 1.35f;
    P.GammaSLS = 1.0f;

    // 12. Fatigue details.
    FatigueBlockRec& O = P.FatigueBlockOverhead;
    SetDetail(O.Detail1, kTrue, 90);
    SetDetail(O.Detail2, kTrue, 80);
    SetDetail(O.Detail3, kTrue, 160);
    O.Detail3.Cat2 = 100;
    SetDetail(O.Detail4, kFalse, 100);
    O.Detail5Check = kTrue;
    O.Detail5Cat = 80;
    SetSplices(O);
    SetDetail(O.Detail6, kTrue, 80);
    O.Detail6.Value1 = 100;
    // Every SetParam sets both text and value. The overhead block's Param6 gets only a text at
    // 603; the monorail's Param6 at 620 gets both.
    SetParam(O.Param1, "FP", 5);
    SetParam(O.Param2, "FW", 4);
    SetParam(O.Param3, "FW", 4);
    O.Param6.Text = "15";

    FatigueBlockRec& R = P.FatigueBlockMonorail;
    SetDetail(R.Detail1, kTrue, 56);
    SetDetail(R.Detail2, kTrue, 80);
    SetDetail(R.Detail3, kTrue, 80);
    R.Detail3.Cat2 = 100;
    SetDetail(R.Detail4, kFalse, 100);
    R.Detail5Check = kTrue;
    R.Detail5Cat = 80;
    SetSplices(R);
    SetDetail(R.Detail6, kTrue, 160);
    R.Detail6.Cat2 = 100;
    SetParam(R.Param1, "FP", 5);
    SetParam(R.Param2, "FP", 5);
    SetParam(R.Param3, "FP", 5);
    SetParam(R.Param4, "FP", 5);
    SetParam(R.Param6, "15", 150);

    // 13. Material and design factors.
    P.Fyk = 355;
    // Derived from the same 355 as Fyk: sqrt(235/355) ≈ 0.814. A different Fyk here would need
    // this line changed too.
    W.Epsilon = static_cast<Single>(std::sqrt(235.0 / 355.0));
    P.DeflLimitZ = 600;
    P.DeflLimitY = 600;
    P.GammaM0 = 1.0f;
    P.GammaM1 = 1.0f;
    P.GammaFf = 1.0f;
    P.GammaMf = 1.15f;
    P.BetaRolled = 0.75f;
    P.BetaWelded = 0.75f;
    P.EtaShear = 1.2f;
    P.LambdaLT0Rolled = 0.4f;
    P.LambdaLT0Welded = 0.4f;

    // 14. Options.
    P.CraneType = 1;
    P.BeamSupport = 1;
    P.LoadLevel = 1;
    P.LTBCurveCase = 3;
    P.DefaultCFactors = kTrue;
    P.RailMounting = 2;
    P.IncludeRailDeadLoad = kFalse;
    P.MonorailWheelN = 15;

    // 15. Texts and last options.
    P.ProjectName = "TestProjekt";
    P.ProjectIdent = "TestTravers";
    P.LoadStartStopOutside = 0;
    // Zero here makes RunsAsOneTrain false even once two cranes are chosen.
    P.ConstantCraneDistance = 0;
}

}  // namespace tavrik
