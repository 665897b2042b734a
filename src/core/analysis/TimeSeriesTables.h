#pragma once
// The time-series tables of a race: one row per odds announcement (row r is
// snapshot r, oldest first), one column per horse or combination, for odds,
// popularity, vote share and estimated sales. They are filled once per race
// load, from the two snapshot lists; the interval sales are read back from
// the cumulative tables' cells of the same pass.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "analysis/Grid.h"

namespace analysis {

enum class SeriesTable {
  WinOdds,
  PlaceOdds,
  BracketOdds,
  QuinellaOdds,
  WinRank,
  PlaceRank,
  BracketRank,
  QuinellaRank,
  WinShare,
  PlaceShare,
  BracketShare,
  QuinellaShare,
  WinSales,
  WinIntervalSales,
  QuinellaSales,
  QuinellaIntervalSales,
};
inline constexpr int kSeriesTableCount = 16;

enum class SeriesMeasure { Odds, Rank, Share, Sales, IntervalSales };
enum class SeriesColumns {
  Horse,         // horse h in column h + 1
  HorseLowHigh,  // horse h: lowest place odds in column 2h, highest in 2h + 1
  Bracket,       // bracket combination k in column k + 1 (36)
  Quinella,      // quinella combination q in column q + 1 (153)
};

struct SeriesTableInfo {
  SeriesTable id;
  const char* controlName;  // the window's name of the grid, "StringGrid4"
  SeriesMeasure measure;
  SeriesColumns columns;
  const char* headerSuffix;  // after the horse number or combination label
  bool quinellaFed;          // rows follow the quinella snapshot list
};
const SeriesTableInfo& InfoOf(SeriesTable id);
const std::array<SeriesTableInfo, kSeriesTableCount>& AllSeriesTables();

// What the header row is painted by: the finishing position of each horse and
// the race's winning bracket and quinella combinations (numbers 1..36, 1..153).
struct SeriesPaintInfo {
  std::array<int, 18> finishPos{};
  std::vector<int> winningBrackets;
  std::vector<int> winningQuinellas;
};

StyleRule TimeSeriesStyle(SeriesTable id, std::shared_ptr<const SeriesPaintInfo> info);

class TimeSeriesTables {
 public:
  TimeSeriesTables();

  Table& operator[](SeriesTable id) { return tables_[static_cast<int>(id)]; }
  const Table& operator[](SeriesTable id) const { return tables_[static_cast<int>(id)]; }

  // Start of a race load: every data row goes, the header row stays.
  void Clear();
  // Column counts, the header texts of the data columns, and the header
  // colours of the race.
  void WriteHeaders(int runners, std::shared_ptr<const SeriesPaintInfo> paint);
  // The pass over the win/place/bracket snapshots. Also writes the cancel
  // texts of the quinella sales tables, whose rows follow `quinellaLines`.
  void FillWinPlaceBracket(const std::vector<std::string>& o1Lines, size_t quinellaLines,
                           int runners, bool newPayoutRate);
  // The pass over the quinella snapshots; after FillWinPlaceBracket.
  void FillQuinella(const std::vector<std::string>& o2Lines, int runners, bool newPayoutRate);

 private:
  std::array<Table, kSeriesTableCount> tables_;
};

// The column count of a table for a race of `runners` horses.
int SeriesColumnCount(SeriesColumns columns, int runners);

}  // namespace analysis
