#include "analysis/fast_interaction.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/envelopes.h"

namespace tavrik::fastwalk {
namespace {

// Channels and trackers of the ULS layout.
constexpr int kMy = 0, kVz = 1, kMz = 2, kVy = 3;
constexpr int kMyMax = 0, kMyMin = 1, kVzMax = 2, kVzMin = 3, kMzMax = 4, kMzMin = 5;

// Rows put aside before they are walked regardless.
constexpr std::size_t kMaxTasks = 1 << 15;

Single F(double v) { return static_cast<Single>(v); }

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

}  // namespace

InteractionSearch::InteractionSearch(const Model& m, const Evaluator& ev, const InteractionRatios& ratios)
    : ev_(ev), ratios_(ratios) {
    n_ = m.Project.NumSpans;
    S_ = ev.S();
    L_.assign(static_cast<std::size_t>(n_ + 1), 0);
    for (int i = 1; i <= n_; ++i) L_[static_cast<std::size_t>(i)] = m.Project.SpanLength[i];
    recs_.assign(static_cast<std::size_t>(kForms * n_), Record{});
    tasks_.reserve(kMaxTasks);
}

void InteractionSearch::Row(int i, const double* A, const Best& best, const WheelSetRec& crane1,
                            const RowPositions& row) {
    Task t;
    t.i = i;
    t.s1 = crane1.Span[1];
    t.a1 = crane1.A[1];
    t.row = row;
    for (int span = 0; span < n_; ++span) {
        for (int s = 0; s < kSt; ++s) Station(i, span, s, A, best, t);
        Support(i, span, A, best, t);
    }
}

void InteractionSearch::Put(const Task& t) {
    if (!t.row.lasting) {
        Walk(t);
        return;
    }
    if (tasks_.size() == kMaxTasks) Flush();
    tasks_.push_back(t);
}

void InteractionSearch::Flush() {
    for (const Task& t : tasks_) Walk(t);
    tasks_.clear();
}

bool InteractionSearch::Wanted(const Task& t, Form f) const {
    const Record& r = recs_[static_cast<std::size_t>(f * n_ + t.span)];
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
            std::array<Single, 4> v{};
            for (int c = 0; c < 4; ++c) {
                const double a = ev_.StationValue(c, st, crane1, U[c * S + st]);
                v[static_cast<std::size_t>(c)] = F(a + ev_.StationValue(c, st, crane2));
            }
            TryStation(t, 0, v, crane2.set);
        }
        t.s = -1;
        const int base = span * kSt;
        const int stations[5][2] = {{kMy, 0}, {kMy, 9}, {kMy, kSt - 1}, {kMz, 0}, {kMz, kSt - 1}};
        for (std::size_t k = 0; k < 5; ++k) {
            const int c = stations[k][0], st = base + stations[k][1];
            t.a[k] = ev_.StationValue(c, st, crane1, U[c * S + st]);
        }
        TrySupport(t, crane2, 0);
    }
}

void InteractionSearch::TryStation(const Task& t, int j, const std::array<Single, 4>& v, const WheelSetRec& crane2) {
    auto offer = [&](Form f, Single ratio) {
        Record& r = Rec(f, t.span);
        if (!Beats(r, ratio, t.i, j, t.s)) return;
        r.ratio = ratio;
        r.i = t.i;
        r.j = j;
        r.s = t.s;
        r.v = v;
        r.s1 = t.s1;
        r.a1 = t.a1;
        r.s5 = crane2.Span[1];
        r.a5 = crane2.A[1];
    };
    const Single My = v[kMy], Vz = v[kVz], Mz = v[kMz];
    if (My >= 0) {
        if (Wanted(t, kSecPos)) offer(kSecPos, ratios_.Section(t.span + 1, My, Vz, Mz));
        if (Wanted(t, kLtbPos)) offer(kLtbPos, ratios_.SpanBuckling(t.span + 1, My, Mz));
    } else if (Wanted(t, kSecNeg)) {
        offer(kSecNeg, ratios_.Section(t.span + 1, My, Vz, Mz));
    }
}

void InteractionSearch::Station(int i, int span, int s, const double* A, const Best& best, const Task& row) {
    const int S = S_;
    const int st = span * kSt + s;
    auto extreme = [&](int c, int e) { return F(A[c * S + st] + best.key[static_cast<std::size_t>(e * S + st)]); };
    const Single myHi = extreme(kMy, kMyMax), myLo = extreme(kMy, kMyMin);
    const Single vz = std::max(std::fabs(extreme(kVz, kVzMax)), std::fabs(extreme(kVz, kVzMin)));
    const Single mz = std::max(std::fabs(extreme(kMz, kMzMax)), std::fabs(extreme(kMz, kMzMin)));
    // Mz is exactly 0 where neither crane bends the station sideways: no
    // Mz of the row without crane 2 and a crane-2 range that reaches 0. (Two
    // contributions that cancel to the last bit are not looked for.)
    const double bLo = best.key[static_cast<std::size_t>(kMzMin * S + st)];
    const double bHi = best.key[static_cast<std::size_t>(kMzMax * S + st)];
    const bool mzMayVanish = A[kMz * S + st] == 0 && bLo <= 0 && bHi >= 0;

    // Bounds of the row's ratios at the station; a form the row cannot reach
    // keeps 0, which beats no record.
    Task t = row;
    t.span = span;
    t.s = s;
    if (myHi >= 0) {
        t.bound[kSecPos] = ratios_.SectionBound(span + 1, true, myHi, vz, mz, mzMayVanish);
        t.bound[kLtbPos] = ratios_.SpanBuckling(span + 1, myHi, mz);
    }
    if (myLo < 0) t.bound[kSecNeg] = ratios_.SectionBound(span + 1, false, -myLo, vz, mz, mzMayVanish);
    auto any = [&] { return Wanted(t, kSecPos) || Wanted(t, kSecNeg) || Wanted(t, kLtbPos); };
    if (!any()) return;

    // The positions of the row's extremes, whose values the trackers hold.
    for (int c = 0; c < 4; ++c) t.a[static_cast<std::size_t>(c)] = A[c * S + st];
    for (int e = kMyMax; e <= kMzMin; ++e) {
        const std::size_t idx = static_cast<std::size_t>(e * S + st);
        const int j = best.k[idx] - i;
        if (best.k[idx] < 0 || j < 0 || j >= t.row.count) continue;
        std::array<Single, 4> v{};
        for (std::size_t c = 0; c < 4; ++c) v[c] = F(t.a[c] + best.pay[idx * 4 + c]);
        TryStation(t, j, v, t.row.slot0[j].set);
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
    const Single my10 = value(kMy, 10, 1);
    Record& r = Rec(kLtbNeg, t.span);
    const InteractionRatios::SupportRange one{-myG, std::fabs(mzG), myO, my10 > 0, !(my10 > 0)};
    if (!ratios_.SupportMayExceed(t.span + 1, one, r.ratio)) return;
    const Single ratio = ratios_.SupportBuckling(t.span + 1, myG, my10, myO, mzG);
    if (!Beats(r, ratio, t.i, j, 0)) return;
    r.ratio = ratio;
    r.i = t.i;
    r.j = j;
    r.s = 0;
    r.v = {myG, my10, myO, mzG};
    r.s1 = t.s1;
    r.a1 = t.a1;
    r.s5 = e.set.Span[1];
    r.a5 = e.set.A[1];
}

void InteractionSearch::Support(int i, int span, const double* A, const Best& best, const Task& row) {
    const int S = S_;
    const int base = span * kSt;
    // The ends that can govern: span 1 its right end, the last of several
    // spans its left, an inner span either.
    const int first = span == 0 ? kSt : 1;
    const int last = span == n_ - 1 && n_ > 1 ? 1 : kSt;
    auto extreme = [&](int c, int e, int station) {
        const int st = base + station - 1;
        return F(A[c * S + st] + best.key[static_cast<std::size_t>(e * S + st)]);
    };
    Task t = row;
    t.span = span;
    t.s = -1;
    const Single my10Hi = extreme(kMy, kMyMax, 10), my10Lo = extreme(kMy, kMyMin, 10);
    for (int g = first; g <= last; g += kSt - 1) {
        const Single myLo = extreme(kMy, kMyMin, g);
        if (!(myLo < 0)) continue;
        InteractionRatios::SupportRange& e = t.ends[static_cast<std::size_t>(t.nEnds++)];
        e.myG = -myLo;
        e.mzG = std::max(std::fabs(extreme(kMz, kMzMax, g)), std::fabs(extreme(kMz, kMzMin, g)));
        e.myOLeast = extreme(kMy, kMyMin, g == 1 ? kSt : 1);
        e.reverses = my10Hi > 0;
        e.hogs = !(my10Lo > 0);
    }
    if (t.nEnds == 0 || !Wanted(t, kLtbNeg)) return;

    t.a = {A[kMy * S + base], A[kMy * S + base + 9], A[kMy * S + base + kSt - 1], A[kMz * S + base],
           A[kMz * S + base + kSt - 1]};
    // The positions of the row's extremes at the ends first.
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

void InteractionSearch::Walk(const Task& t) {
    if (t.s < 0) {
        for (int j = 0; j < t.row.count && Wanted(t, kLtbNeg); ++j) TrySupport(t, t.row.slot0[j], j);
        return;
    }
    const bool positive = Wanted(t, kSecPos) || Wanted(t, kLtbPos), negative = Wanted(t, kSecNeg);
    if (!positive && !negative) return;
    const int st = t.span * kSt + t.s;
    for (int j = 0; j < t.row.count; ++j) {
        const Evaluator::CraneEffect& e = t.row.slot0[j];
        const Single My = F(t.a[kMy] + ev_.StationValue(kMy, st, e));
        if (My >= 0 ? !positive : !negative) continue;
        std::array<Single, 4> v{My, 0, 0, 0};
        for (int c = kVz; c <= kVy; ++c)
            v[static_cast<std::size_t>(c)] = F(t.a[static_cast<std::size_t>(c)] + ev_.StationValue(c, st, e));
        TryStation(t, j, v, e.set);
    }
}

void InteractionSearch::Publish(Model& m) const {
    ResultsRec& R = m.Results;
    DynArray2D<Single>* station[3] = {&R.UlsSecPosSpan, &R.UlsSecNegSpan, &R.UlsLtbPosSpan};
    for (int f = kSecPos; f <= kLtbNeg; ++f)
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

}  // namespace tavrik::fastwalk
