/*
 * Checks how payout records become tables and cells, and how a day's files fill the race slots.
 * ReadPayoutTables parses one payout record into PayoutValues, and PayoutViewBlocks turns those
 * values into display blocks. WinningBracketPairs, WinningQuinellaPairs and PodiumPlace derive
 * winners from the values and finishing positions. ImportPayouts reads the race, horse and payout
 * files of a DayCatalogue's day into its slots. It reports whether the shown race's payout was
 * newly taken in. A generated day then checks that the payouts agree with the horse results.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "ResultTestRecords.h"
#include "SampleResultDay.h"
#include "export/PayoutImport.h"
#include "export/PayoutRecord.h"
#include "export/PayoutView.h"
#include "export/RaceResults.h"

namespace {

using exporting::PayoutValues;
using namespace resulttest;

// A race with one result per bet type, unusual widths included.
std::string FullRecord() {
  // Each entry is a horse or combination, a 9-digit payout and a popularity. The popularity is 2
  // digits for win, place and bracket, 3 for quinella through trio, and 4 for trifecta.
  std::string hr = Hr(TokyoKey("11"));
  PutEntry(hr, kWin, 0, "07" "000000350" "02");
  PutEntry(hr, kPlace, 0, "07" "000000140" "02");
  PutEntry(hr, kPlace, 1, "02" "000000110" "01");
  PutEntry(hr, kPlace, 2, "11" "000000990" "09");
  // Two one-digit brackets, read back below as " 3- 5".
  PutEntry(hr, kBracket, 0, "35" "000001230" "05");
  PutEntry(hr, kQuinella, 0, "0207" "000000560" "003");
  PutEntry(hr, kWide, 0, "0207" "000000210" "002");
  PutEntry(hr, kWide, 1, "0711" "000002100" "021");
  PutEntry(hr, kExacta, 0, "0702" "000001010" "004");
  PutEntry(hr, kTrio, 0, "020711" "000004400" "015");
  // Uses all nine payout digits and a four-digit popularity, the widest values.
  PutEntry(hr, kTrifecta, 0, "070211" "123456789" "1234");
  return hr;
}

// Labels right-align each number to two characters and join them with '-', so "0711" becomes "
// 7-11". Entries not written read as horse 0 and an empty label.
TEST(PayoutRecordTest, ReadsEveryBlockAtItsPositions) {
  PayoutValues values;
  exporting::ReadPayoutTables(FullRecord(), values);

  EXPECT_EQ(values.win[0].horse, 7);
  EXPECT_EQ(values.win[0].payout, 350);
  EXPECT_EQ(values.win[0].popularity, 2);
  EXPECT_EQ(values.win[1].horse, 0);
  EXPECT_EQ(values.place[2].horse, 11);
  EXPECT_EQ(values.place[2].payout, 990);
  EXPECT_EQ(values.place[2].popularity, 9);

  struct Case {
    const exporting::ComboPayout& entry;
    const char* label;
    int payout, popularity;
  };
  const Case cases[] = {
      {values.bracketQuinella[0], " 3- 5", 1230, 5},
      {values.quinella[0], " 2- 7", 560, 3},
      {values.quinellaPlace[1], " 7-11", 2100, 21},
      {values.exacta[0], " 7- 2", 1010, 4},  // finishing order kept
      {values.trio[0], " 2- 7-11", 4400, 15},
      {values.trifecta[0], " 7- 2-11", 123456789, 1234},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.entry.label, c.label);
    EXPECT_EQ(c.entry.payout, c.payout) << c.label;
    EXPECT_EQ(c.entry.popularity, c.popularity) << c.label;
  }
  EXPECT_EQ(values.quinellaPlace[2].label, "");
  EXPECT_EQ(values.trifecta[1].label, "");
}

// A label appears only when every two-digit number parses and is nonzero. "0007" and "0700" hold a
// zero, "0A12" and blanks do not parse, and "  12" has a blank number. " 712" still reads " 7" as
// 7.
TEST(PayoutRecordTest, CombinationWithoutEveryNumberHasNoLabel) {
  const struct {
    const char* field;
    const char* label;
  } cases[] = {
      {"1207", "12- 7"}, {"0007", ""}, {"0700", ""}, {"    ", ""},
      {"0A12", ""},      {"  12", ""}, {" 712", " 7-12"},
  };
  for (const auto& c : cases) {
    std::string hr = Hr(TokyoKey("11"));
    PutEntry(hr, kQuinella, 0, c.field);
    PayoutValues values;
    exporting::ReadPayoutTables(hr, values);
    EXPECT_EQ(values.quinella[0].label, c.label) << '"' << c.field << '"';
  }
}

// taken is kept across reads. Each read rewrites every block from the new text, so nothing from an
// earlier record remains.
TEST(PayoutRecordTest, ShortGarbageAndRepeatedReadsLeaveNothingBehind) {
  PayoutValues values;
  values.taken = true;
  exporting::ReadPayoutTables(FullRecord(), values);

  // Cut just after the bracket block: the bets behind it read as empty.
  exporting::ReadPayoutTables(FullRecord().substr(0, 245), values);
  // A record cut to 245 bytes still holds the win, place and bracket blocks.
  EXPECT_EQ(values.win[0].horse, 7);
  EXPECT_EQ(values.bracketQuinella[0].label, " 3- 5");
  EXPECT_EQ(values.quinella[0].label, "");
  EXPECT_EQ(values.trifecta[0].payout, 0);
  EXPECT_TRUE(values.taken);

  // A payout and popularity that do not parse read as 0, while the horse number still does.
  std::string garbage = FullRecord();
  PutEntry(garbage, kWin, 0, "07" "ABCDEFGHI" "x2");
  exporting::ReadPayoutTables(garbage, values);
  EXPECT_EQ(values.win[0].horse, 7);
  EXPECT_EQ(values.win[0].payout, 0);
  EXPECT_EQ(values.win[0].popularity, 0);

  // An empty record clears every entry.
  exporting::ReadPayoutTables("", values);
  EXPECT_EQ(values.win[0].horse, 0);
  EXPECT_EQ(values.trio[0].label, "");
}

// Blocks come in a fixed order with a fixed number of entries each. Filled entries show
// right-aligned cells, and the rest show empty strings.
TEST(PayoutViewTest, ShowsEntriesWithResultsAndEmptiesTheRest) {
  std::string hr = FullRecord();
  PutEntry(hr, kWin, 1, "02" "000000350" "01");  // dead heat for first
  PayoutValues values;
  exporting::ReadPayoutTables(hr, values);
  const auto blocks = exporting::PayoutViewBlocks(values);

  const char* titles[] = {"単勝", "複勝", "枠連", "馬連", "ﾜｲﾄﾞ", "馬単", "三連複", "三連単"};
  const size_t sizes[] = {3, 5, 3, 3, 7, 6, 3, 6};
  for (size_t b = 0; b < blocks.size(); ++b) {
    EXPECT_EQ(blocks[b].title, titles[b]);
    EXPECT_EQ(blocks[b].entries.size(), sizes[b]) << titles[b];
  }
  const auto& win = blocks[0].entries;
  EXPECT_EQ(win[0].result, " 7");
  EXPECT_EQ(win[0].popularity, " 2");
  // Payout padded to eight characters: five spaces and 350.
  EXPECT_EQ(win[0].payout, "     350");
  EXPECT_EQ(win[1].result, " 2");
  EXPECT_EQ(win[2].result + win[2].popularity + win[2].payout, "");

  const auto& trifecta = blocks[7].entries[0];
  EXPECT_EQ(trifecta.result, " 7- 2-11");
  // Trifecta values wider than the other cells are shown whole.
  EXPECT_EQ(trifecta.popularity, "1234");  // never cut
  EXPECT_EQ(trifecta.payout, "123456789");

  // Labels of zero numbers, set by hand, still show nothing.
  values.quinella[1] = {" 0- 0", 1, 100};
  values.trio[1] = {"        ", 1, 100};
  const auto again = exporting::PayoutViewBlocks(values);
  EXPECT_EQ(again[3].entries[1].payout, "");
  EXPECT_EQ(again[6].entries[1].payout, "");

  // Default values show every cell empty.
  for (const auto& block : exporting::PayoutViewBlocks(PayoutValues{})) {
    for (const auto& cells : block.entries) {
      EXPECT_EQ(cells.result + cells.popularity + cells.payout, "") << block.title;
    }
  }
}

// Winning pairs keep the entry order and skip labels that do not parse, such as "x". " 5-11" and
// "11- 5" map to one pair, and the duplicate stays in the result.
TEST(RaceResultsTest, WinningPairsAndPodium) {
  PayoutValues values;
  values.bracketQuinella[0].label = " 3- 5";
  values.bracketQuinella[1].label = " 3- 3";  // dead heat for second
  values.quinella[0].label = " 5-11";
  values.quinella[1].label = "11- 5";  // either order names the pair
  values.quinella[2].label = "x";
  EXPECT_EQ(exporting::WinningBracketPairs(values),
            (std::vector<int>{KeibaFunc::BracketPairIndex(" 3- 5"),
                              KeibaFunc::BracketPairIndex(" 3- 3")}));
  const int pair = KeibaFunc::QuinellaPairIndex(" 5-11");
  EXPECT_EQ(exporting::WinningQuinellaPairs(values), (std::vector<int>{pair, pair}));
  EXPECT_TRUE(exporting::WinningBracketPairs(PayoutValues{}).empty());

  // finish is indexed from 0, while PodiumPlace takes horse numbers from 1.
  race::PerHorse<int> finish{};
  finish[0] = 1;
  finish[1] = 1;
  finish[2] = 3;
  finish[3] = 4;
  // Two horses tied for first both get place 1, and the next horse gets 3. Position 4, an unplaced
  // horse and numbers outside the table (0 and 19) all give 0.
  EXPECT_EQ(exporting::PodiumPlace(finish, 1), 1);
  EXPECT_EQ(exporting::PodiumPlace(finish, 2), 1);
  EXPECT_EQ(exporting::PodiumPlace(finish, 3), 3);
  EXPECT_EQ(exporting::PodiumPlace(finish, 4), 0);
  EXPECT_EQ(exporting::PodiumPlace(finish, 5), 0);
  EXPECT_EQ(exporting::PodiumPlace(finish, 0), 0);
  EXPECT_EQ(exporting::PodiumPlace(finish, 19), 0);
}

// A day of two races at Tokyo (1R with 3 runners, 11R with 2) and a
// placeholder record between them.
class PayoutImportTest : public ::testing::Test {
 protected:
  // Horse lines sit eighteen to a race, by race number, so 11R's first horse is at 10 * 18 = 180.
  // Se takes the key, horse number, finishing position, win odds in tenths and popularity.
  void SetUp() override {
    WriteLines(raceFile_, {Ra(TokyoKey("01"), "03"), std::string(1270, ' '),
                           Ra(TokyoKey("11"), "02")});
    std::vector<std::string> horses(216, std::string(553, ' '));
    horses[0] = Se(TokyoKey("01"), "01", "02", "0034", "02");
    horses[1] = Se(TokyoKey("01"), "02", "01", "0021", "01");
    horses[2] = Se(TokyoKey("01"), "03", "  ", "    ", "  ");
    horses[180] = Se(TokyoKey("11"), "01", "01", "0012", "01");
    horses[181] = Se(TokyoKey("11"), "02", "02", "0150", "02");
    WriteLines(folder_.data() / storetest::Utf8Path("2011年05月29日東京.jvSEr"), horses);
  }

  std::string Payout11(bool withQuinella) const {
    std::string hr = Hr(TokyoKey("11"));
    PutEntry(hr, kWin, 0, "01" "000000120" "01");
    if (withQuinella) PutEntry(hr, kQuinella, 0, "0102" "000000900" "001");
    return hr;
  }

  // Passes the index of the race on display, or kNoShownRace.
  bool Import(int shown) { return exporting::ImportPayouts(day_, shown); }

  storetest::TempFolder folder_;
  // The member order matters: folder_ must exist before these paths, and day_ and slots_ are built
  // from raceFile_.
  std::filesystem::path raceFile_ = folder_.data() / storetest::Utf8Path("2011年05月29日.jvRA");
  std::filesystem::path payoutFile_ = folder_.data() / storetest::Utf8Path("2011年05月29日.jvHR");
  race::DayCatalogue day_ = DayOf(raceFile_);
  std::array<race::RaceSlot, 36>& slots_ = day_.slots;
};

// Records are matched to slots by race key. A race the day file lacks and a blank record are both
// dropped.
TEST_F(PayoutImportTest, FillsSlotsAndMatchesPayoutsByRaceKey) {
  std::string otherDay = Hr(TokyoKey("05"));  // a race the day file does not hold
  PutEntry(otherDay, kWin, 0, "03" "000000500" "03");
  WriteLines(payoutFile_, {otherDay, Payout11(true), std::string(717, ' ')});

  Import(exporting::kNoShownRace);

  EXPECT_EQ(slots_[0].ra, Ra(TokyoKey("01"), "03"));
  // Slots follow the race file's order, and blank lines are skipped.
  EXPECT_EQ(slots_[1].ra, Ra(TokyoKey("11"), "02"));  // the placeholder took no slot
  EXPECT_EQ(slots_[0].se[1], Se(TokyoKey("01"), "02", "01", "0021", "01"));
  // A blank finishing position reads as 0.
  EXPECT_EQ((std::vector<int>{slots_[0].finishPos[0], slots_[0].finishPos[1],
                              slots_[0].finishPos[2]}),
            (std::vector<int>{2, 1, 0}));
  // "0021" in tenths gives 2.1, and "0150" gives 15.0.
  EXPECT_DOUBLE_EQ(slots_[0].finalWinOdds[1], 2.1);
  EXPECT_EQ(slots_[1].finalPopularity[1], 2);
  EXPECT_DOUBLE_EQ(slots_[1].finalWinOdds[1], 15.0);

  EXPECT_EQ(slots_[1].hr, Payout11(true));
  EXPECT_TRUE(slots_[1].payout.taken);
  EXPECT_EQ(slots_[1].payout.quinella[0].label, " 1- 2");
  // Neither the other day's record nor the blank one lands anywhere.
  for (size_t s = 0; s < slots_.size(); ++s) {
    if (s == 1) continue;
    EXPECT_EQ(slots_[s].hr, std::string(717, ' ')) << s;
    EXPECT_FALSE(slots_[s].payout.taken) << s;
    EXPECT_EQ(slots_[s].payout.win[0].horse, 0) << s;
  }
}

// Import returns true only when the shown slot's payout is taken in for the first time. Reset
// clears taken, so the next call counts as a first load again.
TEST_F(PayoutImportTest, ShownRaceReloadsOnlyForItsFirstPayout) {
  EXPECT_FALSE(Import(1));  // no payout file yet
  WriteLines(payoutFile_, {Payout11(true)});
  EXPECT_FALSE(Import(0));  // another race is on display
  slots_[1].payout.Reset();  // a new day load
  EXPECT_TRUE(Import(1));
  EXPECT_FALSE(Import(1));  // already taken in

  // A corrected record drops its combination from the tables.
  WriteLines(payoutFile_, {Payout11(false)});
  // Returns false, yet the corrected record still rewrites the tables.
  EXPECT_FALSE(Import(1));
  EXPECT_EQ(slots_[1].payout.quinella[0].label, "");
  EXPECT_EQ(slots_[1].payout.win[0].horse, 1);
}

TEST_F(PayoutImportTest, MissingAndDamagedFilesLeaveWhatCanBeRead) {
  // Without a payout file the slots keep the payout records they hold.
  slots_[1].hr = Payout11(true);
  Import(exporting::kNoShownRace);
  EXPECT_EQ(slots_[1].payout.quinella[0].label, " 1- 2");

  // A horse file cut short: the entries it lacks read as blank. Damaged
  // payout lines (too short, too long) do not move the record between them.
  WriteLines(folder_.data() / storetest::Utf8Path("2011年05月29日東京.jvSEr"),
             {Se(TokyoKey("01"), "01", "02", "0034", "02")});
  // The damaged lines around the valid record do not stop it from reaching 11R's slot.
  WriteLines(payoutFile_, {"HR2", Payout11(true), std::string(800, '9')});
  Import(exporting::kNoShownRace);
  EXPECT_EQ(slots_[0].finishPos[0], 2);
  EXPECT_EQ(slots_[0].se[1], std::string(553, ' '));
  EXPECT_EQ(slots_[1].se[0], std::string(553, ' '));
  EXPECT_EQ(slots_[1].payout.win[0].horse, 1);

  // No day chosen: nothing is read from anywhere.
  race::DayCatalogue fresh;
  // With a default catalogue, nothing is read, the call returns false and every slot keeps its
  // blank race line.
  EXPECT_FALSE(exporting::ImportPayouts(fresh, 0));
  EXPECT_EQ(fresh.slots[0].ra, std::string(1270, ' '));
}

}  // namespace

namespace {

// Payouts of a generated day agree with its horse records: a sole winner is
// paid its final odds, dead heats pay every winner, and the quinella and
// exacta name the first two home.
TEST(PayoutImportSampleTest, PayoutsAgreeWithTheHorseResults) {
  // Every race that was not cancelled must have a slot whose payout is taken.
  resulttest::SampleResultDay sample(7);
  exporting::ImportPayouts(sample.catalogue(), exporting::kNoShownRace);

  int runRaces = 0;
  for (const auto& simulated : sample.day().races) {
    if (simulated.cancelled) continue;
    const race::RaceSlot* slot = sample.SlotOf(simulated.card.Key());
    ASSERT_NE(slot, nullptr) << simulated.card.Key();
    ++runRaces;
    const auto& payout = slot->payout;
    EXPECT_TRUE(payout.taken);

    // Dead heats put several horses in first place, and every winner must have a win entry.
    std::vector<int> first, second, paidWinners;
    for (int h = 1; h <= race::kHorses; ++h) {
      const int place = exporting::PodiumPlace(slot->finishPos, h);
      if (place == 1) first.push_back(h);
      if (place == 2) second.push_back(h);
    }
    for (const auto& entry : payout.win) {
      if (entry.horse != 0) paidWinners.push_back(entry.horse);
    }
    ASSERT_FALSE(first.empty()) << slot->title;
    EXPECT_EQ(paidWinners, first) << slot->title;

    // Only sole winners are checked against their odds, such as final odds 3.5 paying
    // lround(350.0) = 350. The quinella and exacta are checked only when second place is also held
    // by one horse.
    if (first.size() != 1) continue;
    const size_t w = static_cast<size_t>(first[0] - 1);
    EXPECT_EQ(payout.win[0].payout, std::lround(slot->finalWinOdds[w] * 100)) << slot->title;
    EXPECT_EQ(payout.win[0].popularity, slot->finalPopularity[w]) << slot->title;
    if (second.size() != 1) continue;
    EXPECT_EQ(exporting::WinningQuinellaPairs(payout),
              (std::vector<int>{KeibaFunc::QuinellaPairNumber(first[0], second[0])}))
        << slot->title;
    EXPECT_EQ(payout.exacta[0].label, exporting::CombinationLabel({first[0], second[0]}))
        << slot->title;
  }
  EXPECT_GT(runRaces, 0);
}

}  // namespace
