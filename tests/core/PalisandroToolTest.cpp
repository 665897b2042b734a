// The palisandro tool run as a user runs it: the built program from the bin
// folder of this test, on a generated service and an empty application folder.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "AppTestFolder.h"
#include "acquire/DataFolder.h"
#include "acquire/StoredRaceDays.h"
#include "io/FileIo.h"
#include "keiba/Cp932.h"
#include "keiba/RecordField.h"
#include "sample/Generator.h"

namespace {

namespace fs = std::filesystem;
using KeibaFunc::FieldAt;

fs::path ToolPath() { return fs::read_symlink("/proc/self/exe").parent_path() / "palisandro"; }

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

struct ToolRun {
  int exitCode = -1;
  std::string output;  // standard output and error, UTF-8
};

// Runs the tool with the arguments (and optional environment assignments
// before it), capturing what it prints. Faults or a service named by the
// environment of the test program are not passed on.
ToolRun RunTool(const std::string& arguments, const std::string& environment = "") {
  const std::string command = "PALISANDRO_JV_FAULTS= PALISANDRO_JVLINK_DIR= " + environment +
                              " " + Quoted(ToolPath().string()) + " " + arguments + " 2>&1";
  ToolRun run;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  const int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string ReadText(const fs::path& file) {
  std::string bytes;
  return io::ReadFile(file, bytes).ok() ? bytes : std::string();
}

// What a race's odds file must hold: the service's announcements of the race
// without deleted or cancelled ones, position 3 set to "0", sorted as text.
std::string ExpectedOddsFile(const fs::path& serviceFile) {
  std::vector<std::string> lines;
  for (std::string line : io::SplitLines(ReadText(serviceFile))) {
    if (line[2] == '0' || line[2] == '9') continue;
    line[2] = '0';
    lines.push_back(line);
  }
  std::sort(lines.begin(), lines.end());
  return io::JoinLinesCrLf(lines);
}

class PalisandroToolTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(fs::exists(ToolPath())) << ToolPath() << " is not built";
    sample::GeneratorOptions options;
    options.out = Service();
    options.firstDay = {2011, 5, 21};  // two weekends of May
    options.days = 4;
    options.seed = 11;
    const io::Status status = sample::GenerateServiceFolder(options);
    ASSERT_TRUE(status.ok()) << status.message();
  }
  static fs::path Service() { return Scratch().path() / "service"; }
  static apptest::ScratchFolder& Scratch() {
    static apptest::ScratchFolder folder;
    return folder;
  }
  static std::string Args(const fs::path& appDir, const std::string& rest) {
    return "--app-dir " + Quoted(appDir.string()) + " --service " + Quoted(Service().string()) +
           " " + rest;
  }

  apptest::ScratchFolder app;
};

TEST_F(PalisandroToolTest, SetUpThenBulkOddsFillAnEmptyDataFolder) {
  const ToolRun setup = RunTool(Args(app.path(), "fetch setup --from 2011-05-01"));
  ASSERT_EQ(setup.exitCode, 0) << setup.output;

  const acquire::DataFolder folder(app.path() / "Data");
  const std::vector<std::string> days = acquire::StoredRaceDays(folder);
  // The four race days and the next Saturday, whose entries are out before the draw.
  EXPECT_EQ(days, (std::vector<std::string>{"2011年06月04日", "2011年05月29日", "2011年05月28日",
                                            "2011年05月22日", "2011年05月21日"}));
  // LastTime is written and the error log started as the program starts it.
  EXPECT_NE(ReadText(app.path() / "Vantelscope2.ini").find("LastTime"), std::string::npos);
  const std::string log = cp932::ToUtf8(ReadText(app.path() / "ErrorLog.txt"));
  EXPECT_EQ(log.rfind("ソフト起動：", 0), 0u) << log;

  // Without --yes the month run is declined: nothing is fetched.
  const ToolRun declined = RunTool(Args(app.path(), "fetch bulk --month 2011-05-01"));
  EXPECT_EQ(declined.exitCode, 0) << declined.output;
  EXPECT_NE(declined.output.find("2011年05月のオッズデータ取込（全日分）を開始します。"),
            std::string::npos);
  EXPECT_NE(declined.output.find("-> no"), std::string::npos);
  EXPECT_FALSE(fs::exists(app.path() / "Data" / "20110521"));

  const ToolRun bulk = RunTool(Args(app.path(), "--yes fetch bulk --month 2011-05-01"));
  ASSERT_EQ(bulk.exitCode, 0) << bulk.output;
  EXPECT_NE(bulk.output.find("4日分のオッズを取り込みました。"), std::string::npos) << bulk.output;

  EXPECT_FALSE(fs::exists(app.path() / "Data" / "20110604"));  // June is not asked for
  int races = 0;
  for (const std::string& day : days) {
    const std::string raceDay = acquire::RaceDayOfLabel(day);
    if (raceDay.rfind("201105", 0) != 0) continue;
    const auto raFile = folder.DayFile(raceDay, ".jvRA");
    ASSERT_TRUE(raFile);
    for (const std::string& ra : io::SplitLines(ReadText(*raFile))) {
      const std::string key(FieldAt(ra, 12, 16));
      for (const char* ext : {".jvO1", ".jvO2"}) {
        const auto odds = folder.OddsFile(key, ext);
        ASSERT_TRUE(odds);
        const fs::path service =
            Service() / "realtime" / (ext == std::string(".jvO1") ? "0B41" : "0B42") /
            (key + ".jvd");
        const std::string expected = ExpectedOddsFile(service);
        // A race called off has only cancelled announcements: no file at all.
        EXPECT_EQ(fs::exists(*odds), !expected.empty()) << io::PathText(*odds);
        EXPECT_EQ(ReadText(*odds), expected) << io::PathText(*odds);
      }
      ++races;
    }
  }
  EXPECT_GE(races, 4 * 24);
}

TEST_F(PalisandroToolTest, DayFetchesFileTheirRecordsAndReportFailuresInTheExitStatus) {
  // Results of a day without stored races still file the payouts.
  const ToolRun results = RunTool(Args(app.path(), "fetch results --day 2011-05-29"));
  EXPECT_EQ(results.exitCode, 0) << results.output;
  EXPECT_NE(results.output.find("払戻データ取得中"), std::string::npos);
  EXPECT_TRUE(fs::exists(app.path() / "Data" / "2011年05月29日.jvHR"));

  const ToolRun win5 = RunTool(Args(app.path(), "fetch win5 --day 2011-05-29"));
  EXPECT_EQ(win5.exitCode, 0) << win5.output;
  EXPECT_TRUE(fs::exists(app.path() / "Data" / "2011年05月29日.jvWF"));

  // Mining needs a race of the day in the race list.
  const ToolRun mining = RunTool(Args(app.path(), "fetch mining --day 2011-05-29"));
  EXPECT_EQ(mining.exitCode, 1) << mining.output;

  const ToolRun failed = RunTool(Args(app.path(), "fetch results --day 2011-05-29"),
                                 "PALISANDRO_JV_FAULTS='JVRTOpen=-504'");
  EXPECT_EQ(failed.exitCode, 1) << failed.output;
  EXPECT_NE(failed.output.find("R:払戻データ取得エラー："), std::string::npos) << failed.output;
  const std::string log = cp932::ToUtf8(ReadText(app.path() / "ErrorLog.txt"));
  EXPECT_NE(log.find("【エラー】"), std::string::npos) << log;
}

TEST_F(PalisandroToolTest, BadArgumentsPrintUsageAndExitTwo) {
  const char* cases[] = {
      "",
      "fetch",
      "fetch everything",
      "fetch odds --day 2011-05-29",
      "fetch odds --day 2011-05-29 --race x",
      "fetch bulk --day 2011-05-29 --month 2011-05-01",
      "fetch bulk --day 2011-02-30",
      "fetch results",
      "fetch setup --from 2011-05-01T25:00:00",
      "fetch setup --day 2011-05-29",
      "--bogus fetch setup",
      "fetch setup --app-dir",
  };
  for (const char* args : cases) {
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, 2) << args << "\n" << run.output;
    EXPECT_NE(run.output.find("usage: palisandro"), std::string::npos) << args;
  }
}

TEST_F(PalisandroToolTest, MissingServiceIsExplained) {
  const ToolRun run =
      RunTool("--app-dir " + Quoted(app.path().string()) + " fetch results --day 2011-05-29");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("【JV-Link】を入手し"), std::string::npos) << run.output;
}

}  // namespace
