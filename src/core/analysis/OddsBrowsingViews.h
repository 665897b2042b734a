#pragma once
// Fills the odds browsing page at the race loader's and the time-point
// view's steps: the series lists at the race load, the by-number displays,
// the fourth lists and the pseudo win odds at each selected time point.
#include "analysis/OddsBrowsing.h"
#include "race/RaceViews.h"

namespace analysis {

class OddsBrowsingViews : public race::RaceViews {
 public:
  explicit OddsBrowsingViews(OddsBrowsing& page) : page_(page) {}

  void RaceLoadStarted(const race::RaceContext& race) override;
  void TimePointColumns(const race::RaceContext& race) override;
  void QuinellaPopularityLists(const race::RaceContext& race) override;

  void TimePointStarted(const race::RaceContext& race) override;
  void BrowsingValues(const race::RaceContext& race) override;
  void CurrentPopularityLists(const race::RaceContext& race) override;

 private:
  OddsBrowsing& page_;
};

}  // namespace analysis
