/*
 * Builds the right-hand sides of the three-moment equations from the span loads and the wheels of
 * both cranes placed for the current step. It then solves the tridiagonal system for the
 * inner-support moments by forward elimination and back substitution. Values are stored as 32-bit
 * floats, and each step is computed in double. It needs the flexibility matrices, SpanUDL and the
 * wheel sets first, and BuildLoadVectors before SolveSupportMoments.
 */
#include "analysis/support_moments.h"

#include "analysis/span_properties.h"

namespace tavrik {
namespace {

// Rotation at the far support of a simply supported span from a point load
// P (kN) at distance d (mm) from the near one: P d (L^2 - d^2) / (6 E I L).
double WheelTerm(double P, double d, double L, double I) {
    // P is in kN, and the factor 1000 makes it N. For example, P = 100, d = 3000, L = 6000 and I =
    // 1e8 give 1.8e12/1.26e14·0.75 ≈ 0.0107.
    return P * 1000.0 * d * L / (I * kSixE) * (1.0 - d * d / (L * L));
}

void Subtract(DynArray<Single>& v, int k, double t) {
    v[k] = static_cast<Single>(static_cast<double>(v[k]) - t);
}

}  // namespace

void BuildLoadVectors(Model& m) {
    const ProjectRecord& p = m.Project;
    AnalysisState& a = m.Analysis;
    const int n = p.NumSpans;
    a.RhsY.redim(1, n - 1);
    // RhsZ gets no span-load term; only wheel terms are subtracted into it.
    a.RhsZ.redim(1, n - 1);
    auto L = [&](int k) { return static_cast<double>(p.SpanLength[k]); };
    auto Iy = [&](int k) { return static_cast<double>(p.SpanProfile[k].Iy); };
    auto Iz = [&](int k) { return static_cast<double>(p.SpanProfile[k].IzLoadedFlange); };
    for (int r = 1; r <= n - 1; ++r) {
        const double q1 = a.SpanUDL[r], q2 = a.SpanUDL[r + 1];
        // A uniform load q on span k rotates its ends by q L³/(24 E I). Both spans meeting at
        // support r add to row r, entered negative.
        a.RhsY[r] = static_cast<Single>((L(r) * L(r) * L(r) * q1 / Iy(r) + L(r + 1) * L(r + 1) * L(r + 1) * q2 / Iy(r + 1)) *
                                        (-1.0 / kTwentyFourE));
    }
    for (int s = 1; s <= n; ++s) {
        for (int w = 1; w <= 4; ++w) {
            // A wheel that Locate put off the girder has span 1 and zero loads and distances, so
            // its terms are 0.
            for (const WheelSetRec* set : {&a.Crane1Wheels, &a.Crane2Wheels}) {
                if (set->Span[w] != s) continue;
                const double V = set->V[w], H = set->H[w], A = set->A[w], B = set->B[w];
                // End spans touch a single inner support, while inner spans feed both. The left
                // support uses the distance B from the right one, and the right support uses A.
                if (s == 1) {
                    Subtract(a.RhsY, 1, WheelTerm(V, A, L(s), Iy(s)));
                    Subtract(a.RhsZ, 1, WheelTerm(H, A, L(s), Iz(s)));
                } else if (s == n) {
                    Subtract(a.RhsY, n - 1, WheelTerm(V, B, L(s), Iy(s)));
                    Subtract(a.RhsZ, n - 1, WheelTerm(H, B, L(s), Iz(s)));
                } else {
                    Subtract(a.RhsY, s - 1, WheelTerm(V, B, L(s), Iy(s)));
                    Subtract(a.RhsY, s, WheelTerm(V, A, L(s), Iy(s)));
                    Subtract(a.RhsZ, s - 1, WheelTerm(H, B, L(s), Iz(s)));
                    Subtract(a.RhsZ, s, WheelTerm(H, A, L(s), Iz(s)));
                }
            }
        }
    }
}

void SolveSupportMoments(Model& m) {
    AnalysisState& a = m.Analysis;
    const int n = m.Project.NumSpans;
    auto& AY = a.FlexMatrixY;
    auto& AZ = a.FlexMatrixZ;
    auto& RY = a.RhsY;
    auto& RZ = a.RhsZ;
    // Subtracting fY times row k-1 from row k clears the subdiagonal. With two spans the single
    // equation needs no elimination.
    if (n > 2) {
        for (int k = 2; k <= n - 1; ++k) {
            const Single fY = static_cast<Single>(static_cast<double>(AY(k, k - 1)) / AY(k - 1, k - 1));
            const Single fZ = static_cast<Single>(static_cast<double>(AZ(k, k - 1)) / AZ(k - 1, k - 1));
            RY[k] = static_cast<Single>(static_cast<double>(RY[k]) - static_cast<double>(fY) * RY[k - 1]);
            RZ[k] = static_cast<Single>(static_cast<double>(RZ[k]) - static_cast<double>(fZ) * RZ[k - 1]);
            for (int c = 1; c <= n - 1; ++c) {
                AY(k, c) = static_cast<Single>(static_cast<double>(AY(k, c)) - static_cast<double>(fY) * AY(k - 1, c));
                AZ(k, c) = static_cast<Single>(static_cast<double>(AZ(k, c)) - static_cast<double>(fZ) * AZ(k - 1, c));
            }
        }
    }
    a.SupportMomentY.redim(1, n - 1);
    a.SupportMomentZ.redim(1, n - 1);
    auto back = [n](DynArray2D<Single>& A, DynArray<Single>& R, DynArray<Single>& M) {
        for (int r = n - 1; r >= 1; --r) {
            if (A(r, r) == 0) continue;  // a zero diagonal leaves the moment at 0
            for (int c = 1; c <= n - 1; ++c) {
                // Rows are solved from the last one up, so M[r] subtracts the moments of the rows
                // below, which are already found.
                if (c == r) M[r] = static_cast<Single>(static_cast<double>(M[r]) + static_cast<double>(R[r]) / A(r, r));
                else
                    M[r] = static_cast<Single>(static_cast<double>(M[r]) -
                                               static_cast<double>(M[c]) * A(r, c) / static_cast<double>(A(r, r)));
            }
        }
    };
    back(AY, RY, a.SupportMomentY);
    back(AZ, RZ, a.SupportMomentZ);
}

}  // namespace tavrik
