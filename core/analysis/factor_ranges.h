#pragma once
// The ranges of the design factors, the deflection limits and the typed C
// factors. The dialogs that edit them and the run that refuses a stored value
// outside them share this one table, so that they never disagree.
#include <span>
#include <string>

#include "model/model.h"

namespace tavrik {

struct FactorRule {
    Single ProjectRecord::*field;
    Single lo;
    Single hi;   // the C factors have none: the largest 32-bit value
    bool open;   // lo < v < hi instead of lo <= v <= hi
    const char* boxRule;  // the message of the field's dialog box
    const char* name;     // how the run names the field
    const char* rule;     // and words the range

    // Compared as 32-bit values, so that a typed bound such as 0.1 or 1.2
    // passes; infinity and NaN never do.
    bool Accepts(Single v) const;
    Single Stored(const ProjectRecord& p) const { return p.*field; }
};

// The design factors and deflection limits, in the order of their dialog's boxes.
std::span<const FactorRule> DesignFactorRules();
// The ten C factors a user may type, in the order of their dialog's boxes.
std::span<const FactorRule> CFactorRules();
// The rule of a field of either table; nullptr for any other field.
const FactorRule* RuleOf(Single ProjectRecord::*field);

// The first design factor or deflection limit stored outside its range;
// nullptr when every one is in range.
const FactorRule* FirstDesignFactorOutOfRange(const ProjectRecord& p);
// The first C factor a run would compute with that is stored outside its
// range: none while the defaults are on (the run writes them itself), and
// with one span only the end span's lateral-load factors, the only ones such
// a girder uses.
const FactorRule* FirstCFactorOutOfRange(const ProjectRecord& p);

// The run's message: "<name> must be <rule> (stored value <v>)".
std::string OutOfRangeMessage(const FactorRule& r, Single stored);

}  // namespace tavrik
