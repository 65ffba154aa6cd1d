#pragma once
#include <QString>

#include "model/model.h"

namespace tavrik::ui {

// The program's folder, where the table files are installed.
QString ProgramFolder();

// Reads the tables from the program's folder and builds the default project.
// On failure shows the reason (naming the file) and returns false: the
// program cannot start without its tables.
bool LoadTablesAndDefault(Model& m, const QString& folder);

}  // namespace tavrik::ui
