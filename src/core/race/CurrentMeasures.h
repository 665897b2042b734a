#pragma once
// Measures of the selected time point, derived from its O1 and O2 snapshots
// (currentO1, currentO2) and stored back into the CurrentTimePoint.
#include <string>

#include "race/CurrentTimePoint.h"

namespace race {

// Decodes the odds of currentO1/currentO2 for horses 1..runners and computes
// the rankings, pseudo win measures, rank differences and ratios. Expects a
// point reset by ResetForRefresh with its two records set.
void ComputeCurrentMeasures(CurrentTimePoint& point, int runners, bool newPayoutRate);

enum class StdDevKind { Sample, Population };

// Standard deviation of the win shares of the selected time point, as the
// race card shows it: "%5.2f" when it is computed and above 0, else empty.
// Computed only when more than four horses hold a number in their win field.
std::string WinShareStdDevText(const CurrentTimePoint& point, int runners, StdDevKind kind);
// The value itself; 0 with *computed false when four horses or fewer hold a
// number.
double WinShareStdDev(const CurrentTimePoint& point, int runners, StdDevKind kind, bool* computed);

}  // namespace race
