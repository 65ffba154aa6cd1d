#pragma once
// Local effects of the wheel loads: the worn rail and the effective loaded
// length under an overhead crane's wheel (EN 1993-6 5.7.1, Table 5.1), and
// the local bending of a monorail's bottom flange (EN 1993-6 5.8, Table 5.2).
#include "model/model.h"

namespace tavrik {

// The rail with its wearing height reduced by the fraction `wear`.
struct WornRail {
    double area = 0;    // A_w, mm2
    double z = 0;       // centroid above the rail foot, mm
    double I = 0;       // second moment about that centroid, mm4
    double height = 0;  // h_rw, mm
};

// Rail kind "A" loses a strip wear * H3 high over the head width Kr; any
// other kind is a flat bar that loses wear * Hr over its width.
WornRail WearRail(const RailRec& rail, double wear);

// l_eff in mm under a wheel on a flange of width b and thickness tf over a
// web of thickness tw, by the rail mounting (1 rigidly fixed, 2 not rigidly
// fixed, anything else on an elastomeric pad).
double EffectiveLoadedLength(const WornRail& rail, const RailRec& rec, Integer mounting, double b, double tf,
                             double tw);

// The resistance of a web to a transverse force applied through one flange
// (EN 1993-1-5 section 6, load type (a)) with stiffeners a apart.
struct WebResistance {
    double kF = 0, ss = 0, m1 = 0, m2 = 0, ly = 0, Fcr = 0, lambdaF = 0, chiF = 0;
    double FRd = 0;  // kN
};
WebResistance WebTransverseResistance(double leff, double hw, double tw, double tf, double b, double a,
                                      double fy, double gammaM1);

// Coefficients of EN 1993-6 Table 5.2 (parallel flanges) at mu = 2 n / (b - tw):
// longitudinal c_x and transverse c_y at point 0 (web root), 1 (under the
// wheel) and 2 (flange tip), positive for tension at the underside of the
// flange.
struct FlangeCoefficients {
    double cx0 = 0, cx1 = 0, cx2 = 0, cy0 = 0, cy1 = 0, cy2 = 0;
};
FlangeCoefficients LocalBendingCoefficients(Single mu);

// The load of one hoist wheel on the flange: half the largest of WheelVk(1
// to 4), N (0 when none is positive).
double MonorailWheelLoadOnFlange(const ProjectRecord& p);

// The bottom flange of a monorail span under the heaviest hoist wheel: the
// local stresses of EN 1993-6 5.8 at its three points (signed as Table 5.2
// gives them, doubled where a second wheel is closer than 1.5 b) and what
// turns a span's ULS moments into the global stresses at those points.
struct FlangeStressPoints {
    double sx[3] = {}, sy[3] = {};  // local stresses, MPa
    double arm[3] = {};             // distance of each point from the web's centre line, mm
    double f = 0;                   // psi1V x gammaULS (32-bit): the ULS moments divided back
    double Iy = 0, lever = 0;       // Iy, and EzEl - tf / 2: the flange's mid-plane above the centroid
    double IzFlange = 0;            // b^3 tf / 12 of the bottom flange
};
FlangeStressPoints FlangeStressPointsOf(const ProjectRecord& P, const ProfileRec& p);

// sigma_vM in MPa (EN 1993-6 7.5) at the worst of the three points under the
// ULS moments My and Mz (N mm) of one crane position and station: the
// global stress of My at the flange's mid-plane and that of Mz with either
// sign (the wheels stand on both sides of the web). Over every My between
// two values and every |Mz| up to a value the greatest sigma_vM lies at one
// of the two ends with the greatest |Mz| (sigma_vM is convex in the stress
// along the flange), up to the rounding of its last step.
double FlangeVonMises(const FlangeStressPoints& s, double My, double Mz);

}  // namespace tavrik
