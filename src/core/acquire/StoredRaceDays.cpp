#include "acquire/StoredRaceDays.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <system_error>

namespace acquire {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kRaceFileExtension = ".jvRA";

std::string Utf8Name(const fs::path& path) {
  const std::u8string name = path.filename().u8string();
  return std::string(name.begin(), name.end());
}

}  // namespace

std::string RaceDayOfLabel(std::string_view dayLabel) {
  // "yyyy年mm月dd日" in UTF-8: four digits, three bytes of 年, two digits, ...
  if (dayLabel.size() != 17) return {};
  std::string raceDay;
  raceDay.append(dayLabel.substr(0, 4));
  raceDay.append(dayLabel.substr(7, 2));
  raceDay.append(dayLabel.substr(12, 2));
  // Rebuilding the label proves both the digits and the kanji between them.
  if (DayLabel(raceDay) != dayLabel) return {};
  return raceDay;
}

int FirstDayNotAfter(const std::vector<std::string>& dayLabels, std::string_view today) {
  for (size_t i = 0; i < dayLabels.size(); ++i) {
    const std::string raceDay = RaceDayOfLabel(dayLabels[i]);
    if (!raceDay.empty() && raceDay <= today) return static_cast<int>(i);
  }
  return -1;
}

std::vector<std::string> StoredRaceDays(const DataFolder& folder) {
  std::vector<std::string> labels;
  std::error_code error;
  for (fs::directory_iterator it(folder.root(), error), end; !error && it != end;
       it.increment(error)) {
    std::error_code entryError;
    if (!it->is_regular_file(entryError)) continue;
    const std::string name = Utf8Name(it->path());
    if (name.size() <= kRaceFileExtension.size() || !name.ends_with(kRaceFileExtension)) continue;
    std::string label = name.substr(0, name.size() - kRaceFileExtension.size());
    if (RaceDayOfLabel(label).empty()) continue;
    labels.push_back(std::move(label));
  }
  // Labels of valid days sort by date as text; newest first.
  std::sort(labels.begin(), labels.end(), std::greater<>());
  return labels;
}

}  // namespace acquire
