/*
 * Turns the FLS envelopes of one load pass into a stress-range set. At each of a span's 21
 * stations it forms flange stresses from moment over Iy times the fibre distance, and web shear
 * from shear over the web area, both scaled by the pass's lambda factors, with their ranges and
 * per-span extremes. At each support it forms a bearing stress from the reactions over an area of
 * web and stiffeners (overhead crane) or of weld or plate (monorail). RedimStressSet must size the
 * set before a Calc function writes it, and RequireFiniteStressSet scans it afterwards.
 */
#include "fatigue/stress_sets.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_error.h"
#include "analysis/shown_values.h"
#include "fatigue/fatigue_block.h"
#include "files/number_format.h"
#include "geometry/section_checks.h"

namespace tavrik {
namespace {

constexpr int kStations = 21;

// Every message names the stress ranges, the kind of place and its number, as "Fatigue stress
// ranges, support 3: ..."; the throw ends the run, so callers need no return path.
[[noreturn]] void Fail(const char* place, int number, const std::string& what) {
    throw AnalysisError(std::string("Fatigue stress ranges, ") + place + " " + std::to_string(number) + ": " + what);
}

// NaN and infinities fail as well as zero and negatives; the value shown is the 32-bit rounding of
// the one tested.
void RequirePositive(const char* place, int number, const std::string& name, double value) {
    if (std::isfinite(value) && value > 0) return;
    Fail(place, number,
         name + " = " + FormatGeneral(ToSingle(value)) +
             " is not a positive number, so no stress can be formed.");
}

// Per-span extremes of one station array: a Max or Range value strictly
// greater than the stored one (or a Min value strictly smaller) replaces it,
// so the first of equal stations stays and the stored value starts at 0.
void SpanExtreme(const DynArray3D<Single>& st, DynArray2D<Single>& span, int i, Long L, bool largest) {
    for (int k = 1; k <= kStations; ++k) {
        const Single v = st(i, k, 1);
        if (largest ? v > span(i, 1) : v < span(i, 1)) {
            span(i, 1) = v;
            // The place is (k - 1) L / 20 worked in double, so a 6001 mm span puts station 2 at
            // 300.05 mm rather than an integer-truncated 300; column 1 holds the value, column 2
            // its place.
            span(i, 2) = static_cast<Single>(static_cast<double>(k - 1) * static_cast<double>(L) / 20.0);
        }
    }
}

// The station stresses and ranges of span i, then its per-span extremes.
void SpanStresses(const Model& m, FatigueStressSet& s, const PassFactors& f, int i) {
    const ProjectRecord& p = m.Project;
    const ResultsRec& r = m.Results;
    const ProfileRec& sec = p.SpanProfile[i];
    // Both divisors are checked before any station is written, so a span with a zero Iy or web
    // area fails naming that span.
    RequirePositive("span", i, "the second moment Iy", sec.Iy);
    RequirePositive("span", i, "the web area tw hw", static_cast<double>(sec.Tw) * sec.Hw);
    const double Iy = sec.Iy;
    // Fibre distances from the elastic centroid, with EzEl its height over the bottom: H = 500 and
    // EzEl = 200 give zTop = -300 and zBot = 200, so a positive moment gives a positive bottom
    // stress and a negative top stress.
    const double zTop = -(static_cast<double>(sec.H) - sec.EzEl);
    const double zBot = sec.EzEl;
    const double web = static_cast<double>(sec.Tw) * static_cast<double>(sec.Hw);
    const double ls = f.lambdaSigma, lt = f.lambdaTau;
    // The difference is taken in double and only then rounded to 32 bits; the absolute value makes
    // the order of the two arguments irrelevant.
    auto range = [](Single a, Single b) { return ToSingle(std::fabs(static_cast<double>(a) - b)); };
    for (int k = 1; k <= kStations; ++k) {
        const double myMax = r.FlsMyMaxEnv(i, k, 1), myMin = r.FlsMyMinEnv(i, k, 1);
        const double vzMax = r.FlsVzMaxEnv(i, k, 2), vzMin = r.FlsVzMinEnv(i, k, 2);
        // The smallest moment gives the largest top-flange stress (z_top < 0).
        s.FlsSigTopMaxEnv(i, k, 1) = ToSingle(myMin / Iy * zTop * ls);
        s.FlsSigTopMinEnv(i, k, 1) = ToSingle(myMax / Iy * zTop * ls);
        s.FlsSigBotMaxEnv(i, k, 1) = ToSingle(myMax / Iy * zBot * ls);
        s.FlsSigBotMinEnv(i, k, 1) = ToSingle(myMin / Iy * zBot * ls);
        // Shear is spread evenly over the web area tw hw and scaled by lambdaTau rather than
        // lambdaSigma.
        s.FlsTauWebMaxEnv(i, k, 1) = ToSingle(vzMax / web * lt);
        s.FlsTauWebMinEnv(i, k, 1) = ToSingle(vzMin / web * lt);
        s.FlsSigTopRangeEnv(i, k, 1) = range(s.FlsSigTopMaxEnv(i, k, 1), s.FlsSigTopMinEnv(i, k, 1));
        s.FlsSigBotRangeEnv(i, k, 1) = range(s.FlsSigBotMaxEnv(i, k, 1), s.FlsSigBotMinEnv(i, k, 1));
        s.FlsTauWebRangeEnv(i, k, 1) = range(s.FlsTauWebMaxEnv(i, k, 1), s.FlsTauWebMinEnv(i, k, 1));
    }
    // The extremes run after all 21 stations of the span are written, each Min table seeking the
    // smallest value and every other table the largest.
    const Long L = p.SpanLength[i];
    SpanExtreme(s.FlsSigTopMaxEnv, s.FlsSigTopMaxSpan, i, L, true);
    SpanExtreme(s.FlsSigTopMinEnv, s.FlsSigTopMinSpan, i, L, false);
    SpanExtreme(s.FlsSigTopRangeEnv, s.FlsSigTopRangeSpan, i, L, true);
    SpanExtreme(s.FlsSigBotMaxEnv, s.FlsSigBotMaxSpan, i, L, true);
    SpanExtreme(s.FlsSigBotMinEnv, s.FlsSigBotMinSpan, i, L, false);
    SpanExtreme(s.FlsSigBotRangeEnv, s.FlsSigBotRangeSpan, i, L, true);
    SpanExtreme(s.FlsTauWebMaxEnv, s.FlsTauWebMaxSpan, i, L, true);
    SpanExtreme(s.FlsTauWebMinEnv, s.FlsTauWebMinSpan, i, L, false);
    SpanExtreme(s.FlsTauWebRangeEnv, s.FlsTauWebRangeSpan, i, L, true);
}

// The area over the bearing at support k with the section of the span
// beside it; an area that cannot carry the reaction ends the run naming the
// support and that span.
double SpanEndSupportArea(const Model& m, int k, int span) {
    const ProjectRecord& p = m.Project;
    const ProfileRec& sec = p.SpanProfile[span];
    const OverheadFatigueBlock block{p.FatigueBlockOverhead};
    const FatigueWeld w3 = block.W3();
    const double tf2 = sec.Tf2, tw = sec.Tw, b2 = sec.B2, d = block.Fat6BearingLength();
    const double a = w3.Throat();
    // A fillet W3 on a section that is not rolled (Fab other than "R") bears on its two throats,
    // any other case on the web thickness; both spread the bearing length d by 2 tf2 through the
    // bottom flange, so d = 100, tf2 = 20 and a = 5 give 2 x 5 x 140 = 1400 mm2.
    const bool rolled = sec.Fab == "R";
    const double web = w3.Fillet() && !rolled ? 2 * a * (2 * tf2 + d) : (2 * tf2 + d) * tw;
    // A bottom flange narrower than 30 mm plus the web leaves no room for a
    // stiffener: it carries nothing rather than taking area away.
    const double outstand = std::fmax(b2 - 30 - tw, 0.0);
    double stiffener = 0;
    if (outstand > 0) {
        if (w3.Fillet()) {
            // A fillet-welded stiffener counts two throats along its outstand, otherwise its plate
            // thickness is used, both times p.BeamSupport.
            stiffener = p.BeamSupport * outstand * 2 * a;
        } else {
            const double t = block.StiffenerThickness();
            if (!(std::isfinite(t) && t > 0))
                Fail("support", k,
                     "the stiffener thickness t (\"" + p.FatigueBlockOverhead.Param6.Text +
                         "\") is not a positive number.");
            stiffener = p.BeamSupport * outstand * t;
        }
    }
    const double area = web + stiffener;
    if (!(std::isfinite(area) && area > 0))
        Fail("support", k,
             "the area of web and stiffeners over the bearing, " + FormatGeneral(ToSingle(area)) +
                 " mm2, is not positive. Check the bearing length, the weld W3 and the section of span " +
                 std::to_string(span) + ".");
    return area;
}

}  // namespace

// Station tables take a first index 1 to 20n + 1, stations 1 to 21 and a third index 1 to 3; span
// tables take 6 columns, of which SpanExtreme fills 1 and 2; support arrays run 1 to n + 1.
void RedimStressSet(FatigueStressSet& s, int n) {
    const int rows = 20 * n + 1;
    for (DynArray3D<Single>* a : {&s.FlsSigTopMaxEnv, &s.FlsSigTopMinEnv, &s.FlsSigTopRangeEnv, &s.FlsSigBotMaxEnv,
                                  &s.FlsSigBotMinEnv, &s.FlsSigBotRangeEnv, &s.FlsTauWebMaxEnv, &s.FlsTauWebMinEnv,
                                  &s.FlsTauWebRangeEnv})
        a->redim(1, rows, 1, kStations, 1, 3);
    for (DynArray2D<Single>* a : {&s.FlsSigTopMaxSpan, &s.FlsSigTopMinSpan, &s.FlsSigTopRangeSpan,
                                  &s.FlsSigBotMaxSpan, &s.FlsSigBotMinSpan, &s.FlsSigBotRangeSpan,
                                  &s.FlsTauWebMaxSpan, &s.FlsTauWebMinSpan, &s.FlsTauWebRangeSpan})
        a->redim(1, rows, 1, 6);
    for (DynArray<Single>* a : {&s.FlsSupportSigMax, &s.FlsSupportSigMin, &s.FlsSupportSigRange}) a->redim(1, n + 1);
}

double OverheadSupportArea(const Model& m, int k) {
    const int n = m.Project.NumSpans;
    // The end supports bear on their one span; with one span, supports 1 and 2 both use span 1.
    if (k == 1) return SpanEndSupportArea(m, k, 1);
    if (k == n + 1) return SpanEndSupportArea(m, k, n);
    // An inner support ends two spans whose sections may differ; the
    // reaction is the same, so the smaller area gives the greater stress,
    // whichever end of the girder the user calls span 1.
    return std::fmin(SpanEndSupportArea(m, k, k - 1), SpanEndSupportArea(m, k, k));
}

void CalcFatigueStresses(Model& m, FatigueStressSet& s, const PassFactors& f, const DynArray<Single>& rzMax,
                         const DynArray<Single>& rzMin) {
    const int n = m.Project.NumSpans;
    // All areas are worked before any stress is written, so a bad area at any support ends the run
    // before this call writes to the set; index 0 is unused.
    std::vector<double> area(static_cast<std::size_t>(n + 2), 0.0);
    for (int k = 1; k <= n + 1; ++k) area[static_cast<std::size_t>(k)] = OverheadSupportArea(m, k);
    auto support = [&](int k) {
        // The range of the reactions is divided once: lambdaSigma 0.8, reactions 120000 and 20000
        // and an area of 4000 mm2 give 0.8 x 100000 / 4000 = 20.
        const double range = std::fabs(static_cast<double>(rzMax[k]) - rzMin[k]);
        const Single v = ToSingle(f.lambdaSigma * range / area[static_cast<std::size_t>(k)]);
        // The overhead set stores that range as both the support stress and its range; the minimum
        // support stress is not written here.
        s.FlsSupportSigMax[k] = v;
        s.FlsSupportSigRange[k] = v;
    };
    for (int i = 1; i <= n; ++i) {
        SpanStresses(m, s, f, i);
        support(i);
    }
    support(n + 1);
}

// One area serves every monorail support: two throats of a fillet W1, or else the support plate
// thickness, times the bearing length e; a failure therefore names support 1 for them all.
double MonorailSupportArea(const Model& m) {
    const MonorailFatigueBlock block{m.Project.FatigueBlockMonorail};
    const FatigueWeld w1 = block.RW1();
    const Single e = block.RWBearingLength();
    double area = 0;
    if (w1.Fillet()) area = 2.0f * w1.Throat() * e;
    else area = static_cast<double>(block.RWStiffenerThickness()) * e;
    if (!(std::isfinite(area) && area > 0))
        Fail("support", 1,
             "the bearing area of the monorail supports, " + FormatGeneral(ToSingle(area)) +
                 " mm2, is not positive. Check the weld W1, the support plate thickness t (\"" +
                 m.Project.FatigueBlockMonorail.Param6.Text + "\") and the bearing length e.");
    return area;
}

void CalcFatigueStressesMonorail(Model& m, const PassFactors& f) {
    const int n = m.Project.NumSpans;
    const double area = MonorailSupportArea(m);
    ResultsRec& r = m.Results;
    // The monorail's one pass always fills set 1, from the reactions FlsRzMax1 and FlsRzMin1 held
    // in the results rather than passed in.
    FatigueStressSet& s = r.Fls1;
    auto support = [&](int k) {
        // lambda R is held as a 32-bit value before the division.
        const Single hi = ToSingle(static_cast<double>(f.lambdaSigma) * r.FlsRzMax1[k]);
        const Single lo = ToSingle(static_cast<double>(f.lambdaSigma) * r.FlsRzMin1[k]);
        s.FlsSupportSigMax[k] = ToSingle(hi / area);
        s.FlsSupportSigMin[k] = ToSingle(lo / area);
        // Unlike the overhead set, the range here is the difference of the two stored 32-bit
        // support stresses.
        s.FlsSupportSigRange[k] =
            ToSingle(std::fabs(static_cast<double>(s.FlsSupportSigMax[k]) - s.FlsSupportSigMin[k]));
    };
    for (int i = 1; i <= n; ++i) {
        SpanStresses(m, s, f, i);
        support(i);
    }
    support(n + 1);
}

// Stations are scanned first for all nine stresses, then the span tables, then the supports, and
// the first non-finite value found ends the run, so one message reports one place.
void RequireFiniteStressSet(const Model& m, const FatigueStressSet& s, const char* whose) {
    struct Named {
        const DynArray3D<Single> FatigueStressSet::*stations;
        const DynArray2D<Single> FatigueStressSet::*spans;
        const char* name;
    };
    static const Named kStresses[] = {
        {&FatigueStressSet::FlsSigTopMaxEnv, &FatigueStressSet::FlsSigTopMaxSpan, "maximum top flange stress"},
        {&FatigueStressSet::FlsSigTopMinEnv, &FatigueStressSet::FlsSigTopMinSpan, "minimum top flange stress"},
        {&FatigueStressSet::FlsSigTopRangeEnv, &FatigueStressSet::FlsSigTopRangeSpan, "top flange stress range"},
        {&FatigueStressSet::FlsSigBotMaxEnv, &FatigueStressSet::FlsSigBotMaxSpan, "maximum bottom flange stress"},
        {&FatigueStressSet::FlsSigBotMinEnv, &FatigueStressSet::FlsSigBotMinSpan, "minimum bottom flange stress"},
        {&FatigueStressSet::FlsSigBotRangeEnv, &FatigueStressSet::FlsSigBotRangeSpan, "bottom flange stress range"},
        {&FatigueStressSet::FlsTauWebMaxEnv, &FatigueStressSet::FlsTauWebMaxSpan, "maximum web shear stress"},
        {&FatigueStressSet::FlsTauWebMinEnv, &FatigueStressSet::FlsTauWebMinSpan, "minimum web shear stress"},
        {&FatigueStressSet::FlsTauWebRangeEnv, &FatigueStressSet::FlsTauWebRangeSpan, "web shear stress range"},
    };
    const std::string of = std::string(" of ") + whose;
    const std::string advice = " is not a finite number. Check the sections and the loads.";
    const ProjectRecord& p = m.Project;
    for (const Named& stress : kStresses) {
        if (const auto at = FirstNonFinite(s.*stress.stations)) {
            const int i = (*at)[0], k = (*at)[1];
            // The place along the span is (k - 1) L / 20; a first index beyond NumSpans has no
            // span length and is reported at 0 mm.
            const double x = i <= p.NumSpans ? (k - 1) * static_cast<double>(p.SpanLength[i]) / 20.0 : 0.0;
            Fail("span", i, std::string("the ") + stress.name + of + " at " + FormatNumber(x, "0") + " mm" + advice);
        }
    }
    for (const Named& stress : kStresses) {
        if (const auto at = FirstNonFinite(s.*stress.spans))
            Fail("span", (*at)[0], std::string("the span's ") + stress.name + of + advice);
    }
    const std::pair<const DynArray<Single>*, const char*> supports[] = {
        {&s.FlsSupportSigMax, "support stress"},
        {&s.FlsSupportSigMin, "support stress of the smallest reaction"},
        {&s.FlsSupportSigRange, "support stress range"},
    };
    for (const auto& [stress, name] : supports) {
        if (const auto k = FirstNonFinite(*stress)) Fail("support", *k, std::string("the ") + name + of + advice);
    }
}

}  // namespace tavrik
