/*
 * Runs the fatigue assessment of the overhead crane and of the monorail hoist. Each run first
 * refreshes the span sections, clears earlier fatigue rows, sizes the stress sets and reaction
 * copies, and zeroes the span distributed loads. A pass then loads the design wheel arrays of
 * m.Analysis, moves them over the girder with AnalyseMovingLoadsFLS, copies the resulting
 * reactions and turns them into a stress set. The overhead crane takes up to three passes: crane 1
 * or the one train, crane 2, and both cranes together. The configuration given to the selected
 * detail checks follows from which passes ran. Each run ends by refusing any stress set or table
 * row that holds a non-finite value.
 */
#include "fatigue/fatigue_run.h"

#include <cmath>
#include <string>

#include "analysis/analysis_error.h"
#include "analysis/moving_load.h"
#include "analysis/span_properties.h"
#include "fatigue/fatigue_block.h"
#include "fatigue/stress_sets.h"
#include "loads/crane_use.h"

namespace tavrik {
namespace {

// The sum is formed in double and then narrowed, so it matches the Single sums of the run.
Single Sum(Single a, Single b) { return static_cast<Single>(static_cast<double>(a) + static_cast<double>(b)); }

// The wheelbase of crane 1 (spacings 1-3) or crane 2 (spacings 4-6), summed
// as the run sums it.
Single Wheelbase(const ProjectRecord& p, int crane) {
    const int o = crane == 1 ? 0 : 3;
    return Sum(Sum(p.WheelSpacing[o + 1], p.WheelSpacing[o + 2]), p.WheelSpacing[o + 3]);
}

// Example: psiV 1.2 gives (1 + 1.2) / 2 = 1.1.
Single PsiFat(Single psiV) { return static_cast<Single>((1.0 + static_cast<double>(psiV)) / 2.0); }

// While it lives, the analysis moves a train as long as one crane's
// wheelbase: the lone crane of a pass then travels the whole girder, as it
// would in a run of its own, instead of stopping where the other, unloaded
// crane of the train would leave the girder.
class LoneCraneWalk {
public:
    // The destructor restores the stored train length even when the analysis throws, so later
    // passes and the project keep the user's value.
    LoneCraneWalk(ProjectRecord& p, bool lone, Single wheelbase) : p_(p), saved_(p.TrainLength) {
        if (lone) p_.TrainLength = wheelbase;
    }
    ~LoneCraneWalk() { p_.TrainLength = saved_; }
    LoneCraneWalk(const LoneCraneWalk&) = delete;
    LoneCraneWalk& operator=(const LoneCraneWalk&) = delete;

private:
    ProjectRecord& p_;
    Single saved_;
};

void RunPass(Model& m, AnalysisContext& ctx, bool loneCrane, Single wheelbase, DynArray<Single>& rzMax,
             DynArray<Single>& rzMin) {
    {
        // The inner block ends the walk as soon as the analysis returns.
        LoneCraneWalk walk(m.Project, loneCrane, wheelbase);
        AnalyseMovingLoadsFLS(m, ctx);
    }
    // The FLS reaction arrays are overwritten by the next pass, so each pass keeps its own copy.
    rzMax = m.Results.FlsRzMax;
    rzMin = m.Results.FlsRzMin;
}

void ClearSpanDeadLoads(Model& m) {
    for (int i = 1; i <= m.Project.NumSpans; ++i) m.Analysis.SpanUDL[i] = 0;
}

void RefreshSections(Model& m) {
    const SectionCheck c = CalcSpanSectionProperties(m);
    // A section that fails its checks ends the run with that check's message.
    if (!c.ok) throw AnalysisError(c.message);
}

// Sections refreshed, rows of earlier runs cleared, the sets of the passes
// (all three, or set 1 alone for the monorail, whose run leaves the other
// sets as they are) and their reaction copies zero, no distributed load.
void BeginFatigueRun(Model& m, bool allSets) {
    ResultsRec& r = m.Results;
    const int n = m.Project.NumSpans;
    RefreshSections(m);
    ClearFatigueRows(r);
    // Reaction copies have n + 1 entries, one per support. With allSets false, sets 2 and 12 and
    // their copies are left untouched.
    RedimStressSet(r.Fls1, n);
    r.FlsRzMax1.redim(1, n + 1);
    r.FlsRzMin1.redim(1, n + 1);
    if (allSets) {
        RedimStressSet(r.Fls2, n);
        RedimStressSet(r.Fls12, n);
        for (DynArray<Single>* c : {&r.FlsRzMax2, &r.FlsRzMin2, &r.FlsRzMax12, &r.FlsRzMin12}) c->redim(1, n + 1);
    }
    ClearSpanDeadLoads(m);
}

void RequireClass(Integer classIndex, const char* whose) {
    // The index also selects entries of the lambda tables in FactorsOfPass, so an index outside
    // 0..9 is refused before that lookup.
    if (classIndex < 0 || classIndex > 9)
        throw AnalysisError(std::string("The crane class of ") + whose + " (index " + std::to_string(classIndex) +
                            ") is not one of S0 to S9. Choose the class in the load dialog again.");
}

void OverheadFamily(Model& m, const FatigueFactors& f, FatigueConfig c) {
    const OverheadFatigueBlock b{m.Project.FatigueBlockOverhead};
    // All detail checks of one call share the same factors and configuration; each runs only if
    // its detail is selected, in order 1 to 6.
    if (b.Check(1)) CheckFatigueRailToTopFlange(m, c);
    if (b.Check(2)) CheckFatigueStiffenerToBottomFlange(m, c);
    if (b.Check(3)) CheckFatigueTopFlangeWeb(m, f, c);
    if (b.Check(4)) CheckFatigueBottomFlangeWeb(m, c);
    if (b.Check(5)) CheckFatigueSplice(m, c);
    if (b.Check(6)) CheckFatigueSupportPoint(m, c);
}

}  // namespace

int CraneWheelCount(const ProjectRecord& p, int crane) {
    const int first = crane == 1 ? 1 : 5;
    // Crane 1 owns wheels 1..4 and crane 2 owns wheels 5..8. The count is the position of the last
    // nonzero wheel, so a zero wheel before it still counts, and the first wheel always counts.
    // Example: loads 100, 100, 0, 0 give 2.
    for (int w = 3; w >= 1; --w)
        if (p.WheelVk[first + w] != 0) return w + 1;
    return 1;
}

int OneTrainWheelCount(const ProjectRecord& p) {
    int n = CraneWheelCount(p, 1);
    // Crane 1 is counted by the last-nonzero rule; each nonzero wheel of crane 2 then adds one.
    for (int w = 5; w <= 8; ++w)
        if (p.WheelVk[w] != 0) ++n;
    return n;
}

Integer BothCranesClassIndex(const ProjectRecord& p) {
    const Integer lower = p.CraneClass1 < p.CraneClass2 ? p.CraneClass1 : p.CraneClass2;
    // Example: classes 5 and 7 give 5 - 2 = 3. Classes 1 and 4 give 0, because the result is never
    // allowed below zero.
    return static_cast<Integer>(lower > 2 ? lower - 2 : 0);
}

PassFactors FactorsOfPass(const Model& m, Integer classIndex, int wheels) {
    PassFactors f;
    f.lambdaSigma = m.Work.LambdaSigmaTable[classIndex];
    f.lambdaTau = m.Work.LambdaTauTable[classIndex];
    // The local factors grow with the wheel count: wheels^(1/3) for sigma and wheels^(1/5) for
    // tau. Example: lambdaSigma 0.5 with 8 wheels gives 1.0.
    f.lambdaSigmaLoc = static_cast<Single>(f.lambdaSigma * std::pow(static_cast<double>(wheels), 1.0 / 3.0));
    f.lambdaTauLoc = static_cast<Single>(f.lambdaTau * std::pow(static_cast<double>(wheels), 1.0 / 5.0));
    return f;
}

void ClearFatigueRows(ResultsRec& r) {
    // The tables of all six details are erased, selected or not, so no row from an earlier run of
    // either crane type remains.
    for (int d = 1; d <= 6; ++d) {
        r.FatRows(d).erase();
        r.FatGov(d).erase();
    }
}

namespace {

// Passes 1, 2 and 12 as the cranes ask and the checks of the selected
// details.
void AssessOverheadCrane(Model& m, AnalysisContext& ctx) {
    ProjectRecord& p = m.Project;
    ResultsRec& r = m.Results;
    AnalysisState& a = m.Analysis;
    BeginFatigueRun(m, true);

    const bool oneTrain = RunsAsOneTrain(p);
    // The one train folds crane 2's wheels into pass 1, so crane 2 gets a pass of its own only
    // when it runs but not as part of the train.
    const bool twoCranes = RunsCrane2(p) && !oneTrain;
    FatigueFactors f;

    // Pass 1: crane 1, or the one train (crane 2's wheels with crane 1's
    // class and dynamic factor).
    RequireClass(p.CraneClass1, "crane 1");
    r.NumWheels1 = static_cast<Integer>(oneTrain ? OneTrainWheelCount(p) : CraneWheelCount(p, 1));
    f.pass1 = FactorsOfPass(m, p.CraneClass1, r.NumWheels1);
    r.PsiFat1 = PsiFat(p.Psi1V);
    for (int k = 1; k <= 6; ++k) a.DesignWheelSpacing[k] = UsedWheelSpacing(p, k);
    for (int w = 1; w <= 8; ++w)
        a.DesignWheelV[w] = w <= 4 || oneTrain ? static_cast<Single>(static_cast<double>(r.PsiFat1) * p.WheelVk[w])
                                               : 0.0f;
    a.RunNumCranes = 1;
    // When crane 2 gets its own pass, crane 1 walks only its own wheelbase (see LoneCraneWalk).
    RunPass(m, ctx, twoCranes, Wheelbase(p, 1), r.FlsRzMax1, r.FlsRzMin1);
    CalcFatigueStresses(m, r.Fls1, f.pass1, r.FlsRzMax1, r.FlsRzMin1);
    // The checks run here on set 1 alone. With a second crane they run again after the later
    // passes, with both sets.
    OverheadFamily(m, f, FatigueConfig::OneCrane);
    if (!twoCranes) return;

    // Pass 2: crane 2 alone, in the place of crane 1.
    RequireClass(p.CraneClass2, "crane 2");
    r.NumWheels2 = static_cast<Integer>(CraneWheelCount(p, 2));
    f.pass2 = FactorsOfPass(m, p.CraneClass2, r.NumWheels2);
    r.PsiFat2 = PsiFat(p.Psi2V);
    for (int w = 1; w <= 4; ++w) {
        // Crane 2's wheels 5..8 take positions 1..4. Positions 5..8 are already zero from pass 1,
        // because twoCranes excludes the one train.
        a.DesignWheelV[w] = static_cast<Single>(static_cast<double>(r.PsiFat2) * p.WheelVk[w + 4]);
        a.DesignWheelH[w] = 0;
    }
    for (int k = 1; k <= 3; ++k) a.DesignWheelSpacing[k] = p.WheelSpacing[k + 3];
    RunPass(m, ctx, true, Wheelbase(p, 2), r.FlsRzMax2, r.FlsRzMin2);
    CalcFatigueStresses(m, r.Fls2, f.pass2, r.FlsRzMax2, r.FlsRzMin2);

    // Operation mode 2 selects the simultaneous pass 12; any other mode assesses the two cranes
    // independently.
    const bool simultaneous = p.CraneOperation == 2;
    if (simultaneous) {
        // Pass 12: both cranes at their own spacings and dynamic factors.
        r.NumWheels1 = static_cast<Integer>(CraneWheelCount(p, 1));
        p.ClassIndexBoth = BothCranesClassIndex(p);
        // Pass 12 uses the combined class index and the wheel count of both cranes.
        f.pass12 = FactorsOfPass(m, p.ClassIndexBoth, r.NumWheels1 + r.NumWheels2);
        for (int w = 1; w <= 8; ++w) {
            const Single psi = w <= 4 ? r.PsiFat1 : r.PsiFat2;
            a.DesignWheelV[w] = static_cast<Single>(static_cast<double>(psi) * p.WheelVk[w]);
            a.DesignWheelH[w] = 0;
        }
        for (int k = 1; k <= 6; ++k) a.DesignWheelSpacing[k] = p.WheelSpacing[k];
        // Pass 12 moves both cranes with the stored train length unchanged.
        RunPass(m, ctx, false, 0, r.FlsRzMax12, r.FlsRzMin12);
        CalcFatigueStresses(m, r.Fls12, f.pass12, r.FlsRzMax12, r.FlsRzMin12);
    }
    OverheadFamily(m, f, simultaneous ? FatigueConfig::Simultaneous : FatigueConfig::Independent);
}

}  // namespace

void RunFatigueOverheadCrane(Model& m, AnalysisContext& ctx) {
    AssessOverheadCrane(m, ctx);
    // Sets of passes that did not run are zero.
    RequireFiniteStressSet(m, m.Results.Fls1, "crane 1");
    RequireFiniteStressSet(m, m.Results.Fls2, "crane 2");
    RequireFiniteStressSet(m, m.Results.Fls12, "both cranes");
    RequireFiniteFatigueRows(m.Results, false);
}

void RunFatigueMonorail(Model& m, AnalysisContext& ctx) {
    ProjectRecord& p = m.Project;
    ResultsRec& r = m.Results;
    AnalysisState& a = m.Analysis;
    BeginFatigueRun(m, false);

    RequireClass(p.MonorailClass, "the monorail hoist");
    FatigueFactors f;
    r.NumWheels1 = static_cast<Integer>(CraneWheelCount(p, 1));
    f.pass1 = FactorsOfPass(m, p.MonorailClass, r.NumWheels1);
    r.PsiFat1 = PsiFat(p.Psi1V);
    for (int k = 1; k <= 6; ++k) a.DesignWheelSpacing[k] = UsedWheelSpacing(p, k);
    for (int w = 1; w <= 8; ++w)
        a.DesignWheelV[w] = w <= 4 ? static_cast<Single>(static_cast<double>(r.PsiFat1) * p.WheelVk[w]) : 0.0f;
    a.RunNumCranes = 1;
    // One pass only. CalcFatigueStressesMonorail takes the factors alone, while the reactions are
    // already in FlsRzMax1 and FlsRzMin1 from RunPass.
    RunPass(m, ctx, false, 0, r.FlsRzMax1, r.FlsRzMin1);
    CalcFatigueStressesMonorail(m, f.pass1);

    const MonorailFatigueBlock b{p.FatigueBlockMonorail};
    if (b.Check(1)) CheckFatigueMonorailEdgeOfSupport(m);
    if (b.Check(2)) CheckFatigueMonorailSupportToTopFlange(m);
    if (b.Check(3)) CheckFatigueMonorailTopFlangeWebAtSupport(m, f);
    if (b.Check(4)) CheckFatigueMonorailTopFlangeWeb(m);
    if (b.Check(5)) CheckFatigueMonorailSplice(m);
    if (b.Check(6)) CheckFatigueMonorailBottomFlangeWeb(m, f);
    // This runs after the checks, like the overhead run, so a non-finite set is reported even if
    // no detail was selected.
    RequireFiniteStressSet(m, r.Fls1, "the monorail hoist");
    RequireFiniteFatigueRows(r, true);
}

void RegisterFatigue(RunOptions& options) {
    // Both runs are installed as the run options' fatigue entry points.
    options.fatigueOverheadCrane = RunFatigueOverheadCrane;
    options.fatigueMonorail = RunFatigueMonorail;
}

}  // namespace tavrik
