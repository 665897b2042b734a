#pragma once
// The views that the day load, the race loader and the time-point view
// refresh, one method per step in the order those run. Grid builders and the
// window pages implement what they show; every method does nothing by
// default. The model and the catalogue are complete for each step when the
// method is called.
#include <string>
#include <vector>

namespace race {

class DayCatalogue;
class RaceModel;
struct DateList;
struct RaceSlot;

// What a view reads: the day catalogue and the loaded race.
struct RaceContext {
  const DayCatalogue& catalogue;
  const RaceModel& model;
  const RaceSlot& slot() const;  // the loaded race's slot
  int runners() const;
};

class RaceViews {
 public:
  virtual ~RaceViews() = default;

  // Date list.
  virtual void DateListBuilt(const DateList& list) {}

  // Day load, in order.
  virtual void TimePointButtonsReset() {}  // captions "-"
  virtual void StopResultsTimer() {}
  virtual void RaceListChanged(const std::vector<std::string>& texts) {}
  virtual void ShowAnalysisPages(bool shown) {}
  virtual void DayResultsLoaded(const DayCatalogue& catalogue) {}  // payouts imported
  virtual void DayMiningLoaded(const DayCatalogue& catalogue) {}   // mining imported
  virtual void DayWinFiveLoaded(const DayCatalogue& catalogue) {}
  virtual void UpDownRange(int maximum, int position) {}
  virtual void StartResultsTimer(int intervalMs) {}

  // Race load, in order.
  virtual void RaceLoadStarted(const RaceContext& race) {}  // hide tables, clear rows and charts
  virtual void RaceCardCleared(const RaceContext& race) {}
  virtual void TimeListChanged(const RaceContext& race) {}  // model.timeList, selectedTime
  virtual void NoOddsNotice(const RaceContext& race) {}     // labels.noOddsNotice
  virtual void TimePointCountChanged(const RaceContext& race) {}
  virtual void RaceHeader(const RaceContext& race) {}
  virtual void ThreeSeriesMeasuresReady(const RaceContext& race) {}
  virtual void TimeSeriesHeaders(const RaceContext& race) {}
  virtual void RaceHorseRows(const RaceContext& race) {}  // per-horse rows, then show 6.2/6.3
  virtual void Payouts(const RaceContext& race) {}
  virtual void SeriesTimeLabels(const RaceContext& race) {}  // labels.seriesTimes
  virtual void TimePointColumns(const RaceContext& race) {}  // column times, popularity lists
  virtual void TimeSeriesTables(const RaceContext& race) {}  // from o1Lines, win-place abnormal
  virtual void QuinellaTimeSeriesTables(const RaceContext& race) {}  // from o2Lines, sizes
  virtual void QuinellaPopularityLists(const RaceContext& race) {}   // only when N > 3
  virtual void Charts(const RaceContext& race) {}
  virtual void WinFive(const RaceContext& race) {}
  virtual void RacePositionChanged(const RaceContext& race) {}  // up-down position
  virtual void RaceLoadFinished(const RaceContext& race) {}     // show race card and pages

  // Time-point view, in order.
  virtual void TimePointStarted(const RaceContext& race) {}  // hide race card; selected time
  virtual void StdDevChanged(const RaceContext& race) {}     // labels.stdDev
  virtual void TimePointLabels(const RaceContext& race) {}   // current time, captions
  virtual void BrowsingValues(const RaceContext& race) {}
  virtual void VoteTotals(const RaceContext& race) {}  // labels.voteTotals
  virtual void CurrentPopularityLists(const RaceContext& race) {}
  virtual void BetTypeComparisonHeaders(const RaceContext& race) {}
  virtual void TimePointTablesCleared(const RaceContext& race) {}  // row counts N + 1
  virtual void TimePointHorseRows(const RaceContext& race) {}      // race card, comparison
  virtual void GapTables(const RaceContext& race) {}
  virtual void TimePointTablesShown(const RaceContext& race) {}  // and the matrix redraws
  virtual void BracketQuinellaTable(const RaceContext& race) {}
  virtual void TimeDifferenceTables(const RaceContext& race) {}
};

}  // namespace race
