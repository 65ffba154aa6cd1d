/*
 * Keeps the recent-files list in a QSettings section as numbered keys. Entry and Shown read the
 * keys, and Promote rewrites all of them; Add calls Promote with the current list. Paths are
 * compared through SameFile, so two names for one file count once.
 */
#include "main/recent_files.h"

#include <QDir>
#include <QFileInfo>

namespace tavrik::ui {
namespace {

const QString kSection = QStringLiteral("Recent Files");

QString Key(int k) { return QStringLiteral("RecentFile%1").arg(k); }

QString CanonicalPath(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

}  // namespace

bool RecentFiles::SameFile(const QString& a, const QString& b) {
    return a == b || CanonicalPath(a) == CanonicalPath(b);
}

QString RecentFiles::Entry(int k) const {
    return settings_.value(kSection + QLatin1Char('/') + Key(k)).toString();
}

// An empty value removes the key instead of storing an empty string.
void RecentFiles::Write(int k, const QString& value) {
    const QString key = kSection + QLatin1Char('/') + Key(k);
    if (value.isEmpty()) settings_.remove(key);
    else settings_.setValue(key, value);
}

QStringList RecentFiles::Shown() const {
    QStringList out;
    for (int k = 1; k <= kRecentFileCount; ++k) {
        const QString e = Entry(k);
        if (e.isEmpty()) break;
        bool listed = false;
        for (const QString& earlier : out) listed = listed || SameFile(earlier, e);
        if (!listed) out << e;
    }
    return out;
}

void RecentFiles::Add(const QString& path) { Promote(path, Shown()); }

void RecentFiles::Promote(const QString& path, const QStringList& shown) {
    // The entries above the path's own move down one place, those below it
    // stay; a path not listed moves them all down and the last drops off.
    QStringList list{path};
    // For example, shown A,B,C,D with path C gives C,A,B,D, and path E gives E,A,B,C with D
    // dropped.
    for (const QString& e : shown)
        if (!e.isEmpty() && !SameFile(e, path) && list.size() < kRecentFileCount) list << e;
    // Every slot from 1 to 4 is written, so slots past the new list's end are removed and no stale
    // entry lingers.
    for (int k = 1; k <= kRecentFileCount; ++k) Write(k, k <= list.size() ? list[k - 1] : QString());
    settings_.sync();
}

}  // namespace tavrik::ui
