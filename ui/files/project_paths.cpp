/*
 * Turns a project file name into the path to open: relative names go into the documents folder,
 * and all others pass through unchanged.
 */
#include "files/project_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tavrik::ui {

QString ResolveProjectFileName(const QString& name) {
    if (name.isEmpty() || !QFileInfo(name).isRelative()) return name;
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(docs);
    return QDir(docs).filePath(name);
}

}  // namespace tavrik::ui
