/*
 * Maps the text of a detailed-results tree node to the builder of its table. IsDetailedTableNode
 * lists the same eight texts that DetailedResultTable answers, so the two lists must change
 * together.
 */
#include "tables/detailed_results.h"

#include "tables/check_tables.h"
#include "tables/station_tables.h"

namespace tavrik {

bool IsDetailedTableNode(const std::string& node) {
    for (const char* n : {"MyVz max/min", "MzVy max/min", "Reactions", "Uz/Uy", "Static", "Fatigue", "FLS - Crane 1",
                          "FLS - Crane 2"})
        if (node == n) return true;
    return false;
}

std::optional<ResultTable> DetailedResultTable(const Model& m, const std::string& node) {
    if (node == "MyVz max/min") return WriteMyVzList(m);
    if (node == "MzVy max/min") {
        // The node is still listed as having a table, but without horizontal loads it yields none.
        if (!IsTrue(m.Project.LoadsInY)) return std::nullopt;
        return WriteMzVyList(m);
    }
    if (node == "Reactions") return WriteReactionList(m);
    if (node == "Uz/Uy") return WriteUzUyList(m);
    if (node == "Static") return WriteStaticCheckList(m);
    if (node == "Fatigue")
        return m.Project.CraneType == 1 ? WriteFatigueCheckListOverheadCrane(m) : WriteFatigueCheckListMonorail(m);
    if (node == "FLS - Crane 1") return WriteFatigueStressListCrane1(m);
    if (node == "FLS - Crane 2") return WriteFatigueStressListCrane2(m);
    // Group nodes and unknown texts get no table.
    return std::nullopt;
}

}  // namespace tavrik
