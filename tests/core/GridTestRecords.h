#pragma once
// Odds snapshots, race details and horse entries for the grid tests, built
// field by field at the record layout's positions.
#include <cstdio>
#include <string>
#include <string_view>

#include "StoreTestRecords.h"
#include "keiba/RecordTypes.h"
#include "race/CurrentMeasures.h"
#include "race/RecordLayout.h"

namespace gridtest {

using storetest::SetField;
namespace layout = race::layout;

inline constexpr char kRaceKey[] = "2011052905021211";  // 2011-05-29 Tokyo 02-12 race 11

inline std::string Digits(long long value, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%0*lld", width, value);
  return text;
}

// One O1 snapshot announced at "MMDDhhmm".
struct O1 {
  std::string line;
  explicit O1(std::string_view announced, std::string_view created = "20110529") {
    line = storetest::StoredLine(storetest::MakeRecord(KeibaFunc::kO1, "1", kRaceKey, created));
    SetField(line, layout::kAnnounced.pos, announced);
  }
  O1& Win(int h, std::string_view field, std::string_view rank = "  ") {
    SetField(line, layout::WinOdds(h).pos, field);
    SetField(line, 50 + 8 * (h - 1), rank);
    return *this;
  }
  O1& Place(int h, std::string_view low, std::string_view high, std::string_view rank = "  ") {
    SetField(line, layout::PlaceLowOdds(h).pos, low);
    SetField(line, layout::PlaceHighOdds(h).pos, high);
    SetField(line, 278 + 12 * (h - 1), rank);
    return *this;
  }
  O1& Bracket(int k, std::string_view field, std::string_view rank = "  ") {
    SetField(line, layout::BracketOdds(k).pos, field);
    SetField(line, 611 + 9 * (k - 1), rank);
    return *this;
  }
  O1& Totals(long long win, long long place, long long bracket) {
    SetField(line, layout::kWinTotal.pos, Digits(win, 11));
    SetField(line, layout::kPlaceTotal.pos, Digits(place, 11));
    SetField(line, layout::kBracketTotal.pos, Digits(bracket, 11));
    return *this;
  }
};

// One O2 snapshot announced at "MMDDhhmm".
struct O2 {
  std::string line;
  explicit O2(std::string_view announced) {
    line = storetest::StoredLine(storetest::MakeRecord(KeibaFunc::kO2, "1", kRaceKey, "20110529"));
    SetField(line, layout::kAnnounced.pos, announced);
  }
  O2& Quinella(int q, std::string_view field, std::string_view rank = "   ") {
    SetField(line, layout::QuinellaOdds(q).pos, field);
    SetField(line, layout::QuinellaRank(q).pos, rank);
    return *this;
  }
  O2& Total(long long total) {
    SetField(line, layout::kQuinellaTotal.pos, Digits(total, 11));
    return *this;
  }
};

// A horse entry: name (CP932, up to 36 bytes), sex code, age, weight in
// tenths of a kilogram, jockey and trainer (CP932, up to 8 bytes).
inline std::string Se(int horse, std::string_view nameCp932, std::string_view sex,
                      std::string_view age, std::string_view weight, std::string_view jockeyCp932,
                      std::string_view trainerCp932) {
  std::string se = storetest::StoredLine(storetest::MakeHorse("7", kRaceKey, Digits(horse, 2)));
  SetField(se, 41, nameCp932);
  SetField(se, 79, sex);
  SetField(se, 83, age);
  SetField(se, 289, weight);
  SetField(se, 307, jockeyCp932);
  SetField(se, 91, trainerCp932);
  return se;
}

// The selected time point of `point` set to these snapshots (an empty O2
// leaves it blank) and its measures computed, as the time-point view does.
inline void SelectSnapshots(race::CurrentTimePoint& point, const std::string& o1,
                            const std::string& o2, int runners) {
  point.ResetForRefresh();
  point.currentO1 = o1;
  if (!o2.empty()) point.currentO2 = o2;
  race::ComputeCurrentMeasures(point, runners, false);
}

}  // namespace gridtest
