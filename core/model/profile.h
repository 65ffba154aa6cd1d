#pragma once
// One girder cross-section. The same record serves the profile table rows,
// the project's profile library, the span profiles and the working record.
// Field order is the order of the project file.
#include "model/vb_types.h"

namespace tavrik {

struct ProfileRec {
    Text Series;      // "IPE", "IPN", "HEA", "HEB", "HEM", or "Is"/"Iu" (welded)
    Text Fab;         // "R" rolled, "W" welded
    Text Name;        // table designation, key of the table lookup
    Integer TableIndex = 0;
    Integer CType = 0;
    ReservedBytes<4> Reserved1{};
    Text ReinfType;   // "PL1", "PL2" or empty
    Text ReinfText;   // suffix added to the display name
    Boolean Reinforced = kFalse;
    Text DisplayName;
    Boolean UsedInProject = kFalse;
    Single H = 0, B1 = 0, B2 = 0, Tw = 0, Tf1 = 0, Tf2 = 0, R = 0;
    ReservedBytes<16> Reserved2{};
    Single PlateH = 0, PlateB = 0, PlateT = 0;
    Single TfMax = 0;
    Single Reserved3 = 0, Reserved4 = 0;
    Single A = 0, It = 0, Iy = 0, Iz = 0;
    Single IzLoadedFlange = 0, IzTopFlange = 0, IzBottomFlange = 0;
    Single Iw = 0;
    ReservedBytes<12> Reserved5{};
    Single GIt = 0, EIw = 0, Mass = 0;
    Single EzEl = 0, EzEffPos = 0, EzEffNeg = 0, EzPl = 0;
    Integer RolledFlag = 0;
    Single Hw = 0, D = 0, CTop = 0, CBottom = 0;
    Integer FlangeClassTop = 0, FlangeClassBottom = 0, WebFatigueClass = 0;
    Integer WebClassPos = 0, WebClassNeg = 0, ClassPos = 0, ClassNeg = 0;
    Single Av = 0, WyPos = 0, WyNeg = 0;
    Single WelY1 = 0, WelY2 = 0, WelYMin = 0, WplY = 0, WelZ = 0;
    ReservedBytes<4> Reserved6{};
    Single WplZTopFlange = 0, WplZBottomFlange = 0;
    Single WeffPos1 = 0, WeffPos2 = 0, WeffNeg1 = 0, WeffNeg2 = 0;
    Single VzRd = 0, VplzRd = 0;
    Single MyRdPos = 0, MyRdPosTop = 0, MyRdPosBottom = 0;
    Single MyRdNeg = 0, MyRdNegTop = 0, MyRdNegBottom = 0;
    ReservedBytes<4> Reserved7{};
    Single MzRd = 0;
    Single LtbLength = 0;
    ReservedBytes<36> Reserved8{};
    Single Mcr = 0;
    ReservedBytes<20> Reserved9{};
    Single ChiLT = 0, Kc = 0;
    Single Zs = 0, Zg = 0, ZjPos = 0, ZjNeg = 0;
    Single MyEdLtb = 0, MzEdLtb = 0, C1Used = 0;
    Single DistinctProfileNo = 0;
    ReservedBytes<16> Reserved10{};
    Text64 ReservedText1{}, ReservedText2{}, ReservedText3{}, ReservedText4{}, ReservedText5{};

    bool operator==(const ProfileRec&) const = default;
};

// Welded sections are told from rolled ones by the series alone.
inline bool IsWeldedSeries(const Text& series) { return series == "Is" || series == "Iu"; }

}  // namespace tavrik
