#pragma once
// Building blocks of the code tables: a row type, the lookups over arrays of
// rows and the padding to a byte width. Internal to the code-table sources.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "keiba/Cp932.h"

namespace KeibaFunc::codetable {

// One code with its name in each style of the table, in column order.
template <typename Key, size_t Styles>
struct Row {
  Key code;
  std::array<std::string_view, Styles> names;
};

// The row whose code equals code exactly, or nullptr.
template <typename RowType, size_t Count, typename Code>
const RowType* FindRow(const RowType (&rows)[Count], const Code& code) {
  for (const auto& row : rows) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

// The column of a style number among the styles a table has, or -1.
inline int StyleColumn(int style, std::initializer_list<int> styles) {
  int column = 0;
  for (int listed : styles) {
    if (listed == style) return column;
    ++column;
  }
  return -1;
}

// The text padded on the right with full-width spaces up to width CP932
// bytes, and a half-width blank when a single byte remains. A text already
// as wide or wider is returned unchanged.
inline std::string PadWithFullWidthSpaces(std::string_view text, size_t width) {
  std::string padded(text);
  size_t used = cp932::ByteWidth(text);
  for (; used + 2 <= width; used += 2) padded += "\u3000";
  if (used < width) padded += ' ';
  return padded;
}

}  // namespace KeibaFunc::codetable
