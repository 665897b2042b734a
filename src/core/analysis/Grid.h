#pragma once
// A formatted table as data: row and column counts and the UTF-8 text of each
// cell, kept in one row-major vector. Builders write the texts, sorting
// compares them, the clipboard copies them; a per-table style rule tells a
// view how to paint each cell.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace analysis {

class Grid {
 public:
  Grid() = default;
  Grid(int rows, int cols) { Resize(rows, cols); }

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  int fixedRows = 1;  // header rows (they do not scroll and never sort)
  int fixedCols = 1;  // columns that do not scroll

  // Keeps the texts of the cells inside both the old and the new shape;
  // new cells are empty. Negative counts are taken as 0.
  void Resize(int rows, int cols);
  void SetRowCount(int rows) { Resize(rows, cols_); }
  void SetColCount(int cols) { Resize(rows_, cols); }

  // The text of a cell; empty for a cell outside the grid.
  const std::string& Cell(int row, int col) const;
  // Writing outside the grid does nothing.
  void SetCell(int row, int col, std::string text);
  // Empties every cell of rows `fromRow` and up.
  void ClearRowsFrom(int fromRow);

  void SwapRows(int a, int b);
  // Rows first, first+1, ... take the rows order[0], order[1], ... (indexes
  // of the current grid), moved whole.
  void ReorderRows(int first, const std::vector<int>& order);

 private:
  int rows_ = 0;
  int cols_ = 0;
  std::vector<std::string> cells_;
};

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A colour as the painter understands it: a fixed RGB value, one of the
// desktop's theme colours, or "leave the view's default".
struct Colour {
  enum class Kind { Default, Fixed, TooltipBackground, HeaderBackground };
  Kind kind = Kind::Default;
  Rgb rgb{};

  static constexpr Colour Of(uint8_t r, uint8_t g, uint8_t b) {
    return Colour{Kind::Fixed, Rgb{r, g, b}};
  }
  static constexpr Colour Tooltip() { return Colour{Kind::TooltipBackground, {}}; }
  static constexpr Colour Header() { return Colour{Kind::HeaderBackground, {}}; }
  friend bool operator==(const Colour&, const Colour&) = default;
};

enum class Align { Left, Centre, Right };

struct CellStyle {
  Colour background;
  Colour text;
  bool bold = false;
  Align align = Align::Left;
  int pointSize = 0;        // 0: the grid's font size
  int indent = 0;           // pixels between the aligned edge and the text; 0: the view's own
  bool bottomLine = false;  // a black line along the cell's bottom edge
  int rightLineWidth = 0;   // pixels of a line along the cell's right edge; 0: none
  Colour rightLineColour;   // its colour
  // What to draw when it differs from the cell text (a painter that shows a
  // value other than the one kept for sorting and copying).
  std::optional<std::string> painted;
};

// The paint rule of one table: pure, asked for each visible cell.
using StyleRule = std::function<CellStyle(const Grid& grid, int row, int col)>;

enum class FontFace { Fixed, Proportional };  // a gothic monospace / proportional face

// Geometry and font of a table, as the view lays it out.
struct GridLayout {
  int defaultColumnWidth = 64;
  std::vector<int> columnWidths;  // per column from 0; 0 or missing: the default
  std::vector<int> hiddenColumns;  // columns that take no room at all (a folded table)
  int defaultRowHeight = 18;
  int headerRowHeight = 0;  // 0: the default row height
  FontFace font = FontFace::Fixed;
  int fontPixels = 12;

  int ColumnWidth(int col) const;
  bool IsHidden(int col) const;
};

// A painted header caption in up to two lines, when it differs from the
// header cell's text.
struct HeaderCaption {
  std::string line1, line2;
};

// A grid with everything a view needs to show it.
struct Table {
  Grid grid;
  GridLayout layout;
  std::vector<HeaderCaption> captions;  // per column; empty: draw the header texts
  StyleRule style;
  bool shown = true;

  CellStyle StyleAt(int row, int col) const { return style ? style(grid, row, col) : CellStyle{}; }
};

}  // namespace analysis
