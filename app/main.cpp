#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>

#include "startup.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrik EC"));
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9));

    static tavrik::Model model;
    if (!tavrik::ui::LoadTablesAndDefault(model, tavrik::ui::ProgramFolder())) return 1;

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tavrik EC : ") +
                          QString::fromStdString(model.Status.ProjectFileName));
    window.setCentralWidget(new QLabel(QStringLiteral("Tavrik EC"), &window));
    window.resize(1024, 741);
    window.show();
    return QApplication::exec();
}
