#include "acquire/DataFolder.h"

#include "io/FileIo.h"

#include <array>

#include "keiba/ClockText.h"
#include "keiba/CodeTables.h"
#include "keiba/RecordField.h"
#include "keiba/TextUtil.h"

namespace acquire {

namespace fs = std::filesystem;

namespace {

// ".jvRA", ".jvSEr", ".jvO1": a dot and a few letters or digits, nothing that
// could reach another folder.
bool IsPlainExtension(std::string_view extension) {
  if (extension.size() < 2 || extension.size() > 8 || extension[0] != '.') return false;
  for (char c : extension.substr(1)) {
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!alnum) return false;
  }
  return true;
}

// The name a racecourse gives its horse files, or empty when the code may not
// name one. Only two-digit codes with a name of their own qualify: the local
// courses 58 to 61 share their names with organiser courses (札幌, 函館, 新潟,
// 中京), so their records would overwrite the slots of another racecourse's
// file; unnamed and overseas codes name no racecourse of a race day.
std::string HorseFileCourseName(std::string_view code) {
  static const std::array<std::string, 100> kNames = [] {
    std::array<std::string, 100> names;
    for (int n = 0; n < 100; ++n) {
      const std::string code{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
      std::string name = KeibaFunc::CourseName(code, 2);
      if (name.find_first_not_of(' ') == std::string::npos) continue;
      bool taken = false;
      for (int earlier = 0; earlier < n && !taken; ++earlier) taken = names[earlier] == name;
      if (!taken) names[n] = std::move(name);
    }
    return names;
  }();
  if (code.size() != 2 || !KeibaFunc::IsAllDigits(code)) return {};
  const std::string& name = kNames[KeibaFunc::LeadingInteger(code)];
  // A name is used verbatim in a file name: refuse blanks and separators.
  if (name.find_first_of(" /\\.:") != std::string::npos) return {};
  return name;
}

}  // namespace

bool IsValidRaceDay(std::string_view raceDay) { return KeibaFunc::IsCompactDate(raceDay); }

bool IsValidRaceKey(std::string_view raceKey) {
  return raceKey.size() == 16 && KeibaFunc::IsAllDigits(raceKey) &&
         IsValidRaceDay(raceKey.substr(0, 8));
}

std::string DayLabel(std::string_view raceDay) {
  if (!IsValidRaceDay(raceDay)) return {};
  std::string label;
  label.reserve(20);
  label.append(raceDay.substr(0, 4)).append("年");
  label.append(raceDay.substr(4, 2)).append("月");
  label.append(raceDay.substr(6, 2)).append("日");
  return label;
}

std::optional<fs::path> DataFolder::DayFile(std::string_view raceDay,
                                            std::string_view extension) const {
  if (!IsValidRaceDay(raceDay) || !IsPlainExtension(extension)) return std::nullopt;
  return root_ / io::PathFromUtf8(DayLabel(raceDay) + std::string(extension));
}

std::optional<fs::path> DataFolder::HorseFile(std::string_view raceDay,
                                              std::string_view courseCode) const {
  if (!IsValidRaceDay(raceDay)) return std::nullopt;
  const std::string course = HorseFileCourseName(courseCode);
  if (course.empty()) return std::nullopt;
  return root_ / io::PathFromUtf8(DayLabel(raceDay) + course + ".jvSEr");
}

std::optional<fs::path> DataFolder::OddsFolder(std::string_view raceDay) const {
  if (!IsValidRaceDay(raceDay)) return std::nullopt;
  return root_ / std::string(raceDay);
}

std::optional<fs::path> DataFolder::OddsFile(std::string_view raceKey,
                                             std::string_view extension) const {
  if (!IsValidRaceKey(raceKey) || !IsPlainExtension(extension)) return std::nullopt;
  return root_ / std::string(raceKey.substr(0, 8)) /
         (std::string(raceKey.substr(8, 8)) + std::string(extension));
}

}  // namespace acquire
