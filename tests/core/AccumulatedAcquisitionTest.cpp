// The accumulated acquisition against the stored-data service: texts in order,
// the files written, LastTime, JV-Link failures, cancel and bad records.
#include <gtest/gtest.h>

#include <map>

#include "AcquisitionTestSupport.h"
#include "AppTestFolder.h"
#include "acquire/Acceptance.h"
#include "acquire/AccumulatedAcquisition.h"
#include "acquire/AcquisitionTime.h"
#include "acquire/DataStore.h"
#include "app/IniFile.h"
#include "app/RecordingFeedback.h"
#include "app/SettingsKeys.h"
#include "io/FileIo.h"

namespace {

using namespace acqtest;
using KeibaFunc::kDM;
using KeibaFunc::kTM;

// Day 20110529, course 05, meeting 03, day 01, race 11.
constexpr std::string_view kKey = "2011052905030111";       // 東京 11R
constexpr std::string_view kLocalKey = "2011052905030112";  // data kind A below
// Shown after the start time in the first inform line of a run.
constexpr const char* kStartNotice =
    "以降のデータ取込を開始します。データ作成が終了するまで本ソフトを操作したり"
    "他のアプリケーションを操作することは極力避けてください。";

// RA and HR lines are stored with the 9 characters from offset 2 set to zeros; this builds the
// line a day file is expected to hold.
std::string Normalised(std::string_view record) {
  std::string line = Line(record);
  line.replace(2, 9, "000000000");
  return line;
}

// A horse file with one filled slot.
std::string HorseFile(int index, std::string_view record) {
  // 216 blank 553-character lines, 18 slots for each of races 1 to 12, joined with CRLF; index
  // follows (race - 1) * 18 + (horse - 1).
  std::vector<std::string> lines(216, std::string(553, ' '));
  lines[static_cast<size_t>(index)] = Line(record);
  return io::JoinLinesCrLf(lines);
}

std::vector<std::string> DataFiles(const fs::path& data) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    if (!entry.is_regular_file()) continue;
    // Names are taken as UTF-8 bytes so that the Japanese file names compare with the UTF-8
    // literals of the tests.
    const std::u8string name = fs::relative(entry.path(), data).u8string();
    files.emplace_back(name.begin(), name.end());
  }
  // Sorted so that comparisons do not depend on directory iteration order.
  std::sort(files.begin(), files.end());
  return files;
}

class AccumulatedAcquisitionTest : public ::testing::Test {
 protected:
  // Three files of the service: the race card, the results, the mining data.
  const std::string card = Race("1", kKey);
  const std::string horse = Horse("1", kKey, "07", "トウカイテイオー");
  const std::string localCard = Race("A", kLocalKey);
  const std::string localHorse = Horse("A", kLocalKey, "01", "ローカル");
  const std::string cardUpdate = Race("2", kKey);
  const std::string payout = Payout("2", kKey);
  const std::string dm = MakeRecord(kDM, "1", kKey);
  const std::string tm = MakeRecord(kTM, "1", kKey);

  void WriteStandardService() {
    // Names carry the file time: the newest, 20110529180000, becomes LastTime "2011/05/29
    // 18:00:00" after a complete read.
    box.WriteService("accumulated/RACE/20110527120000-card.jvd",
                     Join(card, localCard, horse, localHorse));
    // The result file repeats the race card with data kind 2, so it replaces the card of the first
    // file in the day race file.
    box.WriteService("accumulated/RACE/20110529170000-result.jvd", Join(cardUpdate, payout));
    box.WriteService("accumulated/MING/20110529180000-mining.jvd", Join(dm, tm));
  }

  // The service is started once per fixture unless a test clears linkStarted; every call builds a
  // new acquisition that reads its start from the settings file again.
  std::unique_ptr<acquire::AccumulatedAcquisition> Open() {
    if (!linkStarted) {
      box.StartService();
      linkStarted = true;
    }
    return std::make_unique<acquire::AccumulatedAcquisition>(
        box.jvLink(), acquire::DataFolder(box.data()), settings, ui, box.clock);
  }

  // Polls as the window's timer would, one simulated second apart.
  void PollUntilRead(acquire::AccumulatedAcquisition& acq, int maxPolls = 20) {
    // Stops early once downloading ends; maxPolls bounds a run that never finishes, which the
    // expectation below then reports.
    for (int i = 0; i < maxPolls && acq.downloading(); ++i) {
      acq.PollDownload();
      box.steadyTime.Advance(std::chrono::seconds(1));
    }
    EXPECT_FALSE(acq.downloading());
  }

  std::string LastTime() const {
    return app::settings::Read(settings, app::settings::kJvDataGetLastTime);
  }

  void ExpectNoDataFiles() { EXPECT_TRUE(DataFiles(box.data()).empty()); }

  AcquisitionSandbox box;
  app::IniFile settings{box.settingsFile()};
  app::RecordingFeedback ui;
  bool linkStarted = false;
};

TEST_F(AccumulatedAcquisitionTest, OpeningTakesLastTimeOrFallsBackToSetupFromAYearAgo) {
  struct Case {
    const char* stored;  // nullptr: key absent
    bool setup;
    app::DateTime start;
  };
  // The fixture clock is presumably one year after this, so it is the start used when no usable
  // LastTime is stored.
  const app::DateTime yearAgo{2010, 5, 30, 21, 15, 40};
  // An absent key, an empty value, an impossible date and unparsable text all fall back to setup
  // data from a year ago.
  const Case cases[] = {
      {nullptr, true, yearAgo},
      {"", true, yearAgo},
      {"2011/05/29 18:00:00", false, {2011, 5, 29, 18, 0, 0}},
      {"2011/02/30 18:00:00", true, yearAgo},  // no such day
      {"yesterday", true, yearAgo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(absent)");
    // Removing the file before each case makes "absent" really absent and drops the previous
    // case's value.
    fs::remove(box.settingsFile());
    if (c.stored) {
      ASSERT_TRUE(app::settings::Write(settings, app::settings::kJvDataGetLastTime, c.stored).ok());
    }
    const auto acq = Open();
    EXPECT_EQ(acq->setupData(), c.setup);
    EXPECT_EQ(acq->startTime(), c.start);
  }
  // A year back across a leap day keeps the time of day.
  box.clock.Set({2012, 3, 1, 9, 8, 7});
  fs::remove(box.settingsFile());
  const auto acq = Open();
  // 2012-03-01 gives 2011-03-02, not 2011-03-01: going back 365 days across 29 February 2012 lands
  // one day later.
  EXPECT_EQ(acq->startTime(), (app::DateTime{2011, 3, 2, 9, 8, 7}));
  EXPECT_EQ(acq->StartDateLabel(), "2011年03月02日");
}

TEST_F(AccumulatedAcquisitionTest, DownloadsReadsStoresAndMovesLastTimeOn) {
  WriteStandardService();
  ASSERT_TRUE(
      app::settings::Write(settings, app::settings::kJvDataGetLastTime, "2011/05/20 00:00:00")
          .ok());
  const auto acq = Open();
  ASSERT_FALSE(acq->setupData());
  ASSERT_TRUE(acq->Start());
  EXPECT_TRUE(acq->downloading());
  PollUntilRead(*acq);

  // Each stored record is shown on MkDataLabel and the label is blanked between files;
  // local-racing and DM records show nothing.
  const std::vector<std::string> expected = {
      "inform: 2011年05月20日00時00分00秒" + std::string(kStartNotice),
      "ProgressLabel: JVOpen正常:正常に実行されました。(0)",
      "ProgressLabel: ReadCount:3, DownloadCount:3",
      "ProgressLabel: ダウンロード中・・・",
      "ProgressLabel: ダウンロード中．．．(0/3)",
      "ProgressLabel: ダウンロード中．．．(2/3)",
      "ProgressLabel: ダウンロード中．．．(3/3)",
      "ProgressLabel: データ読込み中．．．(0/3)",
      "MkDataLabel: 開催:2011年05月29日東京11R",
      "MkDataLabel: 馬毎:東京11R/⑦トウカイテイオー          ",
      "ProgressLabel: データ読込み中．．．(1/3)",
      "MkDataLabel: ",
      "MkDataLabel: 開催:2011年05月29日東京11R",
      "MkDataLabel: 払戻:2011年05月29日東京11R",
      "ProgressLabel: データ読込み中．．．(2/3)",
      "MkDataLabel: ",
      "ProgressLabel: JVRead EndOfFile :0",
      "ProgressLabel: データ読込み完了(2/3)",
      "ProgressLabel: データ作成が完了しました。",
      "beep",
  };
  EXPECT_EQ(ui.lines, expected);
  // Option 1 is used when setup data is off; the setup test expects 3.
  EXPECT_EQ(box.jvLink().calls.front(), "JVOpen RACEMING 20110520000000 1");
  EXPECT_EQ(box.jvLink().calls.back(), "JVClose");
  EXPECT_FALSE(acq->running());
  EXPECT_FALSE(acq->failureReported());

  // Local-racing records are not stored; DM is not kept by this acquisition.
  EXPECT_EQ(DataFiles(box.data()),
            (std::vector<std::string>{"2011年05月29日.jvHR", "2011年05月29日.jvRA",
                                      "2011年05月29日.jvTM", "2011年05月29日東京.jvSEr"}));
  // The day race file holds only cardUpdate: the second file's race record replaced the card of
  // the first.
  EXPECT_EQ(ReadBytes(box.DataFile("2011年05月29日.jvRA")), Normalised(cardUpdate) + "\r\n");
  EXPECT_EQ(ReadBytes(box.DataFile("2011年05月29日.jvHR")), Normalised(payout) + "\r\n");
  EXPECT_EQ(ReadBytes(box.DataFile("2011年05月29日.jvTM")), tm);
  // Horse 07 of race 11 is slot 186 = (11 - 1) * 18 + 6.
  EXPECT_EQ(ReadBytes(box.DataFile("2011年05月29日東京.jvSEr")), HorseFile(186, horse));

  EXPECT_EQ(LastTime(), "2011/05/29 18:00:00");
  EXPECT_EQ(acq->startTime(), (app::DateTime{2011, 5, 29, 18, 0, 0}));
  // Reopening the window starts from there.
  EXPECT_EQ(Open()->StartDateLabel(), "2011年05月29日");
}

TEST_F(AccumulatedAcquisitionTest, CachedFilesAreReadAtOnceWithTheDownloadBarFull) {
  WriteStandardService();
  ui.recordBars = true;
  const auto first = Open();
  first->SetSetupData(false);
  first->SetStartTime({2011, 5, 20, 0, 0, 0});
  first->Start();
  PollUntilRead(*first);

  ui.lines.clear();
  box.jvLink().calls.clear();
  // The second run downloads nothing, so Start reads everything at once and returns with
  // downloading already over.
  const auto again = Open();  // the same files again: all in the cache now
  again->SetSetupData(false);
  again->SetStartTime({2011, 5, 20, 0, 0, 0});
  ASSERT_TRUE(again->Start());
  EXPECT_FALSE(again->downloading());
  EXPECT_FALSE(again->running());
  const auto at = [&](const std::string& line) {
    return std::find(ui.lines.begin(), ui.lines.end(), line) - ui.lines.begin();
  };
  // With nothing to download the bar is set full before reading begins and no JVStatus polling
  // happens.
  EXPECT_LT(at("ProgressLabel: ReadCount:3, DownloadCount:0"), at("ProgressBar1: 100/100"));
  EXPECT_LT(at("ProgressBar1: 100/100"), at("ProgressLabel: データ読込み中．．．(0/3)"));
  EXPECT_EQ(ui.CountOf("ProgressLabel: ダウンロード中・・・"), 0);
  EXPECT_EQ(box.jvLink().CallsStartingWith("JVStatus").size(), 0u);
  EXPECT_EQ(std::vector<std::string>(ui.lines.end() - 2, ui.lines.end()),
            (std::vector<std::string>{"busy: off", "beep"}));
}

TEST_F(AccumulatedAcquisitionTest, SetupOptionAndTheTenDayMargin) {
  // Start 2011-05-15: a race of 05-04 is older than the start number - 10.
  box.WriteService("accumulated/RACE/20110516000000-setupyear.jvd",
                   Join(Race("1", "2011050405010101"), Race("1", "2011050505010101")));
  const auto acq = Open();
  acq->SetSetupData(true);
  acq->SetStartTime({2011, 5, 15, 0, 0, 0});
  acq->Start();
  PollUntilRead(*acq);
  EXPECT_EQ(box.jvLink().calls.front(), "JVOpen RACEMING 20110515000000 3");
  EXPECT_EQ(DataFiles(box.data()), (std::vector<std::string>{"2011年05月05日.jvRA"}));
}

TEST_F(AccumulatedAcquisitionTest, NothingNewOrOpenErrorsEndWithTheStreamClosed) {
  WriteStandardService();
  struct Case {
    const char* fault;  // nullptr: start after the newest file
    std::string message;
  };
  const Case cases[] = {
      {nullptr, "最新のデータがありません。"},
      {"JVOpen=0", "最新のデータがありません。"},  // opened, but nothing to read
      {"JVOpen=-504", "JVOpenエラー:サーバーがメンテナンス中です。(-504)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Clearing linkStarted restarts the service so that each case opens a fresh stream.
    linkStarted = false;
    const auto acq = Open();
    // Faults are injected after Open, so they affect Start's JVOpen.
    if (c.fault) box.InjectFaults(c.fault);
    // Without a fault the start time equals the newest file's time, so the service has nothing
    // newer.
    acq->SetStartTime(c.fault ? app::DateTime{2011, 5, 1, 0, 0, 0}
                              : app::DateTime{2011, 5, 29, 18, 0, 0});
    ui.lines.clear();
    ASSERT_TRUE(acq->Start());
    // The first line, the start notice, is left out; every case then ends with beep, inform and
    // beep.
    EXPECT_EQ(std::vector<std::string>(ui.lines.begin() + 1, ui.lines.end()),
              (std::vector<std::string>{"beep", "inform: " + c.message, "beep"}));
    EXPECT_EQ(box.jvLink().calls.back(), "JVClose");
    EXPECT_FALSE(acq->running());
    // Only the JVOpen error counts as a failure; "no new data" does not.
    EXPECT_EQ(acq->failureReported(), c.message.starts_with("JVOpenエラー"));
  }
  ExpectNoDataFiles();
  EXPECT_EQ(LastTime(), "");
}

TEST_F(AccumulatedAcquisitionTest, StatusErrorStopsPollingAndClosesTheStream) {
  WriteStandardService();
  const auto acq = Open();
  // The second JVStatus call fails, after one successful poll.
  box.InjectFaults("JVStatus=-502@call:2");
  acq->SetStartTime({2011, 5, 20, 0, 0, 0});
  acq->Start();
  PollUntilRead(*acq);
  EXPECT_EQ(
      std::vector<std::string>(ui.lines.end() - 4, ui.lines.end()),
      (std::vector<std::string>{
          "ProgressLabel: ダウンロード中．．．(0/3)", "beep",
          "inform: "
          "JVStatusエラー:ダウンロードに失敗しました。（通信エラーやディスクエラーなど）(-502)",
          "beep"}));
  EXPECT_EQ(box.jvLink().calls.back(), "JVClose");
  EXPECT_TRUE(acq->failureReported());
  ExpectNoDataFiles();
  EXPECT_EQ(LastTime(), "");
}

TEST_F(AccumulatedAcquisitionTest, ReadErrorKeepsWhatWasReadButNotLastTime) {
  WriteStandardService();
  const auto acq = Open();
  // The fifth record is the first one of the second file.
  box.InjectFaults("JVRead=-402@record:5");
  acq->SetStartTime({2011, 5, 20, 0, 0, 0});
  acq->Start();
  PollUntilRead(*acq);
  EXPECT_EQ(std::vector<std::string>(ui.lines.end() - 3, ui.lines.end()),
            (std::vector<std::string>{
                "beep", "inform: JVReadエラー:ダウンロードしたファイルサイズが異常です。(-402)",
                "beep"}));
  EXPECT_TRUE(acq->failureReported());
  // The first file's records were written before the failure, while the payout of the second file
  // was never stored.
  EXPECT_EQ(ReadBytes(box.DataFile("2011年05月29日.jvRA")), Normalised(card) + "\r\n");
  EXPECT_TRUE(fs::exists(box.DataFile("2011年05月29日東京.jvSEr")));
  EXPECT_FALSE(fs::exists(box.DataFile("2011年05月29日.jvHR")));
  // A read error leaves LastTime unchanged, so the next run asks for the same files again.
  EXPECT_EQ(LastTime(), "");
}

TEST_F(AccumulatedAcquisitionTest, CloseErrorIsShownAfterACompleteRead) {
  WriteStandardService();
  const auto acq = Open();
  box.InjectFaults("JVClose=-201");
  acq->SetStartTime({2011, 5, 20, 0, 0, 0});
  acq->Start();
  PollUntilRead(*acq);
  EXPECT_EQ(std::vector<std::string>(ui.lines.end() - 3, ui.lines.end()),
            (std::vector<std::string>{"ProgressLabel: データ作成が完了しました。", "beep",
                                      "inform: JVCloseエラー:(-201)"}));
  EXPECT_TRUE(acq->failureReported());
  // JVClose fails only after every record was stored, so LastTime still moves on although a
  // failure is reported.
  EXPECT_EQ(LastTime(), "2011/05/29 18:00:00");
}

TEST_F(AccumulatedAcquisitionTest, CancelledDownloadClosesTheStreamSoTheNextStartWorks) {
  WriteStandardService();
  const auto acq = Open();
  acq->SetStartTime({2011, 5, 20, 0, 0, 0});
  acq->Start();
  acq->PollDownload();
  // Answers are used in order: the first Cancel gets No, the second Yes.
  ui.answers = {false, true};
  acq->Cancel();  // answered No: nothing happens
  EXPECT_TRUE(acq->downloading());
  ui.lines.clear();
  acq->Cancel();
  EXPECT_EQ(ui.lines,
            (std::vector<std::string>{"ask: データ取込を中止します。実行しますか？ -> yes", "beep",
                                      "inform: JVCancel:キャンセルされました",
                                      "ProgressLabel: JVCancel:キャンセルされました"}));
  EXPECT_FALSE(acq->downloading());
  EXPECT_FALSE(acq->running());
  const auto& calls = box.jvLink().calls;
  // A confirmed cancel calls JVCancel and then JVClose, so the stream is not left open for the
  // next Start.
  EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
            (std::vector<std::string>{"JVCancel", "JVClose"}));
  ExpectNoDataFiles();

  // The next start opens without -202 and completes.
  ui.lines.clear();
  ASSERT_TRUE(acq->Start());
  EXPECT_EQ(ui.lines[1], "ProgressLabel: JVOpen正常:正常に実行されました。(0)");
  PollUntilRead(*acq);
  EXPECT_EQ(LastTime(), "2011/05/29 18:00:00");
}

TEST_F(AccumulatedAcquisitionTest, CancelWhileReadingStoresWhatWasReadAndKeepsLastTime) {
  WriteStandardService();
  const auto acq = Open();
  acq->SetStartTime({2011, 5, 20, 0, 0, 0});
  int events = 0;
  ui.answers = {true};
  ui.onPendingEvents = [&] {
    // Events come before every read: the sixth is after the first file and
    // the file switch, before the second file's first record.
    if (++events == 6) acq->Cancel();
  };
  acq->Start();
  PollUntilRead(*acq);
  EXPECT_EQ(std::vector<std::string>(ui.lines.end() - 5, ui.lines.end()),
            (std::vector<std::string>{"ask: データ取込を中止します。実行しますか？ -> yes", "beep",
                                      "inform: JVCancel:キャンセルされました",
                                      "ProgressLabel: JVCancel:キャンセルされました", "beep"}));
  // Four records and the file switch were read before the cancel took effect.
  EXPECT_EQ(box.jvLink().CallsStartingWith("JVRead").size(), 5u);
  EXPECT_EQ(box.jvLink().calls.back(), "JVClose");
  EXPECT_EQ(ReadBytes(box.DataFile("2011年05月29日.jvRA")), Normalised(card) + "\r\n");
  EXPECT_FALSE(fs::exists(box.DataFile("2011年05月29日.jvHR")));
  // Cancelling while reading stores what was read but leaves LastTime as it was.
  EXPECT_EQ(LastTime(), "");
  EXPECT_FALSE(acq->running());
}

TEST_F(AccumulatedAcquisitionTest, ASecondStartWhileReadingIsRefused) {
  WriteStandardService();
  const auto acq = Open();
  acq->SetStartTime({2011, 5, 20, 0, 0, 0});
  bool secondStart = true;
  ui.onPendingEvents = [&] {
    // Start is called again from inside the read loop until it returns false; one refused call
    // ends the retries.
    if (secondStart) secondStart = acq->Start();
  };
  acq->Start();
  PollUntilRead(*acq);
  EXPECT_FALSE(secondStart);
  // The refused second start opened no second stream and did not run a second completion.
  EXPECT_EQ(box.jvLink().CallsStartingWith("JVOpen").size(), 1u);
  EXPECT_EQ(ui.CountOf("ProgressLabel: データ作成が完了しました。"), 1);
  EXPECT_EQ(LastTime(), "2011/05/29 18:00:00");
}

TEST_F(AccumulatedAcquisitionTest, CorruptRecordsAreSkippedAndCounted) {
  std::string badBytes = Race("1", "2011052905030110");
  // Blank after a lead byte, so the record fails CP932 decoding.
  badBytes[100] = '\x81';  // a lead byte followed by a blank: not CP932
  box.WriteService("accumulated/RACE/20110527120000-card.jvd",
                   Join(card, "RA1short\r\n", badBytes));
  const auto acq = Open();
  acq->SetStartTime({2011, 5, 20, 0, 0, 0});
  acq->Start();
  PollUntilRead(*acq);
  // Both the too-short record and the undecodable one are counted; the good card is still stored.
  EXPECT_EQ(acq->skippedRecords(), 2);
  EXPECT_EQ(ui.CountOf("ProgressLabel: データ作成が完了しました。（壊れたレコード2件は保存せずに"
                       "読み飛ばしました）"),
            1);
  EXPECT_EQ(ReadBytes(box.DataFile("2011年05月29日.jvRA")), Normalised(card) + "\r\n");
  EXPECT_FALSE(acq->failureReported());
}

TEST_F(AccumulatedAcquisitionTest, WriteFailureNamesTheFileAndEndsTheAcquisition) {
  struct Case {
    const char* blocked;
    bool asFolder;  // a folder in its place, else only its atomic rewrite is blocked
    std::vector<std::string> filesAfter;
  };
  const Case cases[] = {
      // The payout file cannot be read: the first file's records were written
      // when the second file began; nothing after the failure is.
      {"2011年05月29日.jvHR", true, {"2011年05月29日.jvRA", "2011年05月29日東京.jvSEr"}},
      // The day race file cannot be replaced when the first file ends: the
      // horse file held beside it is not written either.
      {"2011年05月29日.jvRA", false, {}},
  };
  WriteStandardService();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocked);
    fs::remove_all(box.data());
    fs::create_directories(box.data());
    if (c.asFolder) {
      // A folder in the file's place makes the file unwritable.
      fs::create_directories(box.DataFile(c.blocked));
    } else {
      apptest::BlockAtomicRewrite(box.DataFile(c.blocked));
    }
    ui.lines.clear();
    const auto acq = Open();
    acq->SetStartTime({2011, 5, 20, 0, 0, 0});
    acq->Start();
    PollUntilRead(*acq);
    EXPECT_TRUE(acq->failureReported());
    ASSERT_GE(ui.lines.size(), 3u);
    // The file-naming message is second to last, followed by a final beep.
    const std::string& message = ui.lines[ui.lines.size() - 2];
    EXPECT_TRUE(message.starts_with("inform: データを保存できなかったため、取込を中止しました。"))
        << message;
    EXPECT_NE(message.find(c.blocked), std::string::npos) << message;
    EXPECT_EQ(ui.lines.back(), "beep");
    EXPECT_EQ(ui.CountOf("ProgressLabel: データ作成が完了しました。"), 0);
    std::vector<std::string> files;
    for (const auto& file : DataFiles(box.data())) {
      // Drops the blocking folder and anything left under the blocked name, keeping only data
      // files for the comparison.
      if (!file.starts_with(c.blocked)) files.push_back(file);
    }
    EXPECT_EQ(files, c.filesAfter);
    // When the first file's records were written, the race file holds the card of the first file.
    if (!c.filesAfter.empty()) {
      EXPECT_EQ(ReadBytes(box.DataFile("2011年05月29日.jvRA")), Normalised(card) + "\r\n");
    }
    // A write failure leaves LastTime unchanged and still closes the stream.
    EXPECT_EQ(LastTime(), "");
    EXPECT_EQ(box.jvLink().calls.back(), "JVClose");
  }
}

TEST_F(AccumulatedAcquisitionTest, JvLinkSettingsFailureIsShown) {
  const auto acq = Open();
  acq->OpenJvLinkSettings();
  // A successful JVSetUIProperties shows nothing.
  EXPECT_TRUE(ui.lines.empty());
  box.InjectFaults("JVSetUIProperties=-100");
  acq->OpenJvLinkSettings();
  EXPECT_EQ(ui.lines,
            (std::vector<std::string>{"beep",
                                      "inform: JVSetUIPropertiesエラー：パラメータが不正あるいは"
                                      "レジストリへの保存に失敗しました。(-100)"}));
}

// Files of a folder tree with their bytes, by relative UTF-8 name.
std::map<std::string, std::string> FolderContents(const fs::path& root) {
  std::map<std::string, std::string> contents;
  for (const auto& name : DataFiles(root)) contents[name] = ReadBytes(root / Utf8Path(name));
  return contents;
}

TEST_F(AccumulatedAcquisitionTest, GeneratedSetupGivesTheFilesOfStoringEveryRecordAtOnce) {
  box.GenerateService({2011, 5, 28}, 4);
  const auto acq = Open();
  acq->SetSetupData(true);
  acq->SetStartTime({2011, 5, 20, 0, 0, 0});
  ASSERT_TRUE(acq->Start());
  PollUntilRead(*acq, 200);
  ASSERT_FALSE(acq->failureReported());
  EXPECT_EQ(acq->skippedRecords(), 0);

  // The same records, stored one by one as they are served, into a second folder.
  const fs::path reference = box.appDir() / "Reference";
  fs::create_directories(reference);
  acquire::DataStore store{acquire::DataFolder(reference)};
  // A second link over the same service and clocks replays the records for the reference folder.
  jvlink::StoredJvLink link(box.service(), box.clock, box.steadyTime);
  ASSERT_EQ(link.JVInit(kSoftwareId), 0);
  int readCount = 0, downloadCount = 0;
  std::string lastFile;
  ASSERT_EQ(link.JVOpen("RACEMING", "20110520000000", 3, readCount, downloadCount, lastFile), 0);
  // The acquisition left every file in the cache, so this open downloads nothing.
  EXPECT_EQ(downloadCount, 0);  // the acquisition left every file in the cache
  int stored = 0;
  std::string record, fileName;
  // The size is reset to 100000 before every read; 0 ends the loop.
  for (int size = 100000, result; (result = link.JVRead(record, size, fileName)) != 0;
       size = 100000) {
    // Results from -1 to -3 are passed over; anything lower fails the test.
    ASSERT_GE(result, -3);
    if (result < 0) continue;
    const acquire::Acceptance accepted = acquire::StoreAccumulated(store, record, 20110520);
    ASSERT_NE(accepted.outcome, acquire::Outcome::WriteFailed) << accepted.status.message();
    stored += accepted.outcome == acquire::Outcome::Stored;
  }
  link.JVClose();
  // More than 1000 stored records keeps the comparison from passing on a nearly empty folder.
  ASSERT_GT(stored, 1000);

  const auto expected = FolderContents(reference);
  const auto written = FolderContents(box.data());
  ASSERT_EQ(written.size(), expected.size());
  for (const auto& [name, bytes] : expected) {
    ASSERT_TRUE(written.count(name)) << name;
    // Compared byte for byte: one-by-one storing and the acquisition must give identical files.
    EXPECT_TRUE(written.at(name) == bytes) << name;
  }
  // LastTime is the last file name's time, reformatted as the settings store it.
  EXPECT_EQ(LastTime(), app::FormatDateTime(*acquire::ParseCompactDateTime(lastFile)));
  EXPECT_EQ(ui.lines.back(), "beep");
  EXPECT_EQ(ui.lines[ui.lines.size() - 2], "ProgressLabel: データ作成が完了しました。");
}

}  // namespace
