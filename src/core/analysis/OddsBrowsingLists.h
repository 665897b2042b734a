#pragma once
// The ranked lists of the odds browsing page. Entries are ordered by odds,
// ties by horse number or combination order; each line is the rank, the
// horse (" 3番") or combination label (" 1- 2"), and the odds or vote share,
// separated by full-width blanks.
#include <string>
#include <vector>

#include "analysis/OddsBrowsing.h"

namespace analysis {

// Series lists of the win, place and bracket groups and their share lists,
// from the three-series win lines (at most three, in series order), with
// their time captions. Horses 1..runners.
void WriteWinSeriesLists(OddsBrowsing& page, const std::vector<std::string>& seriesO1Lines,
                         int runners, bool newPayoutRate);

// Empties the series lists of the quinella group and sets their time
// captions from the three-series quinella lines: a race too small for
// quinella lists still names the times of its series.
void WriteQuinellaSeriesTimes(OddsBrowsing& page, const std::vector<std::string>& seriesO2Lines);

// Series lists of the quinella group and its share lists from the
// three-series quinella lines, with their time captions. Combinations of
// horses 1..runners.
void WriteQuinellaSeriesLists(OddsBrowsing& page, const std::vector<std::string>& seriesO2Lines,
                              int runners, bool newPayoutRate);

// The fourth lists from the decoded values of the selected time point, and
// their caption from the selected time list item "MM/DD hh:mm".
void WriteSelectedTimeLists(OddsBrowsing& page, const race::CurrentTimePoint& point, int runners,
                            const std::string& timeItem);

}  // namespace analysis
