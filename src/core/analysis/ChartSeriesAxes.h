#pragma once
// The axes of the odds charts: the vertical range for the maximum the user
// set, a tick spacing that keeps "#,##0" labels distinct, and the thinned
// "hh:mm" labels of the time axis.
#include <string>
#include <vector>

#include "analysis/ChartSeries.h"

namespace analysis {

// What a chart's vertical axis measures.
enum class ChartScale {
  Odds,   // odds, never below 1.0
  Share,  // vote shares in percent
  Gap,    // win-place differences, either sign
  Votes,  // total votes in units of 100 yen
};

struct AxisRange {
  double minimum = 0;
  double maximum = 1;
  friend bool operator==(const AxisRange&, const AxisRange&) = default;
};

// Linear: from 0 (from -maximum for the differences, which go either way).
// Logarithmic: from 1 for odds and votes, from 0.1 for shares and
// differences, where points at or below zero are not drawn. A maximum not
// above the minimum is raised so the range never collapses.
AxisRange VerticalAxisRange(ChartScale scale, double maximum, bool logarithmic);

// A linear axis's tick spacing: 1, 2 or 5 times a power of ten, at least 1,
// giving at most `maxTicks` intervals over `span`.
double TickInterval(double span, int maxTicks);

struct AxisLabel {
  int x = 0;
  std::string text;  // "hh:mm"
  friend bool operator==(const AxisLabel&, const AxisLabel&) = default;
};

// The time axis labels: every x that carries a point, with the label of the
// first line that has a point there, thinned to every n-th position so that
// at most `maxLabels` remain (the first always among them).
std::vector<AxisLabel> TimeAxisLabels(const std::vector<ChartSeries>& series, int maxLabels);

// The largest x of any point; -1 when no line has a point.
int LastX(const std::vector<ChartSeries>& series);

}  // namespace analysis
