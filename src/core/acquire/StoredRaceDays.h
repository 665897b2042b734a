#pragma once
// The race days that have a day race file in the data folder, as the date
// lists show them: day labels "yyyy年mm月dd日", newest first. Only days with a
// day race file can be loaded or have their odds fetched, since the race keys
// come from it.
#include <string>
#include <string_view>
#include <vector>

#include "acquire/DataFolder.h"

namespace acquire {

// Day labels of the ".jvRA" files of the folder, newest first. Files whose
// name is not a day label followed by ".jvRA" are not listed.
std::vector<std::string> StoredRaceDays(const DataFolder& folder);

// The index of the first day (newest first) that is not later than today
// ("yyyymmdd"): the day the bulk odds window preselects. -1 when every day is
// later or the list is empty.
int FirstDayNotAfter(const std::vector<std::string>& dayLabels, std::string_view today);

// "yyyymmdd" of a day label "yyyy年mm月dd日"; empty when the text is not the
// label of a calendar day.
std::string RaceDayOfLabel(std::string_view dayLabel);

}  // namespace acquire
