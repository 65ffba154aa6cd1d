// The fast walk over the wheel-train positions.
//
// Every station value (and every reaction) is linear in the loads, so the
// value at position (i, j) is A(i) + B(k) with k = i + j: A is the span loads
// plus crane 1 at train step i, B is crane 2 with its first wheel at
// X5(k) = MinCraneDistance + WheelX(4) at step k. For a row i the crane-2
// steps j = 0..M(i) are the steps k = i..D, so the best crane-2 contribution
// of the row is the best B over a suffix of k. Walking the rows from the
// last to the first, each row adds one k to that suffix; the row's best
// position is then read off without visiting its pairs.
//
// Order and ties: the reference keeps, of equal values, the first position
// in the order (i ascending, j ascending). The suffix keeps, of equal B, the
// smallest k (the earliest j of the row); the rows, met from the last to the
// first, replace a stored record also on an equal value, so the earliest
// row wins.
//
// The suffix needs crane 2 at exactly the same 32-bit positions in every
// row it serves. Crane 2's first wheel at (i, j) is fl(E(i) + 200 k) with
// E(i) = MinCraneDistance + WheelX(4) - 200 i; with whole millimetres E is
// the same for every row, with distances such as 1200.3 mm it changes where
// a partial sum of the train crosses a power of two. Each run of rows with
// equal E gets a suffix of its own. A row whose positions still do not
// agree is walked pair by pair.
//
// The system of each bending direction is factored once per analysis and
// solved in double precision for each crane and step; results are stored
// as 32-bit floats like everywhere else.
//
// With the checks' ratios (ULS), each row is also handed to the search of
// the interaction records (fast_interaction.h), with crane 2's effect at
// each of the row's steps kept for it and its station values at each step
// handed over as they are formed.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/driver_support.h"
#include "analysis/envelopes.h"
#include "analysis/span_properties.h"
#include "analysis/fast_interaction.h"
#include "analysis/fast_walk_parts.h"
#include "analysis/wheel_placement.h"

namespace tavrik {
namespace {

using namespace fastwalk;

// Reactions from the shears of one reaction set: R(1) = V(1, 1),
// R(n + 1) = V(n, 21) (the end shear), R(j) = V(j, 1) - V(j - 1, 21).
void Reactions(const double* shear, int n, double* out) {
    out[0] = shear[0];
    out[n] = shear[(n - 1) * kSt + kSt - 1];
    for (int j = 2; j <= n; ++j) out[j - 1] = shear[(j - 1) * kSt] - shear[(j - 2) * kSt + kSt - 1];
}

// Final records, built row by row.
struct Records : Sizes {
    std::vector<Single> key, vals;  // E * S, E * S * C
    std::vector<int> ri, rj;        // position of the record; ri -1: never replaced
    std::vector<Single> span1, a1, span5, a5;
    std::vector<Single> rmax, rmin;  // NR
    // Buckling rows: My(g), My at mid-span, My(o), Mz(g), span1, a1, span5, a5.
    std::vector<Single> ltb;  // n * 8
    std::vector<int> lti, ltj;

    void Init(const Layout& lay, int spans) {
        SetSizes(lay, spans);
        key.assign(E * S, 0.0f);
        vals.assign(E * S * C, 0.0f);
        ri.assign(E * S, -1);
        rj.assign(E * S, -1);
        span1.assign(E * S, 0.0f);
        a1.assign(E * S, 0.0f);
        span5.assign(E * S, 0.0f);
        a5.assign(E * S, 0.0f);
        rmax.assign(NR, 0.0f);
        rmin.assign(NR, 0.0f);
        ltb.assign(n * 8, 0.0f);
        lti.assign(n, -1);
        ltj.assign(n, -1);
    }
};

Single F(double v) { return static_cast<Single>(v); }

// Folds row i (crane 1 and the span loads in A, the row's best crane-2
// contributions in `best`) into the records. Rows come from the last to the
// first, so an equal value replaces a stored record. The shear envelopes
// take crane 2 also with its wheels that stand on a station taken across
// (Best::other), and crane 1's `nRow` wheels that stand on a station in
// `rowJumps` across where that is more extreme.
void Commit(const Layout& lay, LimitState ls, int i, const double* A, const double* RA, const Best& best,
            const WheelSetRec& crane1, const SideJumps& rowJumps, int nRow, Records& rec) {
    const int S = rec.S, C = rec.C;
    const Single s1 = crane1.Span[1], a1 = crane1.A[1];
    auto write = [&](int e, int st, Single keyValue, int kk, Single s5, Single a5v, const double* pay,
                     const std::array<double, 4>* gain = nullptr) {
        const std::size_t idx = static_cast<std::size_t>(e) * S + st;
        rec.key[idx] = keyValue;
        for (int c = 0; c < C; ++c)
            rec.vals[idx * C + c] =
                F(A[c * S + st] + (gain ? (*gain)[static_cast<std::size_t>(c)] : 0.0) + pay[c]);
        rec.ri[idx] = i;
        rec.rj[idx] = kk - i;
        rec.span1[idx] = s1;
        rec.a1[idx] = a1;
        rec.span5[idx] = s5;
        rec.a5[idx] = a5v;
    };
    if (ls == LimitState::SLS) {
        // Magnitude envelopes: tracker pairs (max, min) of each channel.
        for (int c = 0; c < C; ++c) {
            const int eMax = 2 * c, eMin = 2 * c + 1;
            for (int st = 0; st < S; ++st) {
                const std::size_t iMax = static_cast<std::size_t>(eMax) * S + st;
                const std::size_t iMin = static_cast<std::size_t>(eMin) * S + st;
                const Single cMax = F(A[c * S + st] + best.key[iMax]);
                const Single cMin = F(A[c * S + st] + best.key[iMin]);
                bool useMax;
                if (std::fabs(cMax) != std::fabs(cMin)) useMax = std::fabs(cMax) > std::fabs(cMin);
                else useMax = best.k[iMax] <= best.k[iMin];
                const std::size_t from = useMax ? iMax : iMin;
                const Single cand = useMax ? cMax : cMin;
                // The record of channel c lives in slot eMax.
                const std::size_t to = iMax;
                const bool has = rec.ri[to] >= 0;
                const Single stored = std::fabs(rec.key[to]);
                const Single mag = std::fabs(cand);
                if (!(mag > stored || (has && mag == stored))) continue;
                write(eMax, st, cand, best.k[from], best.span5[from], best.a5[from], best.pay.data() + from * C);
            }
        }
        return;
    }
    for (int e = 0; e < rec.E; ++e) {
        const int c = lay.eCh[e];
        const bool mx = lay.eMax[e];
        // Only a shear envelope may take crane 2 with its wheels across.
        const bool shear = best.shear[static_cast<std::size_t>(e)];
        for (int st = 0; st < S; ++st) {
            const std::size_t idx = static_cast<std::size_t>(e) * S + st;
            if (shear && best.other[idx]) {
                const Single cand = F(A[c * S + st] + best.fkey[idx]);
                const Single stored = rec.key[idx];
                const bool has = rec.ri[idx] >= 0;
                if (mx ? (cand > stored || (has && cand == stored)) : (cand < stored || (has && cand == stored)))
                    write(e, static_cast<int>(st), cand, best.fk[idx], best.fspan5[idx], best.fa5[idx],
                          best.fpay.data() + idx * C);
                continue;
            }
            const Single cand = F(A[c * S + st] + best.key[idx]);
            const Single stored = rec.key[idx];
            const bool has = rec.ri[idx] >= 0;
            const bool better = mx ? (cand > stored || (has && cand == stored))
                                   : (cand < stored || (has && cand == stored));
            if (!better) continue;
            write(e, static_cast<int>(st), cand, best.k[idx], best.span5[idx], best.a5[idx],
                  best.pay.data() + idx * C);
        }
    }
    // Crane 1's wheels that stand on a station, taken across where that is
    // more extreme: the station's record is offered again with them moved,
    // which, being more extreme, replaces what this row just wrote.
    for (int t = 0; t < nRow; ++t) {
        const SideJump& j = rowJumps[static_cast<std::size_t>(t)];
        for (int e = 0; e < rec.E; ++e) {
            const int c = lay.eCh[e];
            const bool mx = lay.eMax[e];
            const double gain = j.d[static_cast<std::size_t>(c)];
            if (!(mx ? gain > 0 : gain < 0)) continue;
            const std::size_t idx = static_cast<std::size_t>(e) * S + j.st;
            const Single cand = F(A[c * S + j.st] + gain + best.EnvelopeKey(idx));
            const Single stored = rec.key[idx];
            const bool has = rec.ri[idx] >= 0;
            const bool better = mx ? (cand > stored || (has && cand == stored))
                                   : (cand < stored || (has && cand == stored));
            if (!better) continue;
            write(e, j.st, cand, best.EnvelopeStep(idx), best.EnvelopeSpan5(idx), best.EnvelopeA5(idx),
                  best.EnvelopePay(idx), &j.d);
        }
    }
    for (int r = 0; r < rec.NR; ++r) {
        const Single hi = F(RA[r] + best.rkey[r * 2]);
        const Single lo = F(RA[r] + best.rkey[r * 2 + 1]);
        if (hi > rec.rmax[r]) rec.rmax[r] = hi;
        if (lo < rec.rmin[r]) rec.rmin[r] = lo;
    }
    if (!lay.ltb) return;
    const int n = rec.n;
    const double* my = A;
    const double* mz = A + 2 * S;
    for (int sp = 0; sp < n; ++sp) {
        // Span 1 (also the only span) counts its right end, the last of
        // several spans its left end, an inner span the lower of the two
        // (the right one when they are equal at the same position).
        const bool rightOnly = sp == 0;
        const bool leftOnly = sp == n - 1 && n > 1;
        const int sL = sp * 2, sR = sp * 2 + 1;
        const Single cL = rightOnly ? 0.0f : F(my[sp * kSt] + best.lkey[sL]);
        const Single cR = leftOnly ? 0.0f : F(my[sp * kSt + kSt - 1] + best.lkey[sR]);
        int end;  // 0 left, 1 right
        if (rightOnly) end = 1;
        else if (leftOnly) end = 0;
        else if (cL < cR) end = 0;
        else if (cR < cL) end = 1;
        else end = best.lk[sL] < best.lk[sR] ? 0 : 1;
        const Single cand = end == 0 ? cL : cR;
        const bool has = rec.lti[sp] >= 0;
        const Single stored = rec.ltb[sp * 8];
        if (!(cand < stored || (has && cand == stored))) continue;
        const int slot = end == 0 ? sL : sR;
        const int g = sp * kSt + (end == 0 ? 0 : kSt - 1);
        const int o = sp * kSt + (end == 0 ? kSt - 1 : 0);
        Single* row = rec.ltb.data() + sp * 8;
        row[0] = cand;
        row[1] = F(my[sp * kSt + kLtbMidStation - 1] + best.lpay[slot * 3 + 0]);
        row[2] = F(my[o] + best.lpay[slot * 3 + 1]);
        row[3] = F(mz[g] + best.lpay[slot * 3 + 2]);
        row[4] = s1;
        row[5] = a1;
        row[6] = best.lspan5[slot];
        row[7] = best.la5[slot];
        rec.lti[sp] = i;
        rec.ltj[sp] = best.lk[slot] - i;
    }
}

// Position order of two records: earlier (i, j) first.
bool Earlier(int i1, int j1, int i2, int j2) { return i1 < i2 || (i1 == i2 && j1 < j2); }

// Index of the station whose record becomes the span's row, or -1: the most
// extreme key, of equal keys the earliest reached, then the lower station.
template <class KeyOf, class Better>
int SpanWinner(const Records& rec, int e, int span, KeyOf keyOf, Better better) {
    int win = -1;
    for (int s = 0; s < kSt; ++s) {
        const std::size_t idx = static_cast<std::size_t>(e) * rec.S + span * kSt + s;
        if (rec.ri[idx] < 0) continue;
        if (win < 0) {
            win = s;
            continue;
        }
        const std::size_t w = static_cast<std::size_t>(e) * rec.S + span * kSt + win;
        const Single a = keyOf(idx), b = keyOf(w);
        if (better(a, b) || (a == b && Earlier(rec.ri[idx], rec.rj[idx], rec.ri[w], rec.rj[w]))) win = s;
    }
    return win;
}

void Publish(Model& m, const Layout& lay, LimitState ls, const Records& rec) {
    ResultsRec& r = m.Results;
    const int n = rec.n, S = rec.S, C = rec.C;
    auto station = [&](int e, int i, int s) { return static_cast<std::size_t>(e) * S + (i - 1) * kSt + s - 1; };

    if (ls == LimitState::SLS) {
        DynArray3D<Single>* envs[2] = {&r.SlsUzMaxEnv, &r.SlsUyMaxEnv};
        DynArray2D<Single>* rows[2] = {&r.SlsUzMaxSpan, &r.SlsUyMaxSpan};
        for (int c = 0; c < 2; ++c) {
            const int e = 2 * c;
            for (int i = 1; i <= n; ++i) {
                for (int s = 1; s <= kSt; ++s) {
                    const std::size_t idx = station(e, i, s);
                    if (rec.ri[idx] < 0) continue;
                    (*envs[c])(i, s, 1) = rec.key[idx];
                    (*envs[c])(i, s, 2) = rec.span1[idx];
                    (*envs[c])(i, s, 3) = rec.a1[idx];
                }
                const int w = SpanWinner(
                    rec, e, i - 1, [&](std::size_t idx) { return std::fabs(rec.key[idx]); },
                    [](Single a, Single b) { return a > b; });
                if (w < 0) continue;
                const std::size_t idx = station(e, i, w + 1);
                (*rows[c])(i, 1) = std::fabs(rec.key[idx]);
                (*rows[c])(i, 2) = rec.span1[idx];
                (*rows[c])(i, 3) = rec.a1[idx];
            }
        }
        return;
    }

    struct Target {
        DynArray3D<Single>* env;
        DynArray2D<Single>* row;
        int cols;
    };
    std::array<Target, 8> targets{};
    if (ls == LimitState::ULS) {
        // Tracker e = 2c (max) and 2c + 1 (min) of channel c = My, Vz, Mz, Vy.
        targets = {Target{&r.UlsMyMaxEnv, &r.UlsMyMaxSpan, 8}, Target{&r.UlsMyMinEnv, &r.UlsMyMinSpan, 8},
                   Target{&r.UlsVzMaxEnv, &r.UlsVzMaxSpan, 8}, Target{&r.UlsVzMinEnv, &r.UlsVzMinSpan, 8},
                   Target{&r.UlsMzMaxEnv, &r.UlsMzMaxSpan, 6}, Target{&r.UlsMzMinEnv, &r.UlsMzMinSpan, 6},
                   Target{&r.UlsVyMaxEnv, &r.UlsVyMaxSpan, 6}, Target{&r.UlsVyMinEnv, &r.UlsVyMinSpan, 6}};
    } else {
        targets[0] = Target{&r.FlsMyMaxEnv, nullptr, 6};
        targets[1] = Target{&r.FlsMyMinEnv, nullptr, 6};
        targets[2] = Target{&r.FlsVzMaxEnv, nullptr, 6};
        targets[3] = Target{&r.FlsVzMinEnv, nullptr, 6};
    }
    for (int e = 0; e < lay.E; ++e) {
        const Target& t = targets[e];
        const bool mx = lay.eMax[e];
        for (int i = 1; i <= n; ++i) {
            for (int s = 1; s <= kSt; ++s) {
                const std::size_t idx = station(e, i, s);
                if (rec.ri[idx] < 0) continue;
                DynArray3D<Single>& env = *t.env;
                for (int c = 0; c < C; ++c) env(i, s, c + 1) = rec.vals[idx * C + c];
                env(i, s, 5) = rec.span1[idx];
                env(i, s, 6) = rec.a1[idx];
                if (t.cols == 8) {
                    env(i, s, 7) = rec.span5[idx];
                    env(i, s, 8) = rec.a5[idx];
                }
            }
            if (!t.row) continue;
            const int w = SpanWinner(
                rec, e, i - 1, [&](std::size_t idx) { return rec.key[idx]; },
                [mx](Single a, Single b) { return mx ? a > b : a < b; });
            if (w < 0) continue;
            for (int c = 1; c <= t.cols; ++c) (*t.row)(i, c) = (*t.env)(i, w + 1, c);
            (*t.row)(i, t.cols + 1) = StationX(w + 1, m.Project.SpanLength[i]);
        }
    }
    // Reactions.
    if (ls == LimitState::ULS) {
        for (int j = 1; j <= n + 1; ++j) {
            r.UlsRzMax[j] = rec.rmax[j - 1];
            r.UlsRzMin[j] = rec.rmin[j - 1];
            r.UlsRyMax[j] = rec.rmax[(n + 1) + j - 1];
            r.UlsRyMin[j] = rec.rmin[(n + 1) + j - 1];
        }
        for (int i = 1; i <= n; ++i) {
            if (rec.lti[i - 1] < 0) continue;
            for (int c = 1; c <= 8; ++c) r.UlsLtbSpan(i, c) = rec.ltb[(i - 1) * 8 + c - 1];
        }
    } else {
        for (int j = 1; j <= n + 1; ++j) {
            r.FlsRzMax[j] = rec.rmax[j - 1];
            r.FlsRzMin[j] = rec.rmin[j - 1];
        }
    }
}

}  // namespace

void WalkFast(Model& m, AnalysisContext& ctx, LimitState ls, const StepPlan& plan, ProgressLog& log) {
    const int n = m.Project.NumSpans;
    const Layout lay = MakeLayout(ls);
    Evaluator ev(m, lay);
    const int S = ev.S(), C = lay.C;
    const int NR = lay.R * (n + 1);
    const PlacementInput pin = MakePlacementInput(m);
    const int N = plan.N;

    std::vector<double> U(C * S, 0.0), A(C * S), B(C * S), RA(NR + 1), RB(NR + 1);
    ev.AddSpanLoads(U.data());
    auto reactions = [&](const double* vals, double* out) {
        for (int r = 0; r < lay.R; ++r) Reactions(vals + lay.rch[r] * S, n, out + r * (n + 1));
    };

    Best suffix, row;
    suffix.Init(lay, n);
    row.Init(lay, n);
    Records rec;
    rec.Init(lay, n);

    // Progress: the rows; with the interaction search the seeds before them
    // as well, so that the bar moves through both.
    const bool searching = ls == LimitState::ULS && ctx.interaction;
    const double units = searching ? 2.0 * (N + 1) : N;
    double done = 0;
    auto percent = [&] { return units == 0 ? 100.0 : 100.0 * done / units; };
    auto progress = [&] {
        log.Yield();
        log.Intermediate(percent());
    };

    // The interaction search keeps crane 2's effect at every step of a run
    // (by crane-2 step k; only where crane 2 steps on its own) and of a row
    // walked pair by pair (by j).
    using Effect = Evaluator::CraneEffect;
    std::vector<Effect> byStep, byPair(1);
    const bool keepSteps = searching && plan.stepping;
    if (keepSteps) {
        // A long girder's steps take a while to make room for.
        byStep.reserve(static_cast<std::size_t>(N + 1));
        for (int k = 0; k <= N; ++k) {
            ev.Prepare(byStep.emplace_back());
            if (k % 1024 == 0) log.Busy(percent());
        }
    }
    ev.Prepare(byPair[0]);
    std::unique_ptr<InteractionSearch> search;
    if (searching)
        search = std::make_unique<InteractionSearch>(m, ev, *ctx.interaction, [&] { log.Busy(percent()); });
    auto stepSlot = [&](int k) -> Effect& { return keepSteps ? byStep[static_cast<std::size_t>(k)] : byPair[0]; };
    auto pairSlot = [&](int j) -> Effect& { return searching ? byPair[static_cast<std::size_t>(j)] : byPair[0]; };

    std::array<Single, 9> wx{};
    WheelSetRec crane1, crane2;
    // The stations the row's crane 1's wheels stand on (crane 2's: in its
    // effect).
    SideJumps jumps1{};
    int nj1 = 0;
    auto crane2Effects = [&](const WheelSetRec& c2, Effect& effect) {
        std::fill(B.begin(), B.end(), 0.0);
        ev.Solve(c2, effect);
        ev.Add(effect, B.data());
        reactions(B.data(), RB.data());
    };
    auto rowEffects = [&](int i) {
        PlaceTrain(pin, i, 0, wx, crane1, crane2);
        std::copy(U.begin(), U.end(), A.begin());
        ev.AddWheels(crane1, A.data());
        reactions(A.data(), RA.data());
        nj1 = ev.ShearJumps(crane1, jumps1);
    };
    auto commit = [&](int i, const Best& best) {
        Commit(lay, ls, i, A.data(), RA.data(), best, crane1, jumps1, nj1, rec);
    };
    // Crane 2 stepped pair by pair from its own placements.
    auto walkRowPairs = [&](int i, int last) {
        if (searching && byPair.size() < static_cast<std::size_t>(last + 1)) {
            const std::size_t had = byPair.size();
            byPair.resize(static_cast<std::size_t>(last + 1));
            for (std::size_t j = had; j < byPair.size(); ++j) ev.Prepare(byPair[j]);
        }
        row.Reset();
        WheelSetRec c1j, c2j;
        for (int j = 0; j <= last; ++j) {
            PlaceTrain(pin, i, j, wx, c1j, c2j);
            Effect& effect = pairSlot(j);
            crane2Effects(c2j, effect);
            row.Offer(lay, B.data(), RB.data(), i + j, c2j.Span[1], c2j.A[1], false, effect.jumps, effect.nJumps);
        }
    };
    if (search) {
        Effect seed1, seed2;
        ev.Prepare(seed1);
        ev.Prepare(seed2);
        for (int i = N; i >= 0; --i, ++done) {
            progress();
            PlaceTrain(pin, i, 0, wx, crane1, crane2);
            ev.Solve(crane1, seed1);
            ev.Solve(crane2, seed2);
            search->Seed(i, U.data(), seed1, seed2);
        }
    }

    if (!plan.stepping) {
        for (int i = N; i >= 0; --i, ++done) {
            progress();
            rowEffects(i);
            walkRowPairs(i, 0);
            commit(i, row);
            if (search) search->Row(i, A.data(), row, crane1, jumps1, nj1, RowPositions{byPair.data(), 1, false});
        }
    } else {
        // Crane 2's first wheel at (i, j) is fl(E(i) + 200 (i + j)) with
        // E(i) = MinCraneDistance + WheelX(4) - 200 i, exact in double. E
        // changes only where a partial sum of the train's distances crosses a
        // power of two, so the rows fall into a few runs of equal E, and the
        // rows of one run share crane 2's positions step for step.
        std::vector<double> E(N + 1);
        std::vector<Single> x4(N + 1);
        for (int k = 0; k <= N; ++k) {
            PlaceTrain(pin, k, 0, wx, crane1, crane2);
            x4[k] = wx[4];
            E[k] = static_cast<double>(pin.minCraneDistance) + static_cast<double>(wx[4]) - 200.0 * k;
        }
        auto firstWheel = [](double e, int k) { return static_cast<Single>(e + 200.0 * k); };
        int hi = N;
        while (hi >= 0) {
            int lo = hi;
            while (lo > 0 && E[lo - 1] == E[hi]) --lo;
            const double e = E[hi];
            // Crane-2 steps beyond the run's last row come first.
            suffix.Reset();
            if (search) search->BeginRun(lo, N);
            auto step = [&](int k) {
                PlaceCrane2(pin, firstWheel(e, k), wx, crane2);
                Effect& effect = stepSlot(k);
                crane2Effects(crane2, effect);
                suffix.Offer(lay, B.data(), RB.data(), k, crane2.Span[1], crane2.A[1], true, effect.jumps,
                             effect.nJumps);
                if (search) search->AddStep(k, B.data(), effect);
            };
            for (int k = N; k > hi; --k) {
                step(k);
                log.Busy(percent());
            }
            for (int i = hi; i >= lo; --i, ++done) {
                progress();
                step(i);
                rowEffects(i);
                const int last = LastCrane2Step(plan, i);
                // The suffix holds crane 2 at exactly the row's positions
                // when its steps run to the end and the placement agrees.
                bool same = i + last == N;
                for (int j = 0; same && j <= last; ++j)
                    same = Crane2FirstWheelX(pin.minCraneDistance, x4[i], j, pin.constantGap) == firstWheel(e, i + j);
                if (!same) walkRowPairs(i, last);
                commit(i, same ? suffix : row);
                if (search)
                    search->Row(i, A.data(), same ? suffix : row, crane1, jumps1, nj1,
                                same ? RowPositions{byStep.data() + i, last + 1, true}
                                     : RowPositions{byPair.data(), last + 1, false});
            }
            // The next run places crane 2 afresh.
            if (search) search->Flush();
            hi = lo - 1;
        }
    }

    Publish(m, lay, ls, rec);
    if (search) {
        search->Flush();
        search->Publish(m);
    }

    // The trace and the wheels of the last position, as the walk position by
    // position leaves them.
    AnalysisState& a = m.Analysis;
    for (int i = 0; i <= N; ++i) {
        PlaceTrain(pin, i, LastCrane2Step(plan, i), wx, a.Crane1Wheels, a.Crane2Wheels);
        if (ls != LimitState::SLS) WriteTraceEntry(m, i, a.Crane1Wheels, a.Crane2Wheels);
    }
    for (int w = 1; w <= 8; ++w) a.WheelX[w] = wx[w];
    log.Position(N);
}

}  // namespace tavrik
