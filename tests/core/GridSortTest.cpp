// Grid storage and the header-click sort shared by the race card and the
// three-series tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "analysis/Grid.h"
#include "analysis/GridSort.h"
#include "keiba/Cp932.h"

namespace {

using analysis::Grid;

constexpr char kBlank[] = "　";  // full-width blank of a missing rank
constexpr int kKeyColumn = 3;

std::string Num(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d", n);
  return text;
}

// Header row plus one row per key: column 1 the horse number (1, 2, ...),
// column 2 a name, column 3 the key.
Grid HorseGrid(const std::vector<std::string>& keys) {
  Grid grid(static_cast<int>(keys.size()) + 1, 4);
  for (int h = 1; h <= static_cast<int>(keys.size()); ++h) {
    grid.SetCell(h, 0, "b" + std::to_string(h));
    grid.SetCell(h, 1, Num(h));
    grid.SetCell(h, 2, "name" + std::to_string(h));
    grid.SetCell(h, kKeyColumn, keys[h - 1]);
  }
  grid.SetCell(0, 1, "馬");
  return grid;
}

std::vector<int> HorseOrder(const Grid& grid) {
  std::vector<int> order;
  for (int r = 1; r < grid.rows(); ++r) order.push_back(std::stoi(grid.Cell(r, 1)));
  return order;
}

TEST(GridTest, ResizeKeepsOverlapAndIgnoresCellsOutside) {
  Grid grid(2, 2);
  grid.SetCell(1, 1, "x");
  grid.SetCell(0, 1, "h");
  grid.Resize(3, 4);
  EXPECT_EQ(grid.Cell(1, 1), "x");
  EXPECT_EQ(grid.Cell(0, 1), "h");
  EXPECT_EQ(grid.Cell(2, 3), "");
  grid.Resize(2, 1);
  EXPECT_EQ(grid.Cell(1, 1), "");  // outside now
  grid.SetCell(5, 0, "ignored");
  grid.SetCell(-1, 0, "ignored");
  EXPECT_EQ(grid.rows(), 2);
  grid.Resize(2, 2);
  EXPECT_EQ(grid.Cell(1, 1), "");  // a column that went away comes back empty
}

struct SortCase {
  const char* what;
  std::vector<std::string> keys;  // key of horse 1, 2, ...
  bool descending;
  std::vector<int> expected;      // horse numbers from the top
};

class GridSortCases : public ::testing::TestWithParam<SortCase> {};

TEST_P(GridSortCases, OrdersByTextThenHorseNumber) {
  const SortCase& c = GetParam();
  Grid grid = HorseGrid(c.keys);
  analysis::SortRowsByColumn(grid, kKeyColumn, c.descending);
  EXPECT_EQ(HorseOrder(grid), c.expected) << c.what;
  // Rows move whole: every row still holds its own horse's cells.
  for (int r = 1; r < grid.rows(); ++r) {
    const int h = std::stoi(grid.Cell(r, 1));
    EXPECT_EQ(grid.Cell(r, 2), "name" + std::to_string(h));
    EXPECT_EQ(grid.Cell(r, kKeyColumn), c.keys[h - 1]);
  }
  EXPECT_EQ(grid.Cell(0, 1), "馬");  // the header row never moves
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridSortCases,
    ::testing::Values(
        SortCase{"ranks with ties and blanks, ascending: blanks last",
                 {" 3", kBlank, " 1", " 3", kBlank, " 2"}, false, {3, 6, 1, 4, 2, 5}},
        SortCase{"the same, descending: blanks first, ties still by horse number",
                 {" 3", kBlank, " 1", " 3", kBlank, " 2"}, true, {2, 5, 1, 4, 6, 3}},
        SortCase{"right-aligned numbers order numerically",
                 {"10", " 9", " 1", "18", " 2"}, false, {3, 5, 2, 1, 4}},
        SortCase{"dead heat for first",
                 {" 1", " 3", " 1", kBlank}, false, {1, 3, 2, 4}},
        SortCase{"all equal keeps horse order either way",
                 {" 5", " 5", " 5", " 5"}, true, {1, 2, 3, 4}},
        SortCase{"odds texts, descending",
                 {"   3.5", "  12.0", "   3.5", " "}, true, {2, 1, 3, 4}},
        SortCase{"one row", {" 1"}, true, {1}}));

TEST(GridSortTest, SortingTheHorseNumberColumnTwiceRestoresHorseOrder) {
  Grid grid = HorseGrid({" 2", " 1", " 4", " 3", " 6", " 5", " 8", " 7", " 9", "10", "11", "12"});
  std::array<int, 21> flags;
  flags.fill(1);  // as after a race load
  const analysis::HeaderSort sort{{1, kKeyColumn}};
  ASSERT_TRUE(sort.Click(grid, flags, kKeyColumn));
  ASSERT_TRUE(sort.Click(grid, flags, 1));  // first click: ascending
  EXPECT_EQ(flags[1], 0);
  ASSERT_TRUE(sort.Click(grid, flags, 1));  // second: descending
  EXPECT_EQ(flags[1], 1);
  EXPECT_EQ(HorseOrder(grid), (std::vector<int>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  ASSERT_TRUE(sort.Click(grid, flags, 1));
  EXPECT_EQ(HorseOrder(grid), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(GridSortTest, ClickOnAColumnThatDoesNotSortChangesNothing) {
  Grid grid = HorseGrid({" 2", " 1", " 3"});
  std::array<int, 4> flags{1, 1, 1, 1};
  const analysis::HeaderSort sort{{1}};
  EXPECT_FALSE(sort.Click(grid, flags, kKeyColumn));
  EXPECT_FALSE(sort.Click(grid, flags, 7));  // no such column, no flag
  EXPECT_EQ(HorseOrder(grid), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(flags, (std::array<int, 4>{1, 1, 1, 1}));
}

TEST(GridSortTest, TiesInTheHorseNumberColumnFallBackToTheName) {
  Grid grid(4, 4);
  const std::array<std::pair<const char*, const char*>, 3> rows = {
      {{" 1", "あお"}, {" 1", "Ａ号"}, {" 0", "カゼ"}}};
  for (int r = 1; r <= 3; ++r) {
    grid.SetCell(r, 1, rows[r - 1].first);
    grid.SetCell(r, 2, rows[r - 1].second);
  }
  analysis::SortRowsByColumn(grid, analysis::kHorseNumberColumn, false);
  EXPECT_EQ(grid.Cell(1, 2), "カゼ");
  // Full-width letters come before kana in the record code page (not in UTF-8).
  EXPECT_EQ(grid.Cell(2, 2), "Ａ号");
  EXPECT_EQ(grid.Cell(3, 2), "あお");
}

// Any row count and any mix of ties gives the order of a plain sort on
// (key bytes in the record code page, then horse number).
TEST(GridSortTest, MatchesAReferenceOrderOnRandomGrids) {
  const std::vector<std::string> pool = {" 1", " 2", " 3", "10", kBlank, " ", "",
                                         "  5.0", "発売前取消"};
  std::mt19937 random(20140607);
  for (int round = 0; round < 300; ++round) {
    const int rows = 1 + static_cast<int>(random() % 18);
    std::vector<std::string> keys;
    for (int i = 0; i < rows; ++i) keys.push_back(pool[random() % pool.size()]);
    const bool descending = random() % 2 == 1;
    Grid grid = HorseGrid(keys);
    analysis::SortRowsByColumn(grid, kKeyColumn, descending);

    std::vector<int> expected(rows);
    for (int i = 0; i < rows; ++i) expected[i] = i + 1;
    std::sort(expected.begin(), expected.end(), [&](int a, int b) {
      const std::string ka = cp932::FromUtf8(keys[a - 1]), kb = cp932::FromUtf8(keys[b - 1]);
      if (ka != kb) return descending ? ka > kb : ka < kb;
      return a < b;
    });
    ASSERT_EQ(HorseOrder(grid), expected) << "round " << round;
  }
}

}  // namespace
