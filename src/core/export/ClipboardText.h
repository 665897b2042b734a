#pragma once
// The text a table is copied to the clipboard as: a title of a few lines that
// says which table and which race it is, then the grid's cells separated by
// TAB, every row ending with CR LF. Nothing is quoted, so a spreadsheet gets
// one cell per grid cell.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/Grid.h"

namespace exporting {

// The title, CR LF, then rows top..bottom with columns left..right. A range
// that is empty or lies outside the grid gives the empty text; otherwise a
// negative left or top is taken as 0 and a right or bottom past the grid as
// its last column or row.
std::string CopyGridRange(const analysis::Grid& grid, int left, int top, std::string_view title,
                          int bottom, int right);

// The whole grid, header row and column included.
std::string CopyWholeGrid(const analysis::Grid& grid, std::string_view title);

// The title text: the table name in brackets directly followed by the first
// race title line, the other three title lines, then the table's extra
// lines, joined by CR LF. With `emptyLineBeforeGrid` the title ends with a
// line break, so the copy leaves one empty line before the grid.
std::string ClipboardTitle(std::string_view tableName, const std::array<std::string, 4>& raceTitles,
                           const std::vector<std::string>& extraLines, bool emptyLineBeforeGrid);

}  // namespace exporting
