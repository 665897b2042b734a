/*
 * Builds TAB-separated, CR LF-ended clipboard text from a grid and a title, which ClipboardTitle
 * assembles.
 */
#include "export/ClipboardText.h"

#include <algorithm>

namespace exporting {
namespace {

constexpr char kLineEnd[] = "\r\n";

}  // namespace

std::string CopyGridRange(const analysis::Grid& grid, int left, int top, std::string_view title,
                          int bottom, int right) {
  // These checks run before any clamping. For a 5-column grid, left -3 and right 2 give columns
  // 0..2, while right -1 or left 5 gives the empty text.
  if (right < left || bottom < top || right < 0 || bottom < 0 || left >= grid.cols() ||
      top >= grid.rows()) {
    return {};
  }
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, grid.cols() - 1);
  bottom = std::min(bottom, grid.rows() - 1);

  std::string text(title);
  text += kLineEnd;
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) {
      // TABs go only between cells, so no row ends with one.
      if (c > left) text += '\t';
      text += grid.Cell(r, c);
    }
    text += kLineEnd;
  }
  return text;
}

std::string CopyWholeGrid(const analysis::Grid& grid, std::string_view title) {
  // With no rows or no columns, bottom or right is -1, and the result is the empty text without
  // even the title.
  return CopyGridRange(grid, 0, 0, title, grid.rows() - 1, grid.cols() - 1);
}

std::string ClipboardTitle(std::string_view tableName, const std::array<std::string, 4>& raceTitles,
                           const std::vector<std::string>& extraLines, bool emptyLineBeforeGrid) {
  std::string text(tableName);
  // The first race title line follows the table name directly, with no line break between them.
  text += raceTitles[0];
  for (size_t i = 1; i < raceTitles.size(); ++i) text += kLineEnd + raceTitles[i];
  for (const std::string& line : extraLines) text += kLineEnd + line;
  // CopyGridRange adds its own CR LF after the title, so this trailing one leaves an empty line.
  if (emptyLineBeforeGrid) text += kLineEnd;
  return text;
}

}  // namespace exporting
