// The clipboard text of a grid range and of every page's table: title lines,
// extra lines, the empty line, TAB-separated cells and CR LF line ends.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "analysis/RaceCard.h"
#include "analysis/RaceGridPages.h"
#include "analysis/RaceGrids.h"
#include "export/ClipboardText.h"
#include "race/RaceModel.h"

namespace {

using analysis::Grid;

Grid Letters() {
  Grid grid(3, 3);
  const char* cells[3][3] = {{"a", "b", "c"}, {"d", "", "f"}, {"g", "h", ""}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) grid.SetCell(r, c, cells[r][c]);
  }
  return grid;
}

struct RangeCase {
  int left, top, bottom, right;
  const char* expected;
};

TEST(ClipboardTextTest, CopyGridRangeClampsOrRefusesTheRange) {
  const Grid grid = Letters();
  const std::vector<RangeCase> cases = {
      {0, 0, 2, 2, "T\r\na\tb\tc\r\nd\t\tf\r\ng\th\t\r\n"},  // empty cells keep their TABs
      {1, 1, 2, 2, "T\r\n\tf\r\nh\t\r\n"},
      {-5, -1, 0, 1, "T\r\na\tb\r\n"},        // negative left and top from 0
      {2, 0, 99, 99, "T\r\nc\r\nf\r\n\r\n"},  // past the end: the last ones
      {1, 0, 0, 0, ""},                       // right < left
      {0, 2, 1, 2, ""},                       // bottom < top
      {-3, 0, 2, -1, ""},                     // right < 0
      {0, -3, -1, 2, ""},                     // bottom < 0
      {3, 0, 2, 5, ""},                       // left past the last column
      {0, 3, 5, 2, ""},                       // top past the last row
  };
  for (const RangeCase& c : cases) {
    EXPECT_EQ(exporting::CopyGridRange(grid, c.left, c.top, "T", c.bottom, c.right), c.expected)
        << c.left << "," << c.top << " - " << c.right << "," << c.bottom;
  }
  EXPECT_EQ(exporting::CopyWholeGrid(Grid(0, 0), "T"), "");
}

// Grids of a small race: title lines, the labels of the selected time and
// the three series times, a card of two horses.
struct Race {
  analysis::RaceGrids grids;
  race::RaceLabels labels;
  Race() {
    grids.header.titles = {"T1", "T2", "T3", "T4"};
    labels.currentTime = "15:20";
    labels.seriesTimes = {"09:30", "12:30", "15:30"};
    grids.stdDev = " 2.35";
    Grid& card = grids.raceCard.grid;
    card.SetRowCount(3);
    for (int c = 0; c < card.cols(); ++c) {
      card.SetCell(1, c, "a" + std::to_string(c));
      card.SetCell(2, c, c == 5 ? "" : "b" + std::to_string(c));
    }
    grids.timeSeries.WriteHeaders(2, nullptr);
  }
  std::string Copy(const char* page) const {
    const analysis::GridPage* found = analysis::FindGridPage(page);
    EXPECT_NE(found, nullptr) << page;
    return found ? analysis::PageClipboardText(grids, labels, *found) : "";
  }
};

std::string Row(const char* prefix, int from, int to) {
  std::string row;
  for (int c = from; c <= to; ++c) row += (c > from ? "\t" : "") + (prefix + std::to_string(c));
  return row;
}

TEST(ClipboardTextTest, RaceCardRowsFollowTheStandardDeviationLine) {
  const Race race;
  const std::string expected =
      "[出馬表]T1\r\nT2\r\nT3\r\nT4\r\n選択時刻:15:20\r\n標準偏差： 2.35\r\n"
      "枠\t馬\t馬名\t性齢\t斤量\t騎手\t調教師\t単勝\t順\t複勝(低)\t順\t複勝(高)\t順\tﾀｲﾑ型\t順\t"
      "対戦型\t順\t着順\t人気\t確定ｵｯｽﾞ\r\n" +
      Row("a", 0, 19) + "\r\n" + Row("b", 0, 4) + "\t\t" + Row("b", 6, 19) + "\r\n";
  EXPECT_EQ(race.Copy("出馬表"), expected);
  EXPECT_EQ(race.Copy("StringGrid2"), expected);
}

TEST(ClipboardTextTest, TimeSeriesTableOfARaceWithoutOddsIsTitleEmptyLineAndHeader) {
  const Race race;
  EXPECT_EQ(race.Copy("時系列ｵｯｽﾞ表/単勝"),
            "[時系列オッズ表]-[単勝]T1\r\nT2\r\nT3\r\nT4\r\n\r\n\t票数(百円)\t 1(単)\t 2(単)\r\n");
  EXPECT_EQ(race.Copy("時系列売上表/馬連/時間帯売上"),
            "[時系列売上表]-[馬連]-[時間帯売上]T1\r\nT2\r\nT3\r\nT4\r\n\r\n"
            "\t票数(百円)\t 1(馬連)\t 2(馬連)\r\n");
  EXPECT_EQ(race.Copy("時系列ｵｯｽﾞ表/複勝"),
            "[時系列オッズ表]-[複勝]T1\r\nT2\r\nT3\r\nT4\r\n\r\n"
            "\t票数(百円)\t 1(低)\t 1(高)\t 2(低)\t 2(高)\r\n");
}

TEST(ClipboardTextTest, ThreeSeriesTablesListTheThreeTimes) {
  const Race race;
  const std::string text = race.Copy("３系列オッズ表/馬連(疑似)");
  const std::string title =
      "[３系列オッズ表]-[馬連(疑似)]T1\r\nT2\r\nT3\r\nT4\r\n"
      "1回目時刻:09:30\r\n2回目時刻:12:30\r\n3回目時刻:15:30\r\n\r\n\r\n";
  EXPECT_EQ(text.substr(0, title.size()), title);
  EXPECT_EQ(text.substr(title.size()),
            "枠\t馬\t馬名\t性齢\t斤量\t騎手\tオッズ1\t得票率1\t順\tオッズ2\t得票率2\t順\tオッズ3\t"
            "得票率3\t順\tMin順\tMax順\t変動\t着\t人\t確ｵｯｽﾞ\r\n");
}

TEST(ClipboardTextTest, EveryPageHasItsOwnNameAndTable) {
  const Race race;
  std::set<std::string> paths, names, controls;
  for (const analysis::GridPage& page : analysis::RaceGridPages()) {
    if (!page.copyable) continue;
    paths.insert(page.path);
    // The matrix names itself by its two options.
    const std::string name = page.kind == analysis::GridPage::Kind::Matrix
                                 ? race.grids.matrix.MatrixName()
                                 : page.tableName;
    names.insert(name);
    controls.insert(page.controlName);
    const std::string text = race.Copy(page.path.c_str());
    EXPECT_EQ(text.substr(0, name.size() + 2), name + "T1") << page.path;
    EXPECT_EQ(text, race.Copy(page.path.c_str()));  // copying twice gives the same text
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  }
  EXPECT_EQ(paths.size(), 31u);
  EXPECT_EQ(names.size(), 31u);
  EXPECT_EQ(controls.size(), 31u);
  EXPECT_EQ(names.count("[時系列人気表]-[枠連]"), 1u);
  EXPECT_EQ(names.count("[時系列売上表]-[単勝]-[累積売上]"), 1u);
  EXPECT_EQ(names.count("[馬連マトリクス](単勝人気順-オッズ) "), 1u);
  EXPECT_EQ(analysis::FindGridPage("成績結果"), nullptr);
  EXPECT_FALSE(analysis::FindGridPage("馬連・枠連")->copyable);
  EXPECT_EQ(analysis::FindGridPage("StringGrid35")->path, "時系列売上表/単勝/時間帯売上");
}

TEST(ClipboardTextTest, AnalysisTablesCarryTheirExtraLines) {
  const Race race;
  // The abnormal odds tables leave one empty line of their own before the
  // usual one; the tables of the selected time point name it.
  EXPECT_EQ(race.Copy("StringGrid29").rfind(
                "[異常オッズ発見]-[時差比較]-[単勝]T1\r\nT2\r\nT3\r\nT4\r\n\r\n\r\n枠\t", 0),
            0u);
  for (const char* page : {"StringGrid11", "StringGrid20", "StringGrid23", "StringGrid24"}) {
    const std::string text = race.Copy(page);
    EXPECT_NE(text.find("T4\r\n選択時刻:15:20\r\n\r\n"), std::string::npos) << page;
  }
}

}  // namespace
