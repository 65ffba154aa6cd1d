#pragma once
// The page header's clock on the desktop: today's date in the user's short
// date form and the time of day of the system clock.
#include <QDateTime>
#include <QLocale>
#include <functional>

#include "report/report_clock.h"

namespace tavrik::ui {

class QtReportClock : public ReportClock {
public:
    // `now` reads the clock (the system's unless a test gives another).
    explicit QtReportClock(QLocale locale = QLocale(),
                           std::function<QDateTime()> now = &QDateTime::currentDateTime);

    std::string ShortDate() const override;
    // Hour() reads the clock; Minute() gives the minute of that reading, so
    // that a header printed on the turn of an hour cannot show 9:0 for 10:0.
    int Hour() const override;
    int Minute() const override;

private:
    QLocale locale_;
    std::function<QDateTime()> now_;
    mutable QTime read_;
};

}  // namespace tavrik::ui
