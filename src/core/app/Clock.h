#pragma once
// The clock seam: "now" for today's date, the scheduler, the next-race button
// and the error log. Tests plug in a FixedClock.
#include <string>

namespace app {

struct DateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool operator==(const DateTime&) const = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
};

// Local time of the machine.
class SystemClock : public Clock {
 public:
  DateTime Now() const override;
};

// A clock that shows a set time until told otherwise.
class FixedClock : public Clock {
 public:
  explicit FixedClock(DateTime now) : now_(now) {}
  DateTime Now() const override { return now_; }
  void Set(DateTime now) { now_ = now; }

 private:
  DateTime now_;
};

// "yyyy/mm/dd hh:nn:ss"
std::string FormatDateTime(const DateTime& t);
// "hh:nn:ss"
std::string FormatTime(const DateTime& t);
// "yyyymmdd"
std::string FormatCompactDate(const DateTime& t);

}  // namespace app
