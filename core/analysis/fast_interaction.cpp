#include "analysis/fast_interaction.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "analysis/envelopes.h"

namespace tavrik::fastwalk {
namespace {

// Channels and trackers of the ULS layout.
constexpr int kMy = 0, kVz = 1, kMz = 2, kVy = 3;
constexpr int kMyMax = 0, kMyMin = 1, kVzMax = 2, kVzMin = 3, kMzMax = 4, kMzMin = 5;

// The step tree: at most this many blocks, each of at least kMinBlock steps.
// A block the search cannot pass over is evaluated step by step.
constexpr int kMaxLeaves = 512;
constexpr int kMinBlock = 4;

constexpr float kInf = std::numeric_limits<float>::infinity();

Single F(double v) { return static_cast<Single>(v); }

// The next 32-bit value above f (finite): one unit more in the last place
// of a positive value, less of a negative one.
float NextUp(float f) {
    if (f == 0) return std::numeric_limits<float>::denorm_min();
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    bits = f > 0 ? bits + 1 : bits - 1;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// 32-bit values not below (Up) or not above (Down) v.
float Up(double v) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (v > kMax) return kInf;
    if (v < -kMax) return -std::numeric_limits<float>::max();
    const auto f = static_cast<float>(v);
    return static_cast<double>(f) < v ? NextUp(f) : f;
}
float Down(double v) { return -Up(-v); }

bool Earlier(int i1, int j1, int s1, int i2, int j2, int s2) {
    if (i1 != i2) return i1 < i2;
    if (j1 != j2) return j1 < j2;
    return s1 < s2;
}

// A ratio at position (i, j), station s, replaces a record when greater, or
// equal and met earlier in the walk's order; the zero start is never
// replaced by 0.
template <class Rec>
bool Beats(const Rec& r, Single ratio, int i, int j, int s) {
    if (ratio > r.ratio) return true;
    return ratio == r.ratio && r.i >= 0 && Earlier(i, j, s, r.i, r.j, r.s);
}

// Whether some position of a row could replace the record, given a bound of
// its ratios. A position that only equals the record is not looked for:
// equal ratios stay with the position found first.
template <class Rec>
bool MayBeat(const Rec& r, Single bound) {
    return !(bound <= r.ratio);
}

// Vz at a station of a row without crane 2 (a), as counted and on the other
// side of crane 1's wheels that stand there (a + across): the least and the
// greatest. Rounded sums grow with their terms, so with crane 2's extremes
// on either side of its own wheels added, these bound (a + across1) + (b +
// across2) as TryStation forms it.
std::pair<double, double> RowShearRange(double a, double across) {
    return {a + std::min(0.0, across), a + std::max(0.0, across)};
}

// The support-moment case reads the span's two ends and its middle
// (0-based stations).
std::array<int, 3> EndStations(int span) {
    const int base = span * kSt;
    return {base, base + kLtbMidStation - 1, base + kSt - 1};
}

// What the support-moment case needs of a row's values without crane 2
// (at(c, st)): My at its ends and middle and Mz at its ends.
template <class At>
std::array<double, 5> EndValues(int span, At at) {
    const std::array<int, 3> st = EndStations(span);
    return {at(kMy, st[0]), at(kMy, st[1]), at(kMy, st[2]), at(kMz, st[0]), at(kMz, st[2])};
}

// Crane 2's greatest (most(c, st, true)) and least My and Mz at those
// stations: by station (left end, middle, right end), then My and Mz.
template <class Most>
void EndExtremes(int span, Most most, double hi[3][2], double lo[3][2]) {
    const std::array<int, 3> st = EndStations(span);
    for (int k = 0; k < 3; ++k)
        for (int c : {kMy, kMz}) {
            const int q = c == kMy ? 0 : 1;
            hi[k][q] = most(c, st[static_cast<std::size_t>(k)], true);
            lo[k][q] = most(c, st[static_cast<std::size_t>(k)], false);
        }
}

}  // namespace

// ---- Step tree ----

void StepTree::Reset(int stations, int first, int last) {
    S_ = stations;
    first_ = first;
    const int count = last - first + 1;
    block_ = std::max(kMinBlock, (count + kMaxLeaves - 1) / kMaxLeaves);
    const int blocks = (count + block_ - 1) / block_;
    leaves_ = 1;
    while (leaves_ < blocks) leaves_ *= 2;
    const auto nodes = static_cast<std::size_t>(2 * leaves_);
    // An empty node has lo > hi, whatever its children.
    lo_.assign(nodes, last + 1);
    hi_.assign(nodes, first - 1);
    for (int b = 0; b < blocks; ++b) {
        const auto node = static_cast<std::size_t>(leaves_ + b);
        lo_[node] = first + b * block_;
        hi_[node] = std::min(last, first + (b + 1) * block_ - 1);
    }
    for (int node = leaves_ - 1; node >= 1; --node) {
        const auto p = static_cast<std::size_t>(node);
        lo_[p] = std::min(lo_[2 * p], lo_[2 * p + 1]);
        hi_[p] = std::max(hi_[2 * p], hi_[2 * p + 1]);
    }
    const std::size_t size = nodes * static_cast<std::size_t>(S_) * 6;
    if (size > size_) {
        v_.reset(new float[size]);
        size_ = size;
    }
    held_.assign(nodes, 0);
    changedLo_ = 2 * leaves_;
    changedHi_ = -1;
    acc_.resize(static_cast<std::size_t>(S_) * 6);
    open_ = -1;
}

void StepTree::Add(int k, const double* B, const Evaluator::CraneEffect& effect) {
    const int node = leaves_ + (k - first_) / block_;
    if (node != open_) {
        Store();
        open_ = node;
        for (std::size_t q = 0; q < acc_.size(); q += 2) {
            acc_[q] = -kInf;
            acc_[q + 1] = kInf;
        }
    }
    double* v = acc_.data();
    for (int st = 0; st < S_; ++st, v += 6)
        for (int c = 0; c < 3; ++c) {
            const double x = B[c * S_ + st];
            v[2 * c] = std::max(v[2 * c], x);
            v[2 * c + 1] = std::min(v[2 * c + 1], x);
        }
    for (int t = 0; t < effect.nJumps; ++t) {
        const SideJump& j = effect.jumps[static_cast<std::size_t>(t)];
        const double x = B[kVz * S_ + j.st] + j.d[kVz];
        double* w = &acc_[static_cast<std::size_t>(j.st) * 6];
        w[2] = std::max(w[2], x);
        w[3] = std::min(w[3], x);
    }
}

void StepTree::Store() {
    if (open_ < 0) return;
    float* v = &v_[static_cast<std::size_t>(open_) * static_cast<std::size_t>(S_) * 6];
    for (std::size_t q = 0; q < acc_.size(); q += 2) {
        v[q] = Up(acc_[q]);
        v[q + 1] = Down(acc_[q + 1]);
    }
    held_[static_cast<std::size_t>(open_)] = 1;
    changedLo_ = std::min(changedLo_, open_);
    changedHi_ = std::max(changedHi_, open_);
}

void StepTree::Refresh(const std::function<void()>& tick) {
    Store();
    // The nodes above the blocks stored since the last time.
    const std::size_t row = static_cast<std::size_t>(S_) * 6;
    int done = 0;
    for (int lo = changedLo_ / 2, hi = changedHi_ / 2; lo >= 1 && lo <= hi; lo /= 2, hi /= 2)
        for (int node = lo; node <= hi; ++node) {
            const auto p = static_cast<std::size_t>(node);
            const bool left = held_[2 * p] != 0, right = held_[2 * p + 1] != 0;
            held_[p] = left || right;
            if (!held_[p]) continue;
            float* v = &v_[p * row];
            const float* l = &v_[2 * p * row];
            const float* r = l + row;
            if (!right) std::copy(l, l + row, v);
            else if (!left) std::copy(r, r + row, v);
            else
                for (std::size_t k = 0; k < row; k += 2) {
                    v[k] = std::max(l[k], r[k]);
                    v[k + 1] = std::min(l[k + 1], r[k + 1]);
                }
            if (++done % 64 == 0 && tick) tick();
        }
    changedLo_ = 2 * leaves_;
    changedHi_ = -1;
}

// ---- Search ----

InteractionSearch::InteractionSearch(const Model& m, const Evaluator& ev, const InteractionRatios& ratios,
                                     std::function<void()> tick)
    : ev_(ev), ratios_(ratios), tick_(std::move(tick)) {
    n_ = m.Project.NumSpans;
    S_ = ev.S();
    flange_ = ratios.FlangeStresses();
    L_.assign(static_cast<std::size_t>(n_ + 1), 0);
    for (int i = 1; i <= n_; ++i) L_[static_cast<std::size_t>(i)] = m.Project.SpanLength[i];
    recs_.assign(static_cast<std::size_t>(kForms * n_), Record{});
    tasks_.reserve(static_cast<std::size_t>(kBlockRows) * static_cast<std::size_t>(S_ + n_));
    waiting_.reserve(kBlockRows);
    block_.resize(static_cast<std::size_t>(kBlockRows) * 4 * static_cast<std::size_t>(S_));
    blockHi_.resize(3 * static_cast<std::size_t>(S_));
    blockLo_.resize(blockHi_.size());
}

void InteractionSearch::Row(int i, const double* A, const Best& best, const WheelSetRec& crane1,
                            const SideJumps& jumps1, int nJumps1, const RowPositions& row) {
    Task t;
    t.i = i;
    t.s1 = crane1.Span[1];
    t.a1 = crane1.A[1];
    t.row = row;
    if (!row.lasting) {
        for (int span = 0; span < n_; ++span) {
            for (int s = 0; s < kSt; ++s) {
                const int st = span * kSt + s;
                t.across = {GainAt(jumps1, nJumps1, st, kVz), GainAt(jumps1, nJumps1, st, kVy)};
                Station(i, span, s, A, best, t);
            }
            t.across = {};
            Support(i, span, A, best, t);
        }
        return;
    }
    const std::size_t S = static_cast<std::size_t>(S_);
    if (waiting_.empty()) {
        std::fill(blockHi_.begin(), blockHi_.end(), -std::numeric_limits<double>::infinity());
        std::fill(blockLo_.begin(), blockLo_.end(), std::numeric_limits<double>::infinity());
    }
    const std::size_t at = waiting_.size() * 4 * S;
    std::copy(A, A + 4 * S, block_.begin() + static_cast<std::ptrdiff_t>(at));
    for (std::size_t q = 0; q < 3 * S; ++q) {
        blockHi_[q] = std::max(blockHi_[q], A[q]);
        blockLo_[q] = std::min(blockLo_[q], A[q]);
    }
    // Vz on the other side of crane 1's wheels as well.
    for (int k = 0; k < nJumps1; ++k) {
        const SideJump& j = jumps1[static_cast<std::size_t>(k)];
        const std::size_t q = kVz * S + static_cast<std::size_t>(j.st);
        const auto [lo, hi] = RowShearRange(A[q], j.d[kVz]);
        blockHi_[q] = std::max(blockHi_[q], hi);
        blockLo_[q] = std::min(blockLo_[q], lo);
    }
    waiting_.push_back(Waiting{t, at, jumps1, nJumps1});
    blockBest_ = &best;
    if (waiting_.size() == static_cast<std::size_t>(kBlockRows)) EndBlock();
}

void InteractionSearch::EndBlock() {
    if (waiting_.empty()) return;
    const Best& best = *blockBest_;
    const int S = S_;
    // Crane 2's extremes, the shear also on the other side of its wheels.
    auto key = [&](int e, int st) { return best.EnvelopeKey(static_cast<std::size_t>(e * S + st)); };
    auto crane2 = [&](int c, int st, bool max) { return key(2 * c + (max ? 0 : 1), st); };
    auto any = [&](const Task& t) {
        for (int f = 0; f < kStationForms; ++f)
            if (Wanted(t, static_cast<Form>(f))) return true;
        return false;
    };
    for (int span = 0; span < n_; ++span) {
        for (int s = 0; s < kSt; ++s) {
            const int st = span * kSt + s;
            // All the rows at once: the extremes of their own values with
            // crane 2's over the steps of the lowest, which are every row's.
            Task whole;
            whole.span = span;
            whole.s = s;
            const double hiAll[3] = {blockHi_[kMy * S + st] + key(kMyMax, st), blockHi_[kVz * S + st] + key(kVzMax, st),
                                     blockHi_[kMz * S + st] + key(kMzMax, st)};
            const double loAll[3] = {blockLo_[kMy * S + st] + key(kMyMin, st), blockLo_[kVz * S + st] + key(kVzMin, st),
                                     blockLo_[kMz * S + st] + key(kMzMin, st)};
            StationBounds(whole, hiAll, loAll);
            if (!any(whole)) continue;
            const double hi[3] = {key(kMyMax, st), key(kVzMax, st), key(kMzMax, st)};
            const double lo[3] = {key(kMyMin, st), key(kVzMin, st), key(kMzMin, st)};
            for (const Waiting& w : waiting_) {
                Task t = w.row;
                t.span = span;
                t.s = s;
                for (int c = 0; c < 4; ++c) t.a[static_cast<std::size_t>(c)] = block_[w.at + static_cast<std::size_t>(c * S + st)];
                t.across = {GainAt(w.jumps, w.nJumps, st, kVz), GainAt(w.jumps, w.nJumps, st, kVy)};
                StationBounds(t, hi, lo);
                if (any(t)) Put(t);
            }
        }
        // The span's ends for the support-moment case.
        double hiAll[3][2], loAll[3][2], hi[3][2], lo[3][2];
        EndExtremes(span, crane2, hi, lo);
        EndExtremes(
            span,
            [&](int c, int st, bool max) {
                return (max ? blockHi_ : blockLo_)[static_cast<std::size_t>(c * S + st)] + crane2(c, st, max);
            },
            hiAll, loAll);
        Task whole;
        whole.span = span;
        whole.s = -1;
        SupportEnds(whole, hiAll, loAll);
        if (whole.nEnds == 0 || !Wanted(whole, kLtbNeg)) continue;
        for (const Waiting& w : waiting_) {
            Task t = w.row;
            t.span = span;
            t.s = -1;
            t.a = EndValues(span, [&](int c, int st) { return block_[w.at + static_cast<std::size_t>(c * S + st)]; });
            SupportEnds(t, hi, lo);
            if (t.nEnds > 0 && Wanted(t, kLtbNeg)) Put(t);
        }
    }
    waiting_.clear();
    WalkTasks();
}

void InteractionSearch::Put(const Task& t) {
    if (t.row.lasting) tasks_.push_back(t);
    else Walk(t);
}

void InteractionSearch::WalkTasks() {
    if (tasks_.empty()) return;
    tree_.Refresh(tick_);
    for (const Task& t : tasks_) {
        Walk(t);
        if (tick_) tick_();
    }
    tasks_.clear();
}

bool InteractionSearch::Wanted(const Task& t, Form f) const {
    const Record& r = Rec(f, t.span);
    if (f != kLtbNeg) return MayBeat(r, t.bound[static_cast<std::size_t>(f)]);
    for (int k = 0; k < t.nEnds; ++k)
        if (ratios_.SupportMayExceed(t.span + 1, t.ends[static_cast<std::size_t>(k)], r.ratio)) return true;
    return false;
}

void InteractionSearch::Seed(int i, const double* U, const Evaluator::CraneEffect& crane1,
                             const Evaluator::CraneEffect& crane2) {
    // The spans the loaded wheels stand on, and one on either side.
    int lo = n_, hi = -1;
    for (const Evaluator::CraneEffect* e : {&crane1, &crane2})
        for (int w = 1; w <= 4; ++w)
            if (e->set.V[w] != 0 || e->set.H[w] != 0) {
                lo = std::min(lo, e->set.Span[w] - 1);
                hi = std::max(hi, e->set.Span[w] - 1);
            }
    if (hi < 0) return;
    lo = std::max(0, lo - 1);
    hi = std::min(n_ - 1, hi + 1);
    Task t;
    t.i = i;
    t.s1 = crane1.set.Span[1];
    t.a1 = crane1.set.A[1];
    t.bound.fill(std::numeric_limits<Single>::infinity());
    const int S = S_;
    for (int span = lo; span <= hi; ++span) {
        t.span = span;
        for (int s = 0; s < kSt; ++s) {
            const int st = span * kSt + s;
            t.s = s;
            std::array<double, 4> b{};
            for (int c = 0; c < 4; ++c) {
                t.a[static_cast<std::size_t>(c)] = ev_.StationValue(c, st, crane1, U[c * S + st]);
                b[static_cast<std::size_t>(c)] = ev_.StationValue(c, st, crane2);
            }
            t.across = {GainAt(crane1.jumps, crane1.nJumps, st, kVz), GainAt(crane1.jumps, crane1.nJumps, st, kVy)};
            TryStation(t, 0, b, crane2);
        }
        t.across = {};
        t.s = -1;
        t.a = EndValues(span, [&](int c, int st) { return ev_.StationValue(c, st, crane1, U[c * S + st]); });
        TrySupport(t, crane2, 0);
    }
}

void InteractionSearch::TryStation(const Task& t, int j, const std::array<double, 4>& b,
                                   const Evaluator::CraneEffect& crane2) {
    std::array<Single, 4> v{};
    for (std::size_t c = 0; c < 4; ++c) v[c] = F(t.a[c] + b[c]);
    auto offer = [&](Form f, Single ratio, const std::array<Single, 4>& values) {
        Record& r = Rec(f, t.span);
        if (!Beats(r, ratio, t.i, j, t.s)) return;
        r.ratio = ratio;
        r.i = t.i;
        r.j = j;
        r.s = t.s;
        r.v = values;
        r.s1 = t.s1;
        r.a1 = t.a1;
        r.s5 = crane2.set.Span[1];
        r.a5 = crane2.set.A[1];
    };
    const int span = t.span + 1;
    const Single My = v[kMy], Mz = v[kMz];
    const Form section = My >= 0 ? kSecPos : kSecNeg;
    if (Wanted(t, section)) {
        Single ratio = ratios_.Section(span, My, v[kVz], Mz);
        std::array<Single, 4> values = v;
        // Wheels on the station: the shear just beside them on the other
        // side as well (every wheel there taken across), formed as
        // StationBounds bounds it; the greater ratio counts, of equal ones
        // the shear as counted.
        const int st = t.span * kSt + t.s;
        const double across2 = GainAt(crane2.jumps, crane2.nJumps, st, kVz);
        if (t.across[0] != 0 || across2 != 0) {
            std::array<Single, 4> w = v;
            w[kVz] = F((t.a[kVz] + t.across[0]) + (b[kVz] + across2));
            w[kVy] = F((t.a[kVy] + t.across[1]) + (b[kVy] + GainAt(crane2.jumps, crane2.nJumps, st, kVy)));
            const Single other = ratios_.Section(span, My, w[kVz], Mz);
            if (other > ratio) {
                ratio = other;
                values = w;
            }
        }
        offer(section, ratio, values);
    }
    if (My >= 0 && Wanted(t, kLtbPos)) offer(kLtbPos, ratios_.SpanBuckling(span, My, Mz), v);
    if (flange_ && Wanted(t, kMises)) offer(kMises, ratios_.FlangeStress(span, My, Mz), v);
}

void InteractionSearch::StationBounds(Task& t, const double hi[3], const double lo[3]) const {
    const Single myHi = F(t.a[kMy] + hi[kMy]), myLo = F(t.a[kMy] + lo[kMy]);
    // Vz also on the other side of the wheels on the station (hi and lo hold
    // crane 2's on either side of its own).
    const auto [aLo, aHi] = RowShearRange(t.a[kVz], t.across[0]);
    const Single vz = std::max(std::fabs(F(aHi + hi[kVz])), std::fabs(F(aLo + lo[kVz])));
    const Single mz = std::max(std::fabs(F(t.a[kMz] + hi[kMz])), std::fabs(F(t.a[kMz] + lo[kMz])));
    // Mz is exactly 0 where neither crane bends the station sideways: no
    // Mz without crane 2 and a crane-2 range that reaches 0. (Two
    // contributions that cancel to the last bit are not looked for.)
    const bool mzMayVanish = t.a[kMz] == 0 && lo[kMz] <= 0 && hi[kMz] >= 0;
    // A form the positions cannot reach keeps 0, which beats no record.
    const int span = t.span + 1;
    t.bound.fill(0);
    if (myHi >= 0) {
        t.bound[kSecPos] = ratios_.SectionBound(span, true, myHi, vz, mz, mzMayVanish);
        t.bound[kLtbPos] = ratios_.SpanBuckling(span, myHi, mz);
    }
    if (myLo < 0) t.bound[kSecNeg] = ratios_.SectionBound(span, false, -myLo, vz, mz, mzMayVanish);
    if (flange_) t.bound[kMises] = ratios_.FlangeStressBound(span, myLo, myHi, mz);
}

void InteractionSearch::Station(int i, int span, int s, const double* A, const Best& best, const Task& row) {
    const int S = S_;
    const int st = span * kSt + s;
    Task t = row;
    t.span = span;
    t.s = s;
    for (int c = 0; c < 4; ++c) t.a[static_cast<std::size_t>(c)] = A[c * S + st];
    // Crane 2's extremes, the shear also on the other side of its wheels.
    auto key = [&](int e) { return best.EnvelopeKey(static_cast<std::size_t>(e * S + st)); };
    const double hi[3] = {key(kMyMax), key(kVzMax), key(kMzMax)};
    const double lo[3] = {key(kMyMin), key(kVzMin), key(kMzMin)};
    StationBounds(t, hi, lo);
    auto any = [&] {
        for (int f = 0; f < kStationForms; ++f)
            if (Wanted(t, static_cast<Form>(f))) return true;
        return false;
    };
    if (!any()) return;

    // The positions of the row's extremes, whose values the trackers hold.
    for (int e = kMyMax; e <= kMzMin; ++e) {
        const std::size_t idx = static_cast<std::size_t>(e * S + st);
        const int j = best.k[idx] - i;
        if (best.k[idx] < 0 || j < 0 || j >= t.row.count) continue;
        std::array<double, 4> b{};
        for (std::size_t c = 0; c < 4; ++c) b[c] = best.pay[idx * 4 + c];
        TryStation(t, j, b, t.row.slot0[j]);
    }
    if (any()) Put(t);
}

void InteractionSearch::TrySupport(const Task& t, const Evaluator::CraneEffect& e, int j) {
    const int base = t.span * kSt;
    auto value = [&](int c, int station, std::size_t a) {
        return F(t.a[a] + ev_.StationValue(c, base + station - 1, e));
    };
    const Single my1 = value(kMy, 1, 0), my21 = value(kMy, kSt, 2);
    int g, o;
    if (!GoverningEnd(t.span + 1, n_, my1, my21, g, o)) return;
    const Single myG = g == 1 ? my1 : my21, myO = g == 1 ? my21 : my1;
    const Single mzG = g == 1 ? value(kMz, 1, 3) : value(kMz, kSt, 4);
    const Single myMid = value(kMy, kLtbMidStation, 1);
    Record& r = Rec(kLtbNeg, t.span);
    const InteractionRatios::SupportRange one{-myG, std::fabs(mzG), myO, myMid > 0, !(myMid > 0)};
    if (!ratios_.SupportMayExceed(t.span + 1, one, r.ratio)) return;
    const Single ratio = ratios_.SupportBuckling(t.span + 1, myG, myMid, myO, mzG);
    if (!Beats(r, ratio, t.i, j, 0)) return;
    r.ratio = ratio;
    r.i = t.i;
    r.j = j;
    r.s = 0;
    r.v = {myG, myMid, myO, mzG};
    r.s1 = t.s1;
    r.a1 = t.a1;
    r.s5 = e.set.Span[1];
    r.a5 = e.set.A[1];
}

void InteractionSearch::SupportEnds(Task& t, const double hi[3][2], const double lo[3][2]) const {
    // t.a: My at the left end, the middle and the right end, Mz at the ends;
    // hi and lo by station (left end, middle, right end), then My and Mz.
    const int first = t.span == 0 ? kSt : 1;
    const int last = t.span == n_ - 1 && n_ > 1 ? 1 : kSt;
    const Single myMidHi = F(t.a[1] + hi[1][0]), myMidLo = F(t.a[1] + lo[1][0]);
    t.nEnds = 0;
    for (int g = first; g <= last; g += kSt - 1) {
        const int at = g == 1 ? 0 : 2, other = 2 - at;
        const Single myLo = F(t.a[static_cast<std::size_t>(at)] + lo[at][0]);
        if (!(myLo < 0)) continue;
        InteractionRatios::SupportRange& e = t.ends[static_cast<std::size_t>(t.nEnds++)];
        const double mzA = t.a[g == 1 ? 3 : 4];
        e.myG = -myLo;
        e.mzG = std::max(std::fabs(F(mzA + hi[at][1])), std::fabs(F(mzA + lo[at][1])));
        e.myOLeast = F(t.a[static_cast<std::size_t>(other)] + lo[other][0]);
        e.reverses = myMidHi > 0;
        e.hogs = !(myMidLo > 0);
    }
}

void InteractionSearch::Support(int i, int span, const double* A, const Best& best, const Task& row) {
    const int S = S_;
    const int base = span * kSt;
    Task t = row;
    t.span = span;
    t.s = -1;
    t.a = EndValues(span, [&](int c, int st) { return A[c * S + st]; });
    double hi[3][2], lo[3][2];
    EndExtremes(
        span, [&](int c, int st, bool max) { return best.key[static_cast<std::size_t>((2 * c + (max ? 0 : 1)) * S + st)]; },
        hi, lo);
    SupportEnds(t, hi, lo);
    if (t.nEnds == 0 || !Wanted(t, kLtbNeg)) return;

    // The positions of the row's extremes at the ends first.
    const int first = span == 0 ? kSt : 1;
    const int last = span == n_ - 1 && n_ > 1 ? 1 : kSt;
    for (int g = first; g <= last; g += kSt - 1) {
        const int gst = base + g - 1;
        for (int e : {kMyMin, kMzMax, kMzMin}) {
            const int k = best.k[static_cast<std::size_t>(e * S + gst)];
            const int j = k - i;
            if (k >= 0 && j >= 0 && j < t.row.count) TrySupport(t, t.row.slot0[j], j);
        }
    }
    if (Wanted(t, kLtbNeg)) Put(t);
}

double InteractionSearch::NodeBounds(Task& u, int node) const {
    if (u.s >= 0) {
        const float* v = tree_.At(node, u.span * kSt + u.s);
        const double hi[3] = {v[0], v[2], v[4]}, lo[3] = {v[1], v[3], v[5]};
        StationBounds(u, hi, lo);
        double promise = -1;
        for (int f = 0; f < kStationForms; ++f)
            if (Wanted(u, static_cast<Form>(f))) promise = std::max(promise, static_cast<double>(u.bound[static_cast<std::size_t>(f)]));
        return promise;
    }
    double hi[3][2], lo[3][2];
    EndExtremes(
        u.span, [&](int c, int st, bool max) { return static_cast<double>(tree_.At(node, st)[2 * c + (max ? 0 : 1)]); },
        hi, lo);
    SupportEnds(u, hi, lo);
    if (u.nEnds == 0 || !Wanted(u, kLtbNeg)) return -1;
    // The most hogging end moment the node can reach leads.
    double promise = 0;
    for (int k = 0; k < u.nEnds; ++k) promise = std::max(promise, static_cast<double>(u.ends[static_cast<std::size_t>(k)].myG));
    return promise;
}

void InteractionSearch::Descend(const Task& u, int node, int first, int last) {
    if (tree_.Leaf(node)) {
        TrySteps(u, std::max(first, tree_.Lo(node)), std::min(last, tree_.Hi(node)));
        return;
    }
    // The child that promises more first: the record it leaves may spare
    // the other.
    std::array<Task, 2> c{u, u};
    std::array<double, 2> promise{-1, -1};
    for (int h = 0; h < 2; ++h) {
        const int child = 2 * node + h;
        if (std::max(first, tree_.Lo(child)) <= std::min(last, tree_.Hi(child)))
            promise[static_cast<std::size_t>(h)] = NodeBounds(c[static_cast<std::size_t>(h)], child);
    }
    const int lead = promise[1] > promise[0] ? 1 : 0;
    for (int h : {lead, 1 - lead}) {
        const auto k = static_cast<std::size_t>(h);
        if (promise[k] < 0) continue;
        if (h != lead && NodeBounds(c[k], 2 * node + h) < 0) continue;
        Descend(c[k], 2 * node + h, first, last);
    }
}

void InteractionSearch::Walk(const Task& t) {
    const int last = t.i + t.row.count - 1;
    if (!t.row.lasting) {
        TrySteps(t, t.i, last);
        return;
    }
    Task u = t;
    if (NodeBounds(u, StepTree::kRoot) >= 0) Descend(u, StepTree::kRoot, t.i, last);
}

void InteractionSearch::TrySteps(const Task& t, int first, int last) {
    if (t.s < 0) {
        for (int k = first; k <= last; ++k) TrySupport(t, t.row.slot0[k - t.i], k - t.i);
        return;
    }
    const bool positive = Wanted(t, kSecPos) || Wanted(t, kLtbPos), negative = Wanted(t, kSecNeg);
    const bool mises = flange_ && Wanted(t, kMises);
    if (!positive && !negative && !mises) return;
    const int st = t.span * kSt + t.s;
    for (int k = first; k <= last; ++k) {
        const int j = k - t.i;
        const Evaluator::CraneEffect& e = t.row.slot0[j];
        std::array<double, 4> b{ev_.StationValue(kMy, st, e), 0, 0, 0};
        const Single My = F(t.a[kMy] + b[kMy]);
        if (!mises && (My >= 0 ? !positive : !negative)) continue;
        for (int c = kVz; c <= kVy; ++c) b[static_cast<std::size_t>(c)] = ev_.StationValue(c, st, e);
        TryStation(t, j, b, e);
    }
}

void InteractionSearch::Publish(Model& m) const {
    ResultsRec& R = m.Results;
    DynArray2D<Single>* station[kStationForms] = {&R.UlsSecPosSpan, &R.UlsSecNegSpan, &R.UlsLtbPosSpan,
                                                  &R.UlsMisesSpan};
    for (int f = kSecPos; f < kForms; ++f) {
        if (f == kMises && !flange_) continue;
        for (int span = 0; span < n_; ++span) {
            const Record& r = recs_[static_cast<std::size_t>(f * n_ + span)];
            if (r.i < 0) continue;
            const int i = span + 1;
            DynArray2D<Single>& a = f == kLtbNeg ? R.UlsLtbNegSpan : *station[f];
            for (int c = 0; c < 4; ++c) a(i, c + 1) = r.v[static_cast<std::size_t>(c)];
            a(i, 5) = r.s1;
            a(i, 6) = r.a1;
            a(i, 7) = r.s5;
            a(i, 8) = r.a5;
            if (f == kLtbNeg) {
                a(i, 9) = r.ratio;
            } else {
                a(i, 9) = StationX(r.s + 1, L_[static_cast<std::size_t>(i)]);
                a(i, 10) = r.ratio;
            }
        }
    }
}

}  // namespace tavrik::fastwalk
