/*
 * Finds the program's folder and loads the tables from it into the model. The default project is
 * built only after the tables load, and a failure is reported in a message box with no parent
 * window.
 */
#include "main/startup.h"

#include <QCoreApplication>

#include "files/codepage.h"
#include "files/table_files.h"
#include "model/default_project.h"
#include "shared/ui_services.h"

namespace tavrik::ui {

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

bool LoadTablesAndDefault(Model& m, const QString& folder) {
    TableLoadResult r = LoadTables(folder.toStdString(), m.Tables);
    if (!r.ok) {
        Services().Message(nullptr,
                           QString::fromStdString(r.message) +
                               QStringLiteral("\nTavrik EC cannot start without it."),
                           MsgIcon::Critical);
        return false;
    }
    SetDefaultProject(m);
    return true;
}

}  // namespace tavrik::ui
