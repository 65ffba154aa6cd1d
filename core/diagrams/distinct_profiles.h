#pragma once
// The different cross-sections of the girder's spans, numbered in span order.
#include "model/model.h"

namespace tavrik {

// Fills m.Work.DistinctProfiles (1 To k, k >= 1) with a copy of the first
// span record of every different DisplayName (exact comparison), writes
// each span's number in that list into its DistinctProfileNo (spans 1 to
// NumSpans), and chooses m.Work.ReferenceProfileIndex: 1 with one entry,
// else the first reinforced entry, else the first "Iu", else the first "Is",
// else 1. With no span in use the list holds a copy of span 1's record.
void BuildDistinctProfileList(Model& m);

}  // namespace tavrik
