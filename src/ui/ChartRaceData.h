#pragma once
// What the chart pages draw from, kept from the last race load so that a
// tick or a click can redraw without the loader: both snapshot lists, the
// place vote-share table and the race's payout rate.
#include <string>
#include <vector>

#include "analysis/Grid.h"

struct ChartRaceData {
  std::vector<std::string> o1Lines;  // win/place/bracket snapshots
  std::vector<std::string> o2Lines;  // quinella snapshots
  analysis::Grid placeShare;         // the place vote-share table's cells
  bool newPayoutRate = false;
  int runners = 0;  // 0..18
};
