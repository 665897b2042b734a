/*
 * Sorts a grid's data rows on one column. The column's texts are converted to the record code page
 * once and kept as keys beside the rows, and a recursive quicksort swaps keys and rows together.
 * Afterwards each run of equal keys is reordered on a second column, and a header click toggles
 * that column's direction flag before sorting.
 */
#include "analysis/GridSort.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "keiba/Cp932.h"

namespace analysis {
namespace {

// The sort keys of one column, kept in step with the rows while they move.
class ColumnSorter {
 public:
  // Keys are the code-page bytes of each cell's text, one per grid row, including the header rows,
  // so that key indexes match row indexes.
  ColumnSorter(Grid& grid, int column, bool descending) : grid_(grid), descending_(descending) {
    keys_.reserve(grid.rows());
    for (int r = 0; r < grid.rows(); ++r) keys_.push_back(cp932::FromUtf8(grid.Cell(r, column)));
  }

  // Hoare partitioning around the middle row's text; the left part recurses,
  // the right part continues the loop.
  void QuickSort(int lo, int hi) {
    while (lo < hi) {
      int i = lo;
      int j = hi;
      // The pivot is copied rather than referenced, because Swap moves keys around inside keys_
      // while the partition runs.
      const std::string pivot = keys_[(lo + hi) / 2];
      do {
        while (Compare(keys_[i], pivot) < 0) ++i;
        while (Compare(keys_[j], pivot) > 0) --j;
        if (i <= j) {
          Swap(i, j);
          ++i;
          --j;
        }
      } while (i <= j);
      // Only the left part recurses; the right part continues the loop.
      if (lo < j) QuickSort(lo, j);
      lo = i;
    }
  }

  // Runs of equal keys, as [first, last] row pairs with last > first.
  std::vector<std::pair<int, int>> TieRuns(int first) const {
    std::vector<std::pair<int, int>> runs;
    const int rows = static_cast<int>(keys_.size());
    for (int r = first; r < rows;) {
      int end = r;
      while (end + 1 < rows && keys_[end + 1] == keys_[r]) ++end;
      if (end > r) runs.emplace_back(r, end);
      r = end + 1;
    }
    return runs;
  }

 private:
  // Folds the comparison to -1, 0 or 1 so that descending order can simply negate it.
  int Compare(const std::string& a, const std::string& b) const {
    // std::string compares as unsigned bytes, which is what the order needs.
    const int c = a.compare(b);
    const int sign = (c > 0) - (c < 0);
    return descending_ ? -sign : sign;
  }
  // Rows and keys must move together; TieRuns reads keys_ on the assumption that they still match
  // the rows after sorting.
  void Swap(int a, int b) {
    grid_.SwapRows(a, b);
    std::swap(keys_[a], keys_[b]);
  }

  Grid& grid_;
  bool descending_;
  std::vector<std::string> keys_;
};

// Runs by key, not by visible order. Only rows first..last get keys, the rest of the vector stays
// empty and is never read.
void SortTieRun(Grid& grid, int first, int last, int tieColumn) {
  std::vector<int> order(last - first + 1);
  std::iota(order.begin(), order.end(), first);
  std::vector<std::string> keys(grid.rows());
  for (int r = first; r <= last; ++r) keys[r] = cp932::FromUtf8(grid.Cell(r, tieColumn));
  // The tie pass is always ascending, whatever direction the main sort used, and stable_sort keeps
  // equal tie keys in their current order.
  std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return keys[a] < keys[b]; });
  grid.ReorderRows(first, order);
}

}  // namespace

void SortRowsByColumn(Grid& grid, int column, bool descending) {
  const int first = grid.fixedRows;
  const int last = grid.rows() - 1;
  // Returns when there are fewer than two data rows, or when the column is not in the grid.
  if (column < 0 || column >= grid.cols() || last <= first) return;
  ColumnSorter sorter(grid, column, descending);
  sorter.QuickSort(first, last);
  // Sorting on horse number breaks ties by name; sorting on any other column breaks ties by horse
  // number.
  const int tieColumn = column == kHorseNumberColumn ? kHorseNameColumn : kHorseNumberColumn;
  for (const auto& [runFirst, runLast] : sorter.TieRuns(first)) {
    SortTieRun(grid, runFirst, runLast, tieColumn);
  }
}

bool HeaderSort::IsSortable(int column) const {
  return std::find(sortable.begin(), sortable.end(), column) != sortable.end();
}

bool HeaderSort::Click(Grid& grid, std::span<int> flags, int column) const {
  if (!IsSortable(column) || column < 0 || column >= static_cast<int>(flags.size())) return false;
  // After a race load the flag is 1, so the first click sets it to 0 and sorts ascending, and the
  // second click sorts descending.
  flags[column] = flags[column] == 0 ? 1 : 0;
  SortRowsByColumn(grid, column, flags[column] == 1);
  return true;
}

}  // namespace analysis
