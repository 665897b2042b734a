// The cells of the abnormal odds tables: the race-card and result columns,
// the ranked win/place ratios and the time differences.
#include <algorithm>
#include <map>
#include <string>

#include "analysis/AbnormalOddsTables.h"
#include "analysis/CellText.h"
#include "analysis/RaceCard.h"
#include "keiba/Combinations.h"
#include "keiba/Cp932.h"
#include "keiba/DecimalText.h"
#include "keiba/RecordField.h"
#include "race/CurrentTimePoint.h"
#include "race/OddsField.h"
#include "race/RaceSlot.h"
#include "race/RecordLayout.h"
#include "race/ThreeSeriesPick.h"

namespace analysis {
namespace {

namespace layout = race::layout;

constexpr int kRanks = 3;
constexpr int kRankColumns = 4;  // time, first odds, second odds, ratio

// Raw tenths of an odds field; blanks, cancel markers, zero and anything
// that is not a number give 0. So does a field that a short line cuts: its
// first digits alone would be a wrong number.
int Tenths(std::string_view line, layout::Field field) {
  const std::string_view text = KeibaFunc::FieldAt(line, field.pos, field.width);
  if (static_cast<int>(text.size()) < field.width) return 0;
  return race::DecodeOddsField(text).tenths;
}

// "hh:mm" of a snapshot as cell text.
std::string TimeText(std::string_view line) {
  return cp932::ToUtf8(race::AnnouncedHourMinute(line));
}

// Row of horse `h` by the number in column 1; 0 when no row holds it.
int RowOfHorse(const Grid& grid, int h) {
  const std::string number = HorseNumberText(h);
  for (int r = grid.fixedRows; r < grid.rows(); ++r) {
    if (grid.Cell(r, kAbnormalHorse) == number) return r;
  }
  return 0;
}

void ClearDataColumns(Grid& grid) {
  for (int r = grid.fixedRows; r < grid.rows(); ++r) {
    for (int c = kAbnormalFirstData; c < kAbnormalFinish; ++c) grid.SetCell(r, c, {});
  }
}

// One ratio of a horse at one snapshot. The key orders the entries as the
// ranking reads them: ratio "%10.5f", first odds, second odds, hh:mm; an
// identical key is kept once.
struct RatioEntry {
  std::string time, first, second, ratio;
};
using RatioList = std::map<std::string, RatioEntry>;

void AddRatio(RatioList& list, int first, int second, std::string_view line) {
  const std::string firstText = TenthsText(first, 5);
  const std::string secondText = TenthsText(second, 5);
  const std::string time = race::AnnouncedHourMinute(line);
  std::string key = KeibaFunc::FixedText(static_cast<double>(first) / second, 10, 5);
  key += firstText + secondText + time;
  list.try_emplace(std::move(key), RatioEntry{cp932::ToUtf8(time), firstText, secondText,
                                              CutRatioText(first, second)});
}

// The largest ratio is rank 1; as many ranks as there are entries, up to 3.
void WriteRanks(Grid& grid, int row, const RatioList& list) {
  if (row <= 0) return;
  int k = 0;
  for (auto it = list.rbegin(); it != list.rend() && k < kRanks; ++it, ++k) {
    const int c = kAbnormalFirstData + kRankColumns * k;
    grid.SetCell(row, c, it->second.time);
    grid.SetCell(row, c + 1, it->second.first);
    grid.SetCell(row, c + 2, it->second.second);
    grid.SetCell(row, c + 3, it->second.ratio);
  }
}

// The highest and lowest odds (in tenths) of a horse and when they were
// first seen.
struct Extremes {
  int high = 0;
  int low = 100000;  // above any four-digit field
  std::string highTime, lowTime;

  bool Found() const { return high > 0; }
  void Take(int tenths, std::string_view line) {
    // Strict comparisons: equal values keep the earliest snapshot.
    if (tenths > high) {
      high = tenths;
      highTime = TimeText(line);
    }
    if (tenths < low) {
      low = tenths;
      lowTime = TimeText(line);
    }
  }
};

void WriteExtremes(Grid& grid, int row, const Extremes& e, double selected) {
  const std::string high = TenthsText(e.high, 5);
  const std::string low = TenthsText(e.low, 5);
  const std::string chosen = KeibaFunc::FixedText(selected, 5, 1);
  const double highOdds = e.high / 10.0, lowOdds = e.low / 10.0;
  const std::string cells[] = {e.highTime,
                               high,
                               chosen,
                               KeibaFunc::FixedText(highOdds / selected, 5, 2),
                               e.lowTime,
                               low,
                               chosen,
                               KeibaFunc::FixedText(lowOdds / selected, 5, 2),
                               high,
                               low,
                               KeibaFunc::FixedText(highOdds / lowOdds, 5, 2),
                               TenthsText(e.high - e.low, 5)};
  for (int i = 0; i < kAbnormalFinish - kAbnormalFirstData; ++i) {
    grid.SetCell(row, kAbnormalFirstData + i, cells[i]);
  }
}

}  // namespace

void WriteAbnormalOddsRaceCardColumns(Grid& grid, const race::RaceSlot& slot, int runners) {
  runners = std::clamp(runners, 0, KeibaFunc::kMaxRunners);
  grid.ClearRowsFrom(1);
  grid.SetRowCount(runners + 1);
  for (int h = 1; h <= runners; ++h) {
    const int i = h - 1;
    EntryTexts entry = ReadEntryTexts(slot.se[i]);
    grid.SetCell(h, kAbnormalBracket, std::to_string(KeibaFunc::BracketOfHorse(runners, h)));
    grid.SetCell(h, kAbnormalHorse, HorseNumberText(h));
    grid.SetCell(h, kAbnormalName, std::move(entry.name));
    grid.SetCell(h, kAbnormalSexAge, std::move(entry.sexAge));
    grid.SetCell(h, kAbnormalWeight, std::move(entry.weight));
    grid.SetCell(h, kAbnormalJockey, std::move(entry.jockey));
    grid.SetCell(h, kAbnormalFinish, RankText(slot.finishPos[i]));
    grid.SetCell(h, kAbnormalPopularity, RankText(slot.finalPopularity[i]));
    grid.SetCell(h, kAbnormalFinalOdds, PositiveOddsText(slot.finalWinOdds[i]));
  }
}

void WriteWinPlaceRatioColumns(Grid& winOverPlace, Grid& placeOverWin,
                               const std::vector<std::string>& o1Lines, int runners) {
  runners = std::clamp(runners, 0, KeibaFunc::kMaxRunners);
  ClearDataColumns(winOverPlace);
  ClearDataColumns(placeOverWin);
  std::array<RatioList, KeibaFunc::kMaxRunners> winLists, placeLists;
  for (const std::string& line : o1Lines) {
    for (int h = 1; h <= runners; ++h) {
      const int w = Tenths(line, layout::WinOdds(h));
      const int p = Tenths(line, layout::PlaceLowOdds(h));
      if (w <= 0 || p <= 0) continue;
      AddRatio(winLists[h - 1], w, p, line);
      AddRatio(placeLists[h - 1], p, w, line);
    }
  }
  for (int h = 1; h <= runners; ++h) {
    WriteRanks(winOverPlace, RowOfHorse(winOverPlace, h), winLists[h - 1]);
    WriteRanks(placeOverWin, RowOfHorse(placeOverWin, h), placeLists[h - 1]);
  }
}

void WriteTimeDifferenceColumns(Grid& win, Grid& place, const std::vector<std::string>& o1Lines,
                                std::string_view selectedStamp, const race::CurrentTimePoint& point,
                                int runners) {
  runners = std::clamp(runners, 0, KeibaFunc::kMaxRunners);
  ClearDataColumns(win);
  ClearDataColumns(place);
  std::array<int, KeibaFunc::kMaxRunners> winRows{}, placeRows{};
  std::array<Extremes, KeibaFunc::kMaxRunners> winExtremes, placeExtremes;
  for (int h = 1; h <= runners; ++h) {
    // Cancelled or blank at the selected time (encoded 0 or below): nothing
    // to compare against.
    if (point.winOdds[h - 1] <= 0 || point.placeLowOdds[h - 1] <= 0) continue;
    winRows[h - 1] = RowOfHorse(win, h);
    placeRows[h - 1] = RowOfHorse(place, h);
  }
  for (const std::string& line : o1Lines) {
    if (KeibaFunc::FieldAt(line, layout::kAnnounced.pos, layout::kAnnounced.width) ==
        selectedStamp) {
      continue;
    }
    for (int h = 1; h <= runners; ++h) {
      if (winRows[h - 1] == 0 || placeRows[h - 1] == 0) continue;
      const int w = Tenths(line, layout::WinOdds(h));
      const int p = Tenths(line, layout::PlaceLowOdds(h));
      if (w <= 0 || p <= 0) continue;
      winExtremes[h - 1].Take(w, line);
      placeExtremes[h - 1].Take(p, line);
    }
  }
  for (int h = 1; h <= runners; ++h) {
    const int i = h - 1;
    if (winRows[i] == 0 || placeRows[i] == 0 || !winExtremes[i].Found()) continue;
    WriteExtremes(win, winRows[i], winExtremes[i], point.winOdds[i]);
    WriteExtremes(place, placeRows[i], placeExtremes[i], point.placeLowOdds[i]);
  }
}

}  // namespace analysis
