/*
 * Reads the machine's local time into a DateTime and formats DateTime values as fixed-width,
 * zero-padded text.
 */
#include "app/Clock.h"

#include <cstdio>
#include <ctime>

#include "os/LocalTime.h"

namespace app {

DateTime SystemClock::Now() const {
  // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
  const std::tm local = os::LocalTime(std::time(nullptr));
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string FormatDateTime(const DateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  return text;
}

// For example, 9:05:03 gives "09:05:03".
std::string FormatTime(const DateTime& t) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  return text;
}

std::string FormatCompactDate(const DateTime& t) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", t.year, t.month, t.day);
  return text;
}

}  // namespace app
