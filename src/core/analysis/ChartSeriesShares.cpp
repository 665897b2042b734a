// The place share lines, read back from the place vote-share table that the
// same race load filled: row r is snapshot r - 1, column 0 its time.
#include <algorithm>

#include "analysis/CellValue.h"
#include "analysis/ChartSeries.h"
#include "analysis/ChartSeriesFields.h"

namespace analysis {
namespace {

// Horse h's lowest-odds share column; its highest-odds share is one further.
int LowOddsColumn(int h) { return 2 * h; }

// A point for every data row whose cell in `col` holds a positive number.
void AddCellPoints(ChartSeries& series, const Grid& grid, int col) {
  for (int r = 1; r < grid.rows(); ++r) {
    const std::optional<double> value = CellNumber(grid.Cell(r, col));
    if (value && *value > 0) series.points.push_back({r - 1, *value, grid.Cell(r, 0)});
  }
}

}  // namespace

std::vector<ChartSeries> PlaceShareChartSeries(const Grid& placeShare, bool highOdds,
                                               const std::vector<bool>& ticked) {
  std::vector<ChartSeries> out;
  for (int h = 1; h <= kHorseSeriesCount; ++h) {
    ChartSeries series = HorseLine(h);
    const bool listed = h <= static_cast<int>(ticked.size());
    series.inLegend = listed;
    if (listed && ticked[static_cast<size_t>(h - 1)]) {
      AddCellPoints(series, placeShare, LowOddsColumn(h) + (highOdds ? 1 : 0));
    }
    out.push_back(std::move(series));
  }
  return out;
}

RangeSeries PlaceRangeShareSeries(const std::vector<std::string>& o1Lines, const Grid& placeShare,
                                  int horse) {
  RangeSeries range = EmptyRangeSeries();
  if (!chartfields::HasLatestPlaceOdds(o1Lines, horse)) return range;
  // The lowest odds give the highest share.
  AddCellPoints(range[0], placeShare, LowOddsColumn(horse));
  AddCellPoints(range[1], placeShare, LowOddsColumn(horse) + 1);
  return range;
}

}  // namespace analysis
