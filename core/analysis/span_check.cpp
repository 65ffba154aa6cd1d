/*
 * Runs the calculation's input check, then holds each stored span's length and section dimensions
 * against the rules of their input boxes, appending every message in the order found.
 */
#include "analysis/span_check.h"

#include "analysis/input_check.h"
#include "geometry/dimension_rules.h"

namespace tavrik {
namespace {

constexpr int kMaxSpans = 30;

}  // namespace

bool CountSpansAndCheck(Model& m, std::vector<std::string>& messages) {
    InputCheckResult r = CheckInput(m);
    messages.insert(messages.end(), r.messages.begin(), r.messages.end());
    // The span values are only checked after the input check passes; its messages are already
    // appended either way.
    if (!r.ok) return false;
    std::string rule;
    if (!CheckStoredSpanValues(m, rule)) {
        messages.push_back(rule);
        return false;
    }
    return true;
}

bool CheckStoredSpanValues(const Model& m, std::string& message) {
    const ProjectRecord& p = m.Project;
    for (int i = 1; i <= p.NumSpans && i <= kMaxSpans; ++i) {
        const Long length = p.SpanLength[i];
        if (length < kMinSpanLength || length > kMaxSpanLength) {
            message = kRuleSpanLength;
            return false;
        }
        // A span whose index lies outside SpanProfile's range gets only its length checked.
        if (!p.SpanProfile.inRange(i)) continue;
        std::string rule = RefusedDimensionRule(p.SpanProfile[i]);
        if (!rule.empty()) {
            message = std::move(rule);
            return false;
        }
    }
    return true;
}

}  // namespace tavrik
