#pragma once

namespace vesmo {

struct DateTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 7;  // 1 = Sunday, 2 = Monday, ... 7 = Saturday

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

inline bool sameMinute(const DateTime& a, const DateTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
         a.minute == b.minute;
}

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() = 0;
  // False when the clock was not set (an impossible date, missing rights).
  virtual bool setSystemClock(const DateTime& local) = 0;
};

}  // namespace vesmo
