#pragma once
// Names of the files of the data folder. Every part of a path that comes from
// a record (race day, racecourse, meeting, day and race numbers) is checked
// here before it names anything: a record whose key would name something else
// gets no path, so nothing is ever written outside the data folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace acquire {

// "yyyymmdd" made of digits and naming a real calendar date.
bool IsValidRaceDay(std::string_view raceDay);
// 16 digits: a valid race day, then racecourse, meeting, day and race numbers.
bool IsValidRaceKey(std::string_view raceKey);

// "2011年05月29日" for "20110529" (UTF-8); empty when the race day is not valid.
std::string DayLabel(std::string_view raceDay);

class DataFolder {
 public:
  explicit DataFolder(std::filesystem::path root) : root_(std::move(root)) {}
  const std::filesystem::path& root() const { return root_; }

  // Data/<day label><extension>, extension such as ".jvRA".
  std::optional<std::filesystem::path> DayFile(std::string_view raceDay,
                                               std::string_view extension) const;
  // Data/<day label><two-character racecourse name>.jvSEr, for the racecourse
  // codes of two digits whose name is their own: "58" to "61" repeat the
  // names of "01", "02", "04" and "07" and get no horse file of their own.
  std::optional<std::filesystem::path> HorseFile(std::string_view raceDay,
                                                 std::string_view courseCode) const;
  // Data/<yyyymmdd>/ — the race day's odds folder.
  std::optional<std::filesystem::path> OddsFolder(std::string_view raceDay) const;
  // Data/<yyyymmdd>/<CCKKNNRR><extension>, extension ".jvO1" or ".jvO2".
  std::optional<std::filesystem::path> OddsFile(std::string_view raceKey,
                                                std::string_view extension) const;

 private:
  std::filesystem::path root_;
};

}  // namespace acquire
