#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ResultTestRecords.h"
#include "export/PayoutRecord.h"
#include "export/PayoutView.h"
#include "export/RaceResults.h"

namespace {

using exporting::PayoutValues;
using namespace resulttest;

// A race with one result per bet type, unusual widths included.
std::string FullRecord() {
  std::string hr = Hr(TokyoKey("11"));
  PutEntry(hr, kWin, 0, "07" "000000350" "02");
  PutEntry(hr, kPlace, 0, "07" "000000140" "02");
  PutEntry(hr, kPlace, 1, "02" "000000110" "01");
  PutEntry(hr, kPlace, 2, "11" "000000990" "09");
  PutEntry(hr, kBracket, 0, "35" "000001230" "05");
  PutEntry(hr, kQuinella, 0, "0207" "000000560" "003");
  PutEntry(hr, kWide, 0, "0207" "000000210" "002");
  PutEntry(hr, kWide, 1, "0711" "000002100" "021");
  PutEntry(hr, kExacta, 0, "0702" "000001010" "004");
  PutEntry(hr, kTrio, 0, "020711" "000004400" "015");
  PutEntry(hr, kTrifecta, 0, "070211" "123456789" "1234");
  return hr;
}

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

TEST(PayoutRecordTest, ShortGarbageAndRepeatedReadsLeaveNothingBehind) {
  PayoutValues values;
  values.taken = true;
  exporting::ReadPayoutTables(FullRecord(), values);

  // Cut just after the bracket block: the bets behind it read as empty.
  exporting::ReadPayoutTables(FullRecord().substr(0, 245), values);
  EXPECT_EQ(values.win[0].horse, 7);
  EXPECT_EQ(values.bracketQuinella[0].label, " 3- 5");
  EXPECT_EQ(values.quinella[0].label, "");
  EXPECT_EQ(values.trifecta[0].payout, 0);
  EXPECT_TRUE(values.taken);

  std::string garbage = FullRecord();
  PutEntry(garbage, kWin, 0, "07" "ABCDEFGHI" "x2");
  exporting::ReadPayoutTables(garbage, values);
  EXPECT_EQ(values.win[0].horse, 7);
  EXPECT_EQ(values.win[0].payout, 0);
  EXPECT_EQ(values.win[0].popularity, 0);

  exporting::ReadPayoutTables("", values);
  EXPECT_EQ(values.win[0].horse, 0);
  EXPECT_EQ(values.trio[0].label, "");
}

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
  EXPECT_EQ(win[0].payout, "     350");
  EXPECT_EQ(win[1].result, " 2");
  EXPECT_EQ(win[2].result + win[2].popularity + win[2].payout, "");

  const auto& trifecta = blocks[7].entries[0];
  EXPECT_EQ(trifecta.result, " 7- 2-11");
  EXPECT_EQ(trifecta.popularity, "1234");  // never cut
  EXPECT_EQ(trifecta.payout, "123456789");

  // Labels of zero numbers, set by hand, still show nothing.
  values.quinella[1] = {" 0- 0", 1, 100};
  values.trio[1] = {"        ", 1, 100};
  const auto again = exporting::PayoutViewBlocks(values);
  EXPECT_EQ(again[3].entries[1].payout, "");
  EXPECT_EQ(again[6].entries[1].payout, "");

  for (const auto& block : exporting::PayoutViewBlocks(PayoutValues{})) {
    for (const auto& cells : block.entries) {
      EXPECT_EQ(cells.result + cells.popularity + cells.payout, "") << block.title;
    }
  }
}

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

  race::PerHorse<int> finish{};
  finish[0] = 1;
  finish[1] = 1;
  finish[2] = 3;
  finish[3] = 4;
  EXPECT_EQ(exporting::PodiumPlace(finish, 1), 1);
  EXPECT_EQ(exporting::PodiumPlace(finish, 2), 1);
  EXPECT_EQ(exporting::PodiumPlace(finish, 3), 3);
  EXPECT_EQ(exporting::PodiumPlace(finish, 4), 0);
  EXPECT_EQ(exporting::PodiumPlace(finish, 5), 0);
  EXPECT_EQ(exporting::PodiumPlace(finish, 0), 0);
  EXPECT_EQ(exporting::PodiumPlace(finish, 19), 0);
}

}  // namespace
