/*
 * Keeps a table's cells in one row-major vector, so the cell at (row, col) always sits at index
 * row * cols_ + col; every accessor bounds-checks and quietly ignores or empties an out-of-range
 * request instead of failing. Resize keeps surviving texts in place, the row operations move whole
 * rows, and ReorderRows validates every source index before it touches anything. GridLayout
 * answers per-column width and visibility questions with fallbacks for columns it has no entry
 * for.
 */
#include "analysis/Grid.h"

#include <algorithm>
#include <utility>

namespace analysis {

void Grid::Resize(int rows, int cols) {
  rows = std::max(rows, 0);
  cols = std::max(cols, 0);
  if (rows == rows_ && cols == cols_) return;
  // With the column count unchanged, every surviving cell keeps its index, so resizing the vector
  // is enough.
  if (cols == cols_) {
    // Row-major: only the tail changes.
    cells_.resize(static_cast<size_t>(rows) * cols);
  } else {
    // A new column count changes every row's stride. For example, going from 3x4 to 2x5 keeps 2
    // rows and 4 columns, and the cell at (1,3) moves from index 7 to index 8.
    std::vector<std::string> cells(static_cast<size_t>(rows) * cols);
    const int keepRows = std::min(rows, rows_);
    const int keepCols = std::min(cols, cols_);
    for (int r = 0; r < keepRows; ++r) {
      for (int c = 0; c < keepCols; ++c) {
        cells[static_cast<size_t>(r) * cols + c] =
            std::move(cells_[static_cast<size_t>(r) * cols_ + c]);
      }
    }
    cells_ = std::move(cells);
  }
  rows_ = rows;
  cols_ = cols;
}

const std::string& Grid::Cell(int row, int col) const {
  static const std::string kEmpty;
  // A reference to one static empty string serves every outside cell, so callers never receive a
  // dangling reference.
  if (row < 0 || col < 0 || row >= rows_ || col >= cols_) return kEmpty;
  return cells_[static_cast<size_t>(row) * cols_ + col];
}

void Grid::SetCell(int row, int col, std::string text) {
  if (row < 0 || col < 0 || row >= rows_ || col >= cols_) return;
  cells_[static_cast<size_t>(row) * cols_ + col] = std::move(text);
}

void Grid::ClearRowsFrom(int fromRow) {
  // A start beyond the last row clears nothing; a negative start clears every row, the header
  // included.
  fromRow = std::clamp(fromRow, 0, rows_);
  for (size_t i = static_cast<size_t>(fromRow) * cols_; i < cells_.size(); ++i) cells_[i].clear();
}

void Grid::SwapRows(int a, int b) {
  if (a == b || a < 0 || b < 0 || a >= rows_ || b >= rows_) return;
  // Exchanges all cols_ cells of the two rows in one pass.
  std::swap_ranges(cells_.begin() + static_cast<ptrdiff_t>(a) * cols_,
                   cells_.begin() + static_cast<ptrdiff_t>(a + 1) * cols_,
                   cells_.begin() + static_cast<ptrdiff_t>(b) * cols_);
}

void Grid::ReorderRows(int first, const std::vector<int>& order) {
  // The whole destination range first..first+order.size()-1 must fit inside the grid, or nothing
  // happens.
  if (first < 0 || first + static_cast<int>(order.size()) > rows_) return;
  std::vector<std::string> moved;
  moved.reserve(order.size() * cols_);
  for (int source : order) {
    // All sources are checked before any cell moves, so one bad index leaves the grid untouched.
    if (source < 0 || source >= rows_) return;
  }
  // Sources are copied out before anything is written, because a source row may also be a
  // destination. With first 3 and order {5,3}, writing row 3 directly would destroy the old row 3
  // before row 4 reads it. A source listed twice is copied into both places.
  for (int source : order) {
    for (int c = 0; c < cols_; ++c)
      moved.push_back(cells_[static_cast<size_t>(source) * cols_ + c]);
  }
  std::move(moved.begin(), moved.end(), cells_.begin() + static_cast<ptrdiff_t>(first) * cols_);
}

int GridLayout::ColumnWidth(int col) const {
  // A missing entry or a width of 0 or less falls back to the default width.
  if (col >= 0 && col < static_cast<int>(columnWidths.size()) && columnWidths[col] > 0) {
    return columnWidths[col];
  }
  return defaultColumnWidth;
}

bool GridLayout::IsHidden(int col) const {
  return std::find(hiddenColumns.begin(), hiddenColumns.end(), col) != hiddenColumns.end();
}

}  // namespace analysis
