/*
 * Reads the thickness back from the block's sixth parameter text.
 */
#include "fatigue/fatigue_block.h"

#include "files/number_reader.h"

namespace tavrik {

Single StoredThickness(const FatigueBlockRec& b) { return TextToNumberValue(b.Param6.Text); }

}  // namespace tavrik
