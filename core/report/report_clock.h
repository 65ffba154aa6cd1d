#pragma once
// Today's date and the time of day as the page header prints them. The
// window side supplies the user's locale and the system clock; tests supply
// a fixed clock so that printed pages can be compared.
#include <string>

namespace tavrik {

class ReportClock {
public:
    virtual ~ReportClock() = default;
    // Today's date in the user's short date form.
    virtual std::string ShortDate() const = 0;
    // The time of day: hour 0 to 23, minute 0 to 59.
    virtual int Hour() const = 0;
    virtual int Minute() const = 0;
};

// A clock that always reads the same date and time.
class FixedClock : public ReportClock {
public:
    FixedClock(std::string date, int hour, int minute)
        : date_(std::move(date)), hour_(hour), minute_(minute) {}
    std::string ShortDate() const override { return date_; }
    int Hour() const override { return hour_; }
    int Minute() const override { return minute_; }

private:
    std::string date_;
    int hour_, minute_;
};

}  // namespace tavrik
