#pragma once
// Every table of the loaded race that is kept as texts: the race card with
// its header strip and standard-deviation label, the time-series and
// three-series tables, the analysis tables (abnormal odds, bet types, gaps,
// quinella matrix) and the odds browsing lists, and the view updates that
// fill them in the order the race loader and the time-point view run.
#include <array>
#include <string>

#include "analysis/AbnormalOddsTables.h"
#include "analysis/AbnormalOddsViews.h"
#include "analysis/BetTypeComparison.h"
#include "analysis/GapTables.h"
#include "analysis/Grid.h"
#include "analysis/OddsBrowsing.h"
#include "analysis/OddsBrowsingViews.h"
#include "analysis/QuinellaMatrixViews.h"
#include "analysis/RaceHeaderStrip.h"
#include "analysis/ThreeSeriesTables.h"
#include "analysis/TimeSeriesTables.h"
#include "race/RaceViews.h"
#include "race/RaceViewsChain.h"

namespace race {
struct SortFlags;
}

namespace analysis {

struct RaceGrids {
  RaceGrids();

  Table raceCard;
  RaceHeaderStrip header;
  std::string stdDev;  // the standard-deviation label beside the race card
  TimeSeriesTables timeSeries;
  std::array<Table, kThreeSeriesKinds> threeSeries;
  AbnormalOddsTables abnormal;
  BetTypeComparison betTypes;
  GapTables gaps;
  QuinellaMatrixTables matrix;  // with the bracket/quinella comparison
  OddsBrowsing browsing;

  Table& ThreeSeries(ThreeSeriesKind kind) { return threeSeries[static_cast<int>(kind)]; }
  const Table& ThreeSeries(ThreeSeriesKind kind) const {
    return threeSeries[static_cast<int>(kind)];
  }

  // Header clicks, with the race model's direction flags. False when the
  // column does not sort.
  bool ClickRaceCardHeader(race::SortFlags& flags, int column);
  bool ClickThreeSeriesHeader(race::SortFlags& flags, ThreeSeriesKind kind, int column);
};

// Fills the grids from the race model and the day catalogue, step by step.
class RaceGridViews : public race::RaceViews {
 public:
  explicit RaceGridViews(RaceGrids& grids) : grids_(grids) {}

  void RaceLoadStarted(const race::RaceContext& race) override;
  void RaceCardCleared(const race::RaceContext& race) override;
  void RaceHeader(const race::RaceContext& race) override;
  void TimeSeriesHeaders(const race::RaceContext& race) override;
  void RaceHorseRows(const race::RaceContext& race) override;
  void TimeSeriesTables(const race::RaceContext& race) override;
  void QuinellaTimeSeriesTables(const race::RaceContext& race) override;
  void RaceLoadFinished(const race::RaceContext& race) override;

  void TimePointStarted(const race::RaceContext& race) override;
  void StdDevChanged(const race::RaceContext& race) override;
  void TimePointTablesCleared(const race::RaceContext& race) override;
  void TimePointHorseRows(const race::RaceContext& race) override;
  void TimePointTablesShown(const race::RaceContext& race) override;

 private:
  RaceGrids& grids_;
};

// Every table set of RaceGrids filled as one: the race card, time-series and
// three-series grids first, then the analysis tables, at each step.
class RaceGridViewSet : public race::RaceViewsChain {
 public:
  explicit RaceGridViewSet(RaceGrids& grids);

 private:
  RaceGridViews tables_;
  AbnormalOddsViews abnormal_;
  BetTypeComparisonViews betTypes_;
  GapTablesViews gaps_;
  QuinellaMatrixViews matrix_;
  OddsBrowsingViews browsing_;
};

}  // namespace analysis
