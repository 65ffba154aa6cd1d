#pragma once
#include <QString>

namespace tavrik::ui {

// Where a project file name leads: a name without a folder (the default
// project's "test.tvrx") refers to the user's documents folder, which is
// made when missing; other names are used as they are.
QString ResolveProjectFileName(const QString& name);

}  // namespace tavrik::ui
