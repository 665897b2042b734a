/*
 * Computes chart axes from series built elsewhere: a vertical range from the scale and the user's
 * maximum, and a 1-2-5 tick step. Time labels are gathered from the points' x and label fields and
 * ordered by x. LastX scans the same points for the largest x.
 */
#include "analysis/ChartSeriesAxes.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace analysis {

AxisRange VerticalAxisRange(ChartScale scale, double maximum, bool logarithmic) {
  AxisRange range;
  if (logarithmic) {
    range.minimum = scale == ChartScale::Odds || scale == ChartScale::Votes ? 1.0 : 0.1;
    // A logarithmic axis cannot start at zero; a maximum of 0.5 on an odds axis becomes the range
    // 1 to 10.
    range.maximum = maximum > range.minimum ? maximum : range.minimum * 10;
  } else {
    // For Gap the maximum is mirrored below zero: 30 gives -30 to 30, and 0 gives 0 to 1.
    range.minimum = scale == ChartScale::Gap ? -std::abs(maximum) : 0.0;
    range.maximum = maximum > range.minimum ? maximum : range.minimum + 1;
  }
  return range;
}

double TickInterval(double span, int maxTicks) {
  // The form !(span > 0) also catches NaN. Those spans, and a tick count below 1, give a step of
  // 1.
  if (!(span > 0) || maxTicks < 1) return 1;
  const double raw = span / maxTicks;
  // Starts at the power of ten at or below the raw step, then tries 1, 2 and 5 times it. Span 130
  // over 10 ticks gives raw 13 and power 10, and 20 is the first step of at least 13.
  double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (;;) {
    for (double step : {1.0, 2.0, 5.0}) {
      if (step * power >= raw) return std::max(1.0, step * power);
    }
    power *= 10;
  }
}

std::vector<AxisLabel> TimeAxisLabels(const std::vector<ChartSeries>& series, int maxLabels) {
  // std::map keeps the x values sorted, and emplace keeps the first label seen for each x, so
  // earlier series win.
  std::map<int, std::string> byX;
  for (const ChartSeries& line : series) {
    for (const ChartPoint& point : line.points) byX.emplace(point.x, point.label);
  }
  std::vector<AxisLabel> labels;
  if (byX.empty() || maxLabels < 1) return labels;
  // Ceiling division: 25 positions with maxLabels 10 give step 3, which keeps positions 0, 3, …,
  // 24, nine labels.
  const size_t step = (byX.size() + static_cast<size_t>(maxLabels) - 1) / maxLabels;
  size_t i = 0;
  for (const auto& [x, text] : byX) {
    if (i++ % step == 0) labels.push_back({x, text});
  }
  return labels;
}

int LastX(const std::vector<ChartSeries>& series) {
  int last = -1;
  for (const ChartSeries& line : series) {
    for (const ChartPoint& point : line.points) last = std::max(last, point.x);
  }
  return last;
}

}  // namespace analysis
