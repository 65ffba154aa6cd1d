/*
 * Sets up the Qt application, fills one model with the tables and default project, exits with 1 if
 * that fails, and runs the main window until its Closed signal quits.
 */
#include <QApplication>
#include <QFont>
#include <QSettings>
#include <QStyleFactory>

#include "main/frm_velko.h"
#include "main/program_parts.h"
#include "main/startup.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Set before the default-constructed QSettings below, which takes its store from these names.
    QApplication::setOrganizationName(QStringLiteral("Tavrik EC"));
    QApplication::setApplicationName(QStringLiteral("Tavrik EC"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9));

    static tavrik::Model model;
    if (!tavrik::ui::LoadTablesAndDefault(model, tavrik::ui::ProgramFolder())) return 1;

    QSettings settings;  // the user's store of "Tavrik EC"
    tavrik::ui::FrmVelko window(model, settings, tavrik::ui::ProgramParts());
    QObject::connect(&window, &tavrik::ui::FrmVelko::Closed, &app, &QApplication::quit);
    window.show();
    return QApplication::exec();
}
