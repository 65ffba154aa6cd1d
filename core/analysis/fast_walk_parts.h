#pragma once
// What the envelope walk and the search of the interaction records share
// in the fast moving-load walk (fast_walk.cpp, fast_interaction.cpp).
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "analysis/driver_support.h"
#include "analysis/interaction.h"
#include "analysis/shear_sides.h"
#include "analysis/span_properties.h"

namespace tavrik::fastwalk {

inline constexpr int kSt = 21;

enum class Kind { Moment, Shear, Deflection };

struct Channel {
    Kind kind;
    bool vertical;  // vertical wheel loads and the Iy system (and the span loads)
};

// Channel layout of a limit state. Station record order for ULS: My, Vz, Mz,
// Vy; FLS: My, Vz; SLS: Uz, Uy.
struct Layout {
    int C = 0;
    std::array<Channel, 4> ch{};
    int R = 0;                   // reaction sets
    std::array<int, 2> rch{};    // shear channel of each reaction set
    // Envelope trackers: channel and direction.
    int E = 0;
    std::array<int, 8> eCh{};
    std::array<bool, 8> eMax{};
    bool ltb = false;
};

inline Layout MakeLayout(LimitState ls) {
    Layout l;
    switch (ls) {
        case LimitState::ULS:
            l.C = 4;
            l.ch = {Channel{Kind::Moment, true}, Channel{Kind::Shear, true}, Channel{Kind::Moment, false},
                    Channel{Kind::Shear, false}};
            l.R = 2;
            l.rch = {1, 3};
            l.ltb = true;
            break;
        case LimitState::SLS:
            l.C = 2;
            l.ch[0] = Channel{Kind::Deflection, true};
            l.ch[1] = Channel{Kind::Deflection, false};
            break;
        case LimitState::FLS:
            l.C = 2;
            l.ch[0] = Channel{Kind::Moment, true};
            l.ch[1] = Channel{Kind::Shear, true};
            l.R = 1;
            l.rch = {1, 0};
            break;
    }
    l.E = 2 * l.C;
    for (int c = 0; c < l.C; ++c) {
        l.eCh[2 * c] = c;
        l.eMax[2 * c] = true;
        l.eCh[2 * c + 1] = c;
        l.eMax[2 * c + 1] = false;
    }
    return l;
}

// The wheels of one crane that stand on station st: what each channel gains
// on their other side (only the shear channels gain).
struct SideJump {
    int st = 0;
    std::array<double, 4> d{};
};
// Up to two stations for each of a crane's four wheels.
using SideJumps = std::array<SideJump, 8>;

// What channel c gains at station st on the other side of the wheels that
// stand there (ShearJumps keeps one entry per station); 0 where none stands.
inline double GainAt(const SideJumps& jumps, int count, int st, int c) {
    for (int k = 0; k < count; ++k) {
        const SideJump& j = jumps[static_cast<std::size_t>(k)];
        if (j.st == st) return j.d[static_cast<std::size_t>(c)];
    }
    return 0.0;
}

// Tridiagonal three-moment system of one bending direction, factored.
struct Tridiagonal {
    int m = 0;  // unknowns 1..m (m = n - 1)
    std::vector<double> diag, off, u, l;

    void Factor(const std::vector<double>& flex) {  // flex[k] = L(k) / I(k), k = 1..n
        diag.assign(m + 2, 0.0);
        off.assign(m + 2, 0.0);
        u.assign(m + 2, 0.0);
        l.assign(m + 2, 0.0);
        const double factor = 1.0 / kSixE;
        // The entries as the matrix stores them (32-bit).
        for (int r = 1; r <= m; ++r) {
            diag[r] = static_cast<Single>((flex[r] + flex[r + 1]) * 2 * factor);
            off[r] = static_cast<Single>(flex[r + 1] * factor);  // (r, r + 1) and (r + 1, r)
        }
        for (int r = 1; r <= m; ++r) {
            if (r == 1) u[r] = diag[r];
            else {
                l[r] = off[r - 1] / u[r - 1];
                u[r] = diag[r] - l[r] * off[r - 1];
            }
        }
    }
    // Solves in place: rhs[1..m] becomes the support moments.
    void Solve(double* x) const {
        for (int r = 2; r <= m; ++r) x[r] -= l[r] * x[r - 1];
        x[m] /= u[m];
        for (int r = m - 1; r >= 1; --r) x[r] = (x[r] - off[r] * x[r + 1]) / u[r];
    }
};

// Station values of loads on the girder: out[c * S + (i - 1) * 21 + s - 1].
class Evaluator {
public:
    Evaluator(const Model& m, const Layout& lay) : lay_(lay) {
        const ProjectRecord& p = m.Project;
        n_ = p.NumSpans;
        S_ = kSt * n_;
        L_.assign(n_ + 1, 0.0);
        Lf_.assign(n_ + 1, 0.0f);
        Iy_.assign(n_ + 1, 0.0);
        Iz_.assign(n_ + 1, 0.0);
        q_.assign(n_ + 1, 0.0);
        std::vector<double> flexY(n_ + 1), flexZ(n_ + 1);
        for (int i = 1; i <= n_; ++i) {
            Lf_[i] = static_cast<Single>(p.SpanLength[i]);
            L_[i] = Lf_[i];
            Iy_[i] = p.SpanProfile[i].Iy;
            Iz_[i] = p.SpanProfile[i].IzLoadedFlange;
            q_[i] = m.Analysis.SpanUDL[i];
            flexY[i] = static_cast<double>(p.SpanLength[i]) / Iy_[i];
            flexZ[i] = static_cast<double>(p.SpanLength[i]) / Iz_[i];
        }
        sysY_.m = sysZ_.m = n_ - 1;
        if (n_ > 1) {
            sysY_.Factor(flexY);
            sysZ_.Factor(flexZ);
        }
        x_.assign(S_, 0.0);
        for (int i = 1; i <= n_; ++i)
            for (int s = 1; s <= kSt; ++s) x_[(i - 1) * kSt + s - 1] = (s - 1) * L_[i] / 20.0;
        // Coefficients of the left and right end moments in each channel.
        cl_.assign(lay_.C * S_, 0.0);
        cr_.assign(lay_.C * S_, 0.0);
        for (int c = 0; c < lay_.C; ++c)
            for (int i = 1; i <= n_; ++i) {
                const double L = L_[i], I = lay_.ch[c].vertical ? Iy_[i] : Iz_[i];
                for (int s = 1; s <= kSt; ++s) {
                    const int st = (i - 1) * kSt + s - 1;
                    const double x = x_[st], xi = L - x;
                    double a = 0, b = 0;
                    switch (lay_.ch[c].kind) {
                        case Kind::Moment: a = 1 - x / L; b = x / L; break;
                        case Kind::Shear: a = -1 / L; b = 1 / L; break;
                        case Kind::Deflection:
                            a = -(1 - xi * xi / (L * L)) * xi * L / (kSixE * I);
                            b = -(1 - x * x / (L * L)) * x * L / (kSixE * I);
                            break;
                    }
                    cl_[c * S_ + st] = a;
                    cr_[c * S_ + st] = b;
                }
            }
        mY_.assign(n_ + 1, 0.0);
        for (int c = 0; c < lay_.C; ++c) hasShear_ = hasShear_ || lay_.ch[c].kind == Kind::Shear;
    }

    int S() const { return S_; }

    // Distributed span loads (vertical channels only).
    void AddSpanLoads(double* out) {
        std::fill(mY_.begin(), mY_.end(), 0.0);
        bool any = false;
        for (int i = 1; i <= n_; ++i) any = any || q_[i] != 0;
        if (!any) return;
        if (n_ > 1) {
            for (int r = 1; r <= n_ - 1; ++r) {
                auto term = [&](int k) { return L_[k] * L_[k] * L_[k] * q_[k] / (kTwentyFourE * Iy_[k]); };
                mY_[r] = -(term(r) + term(r + 1));
            }
            sysY_.Solve(mY_.data());
        }
        for (int c = 0; c < lay_.C; ++c) {
            if (!lay_.ch[c].vertical) continue;
            AddEndMoments(c, mY_, out);
            for (int i = 1; i <= n_; ++i) {
                const double q = q_[i], L = L_[i];
                if (q == 0) continue;
                for (int s = 1; s <= kSt; ++s) {
                    const int st = (i - 1) * kSt + s - 1;
                    const double x = x_[st];
                    double v = 0;
                    switch (lay_.ch[c].kind) {
                        case Kind::Moment: v = q * x * (L - x) / 2; break;
                        case Kind::Shear: v = q * L / 2 - q * x; break;
                        case Kind::Deflection:
                            v = -q * x * L * L * L * (1 - 2 * x * x / (L * L) + x * x * x / (L * L * L)) /
                                (kTwentyFourE * Iy_[i]);
                            break;
                    }
                    out[c * S_ + st] += v;
                }
            }
        }
    }

    // One crane as placed and the support moments its wheels cause, and
    // the stations its loaded wheels stand on (ShearJumps).
    struct CraneEffect {
        WheelSetRec set;
        bool anyV = false, anyH = false;
        std::vector<double> mY, mZ;  // entries 1..n-1
        SideJumps jumps{};
        int nJumps = 0;
    };

    // Sizes the moment vectors once, so that Solve allocates nothing.
    void Prepare(CraneEffect& e) const {
        e.mY.assign(n_ + 1, 0.0);
        e.mZ.assign(n_ + 1, 0.0);
    }

    void Solve(const WheelSetRec& set, CraneEffect& e) const {
        e.set = set;
        e.nJumps = ShearJumps(set, e.jumps);
        e.anyV = e.anyH = false;
        for (int w = 1; w <= 4; ++w) {
            e.anyV = e.anyV || set.V[w] != 0;
            e.anyH = e.anyH || set.H[w] != 0;
        }
        if ((!e.anyV && !e.anyH) || n_ <= 1) return;
        std::fill(e.mY.begin(), e.mY.end(), 0.0);
        std::fill(e.mZ.begin(), e.mZ.end(), 0.0);
        for (int w = 1; w <= 4; ++w) {
            const int s = set.Span[w];
            const double L = L_[s], A = set.A[w], B = set.B[w];
            auto term = [&](double P, double d, double I) {
                return P * 1000.0 * d * L / (I * kSixE) * (1.0 - d * d / (L * L));
            };
            const double V = set.V[w], H = set.H[w];
            if (s == 1) {
                e.mY[1] -= term(V, A, Iy_[s]);
                e.mZ[1] -= term(H, A, Iz_[s]);
            } else if (s == n_) {
                e.mY[n_ - 1] -= term(V, B, Iy_[s]);
                e.mZ[n_ - 1] -= term(H, B, Iz_[s]);
            } else {
                e.mY[s - 1] -= term(V, B, Iy_[s]);
                e.mY[s] -= term(V, A, Iy_[s]);
                e.mZ[s - 1] -= term(H, B, Iz_[s]);
                e.mZ[s] -= term(H, A, Iz_[s]);
            }
        }
        if (e.anyV) sysY_.Solve(e.mY.data());
        if (e.anyH) sysZ_.Solve(e.mZ.data());
    }

    void Add(const CraneEffect& e, double* out) const {
        if (!e.anyV && !e.anyH) return;
        for (int c = 0; c < lay_.C; ++c) {
            const bool vertical = lay_.ch[c].vertical;
            if (vertical ? !e.anyV : !e.anyH) continue;
            if (n_ > 1) AddEndMoments(c, vertical ? e.mY : e.mZ, out);
            for (int w = 1; w <= 4; ++w) {
                const double P = 1000.0 * (vertical ? e.set.V[w] : e.set.H[w]);
                if (P == 0) continue;
                AddLocal(c, e.set.Span[w], e.set.A[w], P, out);
            }
        }
    }

    // The value Add puts at one station (st = (span - 1) * 21 + s - 1) of an
    // array that holds `start` there, formed in the same order, so that it is
    // the same number.
    double StationValue(int c, int st, const CraneEffect& e, double start = 0.0) const {
        const bool vertical = lay_.ch[c].vertical;
        if (vertical ? !e.anyV : !e.anyH) return start;
        const int span = st / kSt + 1, s = st % kSt + 1;
        double v = start;
        if (n_ > 1) {
            const std::vector<double>& mom = vertical ? e.mY : e.mZ;
            const double ml = span > 1 ? mom[span - 1] : 0.0, mr = span < n_ ? mom[span] : 0.0;
            if (!(ml == 0 && mr == 0)) v += cl_[c * S_ + st] * ml + cr_[c * S_ + st] * mr;
        }
        for (int w = 1; w <= 4; ++w) {
            if (e.set.Span[w] != span) continue;
            const double P = 1000.0 * (vertical ? e.set.V[w] : e.set.H[w]);
            if (P == 0) continue;
            AddLocalAt(c, span, s, e.set.A[w], P, v);
        }
        return v;
    }

    // The stations the loaded wheels of `set` stand on, with the gain of
    // each channel on the wheels' other side (shear_sides.h); returns how
    // many, and none for a limit state without shear.
    int ShearJumps(const WheelSetRec& set, SideJumps& out) const {
        int count = 0;
        if (!hasShear_) return 0;
        for (int w = 1; w <= 4; ++w) {
            if (set.V[w] == 0 && set.H[w] == 0) continue;
            const int span = set.Span[w];
            ShearSide sides[2];
            const int k = WheelShearSides(span, set.A[w], L_[span], Lf_[span], n_, sides);
            for (int t = 0; t < k; ++t) {
                const int st = (sides[t].span - 1) * kSt + sides[t].station - 1;
                int e = 0;
                while (e < count && out[static_cast<std::size_t>(e)].st != st) ++e;
                SideJump& j = out[static_cast<std::size_t>(e)];
                if (e == count) {
                    j = SideJump{};
                    j.st = st;
                    ++count;
                }
                for (int c = 0; c < lay_.C; ++c)
                    if (lay_.ch[c].kind == Kind::Shear)
                        j.d[static_cast<std::size_t>(c)] +=
                            sides[t].sign * 1000.0 * (lay_.ch[c].vertical ? set.V[w] : set.H[w]);
            }
        }
        return count;
    }

    // The four wheels of one crane as placed.
    void AddWheels(const WheelSetRec& set, double* out) {
        if (scratch_.mY.empty()) Prepare(scratch_);
        Solve(set, scratch_);
        Add(scratch_, out);
    }

private:
    void AddEndMoments(int c, const std::vector<double>& mom, double* out) const {
        double* o = out + c * S_;
        const double* a = cl_.data() + c * S_;
        const double* b = cr_.data() + c * S_;
        for (int i = 1; i <= n_; ++i) {
            const double ml = i > 1 ? mom[i - 1] : 0.0, mr = i < n_ ? mom[i] : 0.0;
            if (ml == 0 && mr == 0) continue;
            const int base = (i - 1) * kSt;
            for (int s = 0; s < kSt; ++s) o[base + s] += a[base + s] * ml + b[base + s] * mr;
        }
    }

    // The wheel's effect within its own simply supported span.
    void AddLocal(int c, int span, Single aF, double P, double* out) const {
        double* o = out + c * S_ + (span - 1) * kSt;
        for (int s = 1; s <= kSt; ++s) AddLocalAt(c, span, s, aF, P, o[s - 1]);
    }

    // The same at station s of the span.
    void AddLocalAt(int c, int span, int s, Single aF, double P, double& v) const {
        const double L = L_[span], A = aF;
        const double x = x_[(span - 1) * kSt + s - 1];
        switch (lay_.ch[c].kind) {
            case Kind::Moment: v += x > A ? P * A * (L - x) / L : P * (L - A) * x / L; break;
            case Kind::Shear:
                // Over the right support: only the shear just left of it.
                if (aF == Lf_[span]) {
                    if (s == kSt) v += -P;
                } else {
                    v += x > A ? -P * A / L : P * (L - A) / L;
                }
                break;
            case Kind::Deflection: {
                const double I = lay_.ch[c].vertical ? Iy_[span] : Iz_[span];
                const double alpha = A / L;
                double f;
                if (x <= A) f = L * L * alpha * (1 - alpha) * (2 - alpha) * x - (1 - alpha) * x * x * x;
                else f = L * L * alpha * (1 - alpha) * (1 + alpha) * (L - x) - alpha * (L - x) * (L - x) * (L - x);
                v -= f * P / (kSixE * I);
                break;
            }
        }
    }

    const Layout& lay_;
    bool hasShear_ = false;
    int n_ = 0, S_ = 0;
    std::vector<double> L_, Iy_, Iz_, q_, x_, cl_, cr_, mY_;
    std::vector<Single> Lf_;
    Tridiagonal sysY_, sysZ_;
    CraneEffect scratch_;
};

// Sizes of the arrays of a layout on n spans: S stations, C channels, E
// envelope trackers, NR reactions.
struct Sizes {
    int S = 0, C = 0, E = 0, NR = 0, n = 0;

    void SetSizes(const Layout& lay, int spans) {
        n = spans;
        S = kSt * n;
        C = lay.C;
        E = lay.E;
        NR = lay.R * (n + 1);
    }
};

// Best crane-2 contributions: per station and envelope, per reaction and
// per span for the buckling record.
struct Best : Sizes {
    std::vector<double> key, pay;  // E * S, E * S * C
    std::vector<int> k;            // crane-2 step i + j of the best, -1 none
    std::vector<Single> span5, a5;
    std::vector<double> rkey;      // NR * 2 (max, min)
    std::vector<char> rhas;
    // Buckling: per span the most negative My at the left (0) and right (1)
    // end with My at mid-span, My at the other end and Mz at that end.
    std::vector<double> lkey, lpay;  // n * 2, n * 2 * 3
    std::vector<int> lk;
    std::vector<Single> lspan5, la5;
    // Shear envelopes: per station, the best of crane 2 with its wheels that
    // stand on the station taken on their other side, where that makes the
    // key more extreme (shear_sides.h; fk -1: none offered, `touched` lists
    // the slots offered since the last Reset). Where that is better than the
    // best as placed, `other` is set: the envelopes take it, while the
    // arrays above, as placed, serve the search of the interaction records.
    // Only the few slots where a wheel of crane 2 stood are ever set.
    std::vector<double> fkey, fpay;  // E * S, E * S * C
    std::vector<int> fk, touched;
    std::vector<Single> fspan5, fa5;
    std::vector<char> other;
    std::array<bool, 8> shear{};  // per tracker: a shear channel

    void Init(const Layout& lay, int spans) {
        SetSizes(lay, spans);
        for (int e = 0; e < E; ++e) shear[static_cast<std::size_t>(e)] = lay.ch[lay.eCh[e]].kind == Kind::Shear;
        key.assign(E * S, 0.0);
        pay.assign(E * S * C, 0.0);
        k.assign(E * S, -1);
        span5.assign(E * S, 0.0f);
        a5.assign(E * S, 0.0f);
        rkey.assign(NR * 2, 0.0);
        rhas.assign(NR * 2, 0);
        lkey.assign(n * 2, 0.0);
        lpay.assign(n * 2 * 3, 0.0);
        lk.assign(n * 2, -1);
        lspan5.assign(n * 2, 0.0f);
        la5.assign(n * 2, 0.0f);
        fkey.assign(E * S, 0.0);
        fpay.assign(static_cast<std::size_t>(E) * S * C, 0.0);
        fk.assign(E * S, -1);
        fspan5.assign(E * S, 0.0f);
        fa5.assign(E * S, 0.0f);
        other.assign(E * S, 0);
        touched.clear();
        touched.reserve(static_cast<std::size_t>(E) * S);
    }
    void Reset() {
        std::fill(k.begin(), k.end(), -1);
        std::fill(rhas.begin(), rhas.end(), 0);
        std::fill(lk.begin(), lk.end(), -1);
        for (int idx : touched) {
            fk[static_cast<std::size_t>(idx)] = -1;
            other[static_cast<std::size_t>(idx)] = 0;
        }
        touched.clear();
    }

    // What a shear envelope takes at slot u: crane 2's key, step, wheel 5
    // and values, as placed or with its wheels taken across.
    double EnvelopeKey(std::size_t u) const { return other[u] ? fkey[u] : key[u]; }
    int EnvelopeStep(std::size_t u) const { return other[u] ? fk[u] : k[u]; }
    Single EnvelopeSpan5(std::size_t u) const { return other[u] ? fspan5[u] : span5[u]; }
    Single EnvelopeA5(std::size_t u) const { return other[u] ? fa5[u] : a5[u]; }
    const double* EnvelopePay(std::size_t u) const { return (other[u] ? fpay : pay).data() + u * C; }

    // Offers crane 2 at step kk, `nj` of its wheels' stations in `jumps`.
    // `onEqual` replaces on an equal value (a smaller k offered later);
    // otherwise the first offered stays.
    void Offer(const Layout& lay, const double* B, const double* RB, int kk, Single s5, Single a5v, bool onEqual,
               const SideJumps& jumps, int nj) {
        for (int e = 0; e < E; ++e) {
            const int c = lay.eCh[e];
            const bool mx = lay.eMax[e];
            const double* b = B + c * S;
            double* kp = key.data() + e * S;
            int* ki = k.data() + e * S;
            for (int st = 0; st < S; ++st) {
                const double v = b[st];
                bool take;
                if (ki[st] < 0) take = true;
                else if (mx) take = v > kp[st] || (onEqual && v == kp[st]);
                else take = v < kp[st] || (onEqual && v == kp[st]);
                if (!take) continue;
                kp[st] = v;
                ki[st] = kk;
                span5[e * S + st] = s5;
                a5[e * S + st] = a5v;
                double* p = pay.data() + (static_cast<std::size_t>(e) * S + st) * C;
                for (int cc = 0; cc < C; ++cc) p[cc] = B[cc * S + st];
                if (shear[static_cast<std::size_t>(e)] && fk[static_cast<std::size_t>(e) * S + st] >= 0)
                    Combine(static_cast<std::size_t>(e) * S + st, mx);
            }
        }
        OfferOtherSides(lay, B, kk, s5, a5v, onEqual, jumps, nj);
        for (int r = 0; r < NR; ++r)
            for (int d = 0; d < 2; ++d) {
                const double v = RB[r];
                double& kv = rkey[r * 2 + d];
                const bool take = !rhas[r * 2 + d] || (d == 0 ? v > kv : v < kv);
                if (take) {
                    kv = v;
                    rhas[r * 2 + d] = 1;
                }
            }
        if (lay.ltb) {
            const double* my = B;            // channel 0: My
            const double* mz = B + 2 * S;    // channel 2: Mz
            for (int i = 0; i < n; ++i)
                for (int end = 0; end < 2; ++end) {
                    const int g = i * kSt + (end == 0 ? 0 : kSt - 1);
                    const int o = i * kSt + (end == 0 ? kSt - 1 : 0);
                    const double v = my[g];
                    const int slot = i * 2 + end;
                    const bool take = lk[slot] < 0 || v < lkey[slot] || (onEqual && v == lkey[slot]);
                    if (!take) continue;
                    lkey[slot] = v;
                    lk[slot] = kk;
                    lspan5[slot] = s5;
                    la5[slot] = a5v;
                    lpay[slot * 3 + 0] = my[i * kSt + kLtbMidStation - 1];
                    lpay[slot * 3 + 1] = my[o];
                    lpay[slot * 3 + 2] = mz[g];
                }
        }
    }

private:
    void OfferOtherSides(const Layout& lay, const double* B, int kk, Single s5, Single a5v, bool onEqual,
                         const SideJumps& jumps, int nj) {
        for (int t = 0; t < nj; ++t) {
            const SideJump& j = jumps[static_cast<std::size_t>(t)];
            for (int e = 0; e < E; ++e) {
                const int c = lay.eCh[e];
                const bool mx = lay.eMax[e];
                const double gain = j.d[static_cast<std::size_t>(c)];
                if (!(mx ? gain > 0 : gain < 0)) continue;
                const double v = B[c * S + j.st] + gain;
                const int idx = e * S + j.st;
                const auto u = static_cast<std::size_t>(idx);
                const bool first = fk[u] < 0;
                bool take;
                if (first) take = true;
                else if (mx) take = v > fkey[u] || (onEqual && v == fkey[u]);
                else take = v < fkey[u] || (onEqual && v == fkey[u]);
                if (!take) continue;
                if (first) touched.push_back(idx);
                fkey[u] = v;
                fk[u] = kk;
                fspan5[u] = s5;
                fa5[u] = a5v;
                double* p = fpay.data() + u * C;
                for (int cc = 0; cc < C; ++cc) p[cc] = B[cc * S + j.st] + j.d[static_cast<std::size_t>(cc)];
                Combine(u, mx);
            }
        }
    }

    // Slot u of a shear envelope, where a wheel of crane 2 stood: the
    // better of crane 2 as placed and with its wheels taken across, of
    // equal values the smaller step.
    void Combine(std::size_t u, bool mx) {
        other[u] = k[u] < 0 || (mx ? fkey[u] > key[u] : fkey[u] < key[u]) || (fkey[u] == key[u] && fk[u] < k[u]);
    }
};

}  // namespace tavrik::fastwalk
