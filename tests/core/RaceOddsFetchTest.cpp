// Fetching the odds of the selected race against the stored-data service: the
// two odds files, the label texts, the error log, the double close, and what
// stays on disk when something fails.
#include <gtest/gtest.h>

#include <algorithm>

#include "AcquisitionTestSupport.h"
#include "acquire/RaceOddsFetch.h"
#include "app/AppPaths.h"
#include "app/ErrorLog.h"
#include "app/RecordingFeedback.h"
#include "keiba/Cp932.h"

namespace {

using namespace acqtest;
using KeibaFunc::kO1;
using KeibaFunc::kO2;

// The first eight characters pick the day folder "20110529", and the other eight form the stored
// file stem "05030111".
constexpr std::string_view kKey = "2011052905030111";  // 東京 11R

// The stored form of an odds record: position 3 "0", without CR LF.
std::string OddsLine(std::string_view record) {
  // Line is taken to give the record without its line end. Position 3, string index 2, is then
  // forced to '0', as it is stored.
  std::string line = Line(record);
  line[2] = '0';
  return line;
}

class RaceOddsFetchTest : public ::testing::Test {
 protected:
  // Announcements of 10:00, 10:05, 10:10, served out of order on purpose.
  const std::string o1a = Odds(kO1, "1", kKey, "05291000");
  const std::string o1b = Odds(kO1, "1", kKey, "05291005");
  // o1c carries "2" in the field that the stored form overwrites with '0', so it is stored alike.
  const std::string o1c = Odds(kO1, "2", kKey, "05291010");
  const std::string o2a = Odds(kO2, "1", kKey, "05291000");
  const std::string o2b = Odds(kO2, "1", kKey, "05291005");
  const std::string race = Race("7", kKey);

  fs::path O1File() const { return box.DataFile("20110529/05030111.jvO1"); }
  fs::path O2File() const { return box.DataFile("20110529/05030111.jvO2"); }

  // Records are served out of time order, b before a, so the expected files show that the fetch
  // sorts them by announce time.
  void WriteSeries() {
    box.WriteService("realtime/0B41/2011052905030111.jvd", Join(o1b, o1a, o1c));
    box.WriteService("realtime/0B42/2011052905030111.jvd", Join(o2b, o2a));
  }
  // Odds files from an earlier fetch.
  void WriteEarlierFiles() {
    WriteBytes(O1File(), "earlier O1\r\n");
    WriteBytes(O2File(), "earlier O2\r\n");
  }

  // Each call starts the service and builds a new fetch. The reload hook writes "reload day" into
  // ui.lines, so tests can see its place among the label texts and count how often it runs.
  acquire::RaceOddsFetch& Fetch() {
    box.StartService();
    fetch = std::make_unique<acquire::RaceOddsFetch>(box.jvLink(), acquire::DataFolder(box.data()),
                                                     ui, errorLog, cancel);
    fetch->SetReloadDay([this] { ui.lines.push_back("reload day"); });
    return *fetch;
  }

  std::string ErrorLogText() const { return ReadBytes(box.errorLogFile()); }

  AcquisitionSandbox box;
  app::AppPaths paths{box.appDir()};
  app::FixedClock logClock{{2011, 5, 29, 10, 12, 34}};
  app::ErrorLog errorLog{paths, logClock};
  app::RecordingFeedback ui;
  app::CancelFlag cancel;
  std::unique_ptr<acquire::RaceOddsFetch> fetch;
};

TEST_F(RaceOddsFetchTest, ReplacesBothOddsFilesWithTheSortedSeriesAndReloadsTheDay) {
  WriteSeries();
  WriteEarlierFiles();
  // Each of the two phases shows the progress label and clears it, and the day reload comes once,
  // after both phases.
  ASSERT_TRUE(Fetch().Run(race, false));
  EXPECT_EQ(ui.lines, (std::vector<std::string>{"DLlabel: 東京11オッズ取得中",
                                                "DLlabel: ", "DLlabel: 東京11オッズ取得中",
                                                "DLlabel: ", "reload day"}));
  EXPECT_EQ(ReadBytes(O1File()),
            Join(OddsLine(o1a), "\r\n", OddsLine(o1b), "\r\n", OddsLine(o1c), "\r\n"));
  EXPECT_EQ(ReadBytes(O2File()), Join(OddsLine(o2a), "\r\n", OddsLine(o2b), "\r\n"));
  // Each phase closes its stream twice.
  EXPECT_EQ(box.jvLink().CallsStartingWith("JVRTOpen"),
            (std::vector<std::string>{"JVRTOpen 0B41 2011052905030111",
                                      "JVRTOpen 0B42 2011052905030111"}));
  // One JVRTOpen per phase, and each is followed by two JVClose calls.
  EXPECT_EQ(box.jvLink().CallsStartingWith("JVClose").size(), 4u);
  EXPECT_FALSE(fetch->failureReported());
  // A run without errors creates no error log file at all.
  EXPECT_FALSE(fs::exists(box.errorLogFile()));
}

TEST_F(RaceOddsFetchTest, LongerSeriesReplacesTheFileWhole) {
  std::string first, longer;
  for (int minute = 0; minute < 120; ++minute) {
    // minute / 60 * 100 + minute % 60 turns a minute count into hhmm, e.g. minute 75 gives 1000 +
    // 100 + 15 = 1115. The 120 records span 1000 to 1159.
    const std::string time = "0529" + std::to_string(1000 + minute / 60 * 100 + minute % 60);
    const std::string record = Odds(kO1, "1", kKey, time);
    first += record;
  }
  longer = first + Odds(kO1, "1", kKey, "05291500");
  box.WriteService("realtime/0B41/2011052905030111.jvd", first);
  Fetch().Run(race, false);
  EXPECT_EQ(io::SplitLines(ReadBytes(O1File())).size(), 120u);
  box.WriteService("realtime/0B41/2011052905030111.jvd", longer);
  // After the second run the file has 121 lines, not 241, so the earlier file is replaced whole
  // rather than appended to.
  Fetch().Run(race, false);
  const auto lines = io::SplitLines(ReadBytes(O1File()));
  ASSERT_EQ(lines.size(), 121u);
  EXPECT_EQ(lines.back(), OddsLine(Odds(kO1, "1", kKey, "05291500")));
}

TEST_F(RaceOddsFetchTest, DeletedCancelledStrayAndCorruptRecordsAreNotStored) {
  // A record of race 10 served in race 11's stream must not be written to race 10's file.
  const std::string otherRace = Odds(kO1, "1", "2011052905030110", "05291001");
  box.WriteService("realtime/0B41/2011052905030111.jvd",
                   Join(Odds(kO1, "0", kKey, "05291000"), Odds(kO1, "9", kKey, "05291001"),
                        otherRace, "O1short\r\n"));
  box.WriteService("realtime/0B42/2011052905030111.jvd", Join(o2a));
  WriteEarlierFiles();
  // The O1 stream holds only records with kind "0" or "9", a record of another race and a line
  // that is too short. None of them is stored.
  Fetch().Run(race, false);
  // Nothing usable in the O1 series: the earlier file stays, without an error.
  EXPECT_EQ(ReadBytes(O1File()), "earlier O1\r\n");
  EXPECT_EQ(ReadBytes(O2File()), OddsLine(o2a) + "\r\n");
  EXPECT_FALSE(fs::exists(box.DataFile("20110529/05030110.jvO1")));
  EXPECT_FALSE(fetch->failureReported());
}

TEST_F(RaceOddsFetchTest, PendingDrawOrEmptySlotMakesNoJvLinkCall) {
  WriteSeries();
  // A pending draw only beeps and informs. The second run, on a blank race of 1270 spaces, does
  // nothing visible. Neither run calls the service or writes a file.
  Fetch().Run(race, /*drawPending=*/true);
  EXPECT_EQ(ui.lines, (std::vector<std::string>{
                          "beep", "inform: 本レースは枠順が決まったデータが未取得です。"}));
  ui.lines.clear();
  fetch->Run(std::string(1270, ' '), false);
  EXPECT_TRUE(ui.lines.empty());
  EXPECT_TRUE(box.jvLink().calls.empty());
  EXPECT_FALSE(fs::exists(O1File()));
}

TEST_F(RaceOddsFetchTest, RaceNumberBelowTenIsRightAlignedInTextsAndLog) {
  const std::string key = "2011052905030101";
  box.WriteService("realtime/0B41/2011052905030101.jvd", Odds(kO1, "1", key, "05291000"));
  Fetch().Run(Race("7", key), false);
  // Race "01" shows as " 1", a space and the digit, in both the label and the log line.
  EXPECT_EQ(ui.lines.front(), "DLlabel: 東京 1オッズ取得中");
  // No quinella series is stored: its open fails, which is shown and logged.
  EXPECT_EQ(ErrorLogText(), cp932::FromUtf8("【エラー】10:12:34：東京 1R:ｵｯｽﾞ取得エラー： 取得済み"
                                            "データより最新のデータがありません。(-1)\r\n"));
  EXPECT_TRUE(fs::exists(box.DataFile("20110529/05030101.jvO1")));
}

TEST_F(RaceOddsFetchTest, OpenFailureOfOnePhaseKeepsThatFileAndLogs) {
  WriteSeries();
  WriteEarlierFiles();
  Fetch();
  // The fault hits JVRTOpen only for the 0B42 data spec, so the O1 phase completes normally first.
  box.InjectFaults("JVRTOpen=-504@dataspec:0B42");
  fetch->Run(race, false);
  const std::string error = "東京11R:ｵｯｽﾞ取得エラー：サーバーがメンテナンス中です。(-504)";
  EXPECT_EQ(ui.lines, (std::vector<std::string>{"DLlabel: 東京11オッズ取得中",
                                                "DLlabel: ", "DLlabel: 東京11オッズ取得中", "beep",
                                                "DLlabel: " + error, "DLlabel: ", "reload day"}));
  EXPECT_EQ(ErrorLogText(), cp932::FromUtf8("【エラー】10:12:34：" + error + "\r\n"));
  EXPECT_EQ(io::SplitLines(ReadBytes(O1File())).size(), 3u);
  EXPECT_EQ(ReadBytes(O2File()), "earlier O2\r\n");
  const auto& calls = box.jvLink().calls;
  // A failed open is still followed by the two closes.
  EXPECT_EQ(std::vector<std::string>(calls.end() - 3, calls.end()),
            (std::vector<std::string>{"JVRTOpen 0B42 2011052905030111", "JVClose", "JVClose"}));
  EXPECT_TRUE(fetch->failureReported());
}

TEST_F(RaceOddsFetchTest, ReadErrorOrCancelDiscardsThePartialSeries) {
  struct Case {
    const char* name;
    const char* fault;      // for the O1 stream
    bool cancelAfterFirst;  // the bulk window's cancel, pressed during the O1 read
    std::string error;      // DLlabel and log text, empty for none
  };
  const Case cases[] = {
      {"read error", "JVRead=-402@record:2@dataspec:0B41", false,
       "ダウンロードしたファイルサイズが異常です。(-402)"},
      {"cancel", nullptr, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteSeries();
    WriteEarlierFiles();
    // The cases share the fixture, so the log file, ui lines and cancel flag are reset before each
    // one.
    fs::remove(box.errorLogFile());
    ui.lines.clear();
    cancel.set = false;
    Fetch();
    if (c.fault) box.InjectFaults(c.fault);
    int reads = 0;
    // The counter is local to this case and is captured by reference. The callback is cleared
    // after Run so it cannot outlive reads.
    ui.onPendingEvents = [&] {
      // Before every read; the second one is after the first record.
      if (c.cancelAfterFirst && ++reads == 3) cancel.set = true;
    };
    fetch->Run(race, false);
    ui.onPendingEvents = nullptr;
    EXPECT_EQ(ReadBytes(O1File()), "earlier O1\r\n");
    // On cancel, neither file changes, nothing is logged and only one JVRead is made across both
    // phases. On a read error, only the O1 phase is discarded, and O2 is still stored with its two
    // records.
    if (c.error.empty()) {
      EXPECT_FALSE(fs::exists(box.errorLogFile()));
      EXPECT_EQ(ReadBytes(O2File()), "earlier O2\r\n");  // the O2 read stops at once too
      EXPECT_EQ(box.jvLink().CallsStartingWith("JVRead").size(), 1u);
    } else {
      EXPECT_EQ(ui.CountOf("DLlabel: " + c.error), 1);
      EXPECT_EQ(ErrorLogText(), cp932::FromUtf8("【エラー】10:12:34：" + c.error + "\r\n"));
      EXPECT_EQ(io::SplitLines(ReadBytes(O2File())).size(), 2u);
    }
  }
}

TEST_F(RaceOddsFetchTest, CloseFailureIsLoggedAndTheSeriesStillSaved) {
  WriteSeries();
  Fetch();
  // Only the first JVClose call fails, which is the first close of the O1 phase. Its error is
  // shown and logged, but the O1 series is still written.
  box.InjectFaults("JVClose=-201@call:1");
  fetch->Run(race, false);
  EXPECT_EQ(ui.lines, (std::vector<std::string>{
                          "DLlabel: 東京11オッズ取得中", "beep", "DLlabel: (-201)",
                          "DLlabel: ", "DLlabel: 東京11オッズ取得中", "DLlabel: ", "reload day"}));
  EXPECT_EQ(ErrorLogText(), cp932::FromUtf8("【エラー】10:12:34：(-201)\r\n"));
  EXPECT_EQ(io::SplitLines(ReadBytes(O1File())).size(), 3u);
}

TEST_F(RaceOddsFetchTest, UnwritableOddsFolderIsReportedInWords) {
  WriteSeries();
  // A regular file sits where the day's odds folder should be, so both phases fail to save. Each
  // one beeps, informs with the path and logs one line, and the file is left untouched.
  WriteBytes(box.DataFile("20110529"), "a file where the day's odds folder belongs");
  Fetch().Run(race, false);
  ASSERT_EQ(ui.CountOf("beep"), 2);
  const auto informs = std::count_if(ui.lines.begin(), ui.lines.end(), [](const auto& line) {
    return line.starts_with("inform: データを保存できませんでした：") &&
           line.find("20110529") != std::string::npos;
  });
  EXPECT_EQ(informs, 2);
  EXPECT_TRUE(fetch->failureReported());
  EXPECT_EQ(io::SplitLines(cp932::ToUtf8(ErrorLogText())).size(), 2u);
  EXPECT_EQ(ReadBytes(box.DataFile("20110529")), "a file where the day's odds folder belongs");
}

TEST_F(RaceOddsFetchTest, ASecondRunDuringAFetchIsRefused) {
  WriteSeries();
  Fetch();
  std::vector<bool> nested;
  // Every pending-events callback tries a nested Run. Each nested attempt returns false and opens
  // nothing, so the outer run makes only its own two opens and its single reload.
  ui.onPendingEvents = [&] { nested.push_back(fetch->Run(race, false)); };
  EXPECT_TRUE(fetch->Run(race, false));
  EXPECT_FALSE(nested.empty());
  EXPECT_EQ(std::count(nested.begin(), nested.end(), true), 0);
  EXPECT_EQ(box.jvLink().CallsStartingWith("JVRTOpen").size(), 2u);
  EXPECT_EQ(ui.CountOf("reload day"), 1);
  EXPECT_FALSE(fetch->running());
}

}  // namespace
