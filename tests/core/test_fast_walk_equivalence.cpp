// The fast walk against the reference walk on random girders: 1 to 30
// spans with mixed sections, one and two cranes, constant and free gap,
// independent and simultaneous cranes, start and stop outside, fixed load,
// whole and fractional distances.
//
// Extremes must agree within float rounding. Where an extreme is distinct
// beyond rounding (no other position comes within rounding of it), the
// simultaneous values and the position columns must agree too; where it is
// not, the fast record must be the record of one of the positions that
// reach it. The reference's per-position values are captured to decide
// this. A wheel standing exactly on a station or a support offers the shear
// envelopes there also the value on its other side (each crane's wheels
// taken across where that makes the key more extreme); the capture works
// those values out from the wheels of each position. The trace and the
// progress text must be identical. The ULS walks
// also keep the records of the section and buckling checks' greatest ratios
// (random resistances) and, on monorail girders, of the bottom flange's von
// Mises stress, compared the same way; where wheels stand on a station the
// section check takes the greater ratio of the shear on either side of them
// (every wheel there taken across).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "analysis/envelopes.h"
#include "analysis/interaction.h"
#include "analysis/moving_load.h"
#include "analysis/shear_sides.h"
#include "analysis_fixtures.h"
#include "checks/combined_ratios.h"

using namespace tavrik;
using tavrik::testing::MakeGirder;
using tavrik::testing::SetTrain;
using tavrik::testing::SpanData;
using tavrik::testing::Train;

namespace {

constexpr int kSt = 21;
// Rounding allowance relative to the largest magnitude of a quantity over
// the whole walk: the two walks sum the same terms in different order and
// precision; the largest difference seen over many random girders is
// below 1e-6 of that magnitude.
constexpr double kRel = 4e-6;

enum class Ls { ULS, SLS, FLS };

struct Scenario {
    std::string name;
    Model model;
};

float Frac(std::mt19937& rng, bool fractional) {
    if (!fractional) return 0.0f;
    const float parts[] = {0.3f, 0.1f, 0.7f, 0.25f, 0.05f};
    return parts[std::uniform_int_distribution<int>(0, 4)(rng)];
}

enum Cranes { kOne, kSimultaneous, kIndependent, kConstantGap };

struct Features {
    int n;
    Cranes cranes;
    bool outside, fixed, fractional;
    bool monorail = false;  // the von Mises stress of the bottom flange is searched as well
};

// Resistances and buckling constants for the section and buckling checks,
// drawn from a generator of their own so that the girders stay as they were.
// Shear resistances as low as the wheel loads bring the shear reduction in.
void SetCheckSections(Model& m, unsigned seed) {
    std::mt19937 rng(seed ^ 0x5eedu);
    auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    auto irand = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    ProjectRecord& p = m.Project;
    p.Fyk = 355;
    m.Work.Epsilon = static_cast<Single>(std::sqrt(235.0 / 355.0));
    p.GammaM0 = p.GammaM1 = 1.0f;
    p.DefaultCFactors = kTrue;
    p.LTBCurveCase = static_cast<Integer>(irand(2, 3));
    p.LambdaLT0Rolled = p.LambdaLT0Welded = 0.4f;
    p.BetaRolled = p.BetaWelded = 0.75f;
    for (int i = 1; i <= p.NumSpans; ++i) {
        ProfileRec& s = p.SpanProfile[i];
        s.Series = irand(0, 1) ? "Is" : "HEB";
        s.H = static_cast<Single>(uni(300, 1200));
        s.B1 = s.B2 = static_cast<Single>(uni(200, 500));
        s.Hw = s.H - 40;
        s.MyRdPos = static_cast<Single>(uni(50, 1500));
        s.MyRdNeg = static_cast<Single>(s.MyRdPos * uni(0.7, 1.0));
        s.MzRd = static_cast<Single>(uni(10, 300));
        s.VzRd = static_cast<Single>(uni(60, 900));
        // A web that takes a third of the bending resistance at full shear.
        s.Tw = static_cast<Single>(s.MyRdPos / 3 * 1e6 * 4 / (double(s.Hw) * s.Hw * 355));
        s.ClassPos = static_cast<Integer>(irand(1, 4));
        s.ClassNeg = static_cast<Integer>(irand(1, 4));
        s.WyPos = static_cast<Single>(s.MyRdPos * 1e6 / 355);
        s.WyNeg = static_cast<Single>(s.MyRdNeg * 1e6 / 355);
        s.Iz = static_cast<Single>(uni(1e6, 1e8));
        s.It = static_cast<Single>(uni(1e5, 1e7));
        s.Iw = static_cast<Single>(uni(1e11, 1e13));
        s.Zg = static_cast<Single>(uni(-300, 300));
        s.ZjPos = static_cast<Single>(uni(-50, 50));
        s.ZjNeg = static_cast<Single>(uni(-50, 50));
    }
}

// The bottom flange, the hoist's wheel loads and the distance n for the von
// Mises stress of a monorail girder, from a generator of their own. The
// wheel loads of the analysis stay as the train sets them; the flange's
// local stresses take the largest of `V` (characteristic loads).
void SetFlangeSections(Model& m, unsigned seed, const std::vector<float>& V) {
    std::mt19937 rng(seed ^ 0xf1a9eu);
    auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    ProjectRecord& p = m.Project;
    p.CraneType = 2;
    p.MonorailWheelN = static_cast<Single>(uni(8, 30));
    p.Psi1V = 1.1f;
    p.GammaULS = 1.35f;
    for (int w = 1; w <= 4; ++w) p.WheelVk[w] = V[static_cast<std::size_t>(w - 1)];
    for (int i = 1; i <= p.NumSpans; ++i) {
        ProfileRec& s = p.SpanProfile[i];
        s.Tf2 = static_cast<Single>(uni(8, 30));
        s.R = static_cast<Single>(uni(0, 25));
        s.EzEl = static_cast<Single>(s.H * uni(0.35, 0.65));
        s.IzBottomFlange = static_cast<Single>(static_cast<double>(s.B2) * s.B2 * s.B2 * s.Tf2 / 12);
    }
}

// The features are chosen by the case table; spans, sections, loads and
// distances at random from the seed.
Scenario Generate(unsigned seed, const Features& f) {
    std::mt19937 rng(seed);
    auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    auto irand = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    auto chance = [&](double p) { return uni(0, 1) < p; };

    const int n = f.n;
    const bool twoCranes = f.cranes != kOne;
    const bool independent = f.cranes == kIndependent || f.cranes == kConstantGap;  // crane 2 analysed on its own
    const bool constantGap = f.cranes == kConstantGap;
    const bool outside = f.outside, fixed = f.fixed, fractional = f.fractional;
    const bool stepping = independent && !constantGap && !fixed;

    // Wheels: spacings short when crane 2 steps (the pairs grow with the
    // square of the steps).
    Train t;
    const int wheels1 = irand(1, 4), wheels2 = twoCranes ? irand(1, 4) : 0;
    const int maxSpacing = stepping ? 900 : 2500;
    t.V.assign(8, 0.0f);
    t.H.assign(8, 0.0f);
    t.spacing.assign(6, 0.0f);
    const bool horizontal = chance(0.7);
    for (int w = 0; w < wheels1; ++w) {
        t.V[static_cast<std::size_t>(w)] = static_cast<float>(irand(5, 150));
        if (horizontal && chance(0.8)) t.H[static_cast<std::size_t>(w)] = static_cast<float>(uni(0.5, 15));
    }
    for (int w = 0; w < wheels2; ++w) {
        t.V[static_cast<std::size_t>(4 + w)] = static_cast<float>(irand(5, 150));
        if (horizontal && chance(0.8)) t.H[static_cast<std::size_t>(4 + w)] = static_cast<float>(uni(0.5, 15));
    }
    for (int k = 0; k < wheels1 - 1; ++k)
        t.spacing[static_cast<std::size_t>(k)] = static_cast<float>(irand(200, maxSpacing)) + Frac(rng, fractional);
    for (int k = 0; k < wheels2 - 1; ++k)
        t.spacing[static_cast<std::size_t>(3 + k)] =
            static_cast<float>(irand(200, maxSpacing)) + Frac(rng, fractional);
    t.minCraneDistance = twoCranes ? static_cast<float>(irand(100, stepping ? 1500 : 3000)) + Frac(rng, fractional)
                                   : 0.0f;
    const double T = t.minCraneDistance + t.spacing[0] + t.spacing[1] + t.spacing[2] + t.spacing[3] + t.spacing[4] +
                     t.spacing[5];

    // Girder length from the number of 200 mm steps wanted.
    const int steps = stepping ? irand(6, 34) : irand(8, n > 10 ? 90 : 160);
    double girder = outside ? std::max(T + 200 * irand(0, 3), 200.0 * steps - T) : T + 200.0 * steps;
    girder += irand(1, 199);
    girder = std::max(girder, 60.0 * n);
    // Mixed spans around the mean.
    std::vector<double> w(static_cast<std::size_t>(n));
    double sum = 0;
    for (double& x : w) sum += (x = uni(0.5, 1.5));
    std::vector<SpanData> spans;
    Long used = 0;
    for (int i = 0; i < n; ++i) {
        Long len = i == n - 1 ? static_cast<Long>(std::ceil(girder)) - used
                              : std::max<Long>(40, static_cast<Long>(girder * w[static_cast<std::size_t>(i)] / sum));
        len = std::max<Long>(len, 40);
        used += len;
        spans.push_back({len, std::exp(uni(std::log(1e7), std::log(1e9))), std::exp(uni(std::log(1e6), std::log(1e8)))});
    }
    Model m = MakeGirder(spans);
    SetCheckSections(m, seed);
    if (f.monorail) SetFlangeSections(m, seed, t.V);
    const bool udl = chance(0.6);
    for (int i = 1; i <= n; ++i) m.Analysis.SpanUDL[i] = udl ? static_cast<float>(uni(0, 20)) : 0.0f;
    SetTrain(m, t);
    ProjectRecord& p = m.Project;
    m.Analysis.RunNumCranes = independent ? 2 : 1;
    p.NumCranes = twoCranes ? 2 : 1;
    p.ConstantCraneDistance = constantGap ? 1.0f : 0.0f;
    p.LoadStartStopOutside = outside ? 1 : 0;
    p.LoadFixed = ToBoolean(fixed);
    if (fixed) p.LoadPosition = static_cast<float>(uni(0, std::max(0.0, p.BeamLength - T - 1)));
    else if (fractional && chance(0.5)) p.LoadPosition = 0.1f;

    Scenario s;
    s.name = "seed " + std::to_string(seed) + ", " + std::to_string(n) + " spans" + (twoCranes ? ", two cranes" : "") +
             (stepping ? " stepped" : "") + (constantGap ? ", constant gap" : "") + (outside ? ", outside" : "") +
             (fixed ? ", fixed" : "") + (fractional ? ", fractional" : "") + (udl ? ", udl" : "") +
             (f.monorail ? ", monorail" : "");
    s.model = std::move(m);
    return s;
}

// ---- Capture of the reference walk ----

struct Position {
    Single span1, a1, span5, a5;
    std::vector<Single> v;  // channel c, station st at c * S + st
    std::vector<Single> r;  // reaction set r, support j at r * (n + 1) + j - 1
    // What channel c gains at a station with crane k's wheels that stand on
    // it taken on their other side (shear channels only), as v.
    std::vector<double> gain[2];
};

struct Capture {
    int n = 0, S = 0, C = 0, R = 0;
    std::vector<Position> pos;
    std::vector<double> scale;   // per channel
    std::vector<double> rscale;  // per reaction set
    double tol(int c) const { return kRel * scale[static_cast<std::size_t>(c)] + 1e-9; }
    double rtol(int r) const { return kRel * rscale[static_cast<std::size_t>(r)] + 1e-9; }
    Single v(std::size_t p, int c, int i, int s) const {
        return pos[p].v[static_cast<std::size_t>(c * S + (i - 1) * kSt + s - 1)];
    }
    // Channel c at (i, s) on the other side of every wheel that stands on
    // the station (as counted where none stands).
    Single across(std::size_t p, int c, int i, int s) const {
        const auto st = static_cast<std::size_t>((i - 1) * kSt + s - 1);
        const auto at = static_cast<std::size_t>(c) * static_cast<std::size_t>(S) + st;
        double value = v(p, c, i, s);
        for (const std::vector<double>& g : pos[p].gain) value += g[at];
        return static_cast<Single>(value);
    }
    // Channel c at (i, s) in the record that the envelope of key channel
    // `key` offers at position p: dir +1 largest, -1 smallest, 0 as counted.
    Single offered(std::size_t p, int key, int dir, int c, int i, int s) const {
        const auto st = static_cast<std::size_t>((i - 1) * kSt + s - 1);
        double value = v(p, c, i, s);
        bool moved = false;
        for (const std::vector<double>& g : pos[p].gain) {
            const double k = g[static_cast<std::size_t>(key) * static_cast<std::size_t>(S) + st];
            if (dir * k <= 0) continue;
            value += g[static_cast<std::size_t>(c) * static_cast<std::size_t>(S) + st];
            moved = true;
        }
        return moved ? static_cast<Single>(value) : v(p, c, i, s);
    }
};

// The stations a loaded wheel at a in span `span` stands on, each with the
// sign of its load on the other side: over the right support (a within
// rounding of L) station 21, where it was counted inside the span, and
// station 1 of the next span, where it was not (+1 both); else the station
// whose x lies within rounding of a: counted left of the wheel when x <= a
// (-1), else right of it (+1); on the left support of an upper span also
// station 21 of the span before (-1).
std::vector<std::pair<int, double>> SidesOfWheel(const Model& m, int span, Single a) {
    const Single L = static_cast<Single>(m.Project.SpanLength[span]);
    const int n = m.Project.NumSpans;
    std::vector<std::pair<int, double>> out;
    const double tol = OnStationTolerance(L);
    if (std::fabs(static_cast<double>(L) - a) <= tol) {
        out.push_back({(span - 1) * kSt + kSt - 1, 1.0});
        if (span < n) out.push_back({span * kSt, 1.0});
        return out;
    }
    for (int s = 1; s < kSt; ++s) {
        const double x = (s - 1) * static_cast<double>(L) / 20.0;
        if (!(std::fabs(x - a) <= tol)) continue;
        out.push_back({(span - 1) * kSt + s - 1, x <= a ? -1.0 : 1.0});
        if (s == 1 && span > 1) out.push_back({(span - 2) * kSt + kSt - 1, -1.0});
    }
    return out;
}

std::vector<const DynArray2D<Single>*> Channels(const ResultsRec& r, Ls ls) {
    switch (ls) {
        case Ls::ULS: return {&r.UlsMyCur, &r.UlsVzCur, &r.UlsMzCur, &r.UlsVyCur};
        case Ls::SLS: return {&r.SlsUzCur, &r.SlsUyCur};
        default: return {&r.FlsMyCur, &r.FlsVzCur};
    }
}

void Record(const Model& m, Ls ls, Capture& cap) {
    const auto ch = Channels(m.Results, ls);
    Position p;
    const AnalysisState& a = m.Analysis;
    p.span1 = a.Crane1Wheels.Span[1];
    p.a1 = a.Crane1Wheels.A[1];
    p.span5 = a.Crane2Wheels.Span[1];
    p.a5 = a.Crane2Wheels.A[1];
    p.v.resize(static_cast<std::size_t>(cap.C * cap.S));
    for (int c = 0; c < cap.C; ++c)
        for (int i = 1; i <= cap.n; ++i)
            for (int s = 1; s <= kSt; ++s) p.v[static_cast<std::size_t>(c * cap.S + (i - 1) * kSt + s - 1)] = (*ch[static_cast<std::size_t>(c)])(i, s);
    const bool horizontalShear = ls == Ls::ULS;
    for (int k = 0; k < 2; ++k) {
        p.gain[k].assign(static_cast<std::size_t>(cap.C * cap.S), 0.0);
        if (ls == Ls::SLS) continue;
        const WheelSetRec& set = k == 0 ? a.Crane1Wheels : a.Crane2Wheels;
        for (int w = 1; w <= 4; ++w) {
            if (set.V[w] == 0 && set.H[w] == 0) continue;
            for (const auto& [st, sign] : SidesOfWheel(m, set.Span[w], set.A[w])) {
                p.gain[k][static_cast<std::size_t>(1 * cap.S + st)] += sign * 1000.0 * set.V[w];
                if (horizontalShear) p.gain[k][static_cast<std::size_t>(3 * cap.S + st)] += sign * 1000.0 * set.H[w];
            }
        }
    }
    const int shear[2] = {1, 3};
    for (int r = 0; r < cap.R; ++r) {
        const auto& V = *ch[static_cast<std::size_t>(shear[r])];
        for (int j = 1; j <= cap.n + 1; ++j) {
            Single R;
            if (j == 1) R = V(1, 1);
            else if (j == cap.n + 1) R = V(cap.n, kSt);
            else R = static_cast<Single>(static_cast<double>(V(j, 1)) - V(j - 1, kSt));
            p.r.push_back(R);
        }
    }
    cap.pos.push_back(std::move(p));
}

void Run(Model& m, Ls ls, AnalysisContext& ctx) {
    switch (ls) {
        case Ls::ULS: AnalyseMovingLoadsULS(m, ctx); break;
        case Ls::SLS: AnalyseMovingLoadsSLS(m, ctx); break;
        case Ls::FLS: AnalyseMovingLoadsFLS(m, ctx); break;
    }
}

// ---- Comparison ----

struct Checker {
    const Capture& cap;
    const Model& ref;
    const Model& fast;
    Ls ls;

    // Positions whose key value (channel c, magnitude for SLS) lies within
    // rounding of the extreme E; dir as in Capture::offered.
    std::vector<std::size_t> Near(int c, int i, int s, double E, bool magnitude, int dir = 0) const {
        std::vector<std::size_t> near;
        for (std::size_t p = 0; p < cap.pos.size(); ++p) {
            const double v = cap.offered(p, c, dir, c, i, s);
            const double d = magnitude ? std::fabs(std::fabs(v) - std::fabs(E)) : std::fabs(v - E);
            if (d <= 2 * cap.tol(c)) near.push_back(p);
        }
        return near;
    }

    // Station record of a force envelope: `cols` 8 or 6, key channel `key`
    // (0-based), largest (dir +1) or smallest (-1), record channel count C
    // (4 ULS, 2 FLS).
    void ForceRecord(const DynArray3D<Single>& R, const DynArray3D<Single>& F, int key, int dir, int cols, int i,
                     int s, const char* what) const {
        SCOPED_TRACE(std::string(what) + " span " + std::to_string(i) + " station " + std::to_string(s));
        const double E = R(i, s, key + 1);
        ASSERT_NEAR(F(i, s, key + 1), E, cap.tol(key));
        if (ls == Ls::FLS) {
            EXPECT_EQ(F(i, s, 3), 0.0f);
            EXPECT_EQ(F(i, s, 4), 0.0f);
        }
        if (std::fabs(E) <= 2 * cap.tol(key)) return;  // indistinct from the zero start
        const std::vector<std::size_t> near = Near(key, i, s, E, false, dir);
        auto matches = [&](const DynArray3D<Single>& A, std::size_t p) {
            for (int c = 0; c < cap.C; ++c)
                if (std::fabs(A(i, s, c + 1) - cap.offered(p, key, dir, c, i, s)) > cap.tol(c)) return false;
            const Position& q = cap.pos[p];
            if (A(i, s, 5) != q.span1 || A(i, s, 6) != q.a1) return false;
            if (cols == 8 && (A(i, s, 7) != q.span5 || A(i, s, 8) != q.a5)) return false;
            return true;
        };
        ASSERT_FALSE(near.empty());
        if (near.size() == 1) {
            EXPECT_TRUE(matches(R, near[0])) << "reference record is not its own extreme position";
            for (int c = 1; c <= cols; ++c) {
                if (c <= 4) EXPECT_NEAR(F(i, s, c), R(i, s, c), cap.tol(std::min(c - 1, cap.C - 1))) << "col " << c;
                else EXPECT_EQ(F(i, s, c), R(i, s, c)) << "col " << c;
            }
        } else {
            bool any = false;
            for (std::size_t p : near) any = any || matches(F, p);
            EXPECT_TRUE(any) << "fast record matches none of the " << near.size() << " extreme positions";
        }
    }

    // Per-span row: the key agrees; the row is the fast walk's own record of
    // the station it names; the station agrees where only one station reaches
    // the extreme.
    void SpanRow(const DynArray2D<Single>& R, const DynArray2D<Single>& F, const DynArray3D<Single>& FE,
                 const DynArray3D<Single>& RE, int key, int cols, int i, const char* what) const {
        SCOPED_TRACE(std::string(what) + " row of span " + std::to_string(i));
        const double E = R(i, key + 1);
        ASSERT_NEAR(F(i, key + 1), E, cap.tol(key));
        if (F(i, key + 1) == 0.0f) return;
        const double L = ref.Project.SpanLength[i];
        const int sF = static_cast<int>(std::lround(F(i, cols + 1) / L * 20)) + 1;
        ASSERT_GE(sF, 1);
        ASSERT_LE(sF, kSt);
        for (int c = 1; c <= cols; ++c) EXPECT_EQ(F(i, c), FE(i, sF, c)) << "col " << c;
        if (std::fabs(E) <= 2 * cap.tol(key)) return;
        int near = 0;
        for (int s = 1; s <= kSt; ++s)
            if (std::fabs(RE(i, s, key + 1) - E) <= 2 * cap.tol(key)) ++near;
        if (near == 1) EXPECT_EQ(F(i, cols + 1), R(i, cols + 1));
    }

    void Uls() const {
        const ResultsRec& r = ref.Results;
        const ResultsRec& f = fast.Results;
        struct E {
            const DynArray3D<Single> ResultsRec::*env;
            const DynArray2D<Single> ResultsRec::*row;
            int key, dir, cols;
            const char* name;
        };
        const E envs[] = {
            {&ResultsRec::UlsMyMaxEnv, &ResultsRec::UlsMyMaxSpan, 0, 1, 8, "My max"},
            {&ResultsRec::UlsMyMinEnv, &ResultsRec::UlsMyMinSpan, 0, -1, 8, "My min"},
            {&ResultsRec::UlsVzMaxEnv, &ResultsRec::UlsVzMaxSpan, 1, 1, 8, "Vz max"},
            {&ResultsRec::UlsVzMinEnv, &ResultsRec::UlsVzMinSpan, 1, -1, 8, "Vz min"},
            {&ResultsRec::UlsMzMaxEnv, &ResultsRec::UlsMzMaxSpan, 2, 1, 6, "Mz max"},
            {&ResultsRec::UlsMzMinEnv, &ResultsRec::UlsMzMinSpan, 2, -1, 6, "Mz min"},
            {&ResultsRec::UlsVyMaxEnv, &ResultsRec::UlsVyMaxSpan, 3, 1, 6, "Vy max"},
            {&ResultsRec::UlsVyMinEnv, &ResultsRec::UlsVyMinSpan, 3, -1, 6, "Vy min"},
        };
        for (const E& e : envs)
            for (int i = 1; i <= cap.n; ++i) {
                for (int s = 1; s <= kSt; ++s)
                    ForceRecord(r.*e.env, f.*e.env, e.key, e.dir, e.cols, i, s, e.name);
                SpanRow(r.*e.row, f.*e.row, f.*e.env, r.*e.env, e.key, e.cols, i, e.name);
            }
        const DynArray<Single>* rr[4] = {&r.UlsRzMax, &r.UlsRzMin, &r.UlsRyMax, &r.UlsRyMin};
        const DynArray<Single>* ff[4] = {&f.UlsRzMax, &f.UlsRzMin, &f.UlsRyMax, &f.UlsRyMin};
        for (int k = 0; k < 4; ++k)
            for (int j = 1; j <= cap.n + 1; ++j) EXPECT_NEAR((*ff[k])[j], (*rr[k])[j], cap.rtol(k / 2)) << k << " " << j;
        for (int i = 1; i <= cap.n; ++i) Ltb(i);
    }

    // The buckling record: the governing end moment of each position as the
    // reference rule takes it.
    void Ltb(int i) const {
        SCOPED_TRACE("buckling record of span " + std::to_string(i));
        const auto& R = ref.Results.UlsLtbSpan;
        const auto& F = fast.Results.UlsLtbSpan;
        const double E = R(i, 1);
        ASSERT_NEAR(F(i, 1), E, cap.tol(0));
        if (std::fabs(E) <= 2 * cap.tol(0)) return;
        std::vector<std::size_t> near;
        for (std::size_t p = 0; p < cap.pos.size(); ++p) {
            const Single m1 = cap.v(p, 0, i, 1), m21 = cap.v(p, 0, i, kSt);
            Single g;
            if (i == 1) g = m21;
            else if (i == cap.n) g = m1;
            else g = m1 < m21 ? m1 : m21;
            if (g < 0 && std::fabs(g - E) <= 2 * cap.tol(0)) near.push_back(p);
        }
        ASSERT_FALSE(near.empty());
        if (near.size() == 1) {
            for (int c = 2; c <= 4; ++c) EXPECT_NEAR(F(i, c), R(i, c), cap.tol(c == 4 ? 2 : 0)) << "col " << c;
            for (int c = 5; c <= 8; ++c) EXPECT_EQ(F(i, c), R(i, c)) << "col " << c;
        } else {
            bool any = false;
            for (std::size_t p : near) {
                const Position& q = cap.pos[p];
                any = any || (F(i, 5) == q.span1 && F(i, 6) == q.a1 && F(i, 7) == q.span5 && F(i, 8) == q.a5);
            }
            EXPECT_TRUE(any);
        }
    }

    void Fls() const {
        const ResultsRec& r = ref.Results;
        const ResultsRec& f = fast.Results;
        for (int i = 1; i <= cap.n; ++i)
            for (int s = 1; s <= kSt; ++s) {
                ForceRecord(r.FlsMyMaxEnv, f.FlsMyMaxEnv, 0, 1, 6, i, s, "FLS My max");
                ForceRecord(r.FlsMyMinEnv, f.FlsMyMinEnv, 0, -1, 6, i, s, "FLS My min");
                ForceRecord(r.FlsVzMaxEnv, f.FlsVzMaxEnv, 1, 1, 6, i, s, "FLS Vz max");
                ForceRecord(r.FlsVzMinEnv, f.FlsVzMinEnv, 1, -1, 6, i, s, "FLS Vz min");
            }
        for (int j = 1; j <= cap.n + 1; ++j) {
            EXPECT_NEAR(f.FlsRzMax[j], r.FlsRzMax[j], cap.rtol(0)) << j;
            EXPECT_NEAR(f.FlsRzMin[j], r.FlsRzMin[j], cap.rtol(0)) << j;
        }
    }

    void Sls() const {
        const ResultsRec& r = ref.Results;
        const ResultsRec& f = fast.Results;
        const DynArray3D<Single>* re[2] = {&r.SlsUzMaxEnv, &r.SlsUyMaxEnv};
        const DynArray3D<Single>* fe[2] = {&f.SlsUzMaxEnv, &f.SlsUyMaxEnv};
        const DynArray2D<Single>* rs[2] = {&r.SlsUzMaxSpan, &r.SlsUyMaxSpan};
        const DynArray2D<Single>* fs[2] = {&f.SlsUzMaxSpan, &f.SlsUyMaxSpan};
        for (int c = 0; c < 2; ++c)
            for (int i = 1; i <= cap.n; ++i) {
                for (int s = 1; s <= kSt; ++s) {
                    SCOPED_TRACE("SLS channel " + std::to_string(c) + " span " + std::to_string(i) + " station " +
                                 std::to_string(s));
                    const auto& R = *re[c];
                    const auto& F = *fe[c];
                    const double E = R(i, s, 1);
                    ASSERT_NEAR(F(i, s, 1), E, cap.tol(c));
                    if (std::fabs(E) <= 2 * cap.tol(c)) continue;
                    const auto near = Near(c, i, s, E, true);
                    ASSERT_FALSE(near.empty());
                    if (near.size() == 1) {
                        EXPECT_EQ(F(i, s, 2), R(i, s, 2));
                        EXPECT_EQ(F(i, s, 3), R(i, s, 3));
                    } else {
                        bool any = false;
                        for (std::size_t p : near)
                            any = any || (std::fabs(F(i, s, 1) - cap.v(p, c, i, s)) <= cap.tol(c) &&
                                          F(i, s, 2) == cap.pos[p].span1 && F(i, s, 3) == cap.pos[p].a1);
                        EXPECT_TRUE(any);
                    }
                }
                SCOPED_TRACE("SLS row, channel " + std::to_string(c) + " span " + std::to_string(i));
                const auto& R = *rs[c];
                const auto& F = *fs[c];
                ASSERT_NEAR(F(i, 1), R(i, 1), cap.tol(c));
                EXPECT_GE(F(i, 1), 0.0f);
                if (R(i, 1) <= 2 * cap.tol(c)) continue;
                // The row is the fast walk's own record of one station.
                bool own = false;
                for (int s = 1; s <= kSt; ++s)
                    own = own || (F(i, 1) == std::fabs((*fe[c])(i, s, 1)) && F(i, 2) == (*fe[c])(i, s, 2) &&
                                  F(i, 3) == (*fe[c])(i, s, 3));
                EXPECT_TRUE(own);
                // One station, reached by one position: the same row.
                std::vector<int> stations;
                for (int s = 1; s <= kSt; ++s)
                    if (std::fabs(std::fabs((*re[c])(i, s, 1)) - R(i, 1)) <= 2 * cap.tol(c)) stations.push_back(s);
                if (stations.size() == 1 && Near(c, i, stations[0], (*re[c])(i, stations[0], 1), true).size() == 1) {
                    EXPECT_EQ(F(i, 2), R(i, 2));
                    EXPECT_EQ(F(i, 3), R(i, 3));
                }
            }
    }

    // The interaction records: each walk's record is the greatest ratio of
    // its form over the positions and stations, the reference's literally
    // the first greatest one; the fast record is one of the positions within
    // rounding of it, and with a single such position the same one.
    void Interaction(const InteractionRatios& ir) const {
        const ResultsRec& r = ref.Results;
        const ResultsRec& f = fast.Results;
        ASSERT_EQ(r.UlsSecPosSpan.ubound(1), cap.n);
        ASSERT_EQ(f.UlsSecPosSpan.ubound(1), cap.n);
        struct Form {
            const DynArray2D<Single> ResultsRec::*rec;
            // 0 section My >= 0, 1 section My < 0, 2 span buckling, 3 support
            // buckling, 4 von Mises stress of a monorail's bottom flange
            int kind;
            const char* name;
        };
        const Form forms[] = {{&ResultsRec::UlsSecPosSpan, 0, "section, My >= 0"},
                              {&ResultsRec::UlsSecNegSpan, 1, "section, My < 0"},
                              {&ResultsRec::UlsLtbPosSpan, 2, "span-moment buckling"},
                              {&ResultsRec::UlsLtbNegSpan, 3, "support-moment buckling"},
                              {&ResultsRec::UlsMisesSpan, 4, "von Mises"}};
        for (const Form& form : forms) {
            if (form.kind == 4 && !ir.FlangeStresses()) {
                EXPECT_TRUE((r.*form.rec).empty());
                EXPECT_TRUE((f.*form.rec).empty());
                continue;
            }
            ASSERT_EQ((f.*form.rec).ubound(1), cap.n) << form.name;
            for (int i = 1; i <= cap.n; ++i) InteractionRecord(ir, r.*form.rec, f.*form.rec, form.kind, i, form.name);
        }
    }

    // Ratio of a form at station s of span i for the values v (My, Vz, Mz) of
    // one position; NaN where the form does not apply. Support buckling: the
    // span's governing end, s unused.
    double RatioAt(const InteractionRatios& ir, int kind, int i, int s, const std::function<Single(int, int)>& v) const {
        const double none = std::nan("");
        if (kind == 3) {
            int g, o;
            if (!GoverningEnd(i, cap.n, v(0, 1), v(0, kSt), g, o)) return none;
            return ir.SupportBuckling(i, v(0, g), v(0, kLtbMidStation), v(0, o), v(2, g));
        }
        const Single My = v(0, s);
        if (kind == 4) return ir.FlangeStress(i, My, v(2, s));
        if ((kind == 1) != (My < 0)) return none;
        return kind == 2 ? ir.SpanBuckling(i, My, v(2, s)) : ir.Section(i, My, v(1, s), v(2, s));
    }

    void InteractionRecord(const InteractionRatios& ir, const DynArray2D<Single>& R, const DynArray2D<Single>& F,
                           int kind, int i, const char* what) const {
        SCOPED_TRACE(std::string(what) + " record of span " + std::to_string(i));
        const int ratioCol = kind == 3 ? 9 : 10;
        const double L = ref.Project.SpanLength[i];
        // Every position and station as the reference saw it, and how far
        // rounding of the values (by the channels' allowances) moves a ratio.
        struct Seen {
            std::size_t p;
            int s;
            double ratio;
        };
        std::vector<Seen> seen;
        double best = 0, slack = 0;
        for (std::size_t p = 0; p < cap.pos.size(); ++p)
            for (int s = 1; s <= (kind == 3 ? 1 : kSt); ++s) {
                // The section check: the shear as counted, then on the other
                // side of the wheels on the station; the greater counts.
                const int sides = kind <= 1 && cap.across(p, 1, i, s) != cap.v(p, 1, i, s) ? 2 : 1;
                double q = std::nan("");
                for (int side = 0; side < sides; ++side) {
                    auto value = [&](int c, int st) {
                        return side == 1 && c == 1 ? cap.across(p, c, i, st) : cap.v(p, c, i, st);
                    };
                    const double r = RatioAt(ir, kind, i, s, value);
                    if (std::isnan(r)) continue;
                    auto rounded = [&](int c, int st) {
                        const Single x = value(c, st);
                        return static_cast<Single>(x + (x < 0 ? -1 : 1) * cap.tol(c));
                    };
                    const double moved = RatioAt(ir, kind, i, s, rounded);
                    if (!std::isnan(moved)) slack = std::max(slack, std::fabs(moved - r));
                    if (std::isnan(q) || r > q) q = r;
                }
                if (std::isnan(q)) continue;
                seen.push_back({p, s, q});
                best = std::max(best, q);
            }
        const double tol = 2 * slack + 1e-9;
        // The reference: the first position (and station) of the greatest ratio.
        const Seen* first = nullptr;
        for (const Seen& x : seen)
            if (x.ratio == best && best > 0) {
                first = &x;
                break;
            }
        EXPECT_EQ(R(i, ratioCol), static_cast<Single>(best));
        if (!first) {
            for (int c = 1; c <= ratioCol; ++c) EXPECT_EQ(R(i, c), 0.0f) << "col " << c;
            EXPECT_LE(F(i, ratioCol), tol);
            return;
        }
        const Position& q = cap.pos[first->p];
        EXPECT_EQ(R(i, 5), q.span1);
        EXPECT_EQ(R(i, 6), q.a1);
        EXPECT_EQ(R(i, 7), q.span5);
        EXPECT_EQ(R(i, 8), q.a5);
        if (kind != 3) EXPECT_EQ(R(i, 9), StationX(first->s, ref.Project.SpanLength[i]));

        // The fast walk: within rounding of the greatest ratio, its own
        // numbers give its ratio, and its position is one of those near the
        // greatest.
        ASSERT_NEAR(F(i, ratioCol), best, tol);
        auto fastValue = [&](int c, int) { return F(i, c + 1); };
        if (kind == 3) {
            EXPECT_EQ(F(i, ratioCol), ir.SupportBuckling(i, F(i, 1), F(i, 2), F(i, 3), F(i, 4)));
        } else {
            const double own = RatioAt(ir, kind, i, 0, fastValue);
            EXPECT_EQ(F(i, ratioCol), static_cast<Single>(own));
        }
        int near = 0;
        bool matched = false;
        for (const Seen& x : seen) {
            if (x.ratio < best - tol) continue;
            ++near;
            const Position& pq = cap.pos[x.p];
            const bool at = F(i, 5) == pq.span1 && F(i, 6) == pq.a1 && F(i, 7) == pq.span5 && F(i, 8) == pq.a5 &&
                            (kind == 3 || std::fabs(F(i, 9) - StationX(x.s, static_cast<Long>(L))) < 1e-3);
            matched = matched || at;
        }
        EXPECT_TRUE(matched) << "the fast record is none of the " << near << " positions near the greatest ratio";
        if (near == 1)
            for (int c = 5; c <= (kind == 3 ? 8 : 9); ++c) EXPECT_EQ(F(i, c), R(i, c)) << "col " << c;
    }

    void Common() const {
        const AnalysisState& a = ref.Analysis;
        const AnalysisState& b = fast.Analysis;
        if (ls != Ls::SLS) {
            EXPECT_EQ(a.TraceStep, b.TraceStep);
            EXPECT_EQ(a.TraceSpan1, b.TraceSpan1);
            EXPECT_EQ(a.TraceV1, b.TraceV1);
            EXPECT_EQ(a.TraceA1, b.TraceA1);
            EXPECT_EQ(a.TraceB1, b.TraceB1);
            EXPECT_EQ(a.TraceSpan2, b.TraceSpan2);
            EXPECT_EQ(a.TraceV5, b.TraceV5);
            EXPECT_EQ(a.TraceA5, b.TraceA5);
            EXPECT_EQ(a.TraceB5, b.TraceB5);
        }
        EXPECT_EQ(a.ProgressText, b.ProgressText);
        EXPECT_EQ(a.ProgressValue, b.ProgressValue);
        EXPECT_EQ(a.Crane1Wheels, b.Crane1Wheels);
        EXPECT_EQ(a.Crane2Wheels, b.Crane2Wheels);
        EXPECT_EQ(a.WheelX, b.WheelX);
    }
};

void Compare(const Scenario& sc, Ls ls) {
    SCOPED_TRACE(sc.name + (ls == Ls::ULS ? " ULS" : ls == Ls::SLS ? " SLS" : " FLS"));
    Model ref = sc.model;
    Model fast = sc.model;
    Capture cap;
    cap.n = ref.Project.NumSpans;
    cap.S = kSt * cap.n;
    cap.C = ls == Ls::ULS ? 4 : 2;
    cap.R = ls == Ls::ULS ? 2 : ls == Ls::FLS ? 1 : 0;
    // The ULS walks also keep the records of the section and buckling checks.
    const std::unique_ptr<InteractionRatios> ratios = ls == Ls::ULS ? MakeCheckRatios(ref) : nullptr;
    AnalysisContext rc;
    rc.path = AnalysisPath::Reference;
    rc.positionObserver = [&](const Model& m, int, int) { Record(m, ls, cap); };
    rc.interaction = ratios.get();
    Run(ref, ls, rc);
    AnalysisContext fc;
    fc.path = AnalysisPath::Fast;
    fc.interaction = ratios.get();
    Run(fast, ls, fc);

    ASSERT_EQ(static_cast<long long>(cap.pos.size()), CountPositions(PlanSteps(ref)));
    cap.scale.assign(static_cast<std::size_t>(cap.C), 0.0);
    cap.rscale.assign(2, 0.0);
    for (const Position& p : cap.pos) {
        for (int c = 0; c < cap.C; ++c)
            for (int st = 0; st < cap.S; ++st)
                cap.scale[static_cast<std::size_t>(c)] =
                    std::max(cap.scale[static_cast<std::size_t>(c)],
                             static_cast<double>(std::fabs(p.v[static_cast<std::size_t>(c * cap.S + st)])));
        for (int r = 0; r < cap.R; ++r)
            for (int j = 0; j <= cap.n; ++j)
                cap.rscale[static_cast<std::size_t>(r)] =
                    std::max(cap.rscale[static_cast<std::size_t>(r)],
                             static_cast<double>(std::fabs(p.r[static_cast<std::size_t>(r * (cap.n + 1) + j)])));
    }
    Checker ck{cap, ref, fast, ls};
    ck.Common();
    switch (ls) {
        case Ls::ULS:
            ck.Uls();
            ck.Interaction(*ratios);
            break;
        case Ls::SLS: ck.Sls(); break;
        case Ls::FLS: ck.Fls(); break;
    }
}

TEST(FastWalkEquivalence, RandomGirders) {
    const Features cases[] = {
        {1, kOne, false, false, false},           {2, kIndependent, false, false, false},
        {3, kIndependent, true, false, false},    {30, kOne, false, false, true},
        {30, kIndependent, false, false, false},  {30, kSimultaneous, true, false, false},
        {1, kIndependent, true, false, true},     {2, kConstantGap, false, false, false},
        {5, kIndependent, false, true, false},    {17, kIndependent, false, false, true},
        {8, kOne, true, false, false},            {12, kSimultaneous, false, false, false},
        {25, kIndependent, true, false, false},   {4, kOne, false, true, true},
        {9, kConstantGap, true, false, true},     {21, kIndependent, false, false, false},
        {6, kOne, false, false, false},           {14, kSimultaneous, false, false, true},
        {28, kIndependent, true, false, true},    {2, kOne, true, false, true},
        {1, kSimultaneous, false, true, false},   {11, kIndependent, false, false, false},
        {19, kOne, false, false, false},          {30, kIndependent, true, false, true},
        {3, kSimultaneous, true, false, true},    {7, kIndependent, false, false, true},
        {1, kConstantGap, false, false, false},   {16, kIndependent, true, false, false},
    };
    unsigned seed = 20240611;
    for (const Features& f : cases) {
        const Scenario sc = Generate(seed++, f);
        for (Ls ls : {Ls::ULS, Ls::SLS, Ls::FLS}) {
            Compare(sc, ls);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

// The von Mises stress of a monorail's bottom flange, on girders of every
// kind (the search does not ask whether a hoist could run there).
TEST(FastWalkEquivalence, MonorailFlangeRecords) {
    const Features cases[] = {
        {1, kOne, false, false, false, true},        {3, kOne, true, false, true, true},
        {12, kOne, false, false, false, true},       {4, kOne, false, true, false, true},
        {2, kIndependent, false, false, false, true}, {5, kIndependent, true, false, true, true},
        {9, kSimultaneous, false, false, false, true},
    };
    unsigned seed = 20260301;
    for (const Features& f : cases) {
        const Scenario sc = Generate(seed++, f);
        Compare(sc, Ls::ULS);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// Long spans under a heavy distributed load: the ratios of many crane
// positions lie close together, so that bounds over whole rows of positions
// seldom settle the search; hundreds of steps for the steps and rows to be
// taken in blocks of several levels. Equal spans of `span` mm, random
// sections and loads.
Scenario LongSpans(unsigned seed, int n, Long span, Cranes cranes, bool outside, bool fractional, bool monorail) {
    std::mt19937 rng(seed);
    auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    auto irand = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    std::vector<SpanData> spans;
    for (int i = 0; i < n; ++i)
        spans.push_back({span, std::exp(uni(std::log(1e9), std::log(1e10))), std::exp(uni(std::log(1e7), std::log(1e8)))});
    Model m = MakeGirder(spans);
    SetCheckSections(m, seed);
    Train t;
    t.V = {static_cast<float>(irand(40, 150)), static_cast<float>(irand(40, 150)), 0, 0,
           static_cast<float>(irand(40, 150)), static_cast<float>(irand(40, 150)), 0, 0};
    t.H = {static_cast<float>(uni(1, 15)), 0, 0, 0, 0, static_cast<float>(uni(1, 15)), 0, 0};
    t.spacing = {static_cast<float>(irand(600, 3000)) + Frac(rng, fractional), 0, 0,
                 static_cast<float>(irand(600, 3000)) + Frac(rng, fractional), 0, 0};
    t.minCraneDistance = static_cast<float>(irand(500, 2000)) + Frac(rng, fractional);
    if (monorail) SetFlangeSections(m, seed, t.V);
    for (int i = 1; i <= n; ++i) m.Analysis.SpanUDL[i] = static_cast<float>(uni(15, 40));
    SetTrain(m, t);
    ProjectRecord& p = m.Project;
    const bool independent = cranes == kIndependent;
    m.Analysis.RunNumCranes = independent ? 2 : 1;
    p.NumCranes = cranes == kOne ? 1 : 2;
    p.LoadStartStopOutside = outside ? 1 : 0;
    Scenario sc;
    sc.name = "long spans, seed " + std::to_string(seed) + ", " + std::to_string(n) + " x " + std::to_string(span) +
              " mm" + (independent ? ", stepped" : "") + (outside ? ", outside" : "") +
              (fractional ? ", fractional" : "") + (monorail ? ", monorail" : "");
    sc.model = std::move(m);
    return sc;
}

TEST(FastWalkEquivalence, LongSpans) {
    struct Case {
        unsigned seed;
        int n;
        Long span;
        Cranes cranes;
        bool outside, fractional, monorail;
    };
    // Seeds of girders whose greatest ratios lie where only a search that
    // visits the right blocks of rows and steps finds them.
    const Case cases[] = {
        {2, 3, 14000, kIndependent, false, true, false},
        {3, 2, 19000, kIndependent, true, true, true},
        {12, 4, 14000, kIndependent, false, false, true},
        {77005, 2, 60000, kSimultaneous, false, false, true},
    };
    for (const Case& c : cases) {
        const Scenario sc = LongSpans(c.seed, c.n, c.span, c.cranes, c.outside, c.fractional, c.monorail);
        Compare(sc, Ls::ULS);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// Many more random girders; run on demand (TAVRIK_LONG_TESTS=1), not in the
// regular suite.
// Girder k of the long run below.
Scenario LongRunGirder(unsigned k) {
    std::mt19937 pick(k);
    const Features f{1 + static_cast<int>(k % 30), static_cast<Cranes>(pick() % 4), pick() % 3 == 0,
                     pick() % 8 == 0, pick() % 3 == 0};
    return Generate(k * 7919u, f);
}

// Girders of the long run whose greatest section or buckling ratio lies at
// none of the positions of a row's extremes: the fast walk has to try every
// position of some rows (two stepped cranes; fractional distances; start and
// stop outside).
TEST(FastWalkEquivalence, InteractionRecordsBeyondTheExtremes) {
    for (unsigned k : {62u, 128u, 460u}) {
        const Scenario sc = LongRunGirder(k);
        Compare(sc, Ls::ULS);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// Girders where wheels stand on stations and the shear on their other side
// reduces the section's bending resistance (more than half the shear
// resistance on that side only) at the position of the greatest section
// ratio, or where only the shear on that side lifts the bound of a row or a
// block of rows of crane-2 steps above the record: crane 1's wheels in rows
// of one position (one crane; together) and of many (stepped), crane 2's
// wheels in rows searched step by step and through the blocks of steps.
TEST(FastWalkEquivalence, SectionRecordsAcrossWheelsOnStations) {
    for (unsigned k : {76u, 208u, 438u}) {
        const Scenario sc = LongRunGirder(k);
        Compare(sc, Ls::ULS);
        if (::testing::Test::HasFatalFailure()) return;
    }
    struct Case {
        unsigned seed;
        int n;
        bool outside, fractional;
    };
    const Case stepped[] = {
        {861, 2, true, false}, {3615, 4, true, true}, {6011, 4, false, false},
        {17352, 4, false, false}, {17941, 3, false, true},
    };
    for (const Case& c : stepped) {
        const Scenario sc = Generate(c.seed, Features{c.n, kIndependent, c.outside, false, c.fractional});
        Compare(sc, Ls::ULS);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

TEST(FastWalkEquivalence, ManyRandomGirders) {
    if (!std::getenv("TAVRIK_LONG_TESTS")) GTEST_SKIP() << "set TAVRIK_LONG_TESTS=1 to run";
    for (unsigned k = 1; k < 600; ++k) {
        const Scenario sc = LongRunGirder(k);
        for (Ls ls : {Ls::ULS, Ls::SLS, Ls::FLS}) {
            Compare(sc, ls);
            if (::testing::Test::HasFatalFailure()) return;
        }
        // Every fourth girder also as a monorail girder.
        if (k % 4 == 0) {
            Scenario mono = sc;
            SetFlangeSections(mono.model, k, {120, 80, 60, 40});
            mono.name += ", monorail";
            Compare(mono, Ls::ULS);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

}  // namespace
