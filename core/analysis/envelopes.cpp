/*
 * Turns the wheel positions and loads in m.Analysis (two sets of four wheels), each span's uniform
 * load and the support moments into shears, moments and deflections at 21 stations per span. Each
 * span is treated as simply supported, with its end moments superposed. Each Update function
 * recomputes the current values for the wheels now stored, then only widens the stored extremes:
 * station records holding the concurrent values and crane positions, per-span extremes taken from
 * those records, and support reactions. Shear envelopes may also take each crane's wheels that
 * stand on a station across to the other side, using OtherSides. UpdateInteractionULS keeps, per
 * span, the records with the largest check ratios.
 */
#include "analysis/envelopes.h"

#include <cmath>
#include <vector>

#include "analysis/interaction.h"
#include "analysis/shear_sides.h"
#include "analysis/span_properties.h"

namespace tavrik {
namespace {

// Stations 1..21 lie at twentieths of the span: station 1 over the left support, station 21 over
// the right.
constexpr int kStations = 21;

struct EndMoments {
    double yl = 0, yr = 0, zl = 0, zr = 0;
};

// Span i's left end takes support moment i−1 and its right end takes support moment i. The outer
// ends of the first and last span, and every end of a single span, keep zero.
EndMoments EndMomentsOf(const Model& m, int i) {
    const int n = m.Project.NumSpans;
    const AnalysisState& a = m.Analysis;
    EndMoments e;
    if (n == 1) return e;
    if (i > 1) {
        e.yl = a.SupportMomentY[i - 1];
        e.zl = a.SupportMomentZ[i - 1];
    }
    if (i < n) {
        e.yr = a.SupportMomentY[i];
        e.zr = a.SupportMomentZ[i];
    }
    return e;
}

// Wheels 1..8: crane 1's four, then crane 2's four.
const WheelSetRec& SetOf(const AnalysisState& a, int w) { return w <= 4 ? a.Crane1Wheels : a.Crane2Wheels; }
// Maps wheels 5..8 to indices 1..4 of crane 2's set.
int IndexOf(int w) { return w <= 4 ? w : w - 4; }

// E.g. L = 6 and s = 11 give 3.
double StationXOf(int s, double L) { return (s - 1) * L / 20.0; }

// Each sum below is narrowed to Single at every step, so the order of the additions affects the
// stored values.
Single F(double v) { return static_cast<Single>(v); }

// Reaction R of support j from the current shears.
Single ReactionOf(const DynArray2D<Single>& v, int j, int n) {
    // The first and last supports take the end shears of the outer spans. An interior support
    // takes the jump in shear; e.g. 40 at the start of span j and −35 at the end of span j−1 give
    // 75. For a positive uniform load the last support's value is −qL/2, the opposite sign of the
    // first, which is why ConvertLastSupportReactions negates it for ULS.
    if (j == 1) return v(1, 1);
    if (j == n + 1) return v(n, kStations);
    return F(static_cast<double>(v(j, 1)) - static_cast<double>(v(j - 1, kStations)));
}

// Widens min and max of supports 1..n+1 with strict comparisons, so the stored extremes only grow
// from one position to the next.
void FoldReactions(const DynArray2D<Single>& v, DynArray<Single>& max, DynArray<Single>& min, int n) {
    for (int j = 1; j <= n + 1; ++j) {
        const Single R = ReactionOf(v, j, n);
        if (R < min[j]) min[j] = R;
        if (R > max[j]) max[j] = R;
    }
}

// What the vertical (v) and horizontal (h) shears gain on the other side of
// the wheels of crane c (0: wheels 1-4, 1: wheels 5-8) that stand on a
// station, in N, at (span - 1) * 21 + station - 1; 0 where none stands.
struct OtherSides {
    std::vector<double> v[2], h[2];
    bool any = false;
};

// WheelShearSides gives the stations each loaded wheel stands on (up to two, each with a sign),
// and the gains from wheels of one crane on the same station add up. Wheels with both loads zero
// are skipped, so any stays false when no loaded wheel stands on a station.
OtherSides OtherSidesOf(const Model& m) {
    const int n = m.Project.NumSpans;
    const AnalysisState& a = m.Analysis;
    OtherSides o;
    for (int c = 0; c < 2; ++c) {
        o.v[c].assign(static_cast<std::size_t>(n) * kStations, 0.0);
        o.h[c].assign(static_cast<std::size_t>(n) * kStations, 0.0);
    }
    for (int w = 1; w <= 8; ++w) {
        const WheelSetRec& set = SetOf(a, w);
        const int k = IndexOf(w);
        if (set.V[k] == 0 && set.H[k] == 0) continue;
        const int span = set.Span[k];
        const Single Lf = static_cast<Single>(m.Project.SpanLength[span]);
        ShearSide sides[2];
        const int count = WheelShearSides(span, set.A[k], Lf, Lf, n, sides);
        const int c = w <= 4 ? 0 : 1;
        for (int t = 0; t < count; ++t) {
            const auto idx = static_cast<std::size_t>((sides[t].span - 1) * kStations + sides[t].station - 1);
            o.v[c][idx] += sides[t].sign * 1000.0 * set.V[k];
            o.h[c][idx] += sides[t].sign * 1000.0 * set.H[k];
            o.any = true;
        }
    }
    return o;
}

// The station record a shear envelope is offered: the current values, with
// each crane's wheels on the station taken on the other side where that
// makes the key shear (vertical or horizontal) more extreme.
void OfferOtherSides(const OtherSides& o, std::size_t idx, bool vertical, bool max, Single (&rec)[5]) {
    // Each crane is taken across on its own. Only a crane whose gain on the key shear pushes
    // toward the envelope's side moves, and then both its Vz and its Vy gains are added. E.g. for
    // a Vz max envelope with gains of +5000 from crane 1 and −3000 from crane 2, only crane 1's
    // gains are added.
    double vz = rec[2], vy = rec[4];
    bool moved = false;
    for (int c = 0; c < 2; ++c) {
        const double gain = vertical ? o.v[c][idx] : o.h[c][idx];
        if (!(max ? gain > 0 : gain < 0)) continue;
        vz += o.v[c][idx];
        vy += o.h[c][idx];
        moved = true;
    }
    if (!moved) return;
    rec[2] = F(vz);
    rec[4] = F(vy);
}

}  // namespace

// Negates and swaps the pair, so the extremes stay ordered after the sign change; e.g. max −20 and
// min −80 become max 80 and min 20.
void ConvertLastSupportReactions(DynArray<Single>& max, DynArray<Single>& min, int lastSupport) {
    const Single oldMax = max[lastSupport], oldMin = min[lastSupport];
    max[lastSupport] = -oldMin;
    min[lastSupport] = -oldMax;
}

// Applying it twice restores the original values, so it must be applied once.
void ConvertLastSupportReactionsULS(Model& m) {
    const int last = m.Project.NumSpans + 1;
    ConvertLastSupportReactions(m.Results.UlsRzMax, m.Results.UlsRzMin, last);
    ConvertLastSupportReactions(m.Results.UlsRyMax, m.Results.UlsRyMin, last);
}

void UpdateEnvelopesULS(Model& m) {
    const ProjectRecord& p = m.Project;
    const AnalysisState& a = m.Analysis;
    ResultsRec& r = m.Results;
    const int n = p.NumSpans;

    // 1. Current values.
    r.UlsMyCur.redim(1, n, 1, kStations);
    r.UlsMzCur.redim(1, n, 1, kStations);
    r.UlsVzCur.redim(1, n, 1, kStations);
    r.UlsVyCur.redim(1, n, 1, kStations);
    for (int i = 1; i <= n; ++i) {
        const Single Lf = static_cast<Single>(p.SpanLength[i]);
        const double L = Lf;
        const double q = a.SpanUDL[i];
        const EndMoments e = EndMomentsOf(m, i);
        for (int s = 1; s <= kStations; ++s) {
            const double x = StationXOf(s, L);
            Single SVz = 0, SVy = 0, SMy = 0, SMz = 0;
            for (int w = 1; w <= 8; ++w) {
                const WheelSetRec& set = SetOf(a, w);
                const int k = IndexOf(w);
                if (set.Span[k] != i) continue;
                const double A = set.A[k];
                const double Pv = 1000.0 * set.V[k], Ph = 1000.0 * set.H[k];
                // A station right of the wheel sees shear −P·A/L and moment P·A·(L−x)/L. A station
                // at or left of the wheel sees shear +P·(L−A)/L and moment P·(L−A)·x/L.
                if (x > A) {
                    SVz = F(SVz - Pv * A / L);
                    SVy = F(SVy - Ph * A / L);
                    SMy = F(SMy + Pv * A * (L - x) / L);
                    SMz = F(SMz + Ph * A * (L - x) / L);
                } else {
                    if (set.A[k] == Lf) {
                        // Over the right support: in the shear just left of
                        // it, so its load enters that support's reaction.
                        if (s == kStations) {
                            SVz = F(SVz - Pv);
                            SVy = F(SVy - Ph);
                        }
                    } else {
                        SVz = F(SVz + Pv * (L - A) / L);
                        SVy = F(SVy + Ph * (L - A) / L);
                    }
                    // For a wheel over the right support L−A is 0, so that wheel adds no moment.
                    SMy = F(SMy + Pv * (L - A) * x / L);
                    SMz = F(SMz + Ph * (L - A) * x / L);
                }
            }
            // Superposes three parts: the simply supported span under q (shear qL/2 − qx, moment
            // qx(L−x)/2), the end moments (constant shear (yr − yl)/L, moment linear from yl to
            // yr), and the wheels. The horizontal values carry no uniform load.
            r.UlsVzCur(i, s) = F(q * L / 2 - q * x - e.yl / L + e.yr / L + SVz);
            r.UlsVyCur(i, s) = F(-e.zl / L + e.zr / L + SVy);
            r.UlsMyCur(i, s) = F(q * x * (L - x) / 2 + (1 - x / L) * e.yl + x * e.yr / L + SMy);
            r.UlsMzCur(i, s) = F((1 - x / L) * e.zl + x * e.zr / L + SMz);
        }
    }

    // 2. Reactions.
    FoldReactions(r.UlsVzCur, r.UlsRzMax, r.UlsRzMin, n);
    FoldReactions(r.UlsVyCur, r.UlsRyMax, r.UlsRyMin, n);

    // 3. Station envelopes, in the order My max, My min, Mz max, Mz min, Vz
    // max, Vz min, Vy max, Vy min.
    struct Env {
        DynArray3D<Single>* env;
        DynArray2D<Single>* span;
        int key;  // column of the key value
        bool max;
        int cols;  // record columns (8 or 6)
    };
    // key is the rec column of the compared value: 1 My, 2 Vz, 3 Mz, 4 Vy. The six-column records
    // for Mz and Vy keep only crane 1's position.
    const Env envs[8] = {
        {&r.UlsMyMaxEnv, &r.UlsMyMaxSpan, 1, true, 8},  {&r.UlsMyMinEnv, &r.UlsMyMinSpan, 1, false, 8},
        {&r.UlsMzMaxEnv, &r.UlsMzMaxSpan, 3, true, 6},  {&r.UlsMzMinEnv, &r.UlsMzMinSpan, 3, false, 6},
        {&r.UlsVzMaxEnv, &r.UlsVzMaxSpan, 2, true, 8},  {&r.UlsVzMinEnv, &r.UlsVzMinSpan, 2, false, 8},
        {&r.UlsVyMaxEnv, &r.UlsVyMaxSpan, 4, true, 6},  {&r.UlsVyMinEnv, &r.UlsVyMinSpan, 4, false, 6},
    };
    // A record's crane position is wheel 1 of each crane: its span and its A.
    const Single span1 = a.Crane1Wheels.Span[1], a1 = a.Crane1Wheels.A[1];
    const Single span5 = a.Crane2Wheels.Span[1], a5 = a.Crane2Wheels.A[1];
    const OtherSides other = OtherSidesOf(m);
    for (int i = 1; i <= n; ++i)
        for (int s = 1; s <= kStations; ++s) {
            // Index 0 is unused, so columns 1..4 of rec match the env columns.
            const Single cur[5] = {0, r.UlsMyCur(i, s), r.UlsVzCur(i, s), r.UlsMzCur(i, s), r.UlsVyCur(i, s)};
            for (const Env& e : envs) {
                auto& env = *e.env;
                Single rec[5] = {cur[0], cur[1], cur[2], cur[3], cur[4]};
                // Only the shear envelopes try the other side, each on its own copy of cur, so a
                // moved shear never reaches the moment envelopes.
                if (other.any && (e.key == 2 || e.key == 4))
                    OfferOtherSides(other, static_cast<std::size_t>((i - 1) * kStations + s - 1), e.key == 2, e.max,
                                    rec);
                const Single v = rec[e.key];
                // The comparison is strict, so a later position with an equal value keeps the
                // earlier record.
                const bool replace = e.max ? v > env(i, s, e.key) : v < env(i, s, e.key);
                if (!replace) continue;
                // Columns 1..4 take all four concurrent values, so a record shows the My, Vz, Mz
                // and Vy of one position.
                for (int c = 1; c <= 4; ++c) env(i, s, c) = rec[c];
                env(i, s, 5) = span1;
                env(i, s, 6) = a1;
                if (e.cols == 8) {
                    env(i, s, 7) = span5;
                    env(i, s, 8) = a5;
                }
            }
        }

    // 4. Per-span extremes.
    for (int i = 1; i <= n; ++i)
        for (int s = 1; s <= kStations; ++s)
            for (const Env& e : envs) {
                auto& env = *e.env;
                auto& row = *e.span;
                const Single v = env(i, s, e.key);
                const bool replace = e.max ? v > row(i, e.key) : v < row(i, e.key);
                if (!replace) continue;
                // Copies the station record whole and adds its x at column cols + 1 (9 or 7), so
                // the span record tells where along the span the extreme occurred.
                for (int c = 1; c <= e.cols; ++c) row(i, c) = env(i, s, c);
                row(i, e.cols + 1) = StationX(s, p.SpanLength[i]);
            }

    // 5. Buckling record.
    for (int i = 1; i <= n; ++i) {
        // Works only on spans where GoverningEnd picks a governing end g and an other end o. There
        // it keeps the position whose My at g is the lowest so far, with the My at kLtbMidStation
        // and at o, and the Mz at g, beside it.
        int g, o;
        if (!GoverningEnd(i, n, r.UlsMyCur(i, 1), r.UlsMyCur(i, kStations), g, o)) continue;
        const Single myG = r.UlsMyCur(i, g);
        if (!(myG < r.UlsLtbSpan(i, 1))) continue;
        r.UlsLtbSpan(i, 1) = myG;
        r.UlsLtbSpan(i, 2) = r.UlsMyCur(i, kLtbMidStation);
        r.UlsLtbSpan(i, 3) = r.UlsMyCur(i, o);
        r.UlsLtbSpan(i, 4) = r.UlsMzCur(i, g);
        r.UlsLtbSpan(i, 5) = span1;
        r.UlsLtbSpan(i, 6) = a1;
        r.UlsLtbSpan(i, 7) = span5;
        r.UlsLtbSpan(i, 8) = a5;
    }
}

void UpdateInteractionULS(Model& m, const InteractionRatios& ratios) {
    const ProjectRecord& p = m.Project;
    const AnalysisState& a = m.Analysis;
    ResultsRec& r = m.Results;
    const int n = p.NumSpans;
    const Single span1 = a.Crane1Wheels.Span[1], a1 = a.Crane1Wheels.A[1];
    const Single span5 = a.Crane2Wheels.Span[1], a5 = a.Crane2Wheels.A[1];
    // Read once per call; the flange-stress record is updated only when it is true.
    const bool flange = ratios.FlangeStresses();
    const OtherSides other = OtherSidesOf(m);
    for (int i = 1; i <= n; ++i) {
        for (int s = 1; s <= kStations; ++s) {
            const Single My = r.UlsMyCur(i, s), Vz = r.UlsVzCur(i, s), Mz = r.UlsMzCur(i, s), Vy = r.UlsVyCur(i, s);
            // Column 10 holds the ratio. A position replaces the record only with a strictly
            // larger ratio, and then all ten columns are rewritten together.
            auto offer = [&](DynArray2D<Single>& rec, Single ratio, Single vz, Single vy) {
                if (!(ratio > rec(i, 10))) return;
                const Single values[10] = {My, vz, Mz, vy, span1, a1, span5, a5, StationX(s, p.SpanLength[i]), ratio};
                for (int c = 1; c <= 10; ++c) rec(i, c) = values[c - 1];
            };
            // The section check reduces the bending resistance for the shear:
            // where wheels stand on the station, the shear just beside them on
            // the other side (every wheel there taken across) is as real, and
            // the worse of the two counts; of equal ratios the shear as counted.
            Single section = ratios.Section(i, My, Vz, Mz), vz = Vz, vy = Vy;
            if (other.any) {
                const auto idx = static_cast<std::size_t>((i - 1) * kStations + s - 1);
                // Unlike OfferOtherSides, every crane's gains are added here whatever their sign,
                // and the section ratio, not the shear, decides.
                double vzAcross = Vz, vyAcross = Vy;
                for (int c = 0; c < 2; ++c) {
                    vzAcross += other.v[c][idx];
                    vyAcross += other.h[c][idx];
                }
                // Skips the second Section call where no gain reaches this station.
                if (vzAcross != Vz) {
                    const Single across = ratios.Section(i, My, F(vzAcross), Mz);
                    if (across > section) {
                        section = across;
                        vz = F(vzAcross);
                        vy = F(vyAcross);
                    }
                }
            }
            // The sign of My picks the positive- or negative-moment section record. Span buckling
            // is offered only for My ≥ 0 and keeps the shears as computed.
            if (My >= 0) {
                offer(r.UlsSecPosSpan, section, vz, vy);
                offer(r.UlsLtbPosSpan, ratios.SpanBuckling(i, My, Mz), Vz, Vy);
            } else {
                offer(r.UlsSecNegSpan, section, vz, vy);
            }
            if (flange) offer(r.UlsMisesSpan, ratios.FlangeStress(i, My, Mz), Vz, Vy);
        }
        // Support buckling is judged once per span, after that span's stations, with the same end
        // choice as the buckling record in UpdateEnvelopesULS; column 9 holds the ratio.
        int g, o;
        if (!GoverningEnd(i, n, r.UlsMyCur(i, 1), r.UlsMyCur(i, kStations), g, o)) continue;
        const Single myG = r.UlsMyCur(i, g), myMid = r.UlsMyCur(i, kLtbMidStation), myO = r.UlsMyCur(i, o);
        const Single mzG = r.UlsMzCur(i, g);
        const Single ratio = ratios.SupportBuckling(i, myG, myMid, myO, mzG);
        if (!(ratio > r.UlsLtbNegSpan(i, 9))) continue;
        const Single values[9] = {myG, myMid, myO, mzG, span1, a1, span5, a5, ratio};
        for (int c = 1; c <= 9; ++c) r.UlsLtbNegSpan(i, c) = values[c - 1];
    }
}

// Deflections at the stations from the wheels, q and the end moments. Each term is divided by
// kSixE or kTwentyFourE times Iy (vertical) or IzLoadedFlange (horizontal), and the envelopes keep
// the largest magnitude.
void UpdateEnvelopesSLS(Model& m) {
    const ProjectRecord& p = m.Project;
    const AnalysisState& a = m.Analysis;
    ResultsRec& r = m.Results;
    const int n = p.NumSpans;

    r.SlsUzCur.redim(1, n, 1, kStations);
    r.SlsUyCur.redim(1, n, 1, kStations);
    for (int i = 1; i <= n; ++i) {
        const double L = static_cast<Single>(p.SpanLength[i]);
        const double Iy = p.SpanProfile[i].Iy, Iz = p.SpanProfile[i].IzLoadedFlange;
        const double q = a.SpanUDL[i];
        const EndMoments e = EndMomentsOf(m, i);
        for (int s = 1; s <= kStations; ++s) {
            const double x = StationXOf(s, L);
            Single Uz = 0, Uy = 0;
            for (int w = 1; w <= 8; ++w) {
                const WheelSetRec& set = SetOf(a, w);
                const int k = IndexOf(w);
                if (set.Span[k] != i) continue;
                const double A = set.A[k];
                const double alpha = A / L;
                const double P = 1000.0 * set.V[k], Q = 1000.0 * set.H[k];
                double f;
                // f is b·x·(L² − b² − x²)/L with b = L − A, and its mirrored form right of the
                // wheel; e.g. L = 10 and A = x = 5 give f = 187.5 − 62.5 = 125.
                if (x <= A) f = L * L * alpha * (1 - alpha) * (2 - alpha) * x - (1 - alpha) * x * x * x;
                else f = L * L * alpha * (1 - alpha) * (1 + alpha) * (L - x) - alpha * (L - x) * (L - x) * (L - x);
                Uz = F(Uz - f * P / (kSixE * Iy));
                Uy = F(Uy - f * Q / (kSixE * Iz));
            }
            // The uniform load term, q·x·(L³ − 2L·x² + x³), acts on the vertical deflection only.
            Uz = F(Uz - q * x * L * L * L * (1 - 2 * x * x / (L * L) + x * x * x / (L * L * L)) / (kTwentyFourE * Iy));
            const double xi = L - x;
            Uz = F(Uz - (1 - xi * xi / (L * L)) * xi * e.yl * L / (kSixE * Iy) -
                   (1 - x * x / (L * L)) * x * e.yr * L / (kSixE * Iy));
            Uy = F(Uy - (1 - xi * xi / (L * L)) * xi * e.zl * L / (kSixE * Iz) -
                   (1 - x * x / (L * L)) * x * e.zr * L / (kSixE * Iz));
            r.SlsUzCur(i, s) = Uz;
            r.SlsUyCur(i, s) = Uy;
        }
    }

    const Single span1 = a.Crane1Wheels.Span[1], a1 = a.Crane1Wheels.A[1];
    struct Env {
        DynArray2D<Single>* cur;
        DynArray3D<Single>* env;
        DynArray2D<Single>* span;
    };
    const Env envs[2] = {{&r.SlsUzCur, &r.SlsUzMaxEnv, &r.SlsUzMaxSpan},
                         {&r.SlsUyCur, &r.SlsUyMaxEnv, &r.SlsUyMaxSpan}};
    for (const Env& e : envs)
        for (int i = 1; i <= n; ++i)
            for (int s = 1; s <= kStations; ++s) {
                const Single v = (*e.cur)(i, s);
                // Compared by strict magnitude, but the signed value is stored; columns 2 and 3
                // keep only crane 1's position.
                if (std::fabs(v) > std::fabs((*e.env)(i, s, 1))) {
                    (*e.env)(i, s, 1) = v;
                    (*e.env)(i, s, 2) = span1;
                    (*e.env)(i, s, 3) = a1;
                }
            }
    for (const Env& e : envs)
        for (int i = 1; i <= n; ++i)
            for (int s = 1; s <= kStations; ++s) {
                // The span record stores the magnitude, not the signed value of the station
                // record.
                const Single v = std::fabs((*e.env)(i, s, 1));
                if (v > std::fabs((*e.span)(i, 1))) {
                    (*e.span)(i, 1) = v;
                    (*e.span)(i, 2) = (*e.env)(i, s, 2);
                    (*e.span)(i, 3) = (*e.env)(i, s, 3);
                }
            }
}

void UpdateEnvelopesFLS(Model& m) {
    const ProjectRecord& p = m.Project;
    const AnalysisState& a = m.Analysis;
    ResultsRec& r = m.Results;
    const int n = p.NumSpans;

    r.FlsMyCur.redim(1, n, 1, kStations);
    r.FlsVzCur.redim(1, n, 1, kStations);
    for (int i = 1; i <= n; ++i) {
        const Single Lf = static_cast<Single>(p.SpanLength[i]);
        const double L = Lf;
        const double q = a.SpanUDL[i];
        const EndMoments e = EndMomentsOf(m, i);
        for (int s = 1; s <= kStations; ++s) {
            const double x = StationXOf(s, L);
            Single Vw = 0, Mw = 0;
            for (int w = 1; w <= 8; ++w) {
                const WheelSetRec& set = SetOf(a, w);
                const int k = IndexOf(w);
                if (set.Span[k] != i) continue;
                const double A = set.A[k];
                const double P = 1000.0 * set.V[k];
                // A wheel exactly over the right support counts as passed at station 21. That
                // gives shear −P there and no moment, the same as the ULS special case.
                if (x > A || (x == A && set.A[k] == Lf)) {
                    Vw = F(Vw - P * A / L);
                    Mw = F(Mw + P * A * (L - x) / L);
                } else {
                    Vw = F(Vw + P * (L - A) / L);
                    Mw = F(Mw + P * (L - A) * x / L);
                }
            }
            r.FlsVzCur(i, s) = F(q * L / 2 - q * x - e.yl / L + e.yr / L + Vw);
            r.FlsMyCur(i, s) = F(q * x * (L - x) / 2 + (1 - x / L) * e.yl + x * e.yr / L + Mw);
        }
    }

    // Only vertical reactions are folded for fatigue.
    FoldReactions(r.FlsVzCur, r.FlsRzMax, r.FlsRzMin, n);

    const Single span1 = a.Crane1Wheels.Span[1], a1 = a.Crane1Wheels.A[1];
    const OtherSides other = OtherSidesOf(m);
    for (int i = 1; i <= n; ++i)
        for (int s = 1; s <= kStations; ++s) {
            const Single My = r.FlsMyCur(i, s), Vz = r.FlsVzCur(i, s);
            // Writes columns 1, 2, 5 and 6 only; columns 3 and 4 are left as they were.
            auto write = [&](DynArray3D<Single>& env, Single vz) {
                env(i, s, 1) = My;
                env(i, s, 2) = vz;
                env(i, s, 5) = span1;
                env(i, s, 6) = a1;
            };
            // The shear on the side of the wheels that makes it more extreme.
            auto shear = [&](bool max) {
                Single rec[5] = {0, My, Vz, 0, 0};
                if (other.any)
                    OfferOtherSides(other, static_cast<std::size_t>((i - 1) * kStations + s - 1), true, max, rec);
                return rec[2];
            };
            // The moment records carry Vz as computed. The shear records compare column 2 with the
            // shear taken across where that is more extreme, and store that shear.
            if (My > r.FlsMyMaxEnv(i, s, 1)) write(r.FlsMyMaxEnv, Vz);
            if (My < r.FlsMyMinEnv(i, s, 1)) write(r.FlsMyMinEnv, Vz);
            if (const Single hi = shear(true); hi > r.FlsVzMaxEnv(i, s, 2)) write(r.FlsVzMaxEnv, hi);
            if (const Single lo = shear(false); lo < r.FlsVzMinEnv(i, s, 2)) write(r.FlsVzMinEnv, lo);
        }
}

}  // namespace tavrik
