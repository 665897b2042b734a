/*
 * Drives the WinFive views through real day loads. Each fixture test writes a day folder of race,
 * runner, payout and WinFive record files as fixed-width lines built with Put at field offsets. It
 * then loads the day with LoadDay and a race with LoadRace, using a LoadContext that carries the
 * WinFiveViews, and checks what the views put into WinFiveDisplay: slot leg numbers, status
 * labels, the leg and combination grids, and the summary file from WriteWinFiveSummary. The last
 * test compares the display with the sample generator's own figures instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "RaceTestRecords.h"
#include "StoreTestRecords.h"
#include "acquire/Acceptance.h"
#include "acquire/DataStore.h"
#include "acquire/StoredRaceDays.h"
#include "export/WinFiveDisplay.h"
#include "export/WinFiveSummary.h"
#include "export/WinFiveTables.h"
#include "export/WinFiveViews.h"
#include "keiba/Cp932.h"
#include "keiba/NumberFormat.h"
#include "keiba/RecordField.h"
#include "race/RaceModel.h"
#include "sample/DayRecords.h"
#include "sample/RaceCalendar.h"
#include "sample/SampleDay.h"

namespace {

using namespace racetest;
using exporting::WinFiveDisplay;
using exporting::WinnerHorseCol;
using exporting::WinnerPayoutCol;
using exporting::WinnerPopularityCol;

// Only the course and a two-digit race are set. SetLeg and HrLine both write key.Text() or its
// parts, so the default meeting and day number match on both sides.
RaceKey Key(std::string_view course, int race) {
  RaceKey key;
  key.course = std::string(course);
  key.race = Digits(race, 2);
  return key;
}

// A WF line of 2011-05-29 with every amount zero and no leg named.
std::string BlankWf() {
  // The same "2" at offset 3 and day at offset 12 as HrLine writes; everything else stays as
  // BlankLine gives it.
  std::string wf = BlankLine("WF", layout::kWfLine);
  Put(wf, 3, "2");
  Put(wf, 12, "20110529");
  return wf;
}

void SetLeg(std::string& wf, int leg, const RaceKey& key) {
  // Legs are eight-character blocks from offset 22 (leg 5 starts at 54), each holding the key's
  // course, meeting, day number and race in turn.
  Put(wf, 22 + 8 * (leg - 1), key.course + key.meeting + key.dayNumber + key.race);
}

void SetCombination(std::string& wf, int j, std::string_view horses, std::string_view payout,
                    std::string_view tickets) {
  // Combinations are 29-character blocks from offset 167 (j = 3 starts at 225): five two-digit
  // horses at +0, a nine-digit payout at +10 and a ten-digit ticket count at +19.
  const int at = 167 + 29 * (j - 1);
  Put(wf, at, horses);
  Put(wf, at + 10, payout);
  Put(wf, at + 19, tickets);
}

// HR line with win entries e = 1..: horse (2), payout (9), popularity (2).
std::string HrLine(const RaceKey& key, const std::vector<std::string>& winEntries) {
  std::string hr = BlankLine("HR", layout::kHrLine);
  Put(hr, 3, "2");
  Put(hr, 12, key.Text());
  for (size_t e = 0; e < winEntries.size(); ++e) {
    // Win entries are 13-character blocks from offset 103, so the second entry of a dead heat
    // starts at 116.
    Put(hr, 103 + 13 * static_cast<int>(e), winEntries[e]);
  }
  return hr;
}

// Six races of 2011-05-29 in the race file: 東京 9R-12R (list 0..3), 京都 10R, 11R (4, 5).
// The WIN5 legs are 京都10R, 東京10R, 京都11R, 東京11R, 東京12R; 東京11R ended in a dead
// heat for first, so two combinations won.
const RaceKey kTokyo9 = Key("05", 9), kTokyo10 = Key("05", 10), kTokyo11 = Key("05", 11),
              kTokyo12 = Key("05", 12), kKyoto10 = Key("08", 10), kKyoto11 = Key("08", 11);

std::string WinFiveDayRecord() {
  std::string wf = BlankWf();
  SetLeg(wf, 1, kKyoto10);
  SetLeg(wf, 2, kTokyo10);
  SetLeg(wf, 3, kKyoto11);
  SetLeg(wf, 4, kTokyo11);
  SetLeg(wf, 5, kTokyo12);
  // The eleven digits at 68 are the total tickets, which the display shows with leading zeros
  // turned to blanks.
  Put(wf, 68, "00005123456");
  // Five eleven-digit valid-ticket counts in leg order, shown in column 3 of each leg row.
  Put(wf, 79, "00001500000" "00000300000" "00000045678" "00000001234" "00000000012");
  // Three one-character flags from offset 134. The flags test shows their order: refund, not
  // established, no winner.
  Put(wf, 134, "000");
  // The fifteen-digit carry-over at the start; offset 152 holds the carry-over left.
  Put(wf, 137, "000000123456789");
  Put(wf, 152, "000000000000000");  // all paid out: no carry-over left
  SetCombination(wf, 1, "0711030512", "000123456", "0000000007");
  // An all-zero combination is left out of the payouts grid, so combination 3 becomes its second
  // body row.
  SetCombination(wf, 2, "0000000000", "000000000", "0000000000");
  SetCombination(wf, 3, "0711031205", "000123456", "0000000005");
  return wf;
}

// Members are built in declaration order, so catalogue and display exist before views is
// constructed from them.
class WinFiveViewTest : public ::testing::Test {
 protected:
  DayFolder day;
  race::DayCatalogue catalogue;
  race::RaceModel model;
  WinFiveDisplay display;
  exporting::WinFiveViews views{catalogue, display};

  race::LoadContext Context() {
    // A new LoadContext on each call, made from the day folder's settings, feedback and clock plus
    // views.
    return race::LoadContext{day.folder(), day.settings(), day.feedback(), day.clock(), views};
  }

  void WriteDay(bool withWinFive) {
    day.WriteRaces("20110529", {RaLine(kTokyo9), RaLine(kTokyo10), RaLine(kTokyo11),
                                RaLine(kTokyo12), RaLine(kKyoto10), RaLine(kKyoto11)});
    // Runner files are written only for 東京11R and 京都11R.
    day.WriteRunners(kTokyo11, 16);
    day.WriteRunners(kKyoto11, 16);
    // Payout records exist for four of the six races. 京都11R has none, 東京11R has two win entries
    // for the dead heat, and 東京12R has a zero payout.
    day.WriteDayFile("20110529", ".jvHR",
                     JoinCrLf({HrLine(kTokyo10, {"07" "000000350" "02"}),
                               HrLine(kTokyo11, {"03" "000000420" "01", "12" "000001230" "05"}),
                               HrLine(kTokyo12, {"05" "000000000" "01"}),
                               HrLine(kKyoto10, {"11" "000012340" "08"})}));
    // Without the flag no WF file is written, so a test can write its own.
    if (withWinFive) day.WriteDayFile("20110529", ".jvWF", JoinCrLf({WinFiveDayRecord()}));
  }

  // The day load, then the race loader on list index `race`.
  void Show(int race) {
    // LoadDay must give a non-negative index. An ASSERT in this void helper only returns from
    // Show, so a failed load skips LoadRace and the calling test goes on.
    const int next = catalogue.LoadDay(acquire::DayLabel("20110529"), Context());
    ASSERT_GE(next, 0);
    race::LoadRace(catalogue, model, race, Context());
  }

  std::vector<int> Legs() const {
    std::vector<int> legs;
    // One entry per slot, kSlotCount long, with 0 for a slot that is no leg.
    for (const race::RaceSlot& slot : catalogue.slots) legs.push_back(slot.winFiveLeg);
    return legs;
  }
  std::string RaceCell(int row, int col) const { return display.races.grid.Cell(row, col); }
};

// True for empty text or spaces only, since a blank label may be either.
bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string::npos; }

TEST_F(WinFiveViewTest, ShowsTheRecordsLegsWinnersAndCombinations) {
  WriteDay(true);
  Show(0);

  // By list index: 東京10R (1) is leg 2, 東京11R (2) leg 4, 東京12R (3) leg 5, 京都10R (4) leg 1 and 京都11R
  // (5) leg 3. 東京9R and the unused slots stay 0.
  std::vector<int> expected(race::kSlotCount, 0);
  expected[1] = 2, expected[2] = 4, expected[3] = 5, expected[4] = 1, expected[5] = 3;
  EXPECT_EQ(Legs(), expected);

  EXPECT_EQ(display.ticketsSold, "    5123456");
  EXPECT_EQ(display.carryOverStart, "      123456789");
  EXPECT_EQ(display.carryOverLeft, std::string(15, ' '));  // zero shows blanks, not "0"
  // Flags of '0' show as empty text.
  EXPECT_EQ(display.refund, "");
  EXPECT_EQ(display.noWinner, "");

  // Leg rows in leg order, with each leg race's winner from its payout record.
  const std::vector<std::vector<std::string>> rows = {
      {"1", "京都", "10", "    1500000", "11", " 8", "    12340"},
      {"2", "東京", "10", "     300000", " 7", " 2", "      350"},
      {"3", "京都", "11", "      45678", "", "", ""},  // no payout record yet
      {"4", "東京", "11", "       1234", " 3", " 1", "      420"},
      {"5", "東京", "12", "         12", "", "", ""},  // a zero payout is no winner
  };
  // Row n is leg n. Columns 0 to 6 hold the leg, course, race, valid tickets, and the first
  // winner's horse, popularity and payout.
  for (int leg = 1; leg <= 5; ++leg) {
    const auto& row = rows[static_cast<size_t>(leg - 1)];
    for (int col = 0; col < 7; ++col) {
      EXPECT_EQ(RaceCell(leg, col), row[static_cast<size_t>(col)])
          << "leg " << leg << " col " << col;
    }
  }
  // The dead heat's second winner fills the second block; the third stays empty.
  EXPECT_EQ(RaceCell(4, WinnerHorseCol(2)), "12");
  EXPECT_EQ(RaceCell(4, WinnerPopularityCol(2)), " 5");
  EXPECT_EQ(RaceCell(4, WinnerPayoutCol(2)), "     1230");
  for (int col = WinnerHorseCol(3); col <= WinnerPayoutCol(3); ++col) {
    EXPECT_EQ(RaceCell(4, col), "");
  }
  // Leg 2 has a single win entry, so its second block stays empty.
  EXPECT_EQ(RaceCell(2, WinnerHorseCol(2)), "");

  // Only combinations with a payout, in record order.
  const analysis::Grid& combos = display.payouts.grid;
  // Header plus the two combinations with a payout.
  ASSERT_EQ(combos.rows(), 3);
  EXPECT_EQ(combos.Cell(0, 0), "組番");
  // Each horse takes two characters with a blank for a leading zero, joined by '-'. The payout is
  // nine wide and the ticket count ten wide.
  EXPECT_EQ(combos.Cell(1, 0), " 7-11- 3- 5-12");
  EXPECT_EQ(combos.Cell(1, 1), "   123456");
  EXPECT_EQ(combos.Cell(1, 2), "         7");
  EXPECT_EQ(combos.Cell(2, 0), " 7-11- 3-12- 5");
  EXPECT_EQ(combos.Cell(2, 2), "         5");
}

TEST_F(WinFiveViewTest, StatusPanelFollowsTheSelectedRace) {
  WriteDay(true);
  struct Case {
    int race;
    const char* leg;
    const char* tickets;
  };
  // The selection jumps back and forth, so each LoadRace must replace what the previous one
  // showed, including with empty text.
  const Case cases[] = {
      {5, "3", "      45678"},  // 京都11R is leg 3
      {0, "", ""},              // 東京9R is no leg
      {3, "5", "         12"},
      {1, "2", "     300000"},
  };
  // One day load, then only race loads in the loop.
  Show(0);
  for (const Case& c : cases) {
    race::LoadRace(catalogue, model, c.race, Context());
    EXPECT_EQ(display.leg, c.leg) << "race " << c.race;
    EXPECT_EQ(display.legTickets, c.tickets) << "race " << c.race;
  }
  // A day load selects no race: both empty until the race loader runs.
  catalogue.LoadDay(acquire::DayLabel("20110529"), Context());
  EXPECT_EQ(display.leg, "");
  EXPECT_EQ(display.legTickets, "");
}

TEST_F(WinFiveViewTest, DayWithoutWinFiveShowsNothingAndMarksNoLeg) {
  WriteDay(true);
  Show(2);
  // A leg is shown before the file goes, so the empty texts that follow show a reset rather than a
  // panel that was never filled.
  ASSERT_EQ(display.leg, "4");

  // The next day load finds no WIN5 file: the legs of the last day must not linger, and the
  // blank record must not match the empty slots either.
  std::filesystem::remove(day.DayFile("20110529", ".jvWF"));
  for (int race = 0; race < 6; ++race) {
    // Show reloads the day before each race load.
    Show(race);
    EXPECT_EQ(display.leg, "") << "race " << race;
    EXPECT_EQ(display.legTickets, "") << "race " << race;
  }
  EXPECT_EQ(Legs(), std::vector<int>(race::kSlotCount, 0));
  // Every status label must be empty or only spaces.
  for (const std::string* label : {&display.ticketsSold, &display.carryOverStart,
                                   &display.carryOverLeft, &display.refund,
                                   &display.notEstablished, &display.noWinner}) {
    EXPECT_TRUE(IsBlank(*label)) << "'" << *label << "'";
  }
  // Leg rows keep their numbers in column 0 and every other column goes blank.
  for (int leg = 1; leg <= 5; ++leg) {
    EXPECT_EQ(RaceCell(leg, 0), std::to_string(leg));
    for (int col = 1; col < exporting::kWinFiveRaceCols; ++col) {
      EXPECT_TRUE(IsBlank(RaceCell(leg, col))) << "leg " << leg << " col " << col;
    }
  }
  // The header row is rewritten along with the body.
  EXPECT_EQ(RaceCell(0, 1), "場所");
  ASSERT_EQ(display.payouts.grid.rows(), 2);  // one empty body row stays
  for (int col = 0; col < 3; ++col) EXPECT_EQ(display.payouts.grid.Cell(1, col), "");
}

TEST_F(WinFiveViewTest, FlagsShowTheMarkOnlyWhenSet) {
  WriteDay(false);
  std::string wf = WinFiveDayRecord();
  // "1 1" sets the first and third flags. The blank in the middle flag reads as not set.
  Put(wf, 134, "1 1");
  day.WriteDayFile("20110529", ".jvWF", JoinCrLf({wf}));
  Show(0);
  EXPECT_EQ(display.refund, "有");
  EXPECT_EQ(display.notEstablished, "");
  EXPECT_EQ(display.noWinner, "有");
}

TEST_F(WinFiveViewTest, ReloadRereadsTheStoredRecord) {
  WriteDay(true);
  // List index 4 is 京都10R, which is leg 1 of the record.
  Show(4);
  ASSERT_EQ(display.leg, "1");

  // A fetch stored a corrected record whose first leg is 東京9R.
  std::string wf = WinFiveDayRecord();
  SetLeg(wf, 1, kTokyo9);
  day.WriteDayFile("20110529", ".jvWF", JoinCrLf({wf}));
  // ReloadFromFile rereads the stored file without a day load, and the slots and leg row follow
  // the new record. The panel for race 4 loses its leg because 京都10R is no longer one.
  views.ReloadFromFile(4);
  EXPECT_EQ(catalogue.slots[0].winFiveLeg, 1);
  EXPECT_EQ(catalogue.slots[4].winFiveLeg, 0);
  EXPECT_EQ(display.leg, "");
  EXPECT_EQ(RaceCell(1, 1), "東京");

  // A damaged file (a cut line) reads as no record.
  day.WriteDayFile("20110529", ".jvWF", wf.substr(0, 500) + "\r\n");
  views.ReloadFromFile(0);
  // The damaged file clears the legs and labels instead of keeping the last good record.
  EXPECT_EQ(Legs(), std::vector<int>(race::kSlotCount, 0));
  EXPECT_TRUE(IsBlank(display.ticketsSold));
}

std::string Cp932File(const std::vector<std::string>& utf8Lines) {
  std::string bytes;
  // Each line is converted from UTF-8 to CP932 and ends with CR LF, the last line too.
  for (const std::string& line : utf8Lines) bytes += cp932::FromUtf8(line) + "\r\n";
  return bytes;
}

TEST_F(WinFiveViewTest, SummaryFileIsCp932WithCrLfAndNumbersGrouped) {
  WriteDay(true);
  Show(0);
  // The summary goes under the parent of the data root. The result carries a status, the file path
  // and the text for the clipboard.
  const exporting::WinFiveSummary summary =
      exporting::WriteWinFiveSummary(day.folder().root().parent_path(), catalogue, display);
  ASSERT_TRUE(summary.status.ok()) << summary.status.message();

  // Numbers are grouped with commas. A leg without a winner ends after the full-width space and
  // one blank. The zero carry-over left shows as blanks before 円.
  const std::vector<std::string> lines = {
      "　キャリーオーバー　    123,456,789円",
      "　キャリーオーバー残高　               円",
      "　総票数　      5,123,456",
      "",
      "　レース　　有効票数　人気　単配当",
      "　京都10R  1,500,000　 8     12340",
      "　東京10R    300,000　 2       350",
      "　京都11R     45,678　 ",
      "　東京11R      1,234　 1       420",
      "　東京12R         12　 ",
      "",
      "　配当：   123,456円",
  };
  // The file name is WIN5 followed by the day's eight-digit label.
  EXPECT_EQ(summary.file, day.folder().root().parent_path() / "HPupload" / "WIN520110529.txt");
  const std::string bytes = apptest::ReadBytes(summary.file);
  EXPECT_EQ(bytes, Cp932File(lines));
  EXPECT_EQ(bytes.substr(0, 2), "\x81\x40");  // the full-width space in CP932
  std::string clipboard;
  // The clipboard text is the same lines in UTF-8, each ended with CR LF.
  for (const std::string& line : lines) clipboard += line + "\r\n";
  EXPECT_EQ(summary.clipboardText, clipboard);

  // A second run replaces the file instead of appending to it.
  const auto again =
      exporting::WriteWinFiveSummary(day.folder().root().parent_path(), catalogue, display);
  ASSERT_TRUE(again.status.ok());
  // The file still holds exactly one copy of the lines.
  EXPECT_EQ(apptest::ReadBytes(summary.file), Cp932File(lines));
}

TEST_F(WinFiveViewTest, SummaryOfADayWithoutWinFiveStillWritesBlankNumbers) {
  WriteDay(false);
  Show(0);
  const auto summary =
      exporting::WriteWinFiveSummary(day.folder().root().parent_path(), catalogue, display);
  ASSERT_TRUE(summary.status.ok()) << summary.status.message();
  // The file is read back, converted to UTF-8 and split into lines.
  const std::vector<std::string> lines = io::SplitLines(cp932::ToUtf8(
      apptest::ReadBytes(summary.file)));
  // The same twelve lines as a day with a WinFive record.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "　キャリーオーバー　" + std::string(15, ' ') + "円");
  EXPECT_EQ(lines[2], "　総票数　" + std::string(15, ' '));
  // A leg row with nothing loaded: blanks for a course name four columns wide and a two-digit race
  // number, then "R ", ten blanks where the grouped tickets go, then the full-width space and a
  // blank.
  EXPECT_EQ(lines[5], "　" + std::string(4 + 2, ' ') + "R " + std::string(10, ' ') + "　 ");
  // The payout is ten blanks before 円.
  EXPECT_EQ(lines[11], "　配当：" + std::string(10, ' ') + "円");
}

TEST_F(WinFiveViewTest, SummaryReportsWhatStopsIt) {
  const std::filesystem::path appDir = day.folder().root().parent_path();
  // No day loaded: no date to name the file, and nothing written.
  auto summary = exporting::WriteWinFiveSummary(appDir, catalogue, display);
  // With no day loaded there is no day label to name the file.
  EXPECT_FALSE(summary.status.ok());
  EXPECT_TRUE(summary.file.empty());
  EXPECT_FALSE(std::filesystem::exists(appDir / "HPupload"));

  // A file where the folder should be.
  WriteDay(true);
  Show(0);
  // A regular file named HPupload sits where the folder should be created.
  apptest::WriteBytes(appDir / "HPupload", "");
  summary = exporting::WriteWinFiveSummary(appDir, catalogue, display);
  EXPECT_FALSE(summary.status.ok());
  // The message names the path that blocked the write.
  EXPECT_NE(summary.status.message().find("HPupload"), std::string::npos)
      << summary.status.message();
  EXPECT_TRUE(summary.file.empty());
  EXPECT_FALSE(summary.clipboardText.empty());  // the text can still be copied
}

// A generated Sunday, filed the way the acquisitions file it: the view must find the legs,
// sales and winners that the generator settled.
TEST(WinFiveSampleDayTest, AgreesWithTheGeneratedWinFive) {
  // The same seed feeds the rosters, the race days and the simulation.
  constexpr uint64_t kSeed = 11;
  const sample::Date sunday{2011, 5, 29};
  const sample::Rosters rosters = sample::BuildRosters(kSeed);
  // The race days are built for the one Sunday, and the test takes the first one returned.
  const sample::RaceDay raceDay = sample::BuildRaceDays(sunday, 1, std::nullopt, kSeed).front();
  const sample::SampleDay generated =
      sample::SimulateDay(raceDay, rosters, true, -1, 250000000, kSeed);
  // The test needs a WinFive for that day to compare against.
  ASSERT_TRUE(generated.winFive.has_value());
  const sample::WinFiveDay& win5 = *generated.winFive;

  storetest::TempFolder folder;
  acquire::DataStore store{acquire::DataFolder(folder.data())};
  store.SetWriteBack(true);  // one write per file, not one per record
  // Every result-stage record of the day's races is stored as accumulated data for that day.
  for (const std::string& record :
       sample::RaceRecords(generated, sample::RaceStage::Result, '7', sunday)) {
    acquire::StoreAccumulated(store, record, 20110529);
  }
  // Only the last of the generator's realtime WF records is stored, and it must come back as
  // Stored.
  const sample::TimedRecords wf = sample::RealtimeWinFive(generated);
  ASSERT_FALSE(wf.records.empty());
  ASSERT_EQ(acquire::StoreWin5(store, wf.records.back()).outcome, acquire::Outcome::Stored);
  // The folder is written before the day is loaded from it.
  ASSERT_TRUE(store.Flush().ok());

  app::IniFile settings(folder.sandbox() / "Vantelscope2.ini");
  app::RecordingFeedback feedback;
  app::FixedClock clock{app::DateTime{2011, 5, 30, 9, 0, 0}};
  race::DayCatalogue catalogue;
  WinFiveDisplay display;
  exporting::WinFiveViews views{catalogue, display};
  const race::LoadContext context{store.folder(), settings, feedback, clock, views};
  // Only the day is loaded and no race is selected, so only day-level output is compared.
  ASSERT_GE(catalogue.LoadDay(acquire::DayLabel("20110529"), context), 0);

  // LeadingIntegerWide reads the number back from the padded label text.
  EXPECT_EQ(KeibaFunc::LeadingIntegerWide(display.ticketsSold), win5.ticketsSold);
  EXPECT_EQ(KeibaFunc::LeadingIntegerWide(display.carryOverStart), win5.carryOverStart);
  EXPECT_EQ(KeibaFunc::LeadingIntegerWide(display.carryOverLeft), win5.carryOverLeft);
  EXPECT_EQ(display.noWinner, win5.noWinner ? "有" : "");
  for (int leg = 1; leg <= 5; ++leg) {
    const sample::SimulatedRace& race =
        generated.races[static_cast<size_t>(win5.legs[static_cast<size_t>(leg - 1)])];
    int marked = 0;
    for (const race::RaceSlot& slot : catalogue.slots) {
      // The slot is matched to the leg's race by the course at offset 19 and the race number at
      // offset 25 of its RA line. Exactly one slot must carry each leg number.
      const bool same = slot.HasRace() && slot.ra.substr(19, 2) == race.card.course &&
                        std::stoi(slot.ra.substr(25, 2)) == race.card.raceNumber;
      if (same) {
        EXPECT_EQ(slot.winFiveLeg, leg);
        ++marked;
      }
    }
    EXPECT_EQ(marked, 1) << "leg " << leg;
    const analysis::Grid& grid = display.races.grid;
    // The leg row must show the generator's race number and its valid tickets for that leg.
    EXPECT_EQ(std::stoi(grid.Cell(leg, exporting::kRaceCol)), race.card.raceNumber);
    EXPECT_EQ(KeibaFunc::LeadingIntegerWide(grid.Cell(leg, exporting::kValidTicketsCol)),
              win5.validAfter[static_cast<size_t>(leg - 1)]);
    const auto& winners = race.payouts.win;
    // There are up to three winner blocks, one per win payout entry, and the rest stay empty.
    for (size_t e = 0; e < 3; ++e) {
      const int block = static_cast<int>(e) + 1;
      const std::string horse = grid.Cell(leg, WinnerHorseCol(block));
      if (e >= winners.size()) {
        EXPECT_EQ(horse, "") << "leg " << leg;
        continue;
      }
      EXPECT_EQ(KeibaFunc::LeadingInteger(horse), winners[e].numbers.front()) << "leg " << leg;
      EXPECT_EQ(KeibaFunc::LeadingInteger(grid.Cell(leg, WinnerPopularityCol(block))),
                winners[e].popularity);
      EXPECT_EQ(KeibaFunc::LeadingIntegerWide(grid.Cell(leg, WinnerPayoutCol(block))),
                winners[e].yen);
    }
  }
  const analysis::Grid& combos = display.payouts.grid;
  // Header plus one row per winning combination, or a single empty body row when there are none.
  ASSERT_EQ(combos.rows(), 1 + std::max<int>(1, static_cast<int>(win5.winners.size())));
  for (size_t w = 0; w < win5.winners.size(); ++w) {
    const int row = static_cast<int>(w) + 1;
    std::string expected;
    // The expected text is built as the grid shows it: each horse padded to two characters and
    // joined by '-'.
    for (int horse : win5.winners[w].horses) {
      expected += (expected.empty() ? "" : "-") + KeibaFunc::PadLeft(std::to_string(horse), 2);
    }
    EXPECT_EQ(combos.Cell(row, 0), expected);
    EXPECT_EQ(KeibaFunc::LeadingIntegerWide(combos.Cell(row, 1)), win5.winners[w].payout);
    EXPECT_EQ(KeibaFunc::LeadingIntegerWide(combos.Cell(row, 2)), win5.winners[w].tickets);
  }
}

}  // namespace
