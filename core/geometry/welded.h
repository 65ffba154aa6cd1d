#pragma once
// Geometry of a plate I-section: top flange b1 x tf1, web tw between the
// flanges, bottom flange b2 x tf2, height h; z measured up from the underside.
// Each result is formed in double and returned as the nearest 32-bit value.
#include "model/profile.h"

namespace tavrik {

// Height zc of the elastic centroid above the underside.
Single CalcCentroidHeight(Single b1, Single tf1, Single tw, Single h, Single b2, Single tf2);
// Strong-axis second moment about that centroid.
Single CalcSecondMomentY(Single b1, Single tf1, Single tw, Single h, Single b2, Single tf2);
// (b1^3 tf1 + b2^3 tf2 + tw^3 hw) / 12; with (b, t, 0, 0, 0, 0) the b^3 t / 12
// of one flange.
Single CalcSecondMomentZ(Single b1, Single tf1, Single tw, Single h, Single b2, Single tf2);
// Mass per metre, steel of 7.9e-6 kg/mm3.
Single CalcMassPerMetre(Single b1, Single tf1, Single tw, Single h, Single b2, Single tf2);
// E Iw of the two flanges about the shear centre (E = 210000), N mm4.
Single CalcWarpingStiffness(Single b1, Single tf1, Single h, Single b2, Single tf2);
// G It with G It = 89100 x sum(b t^3 / 3), N mm2.
Single CalcTorsionStiffness(Single b1, Single tf1, Single tw, Single h, Single b2, Single tf2);
// Plastic modulus WplY and plastic neutral axis EzPl of `p`. Equal flanges use
// (Af + Aw/4) hs; otherwise the axis is found by halving the area.
void CalcPlasticModulus(ProfileRec& p, Single b1, Single tf1, Single tw, Single h, Single b2, Single tf2);

}  // namespace tavrik
