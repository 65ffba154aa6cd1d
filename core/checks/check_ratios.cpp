// The ratios of the section check and the buckling check for the ULS walk:
// everything that does not depend on the forces is formed once per span.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "checks/combined_ratios.h"
#include "checks/ltb_factors.h"
#include "checks/wheel_load.h"
#include "geometry/section.h"
#include "geometry/section_checks.h"

namespace tavrik {
namespace {

constexpr Single kInfinite = std::numeric_limits<Single>::infinity();

bool Positive(double v) { return std::isfinite(v) && v > 0; }

Single Kilo(Single moment) { return static_cast<Single>(std::fabs(static_cast<double>(moment)) / 1e6); }

class CheckRatios final : public InteractionRatios {
public:
    explicit CheckRatios(const Model& m) : P_(m.Project), monorail_(m.Project.CraneType != 1) {
        // The buckling check applies the defaults before it forms a ratio.
        if (IsTrue(P_.DefaultCFactors)) SetDefaultCFactors(P_);
        const int n = P_.NumSpans;
        spans_.resize(static_cast<std::size_t>(n));
        const double gM1 = P_.GammaM1;
        for (int i = 1; i <= n; ++i) {
            Span& s = spans_[static_cast<std::size_t>(i - 1)];
            s.p = P_.SpanProfile[i];
            const ProfileRec& p = s.p;
            s.fy = SteelOf(m, p).fy;
            s.sectionUsable = Positive(P_.GammaM0) && Positive(p.VzRd);
            if (monorail_) {
                s.flange = FlangeStressPointsOf(P_, p);
                s.flangeUsable = Positive(static_cast<double>(p.B2) - p.Tw) && Positive(p.Tf2) &&
                                 Positive(s.flange.Iy) && Positive(s.flange.IzFlange) && Positive(s.flange.f) &&
                                 Positive(s.fy);
            }
            s.bucklingUsable = Positive(gM1);
            if (!s.bucklingUsable) continue;
            s.MyRdPos = static_cast<Single>(p.MyRdPos / gM1);
            s.MyRdNeg = static_cast<Single>(p.MyRdNeg / gM1);
            s.MzRd = static_cast<Single>(p.MzRd / gM1);
            s.L = static_cast<Single>(P_.SpanLength[i]);
            s.endSpan = i == 1 || i == n;
            s.span = Resistance(s, SpanCaseFactors(P_, p, s.endSpan), true);
            s.reversing = Resistance(s, SupportCaseFactors(P_, p, s.endSpan, -1, 1, 0), false);
            s.endMoment = Resistance(s, SupportCaseFactors(P_, p, true, -1, 0, 0), false);
            SupportBoundOf(s);
        }
    }

    Single Section(int span, Single My, Single Vz, Single Mz) const override {
        const Span& s = At(span);
        if (!s.sectionUsable) return kInfinite;
        const BendingCase b = EvaluateBending(s.p, P_.GammaM0, s.fy, My, Vz, Mz, My >= 0);
        return b.missing.name || !b.finite ? kInfinite : b.shown;
    }

    Single SectionBound(int span, bool positive, Single my, Single vz, Single mz, bool mzMayVanish) const override {
        const Span& s = At(span);
        if (!s.sectionUsable) return kInfinite;
        if (!positive && !(my > 0)) return 0;  // no negative moment at all
        // Below the shear that exhausts the bending resistance the ratio grows
        // with every magnitude (each step of its arithmetic keeps the order of
        // its operands); at it the row's form changes. So does it where Mz
        // vanishes: without Mz the uniaxial term stands unsquared. Each form
        // the row can take is evaluated once.
        Single forms[2] = {};
        int count = 0;
        if (mz != 0 || mzMayVanish) forms[count++] = mz;
        if (mz != 0 && mzMayVanish) forms[count++] = 0;
        Single bound = 0;
        for (int k = 0; k < count; ++k) {
            const BendingCase b =
                EvaluateBending(s.p, P_.GammaM0, s.fy, positive ? my : -my, vz, forms[k], positive);
            if (b.missing.name || !b.finite || b.exhausted) return kInfinite;
            bound = std::max(bound, b.shown);
        }
        return bound;
    }

    Single SpanBuckling(int span, Single My, Single Mz) const override {
        const Span& s = At(span);
        if (!s.bucklingUsable) return kInfinite;
        return Shown(EvaluateBucklingRatio(s.span, s.MyRdPos, s.MzRd, static_cast<Single>(My / 1e6), Kilo(Mz)));
    }

    Single SupportBuckling(int span, Single myG, Single myMid, Single myO, Single mzG) const override {
        const Span& s = At(span);
        if (!s.bucklingUsable) return kInfinite;
        const Single MyEd = Kilo(myG), MzEd = Kilo(mzG);
        if (MyEd == 0 && MzEd == 0) return 0;
        BucklingResistance own;
        const BucklingResistance* res = &own;
        if (myMid > 0) res = &s.reversing;
        else if (s.endSpan) res = &s.endMoment;
        else own = Resistance(s, SupportCaseFactors(P_, s.p, false, myG, myMid, myO), false);
        return Shown(EvaluateBucklingRatio(*res, s.MyRdNeg, s.MzRd, MyEd, MzEd));
    }

    bool SupportMayExceed(int span, const SupportRange& range, Single record) const override {
        const Span& s = At(span);
        if (!s.bucklingUsable) return true;
        const Single MyEd = Kilo(range.myG), MzEd = Kilo(range.mzG);
        if (MyEd == 0 && MzEd == 0) return false;  // ratio 0
        double mz = 0;
        if (MzEd != 0) {
            if (!Positive(s.MzRd)) return true;
            mz = static_cast<double>(MzEd) / static_cast<double>(s.MzRd);
        }
        if (!Positive(s.MyRdNeg) || !(s.chiLeast > 0)) return true;
        double chi = std::numeric_limits<double>::infinity();
        if (range.reverses) chi = s.reversing.chi;
        if (range.hogs) {
            if (s.endSpan) {
                chi = std::min(chi, static_cast<double>(s.endMoment.chi));
            } else {
                // psi = My(o) / My(g) <= |My(o)| / |My(g)| where the other end
                // hogs. A position above the record has |My(g)| of at least
                // T, which bounds psi and so C1 from below.
                double psi = 0;
                if (range.myOLeast < 0) {
                    const double T = (record - mz) * s.chiLeast * s.MyRdNeg * (1 - 1e-6) * 1e6;  // N mm
                    psi = T > 0 ? -static_cast<double>(range.myOLeast) / T * (1 + 1e-6) : 1.0;
                }
                chi = std::min(chi, ChiAtMost(s, psi));
            }
        }
        const Single bound = ToSingle(MyEd / (chi * static_cast<double>(s.MyRdNeg)) + mz);
        return !(bound <= record);
    }

    bool FlangeStresses() const override { return monorail_; }

    Single FlangeStress(int span, Single My, Single Mz) const override {
        const Span& s = At(span);
        if (!s.flangeUsable) return kInfinite;
        // As the row forms it: sigma_vM to 32 bits, then the ratio.
        const Single svm = ToSingle(FlangeVonMises(s.flange, My, Mz));
        const Single ratio = ToSingle(static_cast<double>(svm) / s.fy);
        return std::isfinite(ratio) ? ratio : kInfinite;
    }

    Single FlangeStressBound(int span, Single myLo, Single myHi, Single mz) const override {
        const Span& s = At(span);
        if (!s.flangeUsable) return kInfinite;
        const Single ends = std::max(FlangeStress(span, myLo, mz), FlangeStress(span, myHi, mz));
        // sigma_vM is convex in the stress along the flange only up to the
        // rounding of its last steps, a few units of the last place.
        return ToSingle(static_cast<double>(ends) * (1 + 1e-6));
    }

private:
    struct Span {
        ProfileRec p;
        double fy = 0;
        bool sectionUsable = false, bucklingUsable = false, endSpan = false;
        FlangeStressPoints flange;
        bool flangeUsable = false;
        Single MyRdPos = 0, MyRdNeg = 0, MzRd = 0, L = 0;
        // The cases whose factors do not depend on the position.
        BucklingResistance span, reversing, endMoment;
        // Not above chi_LT of an inner span's end-moment case with psi at most
        // k / 32, k = 0..32; and not above chi_LT of any support-moment case
        // (chiLeast). 0 when some case cannot be formed.
        std::array<double, 33> chiPsi{};
        double chiLeast = 0;
    };

    // A lower bound of chi_LT of the support-moment cases with psi <= `psi`.
    static double ChiAtMost(const Span& s, double psi) {
        if (!(psi < 1)) return s.chiPsi[32];
        if (psi <= 0) return s.chiPsi[0];
        return s.chiPsi[static_cast<std::size_t>(std::ceil(psi * 32))];
    }

    const Span& At(int span) const { return spans_[static_cast<std::size_t>(span - 1)]; }

    BucklingResistance Resistance(const Span& s, const CaseFactors& f, bool positive) const {
        return EvaluateBucklingResistance(P_, s.p, s.fy, s.L, f, positive, positive ? s.MyRdPos : s.MyRdNeg);
    }

    static Single Shown(const BucklingRatio& r) { return r.missing.name || !r.finite ? kInfinite : r.shown; }

    // chi_LT of the support-moment cases, from below. An inner span's
    // end-moment case has C1 = 1.77 - 1.04 psi + 0.27 psi^2, which falls as
    // psi grows to 1 (the governing end is the lower one, so psi <= 1, and
    // psi <= 0 gives C1 >= 1.77). Mcr grows with C1 and chi_LT falls with the
    // slenderness; taken at C1 a hair low and with kc = 1 (a smaller kc only
    // raises chi_LT,mod), chi_LT bounds every psi up to the grid point.
    void SupportBoundOf(Span& s) const {
        if (s.reversing.missing.name) return;
        double least = s.reversing.chi;
        if (s.endSpan) {
            if (s.endMoment.missing.name) return;
            least = std::min(least, static_cast<double>(s.endMoment.chi));
        } else {
            for (std::size_t k = 0; k < s.chiPsi.size(); ++k) {
                const double psi = static_cast<double>(k) / 32;
                const auto C1 = static_cast<Single>((1.77 - 1.04 * psi + 0.27 * psi * psi) * (1 - 1e-6));
                const BucklingResistance r = Resistance(s, CaseFactors{C1, 0, P_.C3MidNeg, s.p.ZjNeg, true}, false);
                if (r.missing.name) return;
                s.chiPsi[k] = ReductionFactorLT(P_, s.p, s.fy, r.mcr, 1.0f, false) * (1 - 1e-6);
            }
            least = std::min(least, s.chiPsi[32]);
        }
        s.chiLeast = least;
    }

    ProjectRecord P_;
    bool monorail_ = false;
    std::vector<Span> spans_;
};

}  // namespace

std::unique_ptr<InteractionRatios> MakeCheckRatios(const Model& m) { return std::make_unique<CheckRatios>(m); }

}  // namespace tavrik
