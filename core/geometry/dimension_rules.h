#pragma once
// The limits of the section input boxes (welded plates and reinforcement
// plates) with the rule each box shows when it refuses a value. The same
// rules guard every later use of a stored section, so that a value a box
// refused is never computed with or saved unnoticed.
#include <string>

#include "model/profile.h"

namespace tavrik {

inline constexpr Single kMinSectionHeight = 50;   // h of a welded section
inline constexpr Single kMinFlangeWidth = 5;      // b, b1, b2
inline constexpr Single kMinPlateThickness = 0.1f;  // tw, tf1, tf2
inline constexpr Single kMinReinfHeight = 10;     // hr, below H/2 as well
inline constexpr Single kMinReinfThickness = 0.5f;  // tr

// The rule texts of the boxes, Windows-1252 like every text of the core.
inline constexpr const char* kRuleIsH = " H >= 50 ";
inline constexpr const char* kRuleIuH = " h >= 50 ";
inline constexpr const char* kRuleB = " b >= 5 ";
inline constexpr const char* kRuleB2 = " b2 >= 5 ";
inline constexpr const char* kRuleTw = " tw >= 0.1 ";
inline constexpr const char* kRuleTf1 = " tf1 >= 0.1 ";
inline constexpr const char* kRuleTf2 = " tf2 >= 0.1 ";
inline constexpr const char* kRuleHr = " 10 < hr < H/2 ";
inline constexpr const char* kRuleTr = " 0.5 < tr   ";

// True when hr is accepted for a section of height h: 10 <= hr < h/2.
bool PlateHeightAccepted(Single hr, Single h);

// The rule of the first dimension of `p` that its box would refuse: the
// plate dimensions of a welded section ("Is" uses b and tf for both flanges),
// then the reinforcement plates when the section carries them. Empty when
// every value would be accepted.
std::string RefusedDimensionRule(const ProfileRec& p);

// RefusedDimensionRule as the profile dialog shows it: a refusal of the
// reinforcement plates names the section (its table name, or the generated
// name of a welded one), the plates and the rule, as the section checks do:
// "Section HEA 300: the reinforcement plates hr = 200 mm do not fit:
//  10 <= hr < H/2 = 145 mm.". The rules of the welded plates, which their
// boxes show themselves, stay as they are.
std::string RefusedDimensionMessage(const ProfileRec& p);

}  // namespace tavrik
