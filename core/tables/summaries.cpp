#include "tables/summaries.h"

#include <array>
#include <optional>

#include "checks/check_rows.h"
#include "fatigue/fatigue_block.h"
#include "files/number_format.h"
#include "tables/table_reads.h"

namespace tavrik {
namespace {

enum class RatioForm { Reformatted, AsStored };

void SummaryLayout(ResultTable& t) {
    t.AddColumn("Control", 0.7);
    t.AddColumn("Interaction Ratio", 0.1);
    t.AddColumn("Reference ", 0.2);
}

void CaptionRow(ResultTable& t, const char* caption) { t.SetRowBold(t.AddRow(caption)); }

// One governing row: label and equation under "Control", the ratio bold (red
// above 1.0), the criterion under "Reference ". A ratio that is not a
// number is shown as it is stored.
void SummaryRow(ResultTable& t, const DynArray<Text>* g, RatioForm form) {
    static const DynArray<Text> kNone;
    const DynArray<Text>& row = g ? *g : kNone;
    const int r = t.AddRow(CellAt(row, 1) + CellAt(row, 2));
    const Text& stored = CellAt(row, 3);
    const auto ratio = RatioOf(stored);
    t.SetSubItem(r, 1,
                 form == RatioForm::Reformatted && ratio ? FormatNumber(static_cast<Single>(*ratio), "0.000")
                                                         : stored);
    t.SetSubItemBold(r, 1);
    if (RatioFails(stored)) t.SetSubItemColour(r, 1, kRedColour);
    t.SetSubItem(r, 2, CellAt(row, 4));
}

// The ULS candidate with the greatest ratio; of equal ratios the von Mises
// row, else the wheel-load row, else the first of shear, bending, buckling.
const DynArray<Text>& GoverningUls(const ResultsRec& R) {
    const std::array<const DynArray<Text>*, 5> rows = {&R.Sec1Gov, &R.Sec2Gov, &R.LtbGov, &R.WheelGov, &R.MisesGov};
    std::array<std::optional<double>, 5> ratio;
    for (std::size_t k = 0; k < rows.size(); ++k) ratio[k] = RatioOf(CellAt(*rows[k], 3));

    auto aboveAllOthers = [&](std::size_t k) {
        for (std::size_t j = 0; j < ratio.size(); ++j)
            if (j != k && !RatioAbove(ratio[k], ratio[j])) return false;
        return true;
    };
    for (std::size_t k = 0; k < 3; ++k)
        if (aboveAllOthers(k)) return *rows[k];

    std::optional<double> best = ratio[0];
    for (const auto& r : ratio)
        if (RatioAbove(r, best)) best = r;
    constexpr std::size_t kWheel = 3, kMises = 4;
    if (RatioAbove(best, ratio[kWheel]) && RatioAbove(best, ratio[kMises])) {
        for (std::size_t k = 0; k < 3; ++k)
            if (!RatioAbove(best, ratio[k])) return *rows[k];
    }
    return RatioAbove(ratio[kWheel], ratio[kMises]) ? *rows[kWheel] : *rows[kMises];
}

// With horizontal loads the horizontal deflection unless it is the lower.
const DynArray<Text>& GoverningSls(const ProjectRecord& p, const ResultsRec& R) {
    if (!IsTrue(p.LoadsInY)) return R.DefZGov;
    return RatioAbove(RatioOf(CellAt(R.DefZGov, 3)), RatioOf(CellAt(R.DefYGov, 3))) ? R.DefZGov : R.DefYGov;
}

// The first selected detail, replaced by a later one only with a strictly
// greater ratio; none when no detail is selected.
const DynArray<Text>* GoverningFatigue(const ProjectRecord& p, const ResultsRec& R) {
    const FatigueBlockRec& block = FatigueBlockInUse(p);
    const DynArray<Text>* working = nullptr;
    std::optional<double> workingRatio;
    for (int k = 1; k <= 6; ++k) {
        if (!DetailChecked(block, k)) continue;
        const auto r = RatioOf(CellAt(R.FatGov(k), 3));
        if (k == 1 || RatioAbove(r, workingRatio)) {
            working = &R.FatGov(k);
            workingRatio = r;
        }
    }
    return working;
}

void UlsBlock(ResultTable& t, const Model& m) {
    const ResultsRec& R = m.Results;
    CaptionRow(t, kUlsCaption);
    for (const DynArray<Text>* g : {&R.Sec1Gov, &R.Sec2Gov, &R.LtbGov, &R.WheelGov})
        SummaryRow(t, g, RatioForm::Reformatted);
    if (m.Project.CraneType == 2) SummaryRow(t, &R.MisesGov, RatioForm::Reformatted);
}

void SlsBlock(ResultTable& t, const Model& m) {
    CaptionRow(t, kSlsCaption);
    SummaryRow(t, &m.Results.DefZGov, RatioForm::AsStored);
    if (IsTrue(m.Project.LoadsInY)) SummaryRow(t, &m.Results.DefYGov, RatioForm::AsStored);
}

void FlsBlock(ResultTable& t, const Model& m) {
    CaptionRow(t, kFlsCaptionSummary);
    const FatigueBlockRec& block = FatigueBlockInUse(m.Project);
    for (int k = 1; k <= 6; ++k)
        if (DetailChecked(block, k)) SummaryRow(t, &m.Results.FatGov(k), RatioForm::Reformatted);
}

// The ULS block, then the SLS block (blocks >= 2), then the FLS block (3).
ResultTable LimitStateSummary(const Model& m, int blocks) {
    ResultTable t;
    SummaryLayout(t);
    UlsBlock(t, m);
    if (blocks >= 2) SlsBlock(t, m);
    if (blocks >= 3) FlsBlock(t, m);
    return t;
}

}  // namespace

ResultTable WriteSummaryGoverning(const Model& m) {
    ResultTable t;
    SummaryLayout(t);
    CaptionRow(t, kUlsCaption);
    SummaryRow(t, &GoverningUls(m.Results), RatioForm::Reformatted);
    CaptionRow(t, kSlsCaption);
    SummaryRow(t, &GoverningSls(m.Project, m.Results), RatioForm::AsStored);
    CaptionRow(t, kFlsCaptionGoverning);
    SummaryRow(t, GoverningFatigue(m.Project, m.Results), RatioForm::Reformatted);
    return t;
}

ResultTable WriteSummaryULS(const Model& m) { return LimitStateSummary(m, 1); }
ResultTable WriteSummaryULSSLS(const Model& m) { return LimitStateSummary(m, 2); }
ResultTable WriteSummaryULSSLSFLS(const Model& m) { return LimitStateSummary(m, 3); }

}  // namespace tavrik
