// The two passes that fill the time-series tables, one over each snapshot
// list. Each field is decoded once per line and written to every table that
// shows it; the interval sales are read back from the cumulative cells
// written just before.
#include <algorithm>
#include <array>

#include "analysis/CellText.h"
#include "analysis/CellValue.h"
#include "analysis/TimeSeriesTables.h"
#include "keiba/Combinations.h"
#include "keiba/DecimalText.h"
#include "keiba/RecordField.h"
#include "race/Measures.h"
#include "race/OddsField.h"
#include "race/RecordLayout.h"
#include "race/ThreeSeriesPick.h"
#include "race/TimePointView.h"

namespace analysis {
namespace {

using KeibaFunc::FieldAt;
using KeibaFunc::FixedText;
using race::OddsField;
namespace layout = race::layout;

// Popularity fields beside the odds of horse h and bracket combination k.
constexpr layout::Field WinRankField(int h) { return {50 + 8 * (h - 1), 2}; }
constexpr layout::Field PlaceRankField(int h) { return {278 + 12 * (h - 1), 2}; }
constexpr layout::Field BracketRankField(int k) { return {611 + 9 * (k - 1), 2}; }

// A field the line does not hold whole (a damaged, short line) reads as
// blank rather than as the number its first digits would make.
std::string_view FieldOf(std::string_view line, layout::Field field) {
  const std::string_view text = FieldAt(line, field.pos, field.width);
  return static_cast<int>(text.size()) == field.width ? text : std::string_view();
}

OddsField OddsAt(std::string_view line, layout::Field field) {
  return race::DecodeOddsField(FieldOf(line, field));
}

int RankAt(std::string_view line, layout::Field field) {
  return KeibaFunc::LeadingInteger(FieldOf(line, field));
}

// A computed value's cell, or the cancel text (empty for blank and zero) of
// the field it comes from.
std::string ValueOrCancel(const OddsField& odds, double value, int width, int decimals) {
  return odds.IsValue() ? FixedText(value, width, decimals) : odds.CancelText();
}

// The odds themselves: exact tenths, no rounding needed.
std::string OddsOrCancel(const OddsField& odds, int width) {
  return odds.IsValue() ? TenthsText(odds.tenths, width) : odds.CancelText();
}

// A rank is shown only beside positive odds; a cancelled entry shows why.
std::string RankOrCancel(const OddsField& odds, int rank, int width) {
  if (odds.IsValue()) return rank != 0 ? IntText(rank, width) : std::string();
  return odds.CancelText();
}

// Only cancellations are written ahead of the values; other cells stay empty.
void WriteCancel(Grid& grid, int row, int col, const OddsField& odds) {
  if (odds.IsCancelled()) grid.SetCell(row, col, odds.CancelText());
}

// This row's cumulative cell minus the previous row's, when the row has a
// cumulative value and the difference is not negative. A previous cell with
// no number counts as zero.
void WriteInterval(const Grid& cumulative, Grid& interval, int row, int col) {
  if (row < 2) return;
  const std::optional<double> now = CellNumber(cumulative.Cell(row, col));
  if (!now) return;
  const long long difference =
      static_cast<long long>(*now) - CellInteger(cumulative.Cell(row - 1, col));
  if (difference >= 0) interval.SetCell(row, col, IntText(difference, 8));
}

// Column 1 of an interval table: the difference of the cumulative tables'
// vote totals, grouped like them.
void WriteTotalInterval(const Grid& cumulative, Grid& interval, int row) {
  if (row < 2) return;
  const int64_t difference =
      CellInteger(cumulative.Cell(row, 1)) - CellInteger(cumulative.Cell(row - 1, 1));
  if (difference >= 0) interval.SetCell(row, 1, KeibaFunc::GroupedText(difference, 8));
}

int RowsFor(size_t lines) { return static_cast<int>(lines) + 1; }

}  // namespace

void TimeSeriesTables::FillWinPlaceBracket(const std::vector<std::string>& o1Lines,
                                           size_t quinellaLines, int runners, bool newPayoutRate) {
  using T = SeriesTable;
  runners = std::clamp(runners, 0, KeibaFunc::kMaxRunners);
  for (const SeriesTableInfo& info : AllSeriesTables()) {
    (*this)[info.id].grid.SetRowCount(RowsFor(info.quinellaFed ? quinellaLines : o1Lines.size()));
  }
  Grid& winOdds = (*this)[T::WinOdds].grid;
  Grid& placeOdds = (*this)[T::PlaceOdds].grid;
  Grid& bracketOdds = (*this)[T::BracketOdds].grid;
  Grid& winRank = (*this)[T::WinRank].grid;
  Grid& placeRank = (*this)[T::PlaceRank].grid;
  Grid& bracketRank = (*this)[T::BracketRank].grid;
  Grid& winShare = (*this)[T::WinShare].grid;
  Grid& placeShare = (*this)[T::PlaceShare].grid;
  Grid& bracketShare = (*this)[T::BracketShare].grid;
  Grid& winSales = (*this)[T::WinSales].grid;
  Grid& winInterval = (*this)[T::WinIntervalSales].grid;
  Grid& quinellaSales = (*this)[T::QuinellaSales].grid;
  Grid& quinellaInterval = (*this)[T::QuinellaIntervalSales].grid;

  for (size_t i = 0; i < o1Lines.size(); ++i) {
    const std::string_view line = o1Lines[i];
    const int r = static_cast<int>(i) + 1;
    const std::string time = race::AnnouncedHourMinute(line);
    for (Grid* grid : {&winOdds, &placeOdds, &bracketOdds, &winRank, &placeRank, &bracketRank,
                       &winShare, &placeShare, &bracketShare, &winSales, &winInterval}) {
      grid->SetCell(r, 0, time);
    }
    const std::string winTotal = race::VoteTotalText(FieldOf(line, layout::kWinTotal));
    const std::string placeTotal = race::VoteTotalText(FieldOf(line, layout::kPlaceTotal));
    const std::string bracketTotal = race::VoteTotalText(FieldOf(line, layout::kBracketTotal));
    for (Grid* grid : {&winOdds, &winRank, &winShare, &winSales}) grid->SetCell(r, 1, winTotal);
    for (Grid* grid : {&placeOdds, &placeRank, &placeShare}) grid->SetCell(r, 1, placeTotal);
    for (Grid* grid : {&bracketOdds, &bracketRank, &bracketShare})
      grid->SetCell(r, 1, bracketTotal);
    WriteTotalInterval(winSales, winInterval, r);

    const double winVotes = race::VoteTotal(FieldOf(line, layout::kWinTotal));
    const race::PerHorse<double> lowShares = race::PlaceShares(line, runners, false);
    const race::PerHorse<double> highShares = race::PlaceShares(line, runners, true);
    for (int h = 1; h <= runners; ++h) {
      const OddsField win = OddsAt(line, layout::WinOdds(h));
      const int c = h + 1;
      winOdds.SetCell(r, c, OddsOrCancel(win, 5));
      winRank.SetCell(r, c, RankOrCancel(win, RankAt(line, WinRankField(h)), 2));
      winShare.SetCell(r, c, ValueOrCancel(win, race::WinShare(win.Odds()), 5, 1));
      winSales.SetCell(r, c,
                       ValueOrCancel(win, race::CumulativeWinSales(winVotes, win.Odds()), 11, 0));
      if (win.IsValue()) {
        WriteInterval(winSales, winInterval, r, c);
      } else {
        winInterval.SetCell(r, c, win.CancelText());
      }
      // The quinella sales show a horse withdrawn from the win market as such.
      WriteCancel(quinellaSales, r, c, win);
      WriteCancel(quinellaInterval, r, c, win);

      const OddsField low = OddsAt(line, layout::PlaceLowOdds(h));
      const OddsField high = OddsAt(line, layout::PlaceHighOdds(h));
      placeOdds.SetCell(r, 2 * h, OddsOrCancel(low, 4));
      placeOdds.SetCell(r, 2 * h + 1, OddsOrCancel(high, 4));
      placeRank.SetCell(r, c, RankOrCancel(low, RankAt(line, PlaceRankField(h)), 2));
      placeShare.SetCell(r, 2 * h, ValueOrCancel(low, lowShares[h - 1], 4, 1));
      placeShare.SetCell(r, 2 * h + 1, ValueOrCancel(high, highShares[h - 1], 4, 1));
    }
    for (int k = 1; k <= KeibaFunc::kBracketPairCount; ++k) {
      const OddsField odds = OddsAt(line, layout::BracketOdds(k));
      const int c = k + 1;
      bracketOdds.SetCell(r, c, OddsOrCancel(odds, 5));
      bracketRank.SetCell(r, c, RankOrCancel(odds, RankAt(line, BracketRankField(k)), 2));
      bracketShare.SetCell(
          r, c, ValueOrCancel(odds, race::QuinellaShare(odds.tenths, newPayoutRate), 5, 1));
    }
  }
}

void TimeSeriesTables::FillQuinella(const std::vector<std::string>& o2Lines, int runners,
                                    bool newPayoutRate) {
  using T = SeriesTable;
  runners = std::clamp(runners, 0, KeibaFunc::kMaxRunners);
  Grid& odds = (*this)[T::QuinellaOdds].grid;
  Grid& rank = (*this)[T::QuinellaRank].grid;
  Grid& share = (*this)[T::QuinellaShare].grid;
  Grid& sales = (*this)[T::QuinellaSales].grid;
  Grid& interval = (*this)[T::QuinellaIntervalSales].grid;
  for (Grid* grid : {&odds, &rank, &share, &sales, &interval}) {
    grid->SetRowCount(RowsFor(o2Lines.size()));
  }
  for (size_t i = 0; i < o2Lines.size(); ++i) {
    const std::string_view line = o2Lines[i];
    const int r = static_cast<int>(i) + 1;
    const std::string time = race::AnnouncedHourMinute(line);
    const std::string total = race::VoteTotalText(FieldOf(line, layout::kQuinellaTotal));
    for (Grid* grid : {&odds, &rank, &share, &sales, &interval}) grid->SetCell(r, 0, time);
    for (Grid* grid : {&odds, &rank, &share, &sales}) grid->SetCell(r, 1, total);
    WriteTotalInterval(sales, interval, r);

    std::array<double, race::kQuinellas> decoded{};
    for (int q = 1; q <= KeibaFunc::kQuinellaPairCount; ++q) {
      const OddsField field = OddsAt(line, layout::QuinellaOdds(q));
      decoded[q - 1] = field.Odds();
      const int c = q + 1;
      odds.SetCell(r, c, OddsOrCancel(field, 6));
      rank.SetCell(r, c, RankOrCancel(field, RankAt(line, layout::QuinellaRank(q)), 3));
      share.SetCell(r, c,
                    ValueOrCancel(field, race::QuinellaShare(field.tenths, newPayoutRate), 6, 1));
    }

    const double votes = race::VoteTotal(FieldOf(line, layout::kQuinellaTotal));
    const race::PerHorse<double> pseudo = race::PseudoWinShares(decoded, runners, newPayoutRate);
    for (int h = 1; h <= runners; ++h) {
      const int c = h + 1;
      if (pseudo[h - 1] > 0) {
        sales.SetCell(r, c, FixedText(race::CumulativeQuinellaSales(votes, pseudo[h - 1]), 8, 0));
      }
      WriteInterval(sales, interval, r, c);
    }
  }
}

}  // namespace analysis
