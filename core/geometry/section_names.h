#pragma once
// Generated names of welded sections and of the reinforcement suffix.
#include <string>

#include "model/profile.h"

namespace tavrik {

// A stored dimension as the shortest decimal text that reads back as the
// same 32-bit value, no leading blank, no trailing zeros: 700, 12.5, 0.1.
std::string ShortNumberText(Single value);

// "Is 700x300x15x25" (h, b, tw, tf) for any series but "Iu";
// "Iu 700x300x200x15x25x25" (h, b1, b2, tw, tf1, tf2) for "Iu".
// The reinforcement suffix is not part of it.
Text WeldedSectionName(const ProfileRec& p);

// "+PL100x10": the suffix the reinforcement plates add to a section's name.
Text ReinforcementSuffix(Single plateH, Single plateT);

}  // namespace tavrik
