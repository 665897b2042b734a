#pragma once
// Sorting a per-horse grid by a click on a column header. Rows are compared by
// the bytes of their cell texts in the record code page, so "%2d" numbers
// order numerically and the full-width blank of an empty rank sorts after
// every number; runs of equal texts are then ordered by horse number (or by
// horse name when the horse number column itself was sorted).
#include <span>
#include <vector>

#include "analysis/Grid.h"

namespace analysis {

inline constexpr int kHorseNumberColumn = 1;
inline constexpr int kHorseNameColumn = 2;

// Sorts data rows (below the fixed rows) on `column`: a quicksort around the
// middle row's text, rows moved whole, then the tie pass.
void SortRowsByColumn(Grid& grid, int column, bool descending);

// The columns a header click sorts, and one direction flag per column
// (1 after a race load, so the first click sorts ascending).
struct HeaderSort {
  std::vector<int> sortable;

  bool IsSortable(int column) const;
  // A press on header cell `column`: toggles its flag and sorts, flag 0
  // ascending and 1 descending. Returns false, changing nothing, for a column
  // that does not sort or has no flag.
  bool Click(Grid& grid, std::span<int> flags, int column) const;
};

}  // namespace analysis
