#pragma once
// Records for the payout and mining tests: stored lines (records without
// CR LF) with their fields written at the record layout's positions, and a
// day's files in a scratch data folder.
#include <string>
#include <string_view>
#include <vector>

#include "StoreTestRecords.h"
#include "io/FileIo.h"
#include "keiba/RecordTypes.h"
#include "race/DayCatalogue.h"

namespace resulttest {

using storetest::SetField;

// Race key 2011-05-29 Tokyo (05), meeting 02, day 12, race `race` ("11").
inline std::string TokyoKey(std::string_view race) {
  return "2011052905" "0212" + std::string(race);
}

inline std::string Line(const KeibaFunc::RecordType& type, std::string_view kind,
                        std::string_view raceKey) {
  return storetest::StoredLine(storetest::MakeRecord(type, kind, raceKey));
}

// HR entry blocks: position of entry 0 and entry stride.
struct Block {
  int first, stride;
};
inline constexpr Block kWin{103, 13}, kPlace{142, 13}, kBracket{207, 13}, kQuinella{246, 16},
    kWide{294, 16}, kExacta{454, 16}, kTrio{550, 18}, kTrifecta{604, 19};

// Writes entry `index` of a block: the number or combination digits, then the
// payout and popularity digits, as one text.
inline void PutEntry(std::string& hr, Block block, int index, std::string_view entry) {
  SetField(hr, block.first + index * block.stride, entry);
}

inline std::string Hr(std::string_view raceKey) { return Line(KeibaFunc::kHR, "2", raceKey); }

// DM with predicted times per horse (index h - 1; "" leaves the entry blank).
inline std::string Dm(std::string_view kind, std::string_view raceKey,
                      const std::vector<std::string>& times) {
  std::string dm = Line(KeibaFunc::kDM, kind, raceKey);
  for (size_t k = 0; k < times.size(); ++k) {
    if (!times[k].empty()) SetField(dm, 32 + 15 * static_cast<int>(k) + 2, times[k]);
  }
  return dm;
}

// TM with scores per horse (index h - 1; "" leaves the entry blank).
inline std::string Tm(std::string_view kind, std::string_view raceKey,
                      const std::vector<std::string>& scores) {
  std::string tm = Line(KeibaFunc::kTM, kind, raceKey);
  for (size_t k = 0; k < scores.size(); ++k) {
    if (!scores[k].empty()) SetField(tm, 32 + 6 * static_cast<int>(k) + 2, scores[k]);
  }
  return tm;
}

// RA with its registered runners.
inline std::string Ra(std::string_view raceKey, std::string_view runners) {
  std::string ra = Line(KeibaFunc::kRA, "2", raceKey);
  SetField(ra, 882, runners);
  return ra;
}

// SE with horse number, finishing position, final win odds and popularity.
inline std::string Se(std::string_view raceKey, std::string_view horse, std::string_view finish,
                      std::string_view odds, std::string_view popularity) {
  std::string se = Line(KeibaFunc::kSE, "7", raceKey);
  SetField(se, 29, horse);
  SetField(se, 335, finish);
  SetField(se, 360, odds);
  SetField(se, 364, popularity);
  return se;
}

inline void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  storetest::WriteBytes(file, io::JoinLinesCrLf(lines));
}

// A catalogue with the day of 2011-05-29 chosen and nothing loaded yet.
inline race::DayCatalogue DayOf(const std::filesystem::path& dayRaceFile) {
  race::DayCatalogue day;
  day.dayLabel = "2011年05月29日";
  day.dayRaceFile = dayRaceFile;
  return day;
}

}  // namespace resulttest
