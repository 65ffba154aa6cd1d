// The section pass of a run, apart from the rest of the analysis: it is the
// only part that needs the section engine.
#include <string>

#include "analysis/span_properties.h"

namespace tavrik {

SectionCheck CalcSpanSectionProperties(Model& m) {
    for (int i = 1; i <= m.Project.NumSpans; ++i) {
        SectionCheck c = RecomputeProfile(m, m.Project.SpanProfile[i]);
        if (!c.ok) {
            c.message = "Span " + std::to_string(i) + ": " + c.message;
            return c;
        }
    }
    return {};
}

}  // namespace tavrik
