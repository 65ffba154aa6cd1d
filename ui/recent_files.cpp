/*
 * Keeps the recent-file list as keys "Recent Files/RecentFile<k>" in the QSettings given at
 * construction, where place 1 is the newest. Add and Promote move entries down through Entry and
 * Write, then write place 1 and sync the store.
 */
#include "recent_files.h"

namespace tavrik::ui {
namespace {

const QString kSection = QStringLiteral("Recent Files");

QString Key(int k) { return QStringLiteral("RecentFile%1").arg(k); }

}  // namespace

QString RecentFiles::Entry(int k) const {
    return settings_.value(kSection + QLatin1Char('/') + Key(k)).toString();
}

void RecentFiles::Write(int k, const QString& value) {
    settings_.setValue(kSection + QLatin1Char('/') + Key(k), value);
}

QStringList RecentFiles::Shown() const {
    QStringList out;
    for (int k = 1; k <= kRecentFileCount; ++k) {
        QString e = Entry(k);
        // The first empty place ends the list, so any entry after a gap is not shown.
        if (e.isEmpty()) break;
        out << e;
    }
    return out;
}

void RecentFiles::ShiftAllDown() {
    // The loop runs from place 3 up to place 1 so that each entry is copied before the one above
    // overwrites it. Empty places are skipped. Example: [a,b,"",d] becomes [a,a,b,d], and Add then
    // writes its path to place 1.
    for (int i = kRecentFileCount - 1; i >= 1; --i) {
        QString e = Entry(i);
        if (!e.isEmpty()) Write(i + 1, e);
    }
}

void RecentFiles::Add(const QString& path) {
    ShiftAllDown();
    Write(1, path);
    settings_.sync();
}

void RecentFiles::Promote(const QString& path, const QStringList& shown) {
    int at = 0;  // 1-based place of `path` among the shown items, 0 when absent
    for (int k = 1; k <= kRecentFileCount && k <= shown.size(); ++k) {
        if (shown[k - 1] == path) {
            at = k;
            break;
        }
    }
    if (at == 0) {
        ShiftAllDown();
    } else {
        // Only the entries above `at` move down. Example: shown [a,b,c,d] with path c (at = 3)
        // gives [c,a,b,d] once place 1 is written.
        for (int i = at; i >= 2; --i) Write(i, Entry(i - 1));
    }
    Write(1, path);
    settings_.sync();
}

}  // namespace tavrik::ui
