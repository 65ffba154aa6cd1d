#pragma once
// The closing checks of the two crane-load dialogs, and the range rules of
// their boxes, as functions that return the first failing message.
#include <string>

#include "model/project.h"

namespace tavrik {

struct LoadCheck {
    bool ok = true;
    std::string message;  // the first failing rule's message
    // Failed only because the wheel train is longer than the girder: the
    // load dialog shows the message and closes all the same.
    bool mayClose = false;
};

// Girder length: SpanLength(1..NumSpans) accumulated in a 32-bit float.
float GirderLengthSingle(const ProjectRecord& p);

// First stored load value of the overhead crane (CraneType 1) or the
// monorail outside the range its box allows, or a non-finite one; the
// message names the field and the rule. ok when every value is in range.
LoadCheck CheckOverheadCraneLoadRanges(const ProjectRecord& p);
LoadCheck CheckMonorailLoadRanges(const ProjectRecord& p);

// Overhead-crane closing check: fit test, the wheel/spacing rules, the
// stored ranges; on success the load block is normalised (horizontal loads
// without a wheel distance dropped, crane 2 cleared for one crane, LoadsInY).
LoadCheck ValidateOverheadCraneLoads(ProjectRecord& p);
// The overhead-crane dialog's check on closing: as above, but when the fit
// test is the only rule that fails the load block is normalised as on
// success and `mayClose` is set (the message stays that of the fit test;
// a train that fits once stale crane-2 values are cleared passes). When
// another rule fails as well, its message is given: it keeps the dialog open.
LoadCheck CloseOverheadCraneLoads(ProjectRecord& p);
// Monorail closing check, the same way.
LoadCheck ValidateMonorailLoads(ProjectRecord& p);
// The monorail dialog's check on closing, as CloseOverheadCraneLoads.
LoadCheck CloseMonorailLoads(ProjectRecord& p);

}  // namespace tavrik
