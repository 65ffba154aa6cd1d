// Overhead-crane fatigue details assessed on the stress ranges of the sets
// alone: 1 rail to top flange, 2 stiffener to bottom flange, 4 bottom
// flange to web, 5 beam splice, 6 support point.
#include <array>
#include <string>
#include <utility>

#include "checks/check_rows.h"
#include "fatigue/fatigue_block.h"
#include "fatigue/fatigue_checks.h"
#include "fatigue/set_access.h"
#include "files/number_format.h"
#include "geometry/section_checks.h"

namespace tavrik {
namespace {

// Each span is read at stations 1 to 21, so station k lies at (k - 1)/20 of the span: 1 is its
// start, 11 its middle and 21 its end.
constexpr int kStations = 21;

// Indexes the three labels by the integer value of the configuration, so each table below lists
// its forms in the order of FatigueConfig's values: one set, two sets, then sets 1, 2 and 12.
const char* Label(const char* const (&labels)[3], FatigueConfig c) { return labels[static_cast<int>(c)]; }

// Each label names the terms its equation adds: one for set 1, two for sets 1 and 2, three for
// sets 1, 2 and 12, matching the sets StationRanges and SupportRanges read.
const char* const kLabels1[3] = {"1: IR =[dSigE2/dSigc]^3 = ", "1: IR =[dSigE2/dSigc]^3 +[dSigE2/dSigc]^3 = ",
                                 "1: IR = D1^3 + D2^3 +D12^3 = "};
const char* const kLabels2[3] = {"2: IR =[dSigE2/dSigc]^3 = ", "2: IR =[dSigE2/dSigc]^3 +[dSigE2/dSigc]^3 = ",
                                 "2: IR =D1^3 + D2^3 + D12^3 = "};
const char* const kLabels4[3] = {"4: IR = [dTauE2/dTauc]^5 = ", "4: IR = [dTauE2/dTauc]^5 + [dTauE2/dTauc]^5 = ",
                                 "4: IR = D1^5 + D2^5 +D12^5 = "};
const char* const kLabels5[3] = {"5: IR = [dSigE2/dSigc]^3 = ", "5: IR = [dSigE2/dSigc]^3 +[dSigE2/dSigc]^3 = ",
                                 "5: IR = D1^3 + D2^3 +D12^3 = "};
const char* const kLabels6[3] = {"6: IR = [dSigE2/dSigc]^3 = ", "6: IR = [dSigE2/dSigc]^3 + [dSigE2/dSigc]^3 = ",
                                 "6: IR = D1^3 + D2^3 +D12^3 = "};

const FatigueDetailName& kDetail1 = kOverheadDetails[0];
const FatigueDetailName& kDetail2 = kOverheadDetails[1];
const FatigueDetailName& kDetail4 = kOverheadDetails[3];
const FatigueDetailName& kDetail5 = kOverheadDetails[4];
const FatigueDetailName& kDetail6 = kOverheadDetails[5];

}  // namespace

// Detail 1 keeps one row per span: the top-flange ranges at every station of the sets the
// configuration reads form a third-power ratio, and the station search keeps the span's governing
// station, whose row names its place along the span. The detail's governing row is chosen only
// after every span is written.
void CheckFatigueRailToTopFlange(Model& m, FatigueConfig c) {
    const ProjectRecord& p = m.Project;
    ResultsRec& r = m.Results;
    const int n = p.NumSpans;
    const Integer cat = OverheadFatigueBlock{p.FatigueBlockOverhead}.Fat1Cat();
    RedimFatigueRows(r, 1, n);
    for (int i = 1; i <= n; ++i) {
        RequireFatigueFactors(kDetail1, "span", i, p, "the detail category dSigc", cat);
        StationSearch search;
        for (int k = 1; k <= kStations; ++k) {
            const ConfigRatio cr =
                RangeRatio(p, c, StationRanges(r, c, &FatigueStressSet::FlsSigTopRangeEnv, i, k), cat, 3, false);
            // The ratio is checked for a finite value, then formatted; that text is both what the
            // row shows and what the comparison below reads back.
            std::string ratio = FormatNumber(FiniteFatigueRatio(kDetail1, "span", i, cr.ratio), "0.000");
            // Stations compete on their ratios to three decimals.
            if (search.Takes(ShownRatio(ratio)))
                search.Write(r.Fat1Rows, i, Label(kLabels1, c), cr.equation, std::move(ratio),
                             SpanPlace(i, p.SpanLength[i], k));
        }
    }
    ChooseFatigueGoverning(r, 1);
}

void CheckFatigueStiffenerToBottomFlange(Model& m, FatigueConfig c) {
    const ProjectRecord& p = m.Project;
    ResultsRec& r = m.Results;
    const int n = p.NumSpans;
    const Integer cat = OverheadFatigueBlock{p.FatigueBlockOverhead}.Fat2Cat();
    // Supports are numbered 1 to n + 1, so an n-span girder has n + 1 rows.
    RedimFatigueRows(r, 2, n + 1);
    for (int j = 1; j <= n + 1; ++j) {
        RequireFatigueFactors(kDetail2, "support", j, p, "the detail category dSigc", cat);
        // The bottom flange at the end, at this support, of a span beside it,
        // every set of the configuration at that one end.
        auto end = [&](int span, int station) {
            ConfigRatio cr = RangeRatio(p, c, StationRanges(r, c, &FatigueStressSet::FlsSigBotRangeEnv, span, station),
                                        cat, 3, false);
            // Called for its check alone: a non-finite ratio ends the run naming this support, and
            // the ratio itself stays in cr.
            FiniteFatigueRatio(kDetail2, "support", j, cr.ratio);
            return cr;
        };
        // The left end of equals, as for one section on both sides before.
        const ConfigRatio cr = WorseSupportEnd(j, n, TieEnd::Left, end);
        WritePlaceRow(r, kDetail2, "support", j, Label(kLabels2, c), cr.equation, cr.ratio, SupportPlace(j));
    }
    ChooseFatigueGoverning(r, 2);
}

// Detail 4 turns the web shear range of each set into the shear in weld W2, using the span's web
// thickness, and forms a fifth-power ratio per station.
void CheckFatigueBottomFlangeWeb(Model& m, FatigueConfig c) {
    const ProjectRecord& p = m.Project;
    ResultsRec& r = m.Results;
    const int n = p.NumSpans;
    const OverheadFatigueBlock block{p.FatigueBlockOverhead};
    const Integer cat = block.Fat4CatTau();
    const FatigueWeld w2 = block.W2();
    RedimFatigueRows(r, 4, n);
    for (int i = 1; i <= n; ++i) {
        RequireFatigueFactors(kDetail4, "span", i, p, "the detail category dTauc", cat);
        const double tw = p.SpanProfile[i].Tw;
        RequireWeld(kDetail4, "span", i, w2, "W2", tw);
        StationSearch search;
        for (int k = 1; k <= kStations; ++k) {
            std::array<Single, 3> tau = StationRanges(r, c, &FatigueStressSet::FlsTauWebRangeEnv, i, k);
            for (Single& t : tau) t = ShearInWeld(w2, t, tw);
            const ConfigRatio cr = RangeRatio(p, c, tau, cat, 5, false);
            const double ratio = FiniteFatigueRatio(kDetail4, "span", i, cr.ratio);
            std::string text = FormatNumber(ratio, "0.000");
            // Only the simultaneous configuration compares the ratio as shown to three decimals;
            // the other configurations compare the full ratio, so there 0.1243 beats 0.1241 though
            // both show 0.124.
            const double offered = c == FatigueConfig::Simultaneous ? ShownRatio(text) : ratio;
            if (search.Takes(offered))
                search.Write(r.Fat4Rows, i, Label(kLabels4, c), cr.equation, std::move(text),
                             SpanPlace(i, p.SpanLength[i], k));
        }
    }
    ChooseFatigueGoverning(r, 4);
}

// Detail 5 is worked for each of the block's four splice slots that is switched on, and a slot
// left off gets no row written. The splice's place is found first, then the bottom-flange ranges
// at that span and station form a third-power ratio.
void CheckSplices(Model& m, const FatigueBlockRec& b, const FatigueDetailName& d, FatigueConfig c) {
    const ProjectRecord& p = m.Project;
    ResultsRec& r = m.Results;
    const Integer cat = b.Detail5Cat;
    const int n = p.NumSpans;
    // Four rows, one per splice slot, whatever the number of spans.
    RedimFatigueRows(r, 5, 4);
    for (int k = 1; k <= 4; ++k) {
        if (!SpliceOf(b, k).on) continue;
        RequireFatigueFactors(d, "splice", k, p, "the detail category dSigc", cat);
        const SplicePlace s = LocateSplice(d, p, b, k);
        auto at = [&](int span, int station) {
            ConfigRatio cr = RangeRatio(
                p, c, StationRanges(r, c, &FatigueStressSet::FlsSigBotRangeEnv, span, station), cat, 3, true);
            FiniteFatigueRatio(d, "splice", k, cr.ratio);
            return cr;
        };
        // A splice at a support between two spans joins both spans' bottom
        // flanges, whose sections may differ: the worse flange governs, the
        // splice's own span of equals, so that the place the splice was
        // entered at (the end of one span or the start of the next) and the
        // end of the girder the user calls span 1 do not change its row.
        ConfigRatio cr;
        // Station 21 is the end of the splice's span, over support span + 1, where that span lies
        // on the left; station 1 is its start, over support span, where it lies on the right.
        if (s.station == kStations) cr = WorseSupportEnd(s.span + 1, n, TieEnd::Left, at);
        else if (s.station == 1) cr = WorseSupportEnd(s.span, n, TieEnd::Right, at);
        else cr = at(s.span, s.station);
        WritePlaceRow(r, d, "splice", k, Label(kLabels5, c), cr.equation, cr.ratio, SpanPlace(s.span, s.L, s.station));
    }
    ChooseFatigueGoverning(r, 5);
}

void CheckFatigueSplice(Model& m, FatigueConfig c) { CheckSplices(m, m.Project.FatigueBlockOverhead, kDetail5, c); }

// Detail 6 reads the bearing stress ranges of the sets at each support, one row per support, with
// no search along a span.
void CheckFatigueSupportPoint(Model& m, FatigueConfig c) {
    const ProjectRecord& p = m.Project;
    ResultsRec& r = m.Results;
    const int n = p.NumSpans;
    const Integer cat = OverheadFatigueBlock{p.FatigueBlockOverhead}.Fat6Cat();
    RedimFatigueRows(r, 6, n + 1);
    for (int j = 1; j <= n + 1; ++j) {
        RequireFatigueFactors(kDetail6, "support", j, p, "the detail category dSigc", cat);
        const ConfigRatio cr =
            RangeRatio(p, c, SupportRanges(r, c, &FatigueStressSet::FlsSupportSigRange, j), cat, 3, true);
        WritePlaceRow(r, kDetail6, "support", j, Label(kLabels6, c), cr.equation, cr.ratio, SupportPlace(j));
    }
    ChooseFatigueGoverning(r, 6);
}

}  // namespace tavrik
