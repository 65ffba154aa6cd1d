#pragma once
// The four most recent project files, kept in the settings store under
// "Recent Files" / "RecentFile1" .. "RecentFile4" (1 the most recent).
#include <QSettings>
#include <QString>
#include <QStringList>

namespace tavrik::ui {

inline constexpr int kRecentFileCount = 4;

class RecentFiles {
public:
    explicit RecentFiles(QSettings& settings) : settings_(settings) {}

    // "RecentFile<k>", k = 1..4; empty when missing.
    QString Entry(int k) const;
    // The entries shown in the File menu: stops at the first empty one, at
    // most four whatever else the section holds, and each file once (a
    // store written by an earlier version may list one twice).
    QStringList Shown() const;

    // Puts `path` first and moves the others down one place; the fourth drops
    // off. A file already listed, under this name or another one for the same
    // file, moves up instead of being listed again.
    void Add(const QString& path);
    // Makes `path` the first entry. `shown` are the paths of the menu items
    // 1..4 as they are now: when `path` names one of their files only the
    // entries above it move down; otherwise all move down as Add does.
    void Promote(const QString& path, const QStringList& shown);

    // Whether two paths name the same file: their canonical paths (links
    // followed, "." and ".." taken out) are compared, and for a file that does
    // not exist the absolute path cleaned of "." and "..".
    static bool SameFile(const QString& a, const QString& b);

private:
    void Write(int k, const QString& value);
    QSettings& settings_;
};

}  // namespace tavrik::ui
