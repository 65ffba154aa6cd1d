/*
 * Gives the report header's date and time from the locale and clock function set at construction.
 */
#include "report/qt_report_clock.h"

namespace tavrik::ui {

QtReportClock::QtReportClock(QLocale locale, std::function<QDateTime()> now)
    : locale_(std::move(locale)), now_(std::move(now)) {}

std::string QtReportClock::ShortDate() const {
    return locale_.toString(now_().date(), QLocale::ShortFormat).toStdString();
}

int QtReportClock::Hour() const {
    read_ = now_().time();
    return read_.hour();
}

// Minute uses the time that Hour last read. Before any Hour call, it reads the clock itself.
int QtReportClock::Minute() const { return (read_.isValid() ? read_ : now_().time()).minute(); }

}  // namespace tavrik::ui
