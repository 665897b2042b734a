/*
 * Tests DayFetch, which runs the results, mining and WIN5 commands for one day against a simulated
 * real-time service and files what it reads into the data folder. Each command opens a stream per
 * dataspec for the requested day: 0B12 for results, 0B13 then 0B17 for mining, and 0B51 for WIN5.
 * It reads and stores records, reports progress, beeps and errors through feedback and the error
 * log, closes the stream and calls that command's refresh callback. The fixture writes stream
 * files, then builds the DayFetch on first use after starting the service. Tests that inject
 * faults build their own DayFetch after adding the fault.
 */
#include "acquire/DayFetch.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AcquisitionTestSupport.h"
#include "AppTestFolder.h"
#include "app/AppPaths.h"
#include "app/ErrorLog.h"
#include "app/RecordingFeedback.h"
#include "io/FileIo.h"
#include "jvlink/JvMessage.h"
#include "keiba/CodeTables.h"
#include "keiba/Cp932.h"
#include "keiba/RecordField.h"
#include "sample/Generator.h"

namespace acquire {
namespace {

using namespace acqtest;
using KeibaFunc::JvMessage;

// The day key, race keys for races 1 and 11 at course 05 on that day, and the names under which
// the store files that day's races, payouts, Tokyo horses, two mining kinds and WIN5.
constexpr const char* kDay = "20110529";
constexpr const char* kRace1 = "2011052905021201";
constexpr const char* kRace11 = "2011052905021211";
constexpr const char* kRaFile = "2011年05月29日.jvRA";
constexpr const char* kHrFile = "2011年05月29日.jvHR";
constexpr const char* kSeFile = "2011年05月29日東京.jvSEr";
constexpr const char* kDmFile = "2011年05月29日.jvDM";
constexpr const char* kTmFile = "2011年05月29日.jvTM";
constexpr const char* kWfFile = "2011年05月29日.jvWF";

// The record with one more field set: a marker that tells versions apart.
std::string Marked(std::string record, int position, std::string_view marker) {
  // Works on a copy, setting one field so that two versions of the same record can be told apart
  // in the stored file.
  SetField(record, position, marker);
  return record;
}

std::string ZeroedKindAndDate(std::string_view record) {
  std::string line = Line(record);
  // Overwrites the nine characters after the two-letter record type with zeros. The results test
  // expects stored race lines to look like this.
  line.replace(2, 9, "000000000");
  return line;
}

class DayFetchTest : public ::testing::Test {
 protected:
  // The default request is for 20110529, with race label "東京11" and a race selected.
  DayFetchTest() { request = {kDay, "東京11", true}; }

  // Serves the day's stream of a dataspec, then starts the service.
  void Serve(std::string_view dataspec, std::string_view records) {
    sb.WriteService("realtime/" + std::string(dataspec) + "/" + kDay + ".jvd", records);
  }
  DayFetch& Fetch() {
    // The DayFetch is built once, on first use, so tests can Serve streams before the service
    // starts. Each refresh callback appends its command to refreshed.
    if (!fetch) {
      sb.StartService();
      fetch = std::make_unique<DayFetch>(sb.jvLink(), DataFolder(sb.data()), feedback, errorLog,
                                         cancel);
      for (DayCommand c : {DayCommand::Results, DayCommand::Mining, DayCommand::Win5}) {
        fetch->SetRefresh(c, [this, c] { refreshed.push_back(c); });
      }
    }
    return *fetch;
  }
  std::string Data(std::string_view name) const { return ReadBytes(sb.DataFile(name)); }
  bool HasData(std::string_view name) const { return fs::exists(sb.DataFile(name)); }
  void PutData(std::string_view name, std::string_view bytes) const {
    WriteBytes(sb.DataFile(name), bytes);
  }
  std::vector<std::string> ErrorLogLines() const {
    return io::SplitLines(cp932::ToUtf8(ReadBytes(sb.errorLogFile())));
  }
  // A horse file of 216 blank slots, as the accumulated acquisition leaves it.
  void PutBlankHorseFile() const {
    // 216 slots of 553 blanks, 18 per race for 12 races.
    PutData(kSeFile, io::JoinLinesCrLf(std::vector<std::string>(216, std::string(553, ' '))));
  }

  AcquisitionSandbox sb;
  app::AppPaths paths{sb.appDir()};
  app::ErrorLog errorLog{paths, sb.clock};
  app::RecordingFeedback feedback;
  app::CancelFlag cancel;
  std::unique_ptr<DayFetch> fetch;
  std::vector<DayCommand> refreshed;
  DayFetchRequest request;
};

TEST_F(DayFetchTest, ResultsUpdateRacesHorsesAndPayoutsOfAFiledDay) {
  const std::string oldRace11 = Race("2", kRace11);
  // The filed day holds race 1 and the old race 11 with zeroed kind and date, and the payout file
  // holds an earlier payout for race 11.
  PutData(kRaFile, Join(ZeroedKindAndDate(Race("2", kRace1)), "\r\n",
                        ZeroedKindAndDate(oldRace11), "\r\n"));
  PutBlankHorseFile();
  PutData(kHrFile, Join(Line(Payout("1", kRace11)), "\r\n"));  // an earlier payout

  const std::string race11 = Marked(Race("7", kRace11), 874, "1540");
  const std::string horse7 = Horse("7", kRace11, "07", "サンプルホース");
  const std::string payout11 = Marked(Payout("2", kRace11), 28, "1");
  const std::string payout1 = Payout("2", kRace1);
  const std::string odds = Odds(KeibaFunc::kO1, "1", kRace11, "05291500");
  // The stream mixes a newer race 11, one horse, a replacing payout, an odds record that results
  // do not file, and a payout for race 1.
  Serve("0B12", Join(race11, horse7, payout11, odds, payout1));

  ASSERT_TRUE(Fetch().FetchResults(request));

  // Race 11's line is replaced in place in the same zeroed form, and race 1's line is left
  // untouched.
  EXPECT_EQ(Data(kRaFile), Join(ZeroedKindAndDate(Race("2", kRace1)), "\r\n",
                                ZeroedKindAndDate(race11), "\r\n"));
  const std::vector<std::string> slots = io::SplitLines(Data(kSeFile));
  ASSERT_EQ(slots.size(), 216u);
  // Race 11, horse 7 lands at (11-1)*18+7-1 = 186, and the slot before it stays blank.
  EXPECT_EQ(slots[186], Line(horse7));  // race 11, horse 7
  EXPECT_EQ(slots[185], std::string(553, ' '));
  // Payouts are kept as delivered (data kind and date too), sorted as text,
  // so the replaced race-11 line of kind "2" follows race 1's.
  EXPECT_EQ(Data(kHrFile), Join(Line(payout1), "\r\n", Line(payout11), "\r\n"));

  // A successful results command shows its label, clears it, and beeps once at the end.
  EXPECT_EQ(feedback.lines,
            (std::vector<std::string>{"DLlabel: 払戻データ取得中", "DLlabel: ", "beep"}));
  EXPECT_EQ(sb.jvLink().CallsStartingWith("JVRTOpen"),
            (std::vector<std::string>{"JVRTOpen 0B12 20110529"}));
  EXPECT_EQ(refreshed, (std::vector<DayCommand>{DayCommand::Results}));
  EXPECT_FALSE(Fetch().failureReported());
  EXPECT_FALSE(fs::exists(sb.errorLogFile()));
}

// A generated race day, filed before its races were run: the day race file
// and blank horse files. The results stream then carries every race's result
// details, every horse's result and every payout.
TEST_F(DayFetchTest, ResultsOfAGeneratedDayReplaceEveryRaceHorseAndPayoutLine) {
  apptest::ScratchFolder generated;
  sample::GeneratorOptions options;
  options.out = generated.path() / "service";
  options.firstDay = {2011, 5, 28};
  options.seed = 5;
  ASSERT_TRUE(sample::GenerateServiceFolder(options).ok());
  const std::string stream =
      ReadBytes(options.out / "realtime" / "0B12" / "20110528.jvd");
  sb.WriteService("realtime/0B12/20110528.jvd", stream);

  // The last record of each race key (RA, HR) and of each horse slot (SE).
  std::map<std::string, std::string> firstRace, lastRace, lastPayout;
  std::map<std::string, std::vector<std::string>> horseFiles;  // course -> 216 slots
  for (const std::string& line : io::SplitLines(stream)) {
    const std::string type(KeibaFunc::FieldAt(line, 1, 2));
    const std::string key(KeibaFunc::FieldAt(line, 12, 16));
    if (type == "RA") {
      firstRace.try_emplace(key, ZeroedKindAndDate(line + "\r\n"));
      lastRace[key] = ZeroedKindAndDate(line + "\r\n");
    } else if (type == "HR") {
      lastPayout[key] = line;
    } else if (type == "SE") {
      auto& slots = horseFiles[key.substr(8, 2)];
      slots.resize(216, std::string(553, ' '));
      // Key characters 8–9 are the course and 14–15 the race number; the horse number is the
      // two-character field at position 29.
      const int race = KeibaFunc::LeadingInteger(key.substr(14, 2));
      const int horse = KeibaFunc::LeadingInteger(KeibaFunc::FieldAt(line, 29, 2));
      slots[static_cast<size_t>((race - 1) * 18 + horse - 1)] = line;
    }
  }
  // Every race has a payout line, and the test expects at least 24 races in the generated day.
  ASSERT_EQ(lastRace.size(), lastPayout.size());
  ASSERT_GE(lastRace.size(), 24u);
  auto sortedValues = [](const std::map<std::string, std::string>& byKey) {
    std::vector<std::string> lines;
    for (const auto& [key, line] : byKey) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return io::JoinLinesCrLf(lines);
  };
  // Before the fetch, the day race file holds each race's first record and every course's horse
  // file is blank.
  PutData("2011年05月28日.jvRA", sortedValues(firstRace));
  for (const auto& [course, slots] : horseFiles) {
    PutData("2011年05月28日" + KeibaFunc::CourseName(course, 2) + ".jvSEr",
            io::JoinLinesCrLf(std::vector<std::string>(216, std::string(553, ' '))));
  }

  request.dayKey = "20110528";
  ASSERT_TRUE(Fetch().FetchResults(request));

  EXPECT_EQ(Data("2011年05月28日.jvRA"), sortedValues(lastRace));
  EXPECT_EQ(Data("2011年05月28日.jvHR"), sortedValues(lastPayout));
  for (const auto& [course, slots] : horseFiles) {
    EXPECT_EQ(Data("2011年05月28日" + KeibaFunc::CourseName(course, 2) + ".jvSEr"),
              io::JoinLinesCrLf(slots))
        << course;
  }
  EXPECT_FALSE(Fetch().failureReported());
  EXPECT_EQ(Fetch().refusedRecords(), 0);
  EXPECT_EQ(refreshed, (std::vector<DayCommand>{DayCommand::Results}));
}

TEST_F(DayFetchTest, ResultsWithoutDayFilesStoreOnlyPayouts) {
  const std::string payout = Payout("2", kRace11);
  // With no race or horse file for the day, race and horse records are dropped, and the payout
  // file is created.
  Serve("0B12", Join(Race("7", kRace11), Horse("7", kRace11, "07"), payout));

  ASSERT_TRUE(Fetch().FetchResults(request));

  EXPECT_EQ(Data(kHrFile), Join(Line(payout), "\r\n"));
  EXPECT_FALSE(HasData(kRaFile));
  EXPECT_FALSE(HasData(kSeFile));
}

TEST_F(DayFetchTest, SuccessfulCommandsBeepOncePerClose) {
  Serve("0B12", Payout("2", kRace11));
  Serve("0B13", MakeRecord(KeibaFunc::kDM, "1", kRace11));
  Serve("0B17", MakeRecord(KeibaFunc::kTM, "1", kRace11));
  Serve("0B51", MakeRecord(KeibaFunc::kWF, "1", kDay));
  DayFetch& f = Fetch();

  struct Case {
    std::function<bool()> run;
    std::vector<std::string> lines;
  };
  // quietResults drops the results beep. Mining and WIN5 beep after each label change, and mining
  // goes through this twice, once per stream.
  const Case cases[] = {
      {[&] { return f.FetchResults(request); },
       {"DLlabel: 払戻データ取得中", "DLlabel: ", "beep"}},
      {[&] { return f.FetchResults(request, /*quietResults=*/true); },
       {"DLlabel: 払戻データ取得中", "DLlabel: "}},
      {[&] { return f.FetchMining(request); },
       {"DLlabel: ﾀｲﾑDM取得中", "beep", "DLlabel: ", "beep", "DLlabel: 対戦DM取得中", "beep",
        "DLlabel: ", "beep"}},
      {[&] { return f.FetchWin5(request); }, {"DLlabel: WIN5取得中", "beep", "DLlabel: ", "beep"}},
  };
  for (const Case& c : cases) {
    feedback.lines.clear();
    ASSERT_TRUE(c.run());
    EXPECT_EQ(feedback.lines, c.lines);
    EXPECT_FALSE(f.failureReported());
  }
}

TEST_F(DayFetchTest, MiningFilesEachKindFromItsOwnStream) {
  const std::string dm = MakeRecord(KeibaFunc::kDM, "1", kRace11);
  const std::string tm = MakeRecord(KeibaFunc::kTM, "1", kRace11);
  const std::string strayTm = Marked(tm, 28, "9");
  // Only DM records are filed from 0B13, so the marked TM record there is ignored while 0B17's TM
  // record is filed. The streams open in the order 0B13 then 0B17.
  Serve("0B13", Join(dm, strayTm));  // a TM record in the DM stream is not filed
  Serve("0B17", tm);

  ASSERT_TRUE(Fetch().FetchMining(request));

  EXPECT_EQ(Data(kDmFile), Join(Line(dm), "\r\n"));
  EXPECT_EQ(Data(kTmFile), Join(Line(tm), "\r\n"));
  EXPECT_EQ(sb.jvLink().CallsStartingWith("JVRTOpen"),
            (std::vector<std::string>{"JVRTOpen 0B13 20110529", "JVRTOpen 0B17 20110529"}));
  EXPECT_EQ(refreshed, (std::vector<DayCommand>{DayCommand::Mining}));
}

TEST_F(DayFetchTest, NothingHappensWithoutADayOrForMiningWithoutARace) {
  DayFetchRequest noRace = request;
  noRace.raceSelected = false;
  DayFetchRequest noDay = request;
  // A day key of eight blanks, or mining with no race selected, returns true without calling the
  // service, giving feedback or refreshing.
  noDay.dayKey = "        ";
  DayFetch& f = Fetch();
  EXPECT_TRUE(f.FetchMining(noRace));
  EXPECT_TRUE(f.FetchResults(noDay));
  EXPECT_TRUE(f.FetchWin5(noDay));
  EXPECT_TRUE(sb.jvLink().calls.empty());
  EXPECT_TRUE(feedback.lines.empty());
  EXPECT_TRUE(refreshed.empty());
}

TEST_F(DayFetchTest, TwoWin5RecordsLeaveTheLastOne) {
  const std::string first = Marked(MakeRecord(KeibaFunc::kWF, "1", kDay), 28, "1");
  const std::string last = Marked(MakeRecord(KeibaFunc::kWF, "2", kDay), 28, "2");
  Serve("0B51", Join(first, last));
  ASSERT_TRUE(Fetch().FetchWin5(request));
  // The second WIN5 record replaces the first, leaving a one-line file.
  EXPECT_EQ(Data(kWfFile), Join(Line(last), "\r\n"));
  EXPECT_EQ(refreshed, (std::vector<DayCommand>{DayCommand::Win5}));
}

TEST_F(DayFetchTest, FailedOpenNamesTheShownRaceAndIsLogged) {
  // Nothing is served for the day: every open answers -1.
  const std::string openError = JvMessage("JVRTOpen", -1);
  DayFetch& f = Fetch();
  struct Case {
    std::function<bool()> run;
    std::vector<std::string> lines;
    std::vector<std::string> log;
  };
  // Results and mining errors are prefixed with the shown race's label, WIN5 errors are not, and
  // mining reports one error per stream.
  const std::string resultsError = "東京11R:払戻データ取得エラー：" + openError;
  const std::string miningError = "東京11R:DMデータ取得エラー：" + openError;
  const std::string win5Error = "WIN5データ取得エラー：" + openError;
  const Case cases[] = {
      {[&] { return f.FetchResults(request); },
       {"DLlabel: 払戻データ取得中", "beep", "DLlabel: " + resultsError, "DLlabel: ", "beep"},
       {resultsError}},
      {[&] { return f.FetchResults(request, /*quietResults=*/true); },
       {"DLlabel: 払戻データ取得中", "DLlabel: " + resultsError, "DLlabel: "},
       {resultsError}},
      {[&] { return f.FetchMining(request); },
       {"DLlabel: ﾀｲﾑDM取得中", "beep", "DLlabel: " + miningError, "beep", "DLlabel: ", "beep",
        "DLlabel: 対戦DM取得中", "beep", "DLlabel: " + miningError, "beep", "DLlabel: ", "beep"},
       {miningError, miningError}},
      {[&] { return f.FetchWin5(request); },
       {"DLlabel: WIN5取得中", "beep", "DLlabel: " + win5Error, "beep", "DLlabel: ", "beep"},
       {win5Error}},
  };
  for (const Case& c : cases) {
    feedback.lines.clear();
    std::error_code ec;
    fs::remove(sb.errorLogFile(), ec);
    ASSERT_TRUE(c.run());
    EXPECT_EQ(feedback.lines, c.lines);
    EXPECT_TRUE(f.failureReported());
    std::vector<std::string> expectedLog;
    // Each log line carries the sandbox clock's fixed time after the error mark.
    for (const std::string& text : c.log) expectedLog.push_back("【エラー】21:15:40：" + text);
    EXPECT_EQ(ErrorLogLines(), expectedLog);
  }
  // The refresh runs after a failed fetch too.
  EXPECT_EQ(refreshed.size(), 4u);
}

TEST_F(DayFetchTest, ReadErrorKeepsWhatWasReadBefore) {
  const std::string payout1 = Payout("2", kRace1);
  Serve("0B12", Join(payout1, Payout("2", kRace11)));
  // Record 2's read fails with -502. The first payout stays filed, and the command still returns
  // true, with the error shown and logged.
  sb.StartService().Faults().AddText("JVRead=-502@record:2");
  fetch = std::make_unique<DayFetch>(sb.jvLink(), DataFolder(sb.data()), feedback, errorLog,
                                     cancel);

  ASSERT_TRUE(fetch->FetchResults(request));

  EXPECT_EQ(Data(kHrFile), Join(Line(payout1), "\r\n"));
  const std::string readError = JvMessage("JVRead", -502);
  EXPECT_EQ(feedback.lines, (std::vector<std::string>{"DLlabel: 払戻データ取得中",
                                                       "DLlabel: " + readError, "DLlabel: ",
                                                       "beep"}));
  EXPECT_EQ(ErrorLogLines(), (std::vector<std::string>{"【エラー】21:15:40：" + readError}));
  EXPECT_TRUE(fetch->failureReported());
}

TEST_F(DayFetchTest, FailedCloseIsShownWithoutBeep) {
  Serve("0B51", MakeRecord(KeibaFunc::kWF, "1", kDay));
  sb.StartService().Faults().AddText("JVClose=-201@call:1");
  fetch = std::make_unique<DayFetch>(sb.jvLink(), DataFolder(sb.data()), feedback, errorLog,
                                     cancel);

  ASSERT_TRUE(fetch->FetchWin5(request));

  const std::string closeError = JvMessage("JVClose", -201);
  // On a failed close, the error label takes the place of the first beep, and the record read
  // before the close is still filed.
  EXPECT_EQ(feedback.lines,
            (std::vector<std::string>{"DLlabel: WIN5取得中", "DLlabel: " + closeError,
                                      "DLlabel: ", "beep"}));
  EXPECT_EQ(ErrorLogLines(), (std::vector<std::string>{"【エラー】21:15:40：" + closeError}));
  EXPECT_TRUE(HasData(kWfFile));
  EXPECT_TRUE(fetch->failureReported());
}

TEST_F(DayFetchTest, CancelStopsTheReadLoopAndKeepsWhatWasRead) {
  const std::string payout1 = Payout("2", kRace1);
  Serve("0B12", Join(payout1, Payout("2", kRace11)));
  DayFetch& f = Fetch();
  int reads = 0;
  // The bulk window's cancel button is pressed while the first record is filed.
  feedback.onPendingEvents = [&] {
    // Feedback processes pending events during the read loop. The third call sets the cancel flag,
    // so there is one read and one close, the first payout is kept, and no failure is reported.
    if (++reads == 3) cancel.set = true;
  };
  ASSERT_TRUE(f.FetchResults(request));
  EXPECT_EQ(Data(kHrFile), Join(Line(payout1), "\r\n"));
  EXPECT_EQ(sb.jvLink().CallsStartingWith("JVRead").size(), 1u);
  EXPECT_EQ(sb.jvLink().CallsStartingWith("JVClose").size(), 1u);
  EXPECT_FALSE(f.failureReported());
}

TEST_F(DayFetchTest, WriteFailureIsReportedAndEndsTheCommand) {
  PutData(kDmFile, "");
  // Blocks rewriting of the DM file. The write failure ends the mining command before its 0B17
  // stream opens.
  apptest::BlockAtomicRewrite(sb.DataFile(kDmFile));
  Serve("0B13", MakeRecord(KeibaFunc::kDM, "1", kRace11));
  Serve("0B17", MakeRecord(KeibaFunc::kTM, "1", kRace11));

  ASSERT_TRUE(Fetch().FetchMining(request));

  ASSERT_EQ(feedback.CountOf("DLlabel: 対戦DM取得中"), 0);  // the second stream is not opened
  // The box names the file that could not be written.
  const auto names = [](const std::string& line) {
    return line.rfind("inform: データを保存できませんでした：", 0) == 0 &&
           line.find(".jvDM") != std::string::npos;
  };
  EXPECT_EQ(std::count_if(feedback.lines.begin(), feedback.lines.end(), names), 1);
  EXPECT_EQ(Data(kDmFile), "");
  EXPECT_FALSE(HasData(kTmFile));
  EXPECT_EQ(ErrorLogLines().size(), 1u);
  EXPECT_TRUE(Fetch().failureReported());
  EXPECT_EQ(refreshed, (std::vector<DayCommand>{DayCommand::Mining}));
  // The stream was closed: the service takes the next request.
  EXPECT_EQ(sb.jvLink().CallsStartingWith("JVClose").size(), 2u);
}

TEST_F(DayFetchTest, CorruptRecordsAreLeftOutAndCounted) {
  const std::string payout = Payout("2", kRace11);
  std::string shortPayout = Payout("2", kRace1);
  // Both records are refused and counted without counting as a failure: one has ten characters cut
  // out, the other a key with an impossible date and a blank in its race number. The log gets one
  // summary line.
  shortPayout.erase(100, 10);
  const std::string badKey = Payout("2", "20110599050212 1");
  Serve("0B12", Join(shortPayout, badKey, payout));

  ASSERT_TRUE(Fetch().FetchResults(request));

  EXPECT_EQ(Data(kHrFile), Join(Line(payout), "\r\n"));
  EXPECT_EQ(Fetch().refusedRecords(), 2);
  EXPECT_FALSE(Fetch().failureReported());
  EXPECT_EQ(ErrorLogLines(),
            (std::vector<std::string>{"【エラー】21:15:40：壊れたデータ2件を保存しませんでした。"}));
}

TEST_F(DayFetchTest, ACommandStartedInsideARunningOneIsRefused) {
  Serve("0B12", Payout("2", kRace11));
  DayFetch& f = Fetch();
  bool nested = true;
  feedback.onPendingEvents = [&] {
    // A command started from the event callback while another runs returns false and opens no
    // stream.
    if (f.running()) nested = f.FetchWin5(request);
  };
  ASSERT_TRUE(f.FetchResults(request));
  EXPECT_FALSE(nested);
  EXPECT_EQ(sb.jvLink().CallsStartingWith("JVRTOpen").size(), 1u);
}

TEST(DayFetchRequestTest, DayKeyAndRaceLabelFromRaceRecords) {
  // The day key comes from the first race record and the label from the second. RaceLabelOf pads a
  // one-digit race number with a space, and an all-blank record gives an all-blank label.
  const DayFetchRequest r = DayFetchRequestOf(Race("2", kRace1), Race("2", kRace11), true);
  EXPECT_EQ(r.dayKey, kDay);
  EXPECT_EQ(r.raceLabel, "東京11");
  EXPECT_EQ(RaceLabelOf(Race("2", kRace1)), "東京 1");
  EXPECT_EQ(DayFetchRequestOf(std::string(1270, ' '), "", false).raceLabel.find_first_not_of(' '),
            std::string::npos);
}

}  // namespace
}  // namespace acquire
