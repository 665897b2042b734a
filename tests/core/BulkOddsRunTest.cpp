// The bulk odds runs against the stored-data service: the day's race slots,
// the 36-step day run with its error tags, counts and summaries, the month and
// year runs with their questions and the 2003-10-01 rule, and cancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "AcquisitionTestSupport.h"
#include "acquire/AccumulatedAcquisition.h"
#include "acquire/BulkOddsRun.h"
#include "acquire/RaceOddsFetch.h"
#include "acquire/StoredRaceDays.h"
#include "app/AppPaths.h"
#include "app/ErrorLog.h"
#include "app/IniFile.h"
#include "app/RecordingFeedback.h"

namespace {

using namespace acqtest;
using KeibaFunc::kO1;
using KeibaFunc::kO2;

// Zero-pads numbers below 10, so 7 gives "07" and 12 gives "12"; race numbers here never go past
// 12.
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Stored odds files hold each record with its third character set to '0', which this reproduces
// for a single record.
std::string OddsLine(std::string_view record) {
  std::string line = Line(record);
  line[2] = '0';
  return line;
}

class BulkOddsRunTest : public ::testing::Test {
 protected:
  // A stored race day: its day race file lists the races of the courses
  // (12 each, meeting 03, day 01), and the service holds one O1 and one O2
  // announcement for each of them.
  void AddDay(const std::string& raceDay, std::vector<std::string> courses) {
    std::string dayFile;
    for (const auto& course : courses) {
      for (int race = 1; race <= 12; ++race) {
        // The key is the day, the course, "0301" and the race number: "20110529" + "05" + "0301" +
        // "07" gives "2011052905030107".
        const std::string key = raceDay + course + "0301" + TwoDigits(race);
        dayFile += Normalised(Race("7", key));
        box.WriteService("realtime/0B41/" + key + ".jvd", O1Of(key));
        box.WriteService("realtime/0B42/" + key + ".jvd", O2Of(key));
      }
    }
    // The day file is named by DayLabel, so "20110529" ends up as the "2011年05月29日.jvRA" that the
    // tests later select.
    WriteBytes(box.DataFile(acquire::DayLabel(raceDay) + ".jvRA"), dayFile);
  }
  // Overwrites nine characters from the third one with zeros, matching the form the day file's
  // lines take.
  static std::string Normalised(const std::string& record) {
    std::string line = record;
    line.replace(2, 9, "000000000");
    return line;
  }
  // The announcement time is the key's month and day plus "1000", e.g. "0529" + "1000" =
  // "05291000".
  static std::string O1Of(const std::string& key) {
    return Odds(kO1, "1", key, key.substr(4, 4) + "1000");
  }
  static std::string O2Of(const std::string& key) {
    return Odds(kO2, "1", key, key.substr(4, 4) + "1000");
  }
  // The first eight characters of the key name the day folder and the other eight the file, so
  // "2011052905030101" maps to "20110529/05030101.jvO1".
  fs::path OddsFile(const std::string& key, const char* extension) const {
    return box.DataFile(key.substr(0, 8) + "/" + key.substr(8) + extension);
  }
  // Counts odds files of both kinds anywhere under the data folder, whichever day folder they are
  // in.
  int OddsFileCount() const {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(box.data())) {
      count += entry.path().extension() == ".jvO1" || entry.path().extension() == ".jvO2";
    }
    return count;
  }

  // The service is started before the run object is built, and the days are listed from whatever
  // day files are stored at that moment; a later call replaces the earlier run object.
  acquire::BulkOddsRun& Window() {
    box.StartService();
    bulk = std::make_unique<acquire::BulkOddsRun>(box.jvLink(), acquire::DataFolder(box.data()), ui,
                                                  cancel);
    bulk->SetDays(acquire::StoredRaceDays(acquire::DataFolder(box.data())));
    return *bulk;
  }

  // Lines from the last information box on.
  std::string LastInform() const {
    // Searches from the newest line back, so only the most recent information box is returned.
    for (auto it = ui.lines.rbegin(); it != ui.lines.rend(); ++it) {
      if (it->starts_with("inform: ")) return *it;
    }
    return {};
  }
  std::vector<std::string> Informs() const {
    std::vector<std::string> found;
    for (const auto& line : ui.lines) {
      if (line.starts_with("inform: ")) found.push_back(line);
    }
    return found;
  }

  AcquisitionSandbox box;
  app::RecordingFeedback ui;
  app::CancelFlag cancel;
  std::unique_ptr<acquire::BulkOddsRun> bulk;
};

// Only a valid date with the .jvRA extension counts: month 13, a day 29 in a non-leap February,
// other extensions, extra text after the date and a folder are all left out.
TEST_F(BulkOddsRunTest, StoredRaceDaysAreTheDayRaceFilesNewestFirst) {
  for (const char* name :
       {"2011年05月28日.jvRA", "2003年09月28日.jvRA", "2011年05月29日.jvRA", "2011年05月30日.jvHR",
        "2011年13月01日.jvRA", "notes.jvRA", "2011年05月29日東京.jvSEr"}) {
    WriteBytes(box.DataFile(name), "");
  }
  fs::create_directories(box.DataFile("2011年06月04日.jvRA"));  // a folder, not a file
  EXPECT_EQ(acquire::StoredRaceDays(acquire::DataFolder(box.data())),
            (std::vector<std::string>{"2011年05月29日", "2011年05月28日", "2003年09月28日"}));
  EXPECT_TRUE(acquire::StoredRaceDays(acquire::DataFolder(box.data() / "missing")).empty());

  const std::pair<const char*, const char*> labels[] = {
      {"2011年05月29日", "20110529"}, {"2012年02月29日", "20120229"},
      {"2011年02月29日", ""},         {"2011/05/29", ""},
      {"2011年05月29日東京", ""},     {"", ""},
  };
  for (const auto& [label, day] : labels) EXPECT_EQ(acquire::RaceDayOfLabel(label), day) << label;

  // The bulk window preselects the newest day that is not in the future.
  const std::vector<std::string> days = {"2011年06月04日", "2011年05月29日", "2011年05月28日"};
  // Returns the index of the first day in the newest-first list that is not after the given day:
  // for "20110603", index 0 ("0604") is later, so the answer is 1; -1 when none fits.
  EXPECT_EQ(acquire::FirstDayNotAfter(days, "20110603"), 1);
  EXPECT_EQ(acquire::FirstDayNotAfter(days, "20110604"), 0);
  EXPECT_EQ(acquire::FirstDayNotAfter(days, "20110527"), -1);
  EXPECT_EQ(acquire::FirstDayNotAfter({}, "20110604"), -1);
}

TEST_F(BulkOddsRunTest, DayChangeFillsSlotsLineByLineUpToThirtySix) {
  std::string dayFile;
  std::vector<std::string> lines;
  // 40 races across courses 04 to 07 (i / 12 + 4), twelve each, so the last four do not fit the 36
  // slots.
  for (int i = 0; i < 40; ++i) {
    const std::string key =
        "201105290" + std::to_string(4 + i / 12) + "0301" + TwoDigits(i % 12 + 1);
    lines.push_back(Line(Normalised(Race("7", key))));
  }
  // Slots 1 and 4 hold lines the day change cannot use; they are expected to come out as blank
  // slots rather than shifting the lines after them.
  lines[1] = "RA short line";
  lines[4].replace(11, 4, "20x1");  // a race key that names no day
  for (const auto& line : lines) dayFile += line + "\r\n";
  WriteBytes(box.DataFile("2011年05月29日.jvRA"), dayFile);
  // The file is created and then removed, so the day can be listed later while its file no longer
  // exists.
  WriteBytes(box.DataFile("2011年05月28日.jvRA"), "");
  fs::remove(box.DataFile("2011年05月28日.jvRA"));

  auto& window = Window();
  ASSERT_TRUE(window.SelectDay("2011年05月29日"));
  // Every slot must be exactly this length of spaces when empty, so the comparison catches partly
  // filled slots too.
  const std::string blank(1270, ' ');
  for (int slot = 0; slot < 36; ++slot) {
    const bool bad = slot == 1 || slot == 4;
    EXPECT_EQ(window.races()[slot], bad ? blank : lines[slot]) << slot;
  }
  // A day whose file has gone leaves no races from the day shown before.
  window.SetDays({"2011年05月29日", "2011年05月28日"});
  ASSERT_TRUE(window.SelectIndex(1));
  EXPECT_TRUE(std::all_of(window.races().begin(), window.races().end(),
                          [&](const std::string& race) { return race == blank; }));
  EXPECT_FALSE(window.SelectDay("2011年05月27日"));
}

TEST_F(BulkOddsRunTest, DayRunFetchesEveryRaceThroughThirtySixSteps) {
  // Two courses of 12 races each make 24 races, each opened once for 0B41 and once for 0B42: 48
  // opens and 48 odds files.
  AddDay("20110529", {"05", "08"});
  auto& window = Window();
  window.SelectDay("2011年05月29日");
  ui.recordBars = true;
  ASSERT_TRUE(window.RunDay());

  EXPECT_EQ(box.jvLink().CallsStartingWith("JVRTOpen").size(), 48u);
  // Counts step updates on the /35 scale other than the initial 0/35; the run must report exactly
  // 36 of them before the single 100/100.
  const auto steps = std::count_if(ui.lines.begin(), ui.lines.end(), [](const auto& line) {
    return line.starts_with("ProgressBar1: ") && line.ends_with("/35") &&
           line != "ProgressBar1: 0/35";
  });
  EXPECT_EQ(steps, 36);
  EXPECT_EQ(ui.CountOf("ProgressBar1: 100/100"), 1);
  EXPECT_EQ(ui.lines.front(), "ErrorLabel: ");
  EXPECT_EQ(ui.CountOf("ProgressLabel: 単複枠データ読込み中:東京01R"), 1);
  EXPECT_EQ(ui.CountOf("ProgressLabel: 馬連　データ読込み中:京都12R"), 1);
  EXPECT_EQ(Informs(), (std::vector<std::string>{
                           "inform: 2011年05月29日のデータ作成が完了しました。\r\n対象R:24R/"
                           "エラー発生Rはありませんでした。"}));
  EXPECT_EQ(OddsFileCount(), 48);
  // A race of course 08, checked for both series, so files of the second course are written too.
  const std::string key = "2011052908030107";
  EXPECT_EQ(ReadBytes(OddsFile(key, ".jvO1")), OddsLine(O1Of(key)) + "\r\n");
  EXPECT_EQ(ReadBytes(OddsFile(key, ".jvO2")), OddsLine(O2Of(key)) + "\r\n");
  EXPECT_FALSE(window.failureReported());
  EXPECT_FALSE(window.running());
}

TEST_F(BulkOddsRunTest, OpenErrorOfARaceIsTaggedAndCountedOnce) {
  AddDay("20110529", {"05"});
  auto& window = Window();
  window.SelectDay("2011年05月29日");
  // The fault matches the first race's key for both series, so both opens fail: the label appears
  // twice and neither file is written (24 − 2 = 22), yet the race is counted once in the summary.
  box.InjectFaults("JVRTOpen=-504@key:2011052905030101");
  window.RunDay();
  EXPECT_EQ(ui.CountOf("ErrorLabel: JVRTOpenエラー:[東京 1R]サーバーがメンテナンス中です。(-504)"),
            2);
  EXPECT_EQ(LastInform(),
            "inform: 2011年05月29日のデータ作成が完了しました。\r\n対象R:12R/"
            "【注意】確認してください。⇒エラー発生R:1R");
  EXPECT_FALSE(fs::exists(OddsFile("2011052905030101", ".jvO1")));
  EXPECT_EQ(OddsFileCount(), 22);
  EXPECT_TRUE(window.failureReported());
}

TEST_F(BulkOddsRunTest, ReadErrorKeepsTheStoredFileAndCloseErrorIsNotARaceError) {
  AddDay("20110529", {"05"});
  const std::string key = "2011052905030103";
  // Two announcements, so that the read fails after the first was collected.
  box.WriteService("realtime/0B41/" + key + ".jvd",
                   Join(O1Of(key), Odds(kO1, "1", key, "05291005")));
  // A file from an earlier run must come through the failed read unchanged rather than being
  // replaced by the partial series.
  WriteBytes(OddsFile(key, ".jvO1"), "earlier series\r\n");
  auto& window = Window();
  window.SelectDay("2011年05月29日");
  // The close fault hits the 24th close; the summary still names one failed race, so a close error
  // adds no race error.
  box.InjectFaults("JVRead=-402@record:2@key:" + key + ";JVClose=-201@call:24");
  window.RunDay();
  EXPECT_EQ(ui.CountOf("ErrorLabel: JVReadエラー:ダウンロードしたファイルサイズが異常です。(-402)"),
            1);
  EXPECT_EQ(ui.CountOf("ErrorLabel: JVCloseエラー:(-201)"), 1);
  EXPECT_EQ(ReadBytes(OddsFile(key, ".jvO1")), "earlier series\r\n");
  EXPECT_TRUE(LastInform().ends_with("⇒エラー発生R:1R")) << LastInform();
}

TEST_F(BulkOddsRunTest, UnwritableOddsFolderEndsTheRunNamingTheFile) {
  AddDay("20110529", {"05"});
  // A plain file where the day folder belongs makes the odds folder impossible to create, and the
  // file must still hold its old content afterwards.
  WriteBytes(box.DataFile("20110529"), "in the way");
  auto& window = Window();
  window.SelectDay("2011年05月29日");
  window.RunDay();
  EXPECT_TRUE(LastInform().starts_with(
      "inform: データを保存できなかったため、オッズ取込を中止しました。\r\n[東京 1R]"))
      << LastInform();
  EXPECT_NE(LastInform().find("20110529"), std::string::npos) << LastInform();
  // The first race's first series was read; nothing more was asked for.
  EXPECT_EQ(box.jvLink().CallsStartingWith("JVRTOpen").size(), 1u);
  EXPECT_TRUE(window.failureReported());
  EXPECT_FALSE(window.running());
  EXPECT_EQ(ReadBytes(box.DataFile("20110529")), "in the way");
}

TEST_F(BulkOddsRunTest, CancelStopsAfterTheCurrentRaceAndLeavesNoStaleFlag) {
  AddDay("20110529", {"05"});
  auto& window = Window();
  window.SelectDay("2011年05月29日");
  // One yes answer, for the cancel confirmation asked once the run is stopping.
  ui.answers = {true};
  // Cancels once the sixth open is recorded, which is race 3's second series; the check on
  // cancel.set keeps it from cancelling again.
  ui.onPendingEvents = [&] {
    if (box.jvLink().CallsStartingWith("JVRTOpen").size() == 6 && !cancel.set) window.Cancel();
  };
  window.RunDay();
  ui.onPendingEvents = nullptr;
  // Race 3 had its O1 fetched when cancel came: its O2 read stops at once,
  // and the run ends after it.
  EXPECT_EQ(box.jvLink().CallsStartingWith("JVRTOpen").size(), 6u);
  EXPECT_EQ(ui.CountOf("ask: データ取込を中止します。実行しますか？ -> yes"), 1);
  EXPECT_EQ(ui.CountOf("ProgressLabel: JVCancel:キャンセルされました"), 1);
  EXPECT_EQ(Informs(),
            (std::vector<std::string>{"inform: JVCancel:キャンセルされました",
                                      "inform: 2011年05月29日のデータ作成がキャンセルされしました。"
                                      "データが不完全でないか確認をお奨めします。"}));
  EXPECT_TRUE(fs::exists(OddsFile("2011052905030103", ".jvO1")));
  EXPECT_FALSE(fs::exists(OddsFile("2011052905030103", ".jvO2")));
  EXPECT_FALSE(fs::exists(OddsFile("2011052905030104", ".jvO1")));
  // The run clears the shared flag when it ends, so a later fetch is not cancelled at its start.
  EXPECT_FALSE(cancel.set);

  // The main window's fetch shares the flag and still works afterwards; a
  // cancel outside a run asks nothing and sets nothing.
  window.Cancel();
  EXPECT_FALSE(cancel.set);
  app::AppPaths paths(box.appDir());
  app::ErrorLog log(paths, box.clock);
  acquire::RaceOddsFetch fetch(box.jvLink(), acquire::DataFolder(box.data()), ui, log, cancel);
  // Slot 3 is race 4, the first race the cancelled run never reached.
  fetch.Run(window.races()[3], false);
  EXPECT_TRUE(fs::exists(OddsFile("2011052905030104", ".jvO1")));
  EXPECT_TRUE(fs::exists(OddsFile("2011052905030104", ".jvO2")));
}

TEST_F(BulkOddsRunTest, MonthRunAsksThenRunsTheMonthsDaysNewestFirstWithOneSummary) {
  AddDay("20110529", {"05"});
  AddDay("20110528", {"05"});
  AddDay("20110430", {"08"});
  auto& window = Window();
  ASSERT_TRUE(window.SelectDay("2011年05月28日"));
  const std::string question =
      "ask: 2011年05月のオッズデータ取込（全日分）を開始します。"
      "これには相応の時間がかかります。開始してよろしいですか？";
  // Declining the question must leave only the cleared error label and the logged question, with
  // no service calls.
  ui.answers = {false};
  EXPECT_FALSE(window.RunMonth());
  EXPECT_EQ(ui.lines, (std::vector<std::string>{"ErrorLabel: ", question + " -> no"}));
  EXPECT_TRUE(box.jvLink().CallsStartingWith("JVRTOpen").empty());

  ui.answers = {true};
  ASSERT_TRUE(window.RunMonth());
  const auto opens = box.jvLink().CallsStartingWith("JVRTOpen");
  ASSERT_EQ(opens.size(), 48u);
  EXPECT_EQ(opens.front(), "JVRTOpen 0B41 2011052905030101");
  // The newer day runs first, from its race 1 to the older day's race 12; the April day lies
  // outside the month and gets no folder.
  EXPECT_EQ(opens.back(), "JVRTOpen 0B42 2011052805030112");
  EXPECT_EQ(Informs(), (std::vector<std::string>{"inform: 2日分のオッズを取り込みました。"}));
  EXPECT_EQ(window.selectedDay(), "2011年05月28日");
  EXPECT_FALSE(fs::exists(box.DataFile("20110430")));
}

TEST_F(BulkOddsRunTest, YearRunSkipsDaysBeforeOctober2003ButADayRunDoesNot) {
  // The year run covers only days of the selected day's year, and of those only days from
  // 2003-10-01 on: here just the 4th of October, 24 opens.
  AddDay("20031004", {"05"});
  AddDay("20030928", {"05"});
  AddDay("20020601", {"05"});
  auto& window = Window();
  window.SelectDay("2003年09月28日");
  ui.answers = {true};
  ASSERT_TRUE(window.RunYear());
  EXPECT_EQ(ui.CountOf("ask: 2003年のオッズデータ取込（全日分）を開始します。これには相応の"
                       "時間がかかります。開始してよろしいですか？ -> yes"),
            1);
  EXPECT_EQ(box.jvLink().CallsStartingWith("JVRTOpen").size(), 24u);
  EXPECT_EQ(LastInform(), "inform: 1日分のオッズを取り込みました。");
  // After a multi-day run the selected day is the last day that was run.
  EXPECT_EQ(window.selectedDay(), "2003年10月04日");

  window.SelectDay("2003年09月28日");
  // A single-day run of a day before October 2003 is not skipped and adds its 24 opens.
  window.RunDay();
  EXPECT_EQ(box.jvLink().CallsStartingWith("JVRTOpen").size(), 48u);
  EXPECT_TRUE(fs::exists(box.DataFile("20030928/05030101.jvO1")));
}

TEST_F(BulkOddsRunTest, CancelledMonthRunCountsTheCancelledDayAndStops) {
  AddDay("20110529", {"05"});
  AddDay("20110528", {"05"});
  auto& window = Window();
  window.SelectDay("2011年05月29日");
  // The first yes starts the month run, the second confirms the cancel made after the second open.
  ui.answers = {true, true};
  ui.onPendingEvents = [&] {
    if (box.jvLink().CallsStartingWith("JVRTOpen").size() == 2 && !cancel.set) window.Cancel();
  };
  window.RunMonth();
  EXPECT_EQ(Informs(), (std::vector<std::string>{"inform: JVCancel:キャンセルされました",
                                                 "inform: 1日分のオッズを取り込みました。"}));
  // The cancelled day is still counted in the summary, but the older day is never opened.
  EXPECT_EQ(box.jvLink().CallsStartingWith("JVRTOpen 0B41 20110528").size(), 0u);
  EXPECT_FALSE(cancel.set);
}

TEST_F(BulkOddsRunTest, StartsAndDayChangesDuringARunAreRefused) {
  AddDay("20110529", {"05"});
  AddDay("20110528", {"05"});
  auto& window = Window();
  window.SelectDay("2011年05月29日");
  std::vector<bool> nested;
  ui.onPendingEvents = [&] {
    if (!nested.empty()) return;
    // Each nested start and the day change is made from inside the running day run and must be
    // refused without touching the selection.
    nested = {window.RunDay(), window.RunMonth(), window.RunYear(), window.SelectIndex(1)};
  };
  EXPECT_TRUE(window.RunDay());
  EXPECT_EQ(nested, (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(window.selectedDay(), "2011年05月29日");
  EXPECT_EQ(box.jvLink().CallsStartingWith("JVRTOpen").size(), 24u);
  EXPECT_EQ(Informs().size(), 1u);
  // Nothing to run without a selected day.
  window.SetDays({});
  EXPECT_FALSE(window.RunDay());
}

// What a complete fetch of a race implies: the O1 or O2 records of the
// service's series without the deleted (0) and called-off (9) ones, position
// 3 "0", sorted; nothing when no record remains.
std::string ExpectedOddsFile(const fs::path& series, std::string_view type) {
  // A record of type O1 with third character '1' is kept as the same line with '0' there; records
  // of the other type, or with '0' or '9' there, are dropped.
  std::vector<std::string> lines;
  for (const auto& record : io::SplitLines(ReadBytes(series))) {
    if (record.substr(0, 2) != type || record[2] == '0' || record[2] == '9') continue;
    std::string line = record;
    line[2] = '0';
    lines.push_back(line);
  }
  std::sort(lines.begin(), lines.end());
  return lines.empty() ? std::string() : io::JoinLinesCrLf(lines);
}

TEST_F(BulkOddsRunTest, GeneratedMonthRunWritesTheSeriesEveryRaceImplies) {
  // 21, 22, 28 and 29 May; the next weekend's entries, of 4 June, come too.
  box.GenerateService({2011, 5, 21}, 4);
  box.StartService();
  app::IniFile settings(box.settingsFile());
  acquire::AccumulatedAcquisition accumulated(box.jvLink(), acquire::DataFolder(box.data()),
                                              settings, ui, box.clock);
  accumulated.SetStartTime({2011, 5, 15, 0, 0, 0});
  accumulated.Start();
  // Polls at most 100 times, each after moving the steady clock one second, so a download that
  // never ends fails the test instead of hanging it.
  for (int i = 0; i < 100 && accumulated.downloading(); ++i) {
    box.steadyTime.Advance(std::chrono::seconds(1));
    accumulated.PollDownload();
  }
  ASSERT_FALSE(accumulated.failureReported());

  bulk = std::make_unique<acquire::BulkOddsRun>(box.jvLink(), acquire::DataFolder(box.data()), ui,
                                                cancel);
  bulk->SetDays(acquire::StoredRaceDays(acquire::DataFolder(box.data())));
  ASSERT_TRUE(bulk->SelectDay("2011年05月22日"));
  // Clears the acquisition's output so Informs only sees the month run's summary.
  ui.lines.clear();
  ui.answers = {true};
  ASSERT_TRUE(bulk->RunMonth());
  EXPECT_EQ(Informs(), (std::vector<std::string>{"inform: 4日分のオッズを取り込みました。"}));
  EXPECT_FALSE(bulk->failureReported());

  int races = 0, files = 0;
  for (const char* label :
       {"2011年05月29日", "2011年05月28日", "2011年05月22日", "2011年05月21日"}) {
    ASSERT_TRUE(bulk->SelectDay(label));
    for (const std::string& race : bulk->races()) {
      if (race.substr(0, 2) != "RA") continue;
      ++races;
      // The race key sits at characters 11 to 26 of a race line, the same spot the day-change test
      // garbles.
      const std::string key = race.substr(11, 16);
      for (const auto& [dataspec, type, extension] :
           {std::tuple{"0B41", "O1", ".jvO1"}, std::tuple{"0B42", "O2", ".jvO2"}}) {
        const std::string expected =
            ExpectedOddsFile(box.service() / "realtime" / dataspec / (key + ".jvd"), type);
        const fs::path written = OddsFile(key, extension);
        if (expected.empty()) {
          EXPECT_FALSE(fs::exists(written)) << key << extension;
        } else {
          ++files;
          EXPECT_TRUE(ReadBytes(written) == expected) << key << extension;
        }
      }
    }
  }
  // The generated days must give at least 80 races, so the per-race checks cannot pass on an
  // almost empty day list.
  EXPECT_GE(races, 80);
  // Every odds file on disk must be one expected above, so nothing was written for a day outside
  // the month.
  EXPECT_EQ(OddsFileCount(), files);  // nothing for the June day
}

}  // namespace
