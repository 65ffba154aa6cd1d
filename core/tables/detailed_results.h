#pragma once
// The tables of the detailed-results window, by the text of the node that
// asks for them.
#include <optional>
#include <string>

#include "model/model.h"
#include "tables/result_table.h"

namespace tavrik {

// The nodes of the detailed-results tree that have a table.
bool IsDetailedTableNode(const std::string& nodeText);

// The table of a node of the detailed-results tree; none for the group
// nodes, and none for "MzVy max/min" without horizontal wheel loads.
std::optional<ResultTable> DetailedResultTable(const Model& m, const std::string& nodeText);

}  // namespace tavrik
