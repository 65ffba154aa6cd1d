#include "analysis/span_check.h"

#include "geometry/dimension_rules.h"

namespace tavrik {
namespace {

constexpr int kMaxSpans = 30;

bool HasProfile(const ProjectRecord& p, int i) {
    // Span rows missing from a damaged file count as spans without a profile.
    return p.SpanProfile.inRange(i) && !p.SpanProfile[i].DisplayName.empty();
}

}  // namespace

bool CountSpansAndCheck(Model& m, std::vector<std::string>& messages) {
    ProjectRecord& p = m.Project;
    bool ok = true;

    int n = 0;
    while (n < kMaxSpans && p.SpanLength[n + 1] != 0) ++n;
    p.NumSpans = static_cast<Integer>(n);
    p.SpansChecked = kTrue;

    if (p.SpanLength[1] == 0) {
        messages.emplace_back(" First Beam must have a length ");
        ok = false;
    }
    for (int i = 2; i < kMaxSpans; ++i) {
        if (p.SpanLength[i] == 0 && p.SpanLength[i + 1] != 0) {
            messages.emplace_back(" An inner beam can't have length = 0 ");
            return false;
        }
    }
    for (int i = 2; i < kMaxSpans; ++i) {
        if (!HasProfile(p, i) && HasProfile(p, i + 1)) {
            messages.emplace_back(" An inner beam must have a profile  ");
            return false;
        }
    }
    for (int i = 1; i <= kMaxSpans; ++i) {
        if (!HasProfile(p, i) && p.SpanLength[i] != 0) {
            messages.emplace_back(" Missing profile  ");
            return false;
        }
    }
    for (int i = 1; i <= kMaxSpans; ++i) {
        if (HasProfile(p, i) && p.SpanLength[i] == 0) {
            messages.emplace_back(" Missing beam length  ");
            return false;
        }
    }
    std::string rule;
    if (!CheckStoredSpanValues(m, rule)) {
        messages.push_back(rule);
        return false;
    }
    return ok;
}

bool CheckStoredSpanValues(const Model& m, std::string& message) {
    const ProjectRecord& p = m.Project;
    for (int i = 1; i <= p.NumSpans && i <= kMaxSpans; ++i) {
        const Long length = p.SpanLength[i];
        if (length < kMinSpanLength || length > kMaxSpanLength) {
            message = kRuleSpanLength;
            return false;
        }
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
