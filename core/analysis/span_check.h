#pragma once
// The span dialog's closing check: the calculation's input check (spans
// counted, gaps and spans without a length or a profile refused, splices off
// the girder switched off), then the stored span values against the rules of
// their input boxes.
#include <string>
#include <vector>

#include "model/model.h"

namespace tavrik {

inline constexpr Long kMinSpanLength = 200;      // mm
inline constexpr Long kMaxSpanLength = 4000000;  // mm
// The length box's rule: the whole accepted range, both ends included.
inline constexpr const char* kRuleSpanLength = " 200 <= Beam length L <= 4000000 ";

// Returns false with the messages to show (Windows-1252, in order) when the
// spans are incomplete or hold a value that its input box would refuse.
bool CountSpansAndCheck(Model& m, std::vector<std::string>& messages);

// The spans 1 to NumSpans against the rules of their input boxes: the length
// (200 to 4000000 mm) and the dimensions of the span's section. False with
// the rule's text for the first value that breaks one.
bool CheckStoredSpanValues(const Model& m, std::string& message);

}  // namespace tavrik
