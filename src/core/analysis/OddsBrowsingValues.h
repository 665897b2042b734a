#pragma once
// The horse-number and combination-order displays of the odds browsing page
// and its pseudo win odds table, at the selected time point.
#include "analysis/OddsBrowsing.h"

namespace analysis {

// Win, place bounds of horses 1..runners, the 36 bracket and the quinella
// combinations of those horses: "%6.1f" of positive odds, "取消" for a
// cancelled entry, empty otherwise; with the times of the two snapshots.
void WriteByNumber(BrowsingByNumber& values, const race::CurrentTimePoint& point, int runners);

// Horses 1..runners with a positive quinella share S: S "%6.2f" and 80 / S
// "%6.1f"; both empty otherwise.
void WritePseudoWinPage(PseudoWinPage& page, const race::CurrentTimePoint& point, int runners);

}  // namespace analysis
