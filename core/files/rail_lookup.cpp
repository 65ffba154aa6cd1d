/*
 * Looks up a rail by exact designation in the rail table and assigns it to the current rail.
 */
#include "files/rail_lookup.h"

namespace tavrik {

bool SelectRailByName(Model& m, const std::string& name) {
    const DynArray<RailRec>& table = m.Tables.RailTable;
    for (int i = table.lbound(); i <= table.ubound(); ++i) {
        // The first match returns at once, so a duplicate designation later in the table is never
        // selected.
        if (table[i].Designation == name) {
            m.Work.CurrentRail = table[i];
            return true;
        }
    }
    return false;
}

}  // namespace tavrik
