// The specific-time odds CSV export: the moment looked at, the snapshot
// chosen, the columns and their quoting, and the four files written for a
// hand-made day and for a generated one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "AppTestFolder.h"
#include "RaceTestRecords.h"
#include "SampleResultDay.h"
#include "acquire/DataStore.h"
#include "export/SpecificTimeCsv.h"
#include "io/FileIo.h"
#include "keiba/Cp932.h"
#include "sample/DayRecords.h"

namespace {

namespace fs = std::filesystem;
using exporting::CsvContent;
using exporting::CsvExportOptions;
using exporting::CsvMoment;
using exporting::CsvTable;
using racetest::Put;
using racetest::RaceKey;

// The label LoadDay is given; it must match the "20110529" day that LoadRaces writes.
constexpr char kLabel[] = "2011年05月29日";

// hour and minute are used by the RaceDayTime and DayBeforeTime moments, minutesBeforePost by
// BeforePost.
CsvExportOptions Options(CsvMoment moment, int hour, int minute, int before = 10,
                         CsvContent content = CsvContent::Odds) {
  CsvExportOptions options;
  options.moment = moment;
  options.hour = hour;
  options.minute = minute;
  options.minutesBeforePost = before;
  options.content = content;
  return options;
}

// An RA line with every field the export reads.
std::string FullRa(const RaceKey& key, std::string_view postTime = "1540") {
  // Fills the coded fields that RaceColumns turns into the name, grade, type, condition, weight,
  // course and distance columns checked in RaceColumnsFromTheRaceRecord. The name is converted to
  // CP932 with its full-width spaces kept.
  std::string ra = racetest::RaLine(key, "16", postTime);
  Put(ra, 593, cp932::FromUtf8("東京　優駿　"));
  Put(ra, 615, "A");
  Put(ra, 617, "13");
  Put(ra, 622, "2");
  Put(ra, 635, "703");
  Put(ra, 698, "2400");
  Put(ra, 706, "18");
  return ra;
}

// An O1 snapshot with every pool on sale; the bracket pool only when asked.
std::string O1(const RaceKey& key, std::string_view announced, bool bracketSold = true) {
  std::string o1 = racetest::O1Line(key, announced);
  // Three sale flags at offset 40; clearing the third to '0' takes the bracket pool off sale.
  Put(o1, 40, bracketSold ? "777" : "770");
  return o1;
}

std::string O2(const RaceKey& key, std::string_view announced, char sale = '7') {
  std::string o2 = racetest::O2Line(key, announced);
  // A '0' here takes the quinella pool off sale, and the export then writes no row for it.
  Put(o2, 40, std::string(1, sale));
  return o2;
}

// The fields of a CSV line written by the export (no field holds a quote).
std::vector<std::string> Fields(std::string_view line) {
  // Splits on the three bytes quote, comma, quote between the outer quotes. For "\"a\",\"\",\"b\""
  // the result is a, empty and b. A line not wrapped in quotes gives no fields. A field that held
  // that sequence would split wrongly, which is why no field may contain a quote.
  std::vector<std::string> fields;
  if (line.size() < 2 || line.front() != '"' || line.back() != '"') return fields;
  const std::string_view inner = line.substr(1, line.size() - 2);
  size_t start = 0;
  for (size_t at; (at = inner.find("\",\"", start)) != std::string_view::npos; start = at + 3) {
    fields.emplace_back(inner.substr(start, at - start));
  }
  fields.emplace_back(inner.substr(start));
  return fields;
}

// The lines of a written file, decoded; every line must end with CR LF.
std::vector<std::string> FileLines(const fs::path& path) {
  std::string bytes;
  EXPECT_TRUE(io::ReadFile(path, bytes).ok()) << path;
  // Checks the final CR LF and valid CP932 before splitting. A header-only file yields one line.
  EXPECT_TRUE(bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n") << path;
  const cp932::Conversion text = cp932::Decode(bytes);
  EXPECT_TRUE(text.valid) << path;
  return io::SplitLines(text.text);
}

TEST(SpecificTimeCsvTarget, MomentOfEachKind) {
  struct Case {
    const char* day;
    const char* post;
    CsvExportOptions options;
    const char* target;
  };
  // The target is MMDDHHMM. DayBeforeTime steps back across month and year ends, including leap
  // years: 20120301 gives 0229, 20110301 gives 0228 and 20110101 gives 1231. BeforePost subtracts
  // from the post time: 10:05 − 59 = 546 minutes, which is 09:06. 00:05 − 10 stays at 0000 on the
  // same day. A blank post time leaves only the date part, "0529".
  const Case cases[] = {
      {"20110529", "1540", Options(CsvMoment::RaceDayTime, 9, 30), "05290930"},
      {"20110529", "1540", Options(CsvMoment::RaceDayTime, 23, 5), "05292305"},
      {"20110301", "1540", Options(CsvMoment::DayBeforeTime, 9, 30), "02280930"},
      {"20120301", "1540", Options(CsvMoment::DayBeforeTime, 9, 30), "02290930"},
      {"20110101", "1540", Options(CsvMoment::DayBeforeTime, 0, 0), "12310000"},
      {"20110529", "1540", Options(CsvMoment::BeforePost, 9, 30, 10), "05291530"},
      {"20110529", "1005", Options(CsvMoment::BeforePost, 9, 30, 59), "05290906"},
      {"20110529", "0005", Options(CsvMoment::BeforePost, 9, 30, 10), "05290000"},
      {"20110529", "    ", Options(CsvMoment::BeforePost, 9, 30, 10), "0529"},
  };
  for (const Case& c : cases) {
    RaceKey key;
    key.day = c.day;
    EXPECT_EQ(exporting::TargetMoment(racetest::RaLine(key, "16", c.post), c.options), c.target)
        << c.day << " " << c.post;
  }
  // A damaged date has no day before: no target, so no snapshot can match.
  std::string damaged = racetest::RaLine(RaceKey{});
  // Overwrites the date so that it has no valid day before.
  Put(damaged, 16, "1345");
  EXPECT_EQ(exporting::TargetMoment(damaged, Options(CsvMoment::DayBeforeTime, 9, 30)), "");
}

TEST(SpecificTimeCsvSnapshot, NearestOnTheTargetDayTheEarlierLineWinningATie) {
  struct Case {
    const char* name;
    std::vector<std::string> announced;
    const char* target;
    int chosen;
  };
  // Only lines announced on the target's day are considered, and the one nearest in minutes wins.
  // On a tie the lower line index wins even when its time is later. The distance must stay under
  // 1000 minutes: 07:20 to 23:59 is 1439 − 440 = 999, while 07:19 is 1000 and is rejected. The
  // target "0529" reads as 00:00, so 00:05 beats 03:00. An empty target or no lines gives −1.
  const Case cases[] = {
      {"nearest", {"05290900", "05291000", "05291100"}, "05291020", 1},
      {"tie, earlier line", {"05291528", "05291532"}, "05291530", 0},
      {"tie, earlier line not earlier time", {"05291532", "05291528"}, "05291530", 0},
      {"other days never", {"05280930", "05291500"}, "05290930", 1},
      {"only other days", {"05280930", "05300930"}, "05290930", -1},
      {"999 minutes away", {"05290720"}, "05292359", 0},
      {"1000 minutes away", {"05290719"}, "05292359", -1},
      {"empty time part reads 00:00", {"05290005", "05290300"}, "0529", 0},
      {"no target", {"05290930"}, "", -1},
      {"no lines", {}, "05290930", -1},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    // Each time becomes an O1 line for the same race, and the chosen value is that line's index.
    for (const std::string& when : c.announced) lines.push_back(O1(RaceKey{}, when));
    EXPECT_EQ(exporting::ChooseSnapshot(lines, c.target), c.chosen) << c.name;
  }
}

TEST(SpecificTimeCsvColumns, RaceColumnsFromTheRaceRecord) {
  RaceKey key;
  key.meeting = "02";
  key.dayNumber = "12";
  key.race = "01";
  // Leading zeros of the meeting and race numbers become spaces ("02" → " 2", "01" → " 1") while
  // "12" stays. The name loses its full-width spaces.
  EXPECT_EQ(exporting::RaceColumns(FullRa(key)),
            (std::vector<std::string>{"2011", "05", "29", "東京", " 2", "12", " 1", "東京優駿",
                                      "16", "G1   ", "サラ３上", "未勝利", "別定", "芝右外",
                                      "2400"}));
}

TEST(SpecificTimeCsvColumns, OddsValuesAreEmptyForCancelledZeroAndDamagedFields) {
  std::string o1 = O1(RaceKey{}, "05291528");
  // Total votes have leading zeros replaced by spaces: "00000123456" → "     123456".
  Put(o1, 928, "00000123456");  // win votes
  // Four-digit odds with one decimal: "0123" → " 12.3", "9999" → "999.9", "0005" → "  0.5", " 45 "
  // → "  4.5". The values "----", "****", "0000", blanks and "12a4" all give an empty column.
  const char* win[] = {"0123", "----", "****", "0000", "    ", "12a4", "9999", "0005", " 45 "};
  for (int h = 1; h <= 9; ++h) racetest::SetWin(o1, h, win[h - 1]);
  racetest::SetPlace(o1, 1, "0012", "0034");
  racetest::SetPlace(o1, 2, "----", "----");
  Put(o1, 606, "00123");
  Put(o1, 606 + 9, "*****");
  std::string o2 = O2(RaceKey{}, "05291528");
  racetest::SetQuinella(o2, 1, "012345");
  racetest::SetQuinella(o2, 2, "000000");

  // Three fixed columns (date MM/DD, time HH:MM, votes) and then the values. Win has 18. Place has
  // 36, a low and a high per horse. Bracket has 36 pairs, 8·9/2. Quinella has 153 pairs, 18·17/2.
  const auto winColumns = exporting::SnapshotColumns(o1, CsvTable::Win, CsvContent::Odds);
  ASSERT_EQ(winColumns.size(), 3u + 18);
  EXPECT_EQ(std::vector<std::string>(winColumns.begin(), winColumns.begin() + 12),
            (std::vector<std::string>{"05/29", "15:28", "     123456", " 12.3", "", "", "", "",
                                      "", "999.9", "  0.5", "  4.5"}));
  EXPECT_EQ(winColumns.back(), "");  // horse 18 of a smaller field: empty, but there

  const auto place = exporting::SnapshotColumns(o1, CsvTable::Place, CsvContent::Odds);
  ASSERT_EQ(place.size(), 3u + 36);
  EXPECT_EQ(std::vector<std::string>(place.begin() + 3, place.begin() + 7),
            (std::vector<std::string>{"  1.2", "  3.4", "", ""}));
  // Place votes were never set, so all eleven characters are blanks.
  EXPECT_EQ(place[2], std::string(11, ' '));  // no votes: blanks

  const auto bracket = exporting::SnapshotColumns(o1, CsvTable::Bracket, CsvContent::Odds);
  ASSERT_EQ(bracket.size(), 3u + 36);
  // Bracket odds use five digits: "00123" → "  12.3", and "*****" → empty.
  EXPECT_EQ(bracket[3], "  12.3");
  EXPECT_EQ(bracket[4], "");

  const auto quinella = exporting::SnapshotColumns(o2, CsvTable::Quinella, CsvContent::Odds);
  ASSERT_EQ(quinella.size(), 3u + 153);
  // Quinella odds use six digits: "012345" → " 1234.5", and all zeros → empty.
  EXPECT_EQ(quinella[3], " 1234.5");
  EXPECT_EQ(quinella[4], "");
}

TEST(SpecificTimeCsvColumns, PopularityValuesHaveOneColumnPerEntry) {
  std::string o1 = O1(RaceKey{}, "05291528");
  Put(o1, 50, " 1");
  Put(o1, 58, "12");
  Put(o1, 66, "--");
  Put(o1, 278, " 3");
  Put(o1, 611, "36");
  std::string o2 = O2(RaceKey{}, "05291528");
  racetest::SetQuinella(o2, 1, "000123", "153");
  racetest::SetQuinella(o2, 2, "000456", "  7");
  racetest::SetQuinella(o2, 3, "000789", "000");

  // Popularity has one column per entry, so place has 18 values instead of 36. "--" and the
  // quinella "000" give empty columns.
  const auto win = exporting::SnapshotColumns(o1, CsvTable::Win, CsvContent::Popularity);
  ASSERT_EQ(win.size(), 3u + 18);
  EXPECT_EQ(std::vector<std::string>(win.begin() + 3, win.begin() + 7),
            (std::vector<std::string>{" 1", "12", "", ""}));
  const auto place = exporting::SnapshotColumns(o1, CsvTable::Place, CsvContent::Popularity);
  ASSERT_EQ(place.size(), 3u + 18);
  EXPECT_EQ(place[3], " 3");
  EXPECT_EQ(exporting::SnapshotColumns(o1, CsvTable::Bracket, CsvContent::Popularity)[3], "36");
  const auto quinella =
      exporting::SnapshotColumns(o2, CsvTable::Quinella, CsvContent::Popularity);
  ASSERT_EQ(quinella.size(), 3u + 153);
  EXPECT_EQ(std::vector<std::string>(quinella.begin() + 3, quinella.begin() + 6),
            (std::vector<std::string>{"153", "  7", ""}));
}

TEST(SpecificTimeCsvColumns, HeaderTitles) {
  // The 18 fixed titles: the 15 race columns plus announced date, announced time and total votes.
  const std::vector<std::string> fixed{"年",     "月",     "日",     "場所",   "回次",
                                       "日次",   "R",      "レース名", "頭数", "G",
                                       "競走種", "条件",   "重量",   "コース", "距離",
                                       "発表日", "発表時刻", "総票数"};
  struct Case {
    CsvTable table;
    CsvContent content;
    size_t values;
    std::vector<std::string> first, last;
  };
  const Case cases[] = {
      {CsvTable::Win, CsvContent::Odds, 18, {"1", "2"}, {"18"}},
      {CsvTable::Place, CsvContent::Odds, 36, {"1(低)", "1(高)", "2(低)"}, {"18(高)"}},
      {CsvTable::Place, CsvContent::Popularity, 18, {"1", "2"}, {"18"}},
      {CsvTable::Bracket, CsvContent::Odds, 36, {"  1- 1", "  1- 2"}, {"  8- 8"}},
      {CsvTable::Quinella, CsvContent::Popularity, 153, {"  1- 2"}, {" 17-18"}},
  };
  for (const Case& c : cases) {
    const auto titles = exporting::HeaderColumns(c.table, c.content);
    ASSERT_EQ(titles.size(), 18 + c.values);
    EXPECT_EQ(std::vector<std::string>(titles.begin(), titles.begin() + 18), fixed);
    EXPECT_EQ(std::vector<std::string>(titles.begin() + 18, titles.begin() + 18 + c.first.size()),
              c.first);
    EXPECT_EQ(titles.back(), c.last.back());
  }
  // Quinella pairs run i<j in order. Horse 1 takes indexes 0..16 (1-2 to 1-18), so index 17 is
  // 2-3.
  const auto quinella = exporting::HeaderColumns(CsvTable::Quinella, CsvContent::Odds);
  EXPECT_EQ(quinella[18 + 16], "  1-18");
  EXPECT_EQ(quinella[18 + 17], "  2- 3");
  EXPECT_NE(std::find(quinella.begin(), quinella.end(), " 10-11"), quinella.end());
}

TEST(SpecificTimeCsvColumns, EveryFieldQuotedAndNothingElse) {
  // Every field is quoted and the fields are joined by commas.
  EXPECT_EQ(exporting::CsvLine({"2011", "", " 1", "東京"}), "\"2011\",\"\",\" 1\",\"東京\"");
  EXPECT_EQ(exporting::CsvLine({""}), "\"\"");
  // Damaged record text cannot break a field or a row.
  EXPECT_EQ(exporting::CsvLine({"a\"b", "c\r\nd"}), "\"a\"\"b\",\"c  d\"");
}

// A race day of hand-made records in a scratch application folder.
class SpecificTimeCsvExport : public ::testing::Test {
 protected:
  racetest::Services services;
  race::DayCatalogue catalogue;

  racetest::DayFolder& day() { return services.day; }
  // The CSV folder sits beside the day data folder, under the same parent as its root.
  fs::path CsvFolder() { return day().folder().root().parent_path() / "CSV"; }
  fs::path CsvFile(const char* name) { return CsvFolder() / name; }

  static RaceKey Race(const char* number) {
    RaceKey key;
    key.race = number;
    return key;
  }

  // Writes the RA records for 20110529 and 16 runners for the default key, then loads the day by
  // label. A negative result means the load failed.
  void LoadRaces(const std::vector<std::string>& races) {
    day().WriteRaces("20110529", races);
    day().WriteRunners(RaceKey{}, 16);
    ASSERT_GE(catalogue.LoadDay(kLabel, services.Context()), 0);
  }

  // The opener callback records each path the export asks to open, so tests can compare it with
  // the files written.
  exporting::CsvExportResult Export(const CsvExportOptions& options,
                                    std::vector<fs::path>* opened = nullptr) {
    return exporting::ExportSpecificTimeCsv(catalogue, day().folder(), CsvFolder(), options,
                                            [opened](const fs::path& file) {
                                              if (opened) opened->push_back(file);
                                            });
  }

  std::set<std::string> CsvNames() {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(CsvFolder())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
};

TEST_F(SpecificTimeCsvExport, DayWithoutOddsGivesFourFilesOfTheirHeaderOnly) {
  LoadRaces({FullRa(Race("01")), FullRa(Race("02"))});
  std::vector<fs::path> opened;
  const auto result = Export(Options(CsvMoment::RaceDayTime, 9, 30), &opened);
  ASSERT_TRUE(result.ok()) << exporting::CsvExportFailureText(result);
  // The files are written in a fixed order: TAN, FUK, WAK, UMA.
  const std::vector<fs::path> expected{CsvFile("TAN20110529OZ.CSV"), CsvFile("FUK20110529OZ.CSV"),
                                       CsvFile("WAK20110529OZ.CSV"), CsvFile("UMA20110529OZ.CSV")};
  EXPECT_EQ(result.written, expected);
  EXPECT_EQ(opened, expected);
  // 18 fixed header titles plus the value columns of each table.
  const size_t columns[] = {18 + 18, 18 + 36, 18 + 36, 18 + 153};
  for (size_t i = 0; i < expected.size(); ++i) {
    const auto lines = FileLines(expected[i]);
    ASSERT_EQ(lines.size(), 1u) << expected[i];
    EXPECT_EQ(Fields(lines[0]).size(), columns[i]) << expected[i];
  }
}

TEST_F(SpecificTimeCsvExport, DayBeforeUsesThePreviousDaysNearestSnapshot) {
  const RaceKey advance = Race("01"), raceDayOnly = Race("02");
  // Race 01 has snapshots at 05/28 09:20 and 12:00 and at 05/29 09:30. The target 05280930 picks
  // 09:20, which is 10 minutes away, and ignores the race-day snapshot. Race 02 has only a
  // race-day snapshot, so it gets no row and the file has just the header and one row.
  LoadRaces({FullRa(advance), FullRa(raceDayOnly)});
  std::vector<std::string> advanceLines{O1(advance, "05280920"), O1(advance, "05281200"),
                                        O1(advance, "05290930")};
  racetest::SetWin(advanceLines[0], 1, "0031");
  day().WriteOdds(advance, ".jvO1", advanceLines);
  day().WriteOdds(raceDayOnly, ".jvO1", std::vector<std::string>{O1(raceDayOnly, "05290930")});

  ASSERT_TRUE(Export(Options(CsvMoment::DayBeforeTime, 9, 30)).ok());
  const auto lines = FileLines(CsvFile("TAN20110529OZ.CSV"));
  ASSERT_EQ(lines.size(), 2u);
  const auto row = Fields(lines[1]);
  ASSERT_EQ(row.size(), 18u + 18);
  EXPECT_EQ(row[6], " 1");
  EXPECT_EQ(row[15], "05/28");
  EXPECT_EQ(row[16], "09:20");
  // Horse 1's "0031" from the 09:20 snapshot becomes "  3.1".
  EXPECT_EQ(row[18], "  3.1");
}

TEST_F(SpecificTimeCsvExport, BeforePostTieTakesTheEarlierLineAndUnsoldPoolsHaveNoRow) {
  const RaceKey key = Race("11");
  LoadRaces({FullRa(key, "1540")});
  // Post 15:40 − 10 gives 15:30. The snapshots at 15:28 and 15:32 tie at 2 minutes, so the earlier
  // line wins and horse 2 shows 5.2, not 4.8.
  std::vector<std::string> o1{O1(key, "05291528", false), O1(key, "05291532", false)};
  racetest::SetWin(o1[0], 2, "0052");
  racetest::SetWin(o1[1], 2, "0048");
  day().WriteOdds(key, ".jvO1", o1);
  day().WriteOdds(key, ".jvO2", std::vector<std::string>{O2(key, "05291530", '0')});

  ASSERT_TRUE(Export(Options(CsvMoment::BeforePost, 9, 30, 10)).ok());
  const auto win = FileLines(CsvFile("TAN20110529OZ.CSV"));
  ASSERT_EQ(win.size(), 2u);
  const auto row = Fields(win[1]);
  ASSERT_EQ(row.size(), 18u + 18);
  EXPECT_EQ(row[16], "15:28");
  EXPECT_EQ(row[19], "  5.2");
  EXPECT_EQ(FileLines(CsvFile("FUK20110529OZ.CSV")).size(), 2u);
  // The O1 snapshots had the bracket pool off sale and the O2 snapshot had quinella off sale, so
  // those two files keep only their header.
  EXPECT_EQ(FileLines(CsvFile("WAK20110529OZ.CSV")).size(), 1u);  // bracket not on sale
  EXPECT_EQ(FileLines(CsvFile("UMA20110529OZ.CSV")).size(), 1u);  // quinella not on sale
}

TEST_F(SpecificTimeCsvExport, RunningAgainOverwritesAndPopularityWritesFourOtherFiles) {
  const RaceKey key = Race("11");
  LoadRaces({FullRa(key)});
  std::string o1 = O1(key, "05290930");
  racetest::SetWin(o1, 1, "0021");
  Put(o1, 50, " 1");
  day().WriteOdds(key, ".jvO1", std::vector<std::string>{o1});
  std::string o2 = O2(key, "05290930");
  racetest::SetQuinella(o2, 1, "000150", "  1");
  day().WriteOdds(key, ".jvO2", std::vector<std::string>{o2});

  const CsvExportOptions odds = Options(CsvMoment::RaceDayTime, 9, 30);
  // The second export after changing horse 1's odds overwrites the file: still two lines, now 3.4.
  ASSERT_TRUE(Export(odds).ok());
  racetest::SetWin(o1, 1, "0034");
  day().WriteOdds(key, ".jvO1", std::vector<std::string>{o1});
  ASSERT_TRUE(Export(odds).ok());
  const auto oddsLines = FileLines(CsvFile("TAN20110529OZ.CSV"));
  ASSERT_EQ(oddsLines.size(), 2u);
  EXPECT_EQ(Fields(oddsLines[1])[18], "  3.4");
  const std::set<std::string> oddsNames{"TAN20110529OZ.CSV", "FUK20110529OZ.CSV",
                                        "WAK20110529OZ.CSV", "UMA20110529OZ.CSV"};
  EXPECT_EQ(CsvNames(), oddsNames);

  // Popularity writes its own NIN files beside the OZ ones and leaves the OZ files as they were.
  ASSERT_TRUE(Export(Options(CsvMoment::RaceDayTime, 9, 30, 10, CsvContent::Popularity)).ok());
  std::set<std::string> all = oddsNames;
  all.insert({"TAN20110529NIN.CSV", "FUK20110529NIN.CSV", "WAK20110529NIN.CSV",
              "UMA20110529NIN.CSV"});
  EXPECT_EQ(CsvNames(), all);
  const auto place = FileLines(CsvFile("FUK20110529NIN.CSV"));
  ASSERT_EQ(place.size(), 2u);
  EXPECT_EQ(Fields(place[0]).size(), 18u + 18);
  EXPECT_EQ(Fields(place[1]).size(), 18u + 18);
  EXPECT_EQ(Fields(FileLines(CsvFile("TAN20110529NIN.CSV"))[1])[18], " 1");
  EXPECT_EQ(Fields(FileLines(CsvFile("UMA20110529NIN.CSV"))[1])[18], "  1");
  EXPECT_EQ(Fields(FileLines(CsvFile("FUK20110529OZ.CSV"))[1]).size(), 18u + 36);
}

TEST_F(SpecificTimeCsvExport, JapaneseFieldsAreWrittenAsShiftJisBytes) {
  const RaceKey key = Race("11");
  LoadRaces({FullRa(key)});
  day().WriteOdds(key, ".jvO1", std::vector<std::string>{O1(key, "05290930")});
  // The course and race name must appear as the CP932 bytes given below, with no UTF-8 left. There
  // must be exactly two lines, each ending in CR LF.
  ASSERT_TRUE(Export(Options(CsvMoment::RaceDayTime, 9, 30)).ok());
  std::string bytes;
  ASSERT_TRUE(io::ReadFile(CsvFile("TAN20110529OZ.CSV"), bytes).ok());
  // "東京","11","東京優駿" in Shift-JIS, the full-width spaces of the name removed.
  const std::string course = "\"\x93\x8c\x8b\x9e\"";
  const std::string name = "\"\x93\x8c\x8b\x9e\x97\x44\x8f\x78\"";
  EXPECT_NE(bytes.find(course + ",\" 2\",\"12\",\"11\"," + name), std::string::npos);
  EXPECT_EQ(bytes.find("\xe6\x9d\xb1"), std::string::npos);  // no UTF-8 left
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 2);  // header and row, both CR LF
  EXPECT_EQ(bytes.find("\r\n"), bytes.find('\n') - 1);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST_F(SpecificTimeCsvExport, AFileThatCannotBeWrittenIsReportedAndTheOthersAreWritten) {
  const RaceKey key = Race("11");
  LoadRaces({FullRa(key)});
  day().WriteOdds(key, ".jvO1", std::vector<std::string>{O1(key, "05290930")});
  // The WAK file exists beforehand and is blocked from being replaced.
  fs::create_directories(CsvFolder());
  apptest::WriteBytes(CsvFile("WAK20110529OZ.CSV"), "held open\r\n");
  apptest::BlockAtomicRewrite(CsvFile("WAK20110529OZ.CSV"));

  std::vector<fs::path> opened;
  const auto result = Export(Options(CsvMoment::RaceDayTime, 9, 30), &opened);
  // Only that file fails, and its message names it. The other three are written and opened, and
  // the blocked file keeps its old bytes.
  ASSERT_EQ(result.failures.size(), 1u);
  EXPECT_NE(result.failures[0].message().find("WAK20110529OZ.CSV"), std::string::npos);
  const std::vector<fs::path> written{CsvFile("TAN20110529OZ.CSV"), CsvFile("FUK20110529OZ.CSV"),
                                      CsvFile("UMA20110529OZ.CSV")};
  EXPECT_EQ(result.written, written);
  EXPECT_EQ(opened, written);  // a file that was not written is not opened
  EXPECT_EQ(FileLines(CsvFile("TAN20110529OZ.CSV")).size(), 2u);
  EXPECT_EQ(apptest::ReadBytes(CsvFile("WAK20110529OZ.CSV")), "held open\r\n");
  // The failure text shown to the user contains both the checked prompt fragment and the file's
  // message.
  const std::string text = exporting::CsvExportFailureText(result);
  EXPECT_NE(text.find("閉じて"), std::string::npos);
  EXPECT_NE(text.find(result.failures[0].message()), std::string::npos);
}

TEST(SpecificTimeCsvNoDay, NothingIsWrittenWithoutARaceDay) {
  racetest::Services services;
  race::DayCatalogue catalogue;  // no day loaded
  const fs::path csv = services.day.folder().root().parent_path() / "CSV";
  // With no day loaded the export fails before writing anything; it does not even create the CSV
  // folder.
  const auto result = exporting::ExportSpecificTimeCsv(catalogue, services.day.folder(), csv,
                                                       Options(CsvMoment::RaceDayTime, 9, 30));
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(result.written.empty());
  EXPECT_FALSE(fs::exists(csv));
}

// A generated day with every race's odds series stored as the acquisitions
// store it: one row per race before the post time, at the nearest snapshot.
TEST(SpecificTimeCsvSampleDay, GeneratedDayEndToEnd) {
  // Seed 5 generates the 2011-05-28 day. The parent of the day's race file is the data folder.
  resulttest::SampleResultDay sample(5);
  const fs::path data = sample.catalogue().dayRaceFile.parent_path();
  acquire::DataStore store{acquire::DataFolder(data)};
  // OddsRecords lines end in CR LF; they are stored with those two bytes removed.
  auto stored = [](std::vector<std::string> records) {
    for (std::string& record : records) record.resize(record.size() - 2);  // CR LF
    return records;
  };
  int bracketRaces = 0;
  for (const sample::SimulatedRace& race : sample.day().races) {
    const sample::OddsSeries series = sample::OddsRecords(race);
    ASSERT_TRUE(store.SaveRaceOdds(stored(series.o1), ".jvO1").ok());
    ASSERT_TRUE(store.SaveRaceOdds(stored(series.o2), ".jvO2").ok());
    // Only races with the bracket pool on sale get a WAK row.
    if (race.market.bracketSold) ++bracketRaces;
  }
  app::IniFile settings(data.parent_path() / "Vantelscope2.ini");
  app::RecordingFeedback feedback;
  app::FixedClock clock{app::DateTime{2011, 6, 1, 12, 0, 0}};
  race::RaceViews views;
  race::DayCatalogue& catalogue = sample.catalogue();
  // Reloads the day now that the odds are stored.
  ASSERT_GE(catalogue.LoadDay(catalogue.dayLabel, {acquire::DataFolder(data), settings, feedback,
                                                   clock, views}),
            0);
  const size_t races = sample.day().races.size();
  ASSERT_EQ(catalogue.raceList.size(), races);

  const fs::path csv = data.parent_path() / "CSV";
  const auto result = exporting::ExportSpecificTimeCsv(
      catalogue, acquire::DataFolder(data), csv, Options(CsvMoment::BeforePost, 9, 30, 10));
  ASSERT_TRUE(result.ok()) << exporting::CsvExportFailureText(result);
  const char* names[] = {"TAN20110528OZ.CSV", "FUK20110528OZ.CSV", "WAK20110528OZ.CSV",
                         "UMA20110528OZ.CSV"};
  const size_t columns[] = {18 + 18, 18 + 36, 18 + 36, 18 + 153};
  // Win, place and quinella have one row per race; bracket has one row per race with the bracket
  // pool on sale.
  const size_t rows[] = {races, races, static_cast<size_t>(bracketRaces), races};
  std::vector<std::vector<std::string>> files;
  for (size_t i = 0; i < 4; ++i) {
    files.push_back(FileLines(csv / names[i]));
    ASSERT_EQ(files[i].size(), 1 + rows[i]) << names[i];
    for (const std::string& line : files[i]) {
      EXPECT_EQ(Fields(line).size(), columns[i]) << names[i] << ": " << line.substr(0, 80);
    }
  }

  // Each win row is the race in that list position, announced on race day
  // as near to ten minutes before its post time as any snapshot of the race.
  for (size_t i = 0; i < races; ++i) {
    const auto row = Fields(files[0][i + 1]);
    const race::RaceSlot& slot = catalogue.slots[i];
    const sample::SimulatedRace* simulated = nullptr;
    for (const auto& race : sample.day().races) {
      if (slot.ra.compare(11, 16, race.card.Key()) == 0) simulated = &race;
    }
    ASSERT_NE(simulated, nullptr);
    EXPECT_EQ(row[0] + row[1] + row[2], "20110528");
    // The R column is space-padded, so both sides are compared as numbers.
    EXPECT_EQ(std::stoi(row[6]), std::stoi(simulated->card.Key().substr(14, 2)));
    // The test checks the distance, not the exact time, because a tie could be resolved either
    // way. The target is the post minute minus 10, and nearest is the smallest distance among the
    // race-day snapshots. The shown HH:MM, turned into minutes, must be that same distance from
    // the target.
    const int target = simulated->card.postMinute - 10;
    int nearest = 100000;
    for (const auto& snapshot : simulated->market.snapshots) {
      if (snapshot.when.date == sample.day().day.date) {
        nearest = std::min(nearest, std::abs(snapshot.when.minute - target));
      }
    }
    ASSERT_EQ(row[15], "05/28");
    const int shown = std::stoi(row[16].substr(0, 2)) * 60 + std::stoi(row[16].substr(3, 2));
    EXPECT_EQ(std::abs(shown - target), nearest) << catalogue.raceList[i];
    // At least one value column of each row must be filled.
    EXPECT_TRUE(std::any_of(row.begin() + 18, row.end(), [](const std::string& v) {
      return !v.empty();
    })) << catalogue.raceList[i];
  }
}

}  // namespace
