// The show command of the palisandro tool on data fetched from a generated
// service: every table of a race printed as its clipboard copy, time points,
// header clicks, and its failures.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "AppTestFolder.h"
#include "acquire/DataFolder.h"
#include "analysis/RaceGridPages.h"
#include "io/FileIo.h"
#include "keiba/RecordField.h"
#include "sample/Generator.h"

namespace {

namespace fs = std::filesystem;

// Finds the tool in the same folder as the running test binary by reading the /proc/self/exe link,
// so the test needs Linux procfs and both programs built side by side.
fs::path ToolPath() { return fs::read_symlink("/proc/self/exe").parent_path() / "palisandro"; }

// Result of one run. exitCode stays -1 when popen fails or when the child did not exit normally.
struct ToolOutput {
  int exitCode = -1;
  std::string out;  // standard output only
};

// Runs the tool through the shell with PALISANDRO_JV_FAULTS and PALISANDRO_JVLINK_DIR set empty,
// so these values in the test's environment never reach the child. Standard error goes to
// /dev/null. The arguments are pasted into the command as they are, so callers single-quote any
// value with spaces or non-ASCII text.
ToolOutput Tool(const std::string& arguments) {
  const std::string command = "PALISANDRO_JV_FAULTS= PALISANDRO_JVLINK_DIR= '" +
                              ToolPath().string() + "' " + arguments + " 2>/dev/null";
  ToolOutput run;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  const int status = ::pclose(pipe);
  // WEXITSTATUS means something only for a normal exit. A child killed by a signal gives -1, which
  // no expectation below accepts.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Lines of a CR LF text, without their line ends.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  // Splits only at CR LF, and a lone LF stays inside a line. An empty text gives no lines, and a
  // final CR LF adds no empty line: "a\r\nb\r\n" gives {"a", "b"}.
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));  // a line without CR LF: caught by the callers
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Counts tab-separated cells. A line without tabs, the empty line included, is one cell, and
// "a\tb\t" counts 3.
int Fields(const std::string& line) {
  return 1 + static_cast<int>(std::count(line.begin(), line.end(), '\t'));
}

// Gives 0 when the file cannot be read, such as the empty path from OddsFile. The size checks then
// fail as plain assertions.
size_t FileLines(const fs::path& file) {
  std::string bytes;
  return io::ReadFile(file, bytes).ok() ? io::SplitLines(bytes).size() : 0;
}

class PalisandroShowTest : public ::testing::Test {
 protected:
  // Builds one fixture for the whole suite: a one-day service generated for 2014-06-07 with a
  // fixed seed, then three fetches into the shared app folder, each of which must exit 0. The
  // --yes option goes before the fetch words, like --app-dir. All tests then read this same
  // folder.
  static void SetUpTestSuite() {
    ASSERT_TRUE(fs::exists(ToolPath())) << ToolPath() << " is not built";
    sample::GeneratorOptions options;
    options.out = Folder().path() / "service";
    options.firstDay = {2014, 6, 7};
    options.days = 1;
    options.seed = 3;
    ASSERT_TRUE(sample::GenerateServiceFolder(options).ok());
    for (const char* fetch : {"fetch setup --from 2014-06-01", "--yes fetch bulk --day 2014-06-07",
                              "fetch results --day 2014-06-07"}) {
      ASSERT_EQ(Tool(Base() + " --service '" + options.out.string() + "' " + fetch).exitCode, 0)
          << fetch;
    }
  }
  // The function-local static creates the scratch folder on first use and keeps it for the whole
  // process, so setup and every test see one path.
  static apptest::ScratchFolder& Folder() {
    static apptest::ScratchFolder folder;
    return folder;
  }
  static std::string Base() { return "--app-dir '" + (Folder().path() / "app").string() + "'"; }
  // Every show call targets the one generated day. The rest argument adds the race, table and
  // other options.
  static ToolOutput Show(const std::string& rest) {
    return Tool(Base() + " show --day 2014-06-07 " + rest);
  }
  // A stored odds file of race 10 (line 10 of the day's race file).
  static fs::path OddsFile(const char* extension) {
    const fs::path data = Folder().path() / "app" / "Data";
    std::string ra;
    EXPECT_TRUE(io::ReadFile(data / fs::path(u8"2014年06月07日.jvRA"), ra).ok());
    const std::vector<std::string> races = io::SplitLines(ra);
    // With ten or fewer race lines there is no entry at index 10, and an empty path comes back.
    if (races.size() <= 10) return {};
    // The key is the text FieldAt takes from the race line at 12 and 16. DataFolder turns the key
    // and extension into a path, and an empty path is used when it gives none.
    const std::string key(KeibaFunc::FieldAt(races[10], 12, 16));
    return acquire::DataFolder(data).OddsFile(key, extension).value_or(fs::path());
  }
};

// For each page RaceGridPages lists, the copy printed for race 10 must exit 0 and end in CR LF.
// Its title must start with the table name and the day, and its grid must be rectangular. runners
// is set by the race card page and checked by later pages, so the race card must come before them
// in the list.
TEST_F(PalisandroShowTest, PrintsEveryTableOfARaceAsItsClipboardCopy) {
  const fs::path o1 = OddsFile(".jvO1"), o2 = OddsFile(".jvO2");
  // More than three lines in each odds file. The time series row counts below are compared against
  // these files.
  ASSERT_GT(FileLines(o1), 3u);
  ASSERT_GT(FileLines(o2), 3u);
  int runners = 0;
  for (const analysis::GridPage& page : analysis::RaceGridPages()) {
    const ToolOutput run = Show("--race 10 --table '" + page.path + "'");
    ASSERT_EQ(run.exitCode, 0) << page.path;
    // The last two bytes are checked before splitting because Lines keeps an unterminated tail as
    // a line of its own.
    ASSERT_EQ(run.out.substr(run.out.size() - 2), "\r\n") << page.path;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_GT(lines.size(), 6u);
    using Kind = analysis::GridPage::Kind;
    // Matrix pages use this fixed title instead of their tableName. The day follows directly, and
    // rfind(..., 0) == 0 tests for a prefix.
    const std::string name =
        page.kind == Kind::Matrix ? "[馬連マトリクス](単勝人気順-オッズ) " : page.tableName;
    EXPECT_EQ(lines[0].rfind(name + "2014年 6月 7日(土)", 0), 0u) << lines[0];
    // The grid follows the title lines: 6 for the race card, 9 for the
    // three-series tables (two empty lines), 6 for the abnormal odds tables
    // (two empty lines) and the tables that name the selected time, 5 for
    // the others.
    size_t first = 5;
    switch (page.kind) {
      case Kind::RaceCard:
      case Kind::AbnormalOdds:
      case Kind::BetTypeComparison:
      case Kind::Gap:
      case Kind::Matrix: first = 6; break;
      case Kind::ThreeSeries: first = 9; break;
      default: break;
    }
    if (page.kind != Kind::RaceCard) {
      EXPECT_EQ(lines[first - 1], "");
    }
    if (page.kind == Kind::ThreeSeries || page.kind == Kind::AbnormalOdds) {
      EXPECT_EQ(lines[first - 2], "");
    }
    // The grid runs from first to the end with its header row, so grid.size() - 1 is the number of
    // data rows.
    const std::vector<std::string> grid(lines.begin() + first, lines.end());
    const int columns = Fields(grid[0]);
    for (const std::string& row : grid) EXPECT_EQ(Fields(row), columns) << page.path;
    switch (page.kind) {
      case analysis::GridPage::Kind::RaceCard:
        EXPECT_EQ(lines[4].rfind("選択時刻:", 0), 0u) << lines[4];
        EXPECT_EQ(lines[5].rfind("標準偏差：", 0), 0u) << lines[5];
        EXPECT_EQ(columns, 20);
        // The race card's data rows give the runner count that the three-series, abnormal odds,
        // comparison, gap and matrix checks reuse.
        runners = static_cast<int>(grid.size()) - 1;
        EXPECT_GE(runners, 5);
        break;
      case analysis::GridPage::Kind::ThreeSeries:
        EXPECT_EQ(columns, 21);
        EXPECT_EQ(static_cast<int>(grid.size()) - 1, runners);
        break;
      case analysis::GridPage::Kind::TimeSeries: {
        const auto& info = analysis::InfoOf(static_cast<analysis::SeriesTable>(page.index));
        // One row per stored odds line plus the header. quinellaFed picks the .jvO2 file instead
        // of .jvO1.
        EXPECT_EQ(grid.size(), FileLines(info.quinellaFed ? o2 : o1) + 1) << page.path;
        break;
      }
      case analysis::GridPage::Kind::AbnormalOdds:
        EXPECT_EQ(columns, 21);
        EXPECT_EQ(static_cast<int>(grid.size()) - 1, runners) << page.path;
        EXPECT_EQ(lines[first - 1], "");
        break;
      case analysis::GridPage::Kind::BetTypeComparison:
        EXPECT_EQ(columns, 24);
        EXPECT_EQ(static_cast<int>(grid.size()) - 1, runners);
        EXPECT_EQ(lines[4].rfind("選択時刻:", 0), 0u) << lines[4];
        break;
      case analysis::GridPage::Kind::Gap:
        // One row per adjacent pair of the horses with odds, the header too.
        EXPECT_EQ(columns, 15);
        EXPECT_GE(grid.size(), 2u) << page.path;
        // At most runners - 1 adjacent pairs plus the header row.
        EXPECT_LE(static_cast<int>(grid.size()), runners) << page.path;
        break;
      case analysis::GridPage::Kind::Matrix:
        // A row and a column for each horse with win odds, three leading columns.
        EXPECT_EQ(columns, static_cast<int>(grid.size()) + 2);
        // The data rows may be up to two fewer than the runners.
        EXPECT_GE(static_cast<int>(grid.size()) - 1, runners - 2);
        break;
      case analysis::GridPage::Kind::BracketQuinella:
        EXPECT_EQ(columns, 8);
        break;
    }
  }
}

TEST_F(PalisandroShowTest, TimePointsAndHeaderClicksChangeTheRaceCard) {
  // Without --time the latest time point is shown, and --time 0 selects the first. The fifth line,
  // with the selected time, must therefore differ.
  const ToolOutput latest = Show("--race 10 --table 出馬表");
  const ToolOutput first = Show("--race 10 --table 出馬表 --time 0");
  ASSERT_EQ(latest.exitCode, 0);
  ASSERT_EQ(first.exitCode, 0);
  const std::vector<std::string> a = Lines(latest.out), b = Lines(first.out);
  EXPECT_NE(a[4], b[4]);  // 選択時刻
  // The same time point named by its time list item, "MM/DD hh:mm".
  std::string o1;
  ASSERT_TRUE(io::ReadFile(OddsFile(".jvO1"), o1).ok());
  // Takes the month, day, hour and minute from offsets 27 to 34 of the first stored line. Output
  // equal to the --time 0 run shows that this name selects the first time point.
  const std::string item =
      o1.substr(27, 2) + "/" + o1.substr(29, 2) + " " + o1.substr(31, 2) + ":" + o1.substr(33, 2);
  const ToolOutput byItem = Show("--race 10 --table 出馬表 --time '" + item + "'");
  EXPECT_EQ(byItem.out, first.out) << item;

  // Finishing position ascending: the winner first.
  const ToolOutput sorted = Show("--race 10 --table StringGrid2 --click-header 17");
  ASSERT_EQ(sorted.exitCode, 0);
  const std::vector<std::string> rows = Lines(sorted.out);
  // The first data row, after the race card's six title lines and its header.
  const std::string winner = rows[7];
  size_t tab = 0;
  // Steps past 17 tabs to the cell at index 17, the clicked column. If a tab is missing, find
  // returns npos and tab wraps to 0.
  for (int i = 0; i < 17; ++i) tab = winner.find('\t', tab) + 1;
  EXPECT_EQ(winner.substr(tab, 2), " 1") << winner;
  // Sorting reorders rows only, so the line count matches the unsorted card.
  EXPECT_EQ(rows.size(), a.size());
}

// Exit 1 is for accepted arguments whose data is missing: a day with no stored races, race 99, or
// a time that matches no time point. Exit 2 is for rejected arguments, including an impossible
// date.
TEST_F(PalisandroShowTest, MissingDataAndBadArgumentsAreReported) {
  EXPECT_EQ(Tool(Base() + " show --day 2014-06-08 --race 0").exitCode, 1);  // no races stored
  EXPECT_EQ(Show("--race 99").exitCode, 1);
  EXPECT_EQ(Show("--race 10 --time '01/01 00:00'").exitCode, 1);
  for (const char* bad : {"--race x", "", "--race 1 --table 成績結果",
                          "--race 1 --table 時系列ｵｯｽﾞ表/単勝 --click-header 2",
                          "--race 1 --click-header 1", "--race 1 --bogus"}) {
    EXPECT_EQ(Show(bad).exitCode, 2) << bad;
  }
  EXPECT_EQ(Tool(Base() + " show --day 2014-02-30 --race 0").exitCode, 2);
}

}  // namespace
