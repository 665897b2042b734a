#pragma once
// Times of day as the option dialogs keep them in the settings: "hhmm", four
// digits with leading zeros.
#include <string>
#include <string_view>

struct HourMinute {
  int hour = 0;
  int minute = 0;
};

// "0905" for 9 and 5.
std::string FourDigitTime(int hour, int minute);

// Hour and minute of a time stored as the integer hhmm (905 is 9:05).
HourMinute SplitTime(int hhmm);

// Hour and minute of a stored "hhmm" text. Shorter digit texts are read with
// leading zeros ("930" is 9:30); "0" and texts that are not up to four digits
// give the fallback, itself a four-digit text.
HourMinute SplitTimeText(std::string_view text, std::string_view fallback);
