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
    // most four whatever else the section holds.
    QStringList Shown() const;

    // Puts `path` first and moves the others down one place; the fourth drops
    // off. The same path saved twice is listed twice.
    void Add(const QString& path);
    // Makes `path` the first entry. `shown` are the paths of the menu items
    // 1..4 as they are now: when `path` is one of them only the entries above
    // it move down; otherwise all move down as Add does.
    void Promote(const QString& path, const QStringList& shown);

private:
    void Write(int k, const QString& value);
    // Every non-empty entry of places 1 to 3 one place down (4 drops off).
    void ShiftAllDown();
    QSettings& settings_;
};

}  // namespace tavrik::ui
