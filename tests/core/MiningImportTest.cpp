/*
 * Checks how mining predictions become per-horse values and how they land on a day's race slots.
 * MiningOfRace reads a time record (DM), a versus record (TM) and optional horse records into
 * MiningValues, which hold kinds, values and ranks. MiningCellTexts, MiningPaintedTexts and
 * MiningHeaderColour turn those values into card text and colour. ImportMining reads the .jvDM and
 * .jvTM files that sit beside the day's race file and fills each slot's raw records and values.
 * The sample test imports payouts first, so the slots hold their races and horses before mining is
 * matched to them.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "ResultTestRecords.h"
#include "SampleResultDay.h"
#include "export/MiningCard.h"
#include "export/MiningImport.h"
#include "export/PayoutImport.h"
#include "export/MiningRecords.h"

namespace {

using exporting::MiningValues;
using namespace resulttest;

// Empty horse records carry no horse-record times, so only the DM times count.
const race::PerHorse<std::string> kNoHorses{};

// Copies the first horses ranks so a whole race compares in one expectation; horses must not
// exceed the array size.
std::vector<int> Ranks(const exporting::PerMiningHorse<int>& ranks, int horses) {
  return std::vector<int>(ranks.begin(), ranks.begin() + horses);
}

// The times are 13456, 13390, blank, 13390, 0, 1 and none. Horse 6 (1) ranks first, then horses 2
// and 4 tied at 13390 with the lower number first, then horse 1. Blank, zero and missing times get
// rank 0.
TEST(MiningRecordsTest, TimesRankFastestFirstWithTiesByLowerHorseNumber) {
  const std::string dm =
      Dm("1", TokyoKey("11"), {"13456", "13390", "", "13390", "00000", "1A000"});
  const MiningValues values = exporting::MiningOfRace(dm, "", kNoHorses);
  EXPECT_EQ(values.timeKind, 1);
  EXPECT_EQ(values.versusKind, 0);
  EXPECT_EQ(values.predictedTime[0], 13456);
  EXPECT_EQ(values.predictedTime[5], 1);  // digits up to the first non-digit
  EXPECT_EQ(Ranks(values.timeRank, 7), (std::vector<int>{4, 2, 0, 3, 0, 1, 0}));
}

// Scores outside 0..1000 become 0. Ranking best first puts horse 5 (1000) at 1 and horse 2 (800)
// at 2. In the tie at 550, horse 3 comes before horse 1. Zero scores get rank 0.
TEST(MiningRecordsTest, ScoresRankBestFirstWithTiesByHigherHorseNumber) {
  const std::string tm =
      Tm("2", TokyoKey("11"), {"0550", "0800", "0550", "9999", "1000", "0000", "1001", "AB"});
  const MiningValues values = exporting::MiningOfRace("", tm, kNoHorses);
  EXPECT_EQ(values.versusKind, 2);
  EXPECT_EQ(values.score[3], 0);  // outside 0..1000
  EXPECT_EQ(values.score[4], 1000);
  EXPECT_EQ(values.score[6], 0);
  EXPECT_EQ(Ranks(values.scoreRank, 8), (std::vector<int>{4, 2, 3, 0, 1, 0, 0, 0}));
}

// Horse 1's record time 13000 replaces the DM's 13500. Horse 2 keeps the DM's 13100 because 99999
// is no time. Any horse-record time sets the time kind to 3.
TEST(MiningRecordsTest, HorseRecordTimesWinOverTheTimeRecord) {
  race::PerHorse<std::string> se{};
  se[0] = Se(TokyoKey("11"), "01", "", "", "");
  SetField(se[0], 538, "13000");
  se[1] = Se(TokyoKey("11"), "02", "", "", "");
  SetField(se[1], 538, "99999");  // all nines carry no time
  const std::string dm = Dm("2", TokyoKey("11"), {"13500", "13100", "13200"});
  const MiningValues values = exporting::MiningOfRace(dm, "", se);
  EXPECT_EQ(values.timeKind, 3);
  EXPECT_EQ((std::vector<int>{values.predictedTime[0], values.predictedTime[1]}),
            (std::vector<int>{13000, 13100}));
  EXPECT_EQ(Ranks(values.timeRank, 3), (std::vector<int>{1, 2, 3}));

  // Without horse-record times the record's kind stands.
  EXPECT_EQ(exporting::MiningOfRace(dm, "", kNoHorses).timeKind, 2);
}

// Kinds 1 to 3 and 9 pass through, 7 folds into 3, and blank or non-digit kinds and an empty
// record give 0.
TEST(MiningRecordsTest, KindAndKey) {
  const struct {
    const char* kind;
    int expected;
  } kinds[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"7", 3}, {"9", 9}, {" ", 0}, {"x", 0}};
  for (const auto& k : kinds) {
    EXPECT_EQ(exporting::MiningKind(Dm(k.kind, TokyoKey("11"), {})), k.expected) << k.kind;
  }
  EXPECT_EQ(exporting::MiningKind(""), 0);
  // Meeting and day number are not part of the key.
  EXPECT_EQ(exporting::MiningKey(Dm("1", "2011052905" "0308" "11", {})), "201105290511");
  // A record too short to hold a key gives an empty key.
  EXPECT_EQ(exporting::MiningKey("DM1"), "");
}

// Times print as minutes.seconds.hundredths, so 13456 gives 1.34.56. Scores are tenths, so 655
// gives 65.5. A rank of 0 or a missing score shows a full-width space in the cell texts, while the
// painted texts use a plain space or nothing.
TEST(MiningCardTest, CellAndPaintedTexts) {
  MiningValues values;
  values.predictedTime[0] = 13456;
  values.timeRank[0] = 1;
  values.score[0] = 655;
  values.scoreRank[0] = 12;
  values.predictedTime[1] = 5000;
  values.score[1] = 1000;
  values.score[2] = 5;

  const auto first = exporting::MiningCellTexts(values, 1);
  EXPECT_EQ(first.time, "1.34.56");
  EXPECT_EQ(first.timeRank, " 1");
  EXPECT_EQ(first.score, " 65.5");
  EXPECT_EQ(first.scoreRank, "12");

  const auto second = exporting::MiningCellTexts(values, 2);
  EXPECT_EQ(second.time, "0.50.00");
  EXPECT_EQ(second.timeRank, "　");
  EXPECT_EQ(second.score, "100.0");
  EXPECT_EQ(exporting::MiningCellTexts(values, 3).score, "  0.5");

  const auto none = exporting::MiningCellTexts(values, 4);
  EXPECT_EQ(none.time, "");
  EXPECT_EQ(none.score, "　");
  const auto painted = exporting::MiningPaintedTexts(values, 4);
  EXPECT_EQ(painted.timeRank, " ");
  EXPECT_EQ(painted.score, "");

  values.score[3] = 1200;  // set by hand beyond the range: not painted
  EXPECT_EQ(exporting::MiningPaintedTexts(values, 4).score, "");
  EXPECT_EQ(exporting::MiningPaintedTexts(values, 2).score, "100.0");
  // Horse numbers are 1-based, so 0 and 19 fall outside and give the empty forms.
  EXPECT_EQ(exporting::MiningCellTexts(values, 0).time, "");
  EXPECT_EQ(exporting::MiningCellTexts(values, 19).score, "　");
}

// Kinds 1, 2 and 3 each get their own colour; the other values tested here, including a negative
// one, fall back to grey.
TEST(MiningCardTest, HeaderColourByKind) {
  using exporting::Rgb;
  EXPECT_EQ(exporting::MiningHeaderColour(1), (Rgb{255, 255, 111}));
  EXPECT_EQ(exporting::MiningHeaderColour(2), (Rgb{157, 255, 157}));
  EXPECT_EQ(exporting::MiningHeaderColour(3), (Rgb{166, 202, 240}));
  for (const int other : {0, 4, 7, 9, -1}) {
    EXPECT_EQ(exporting::MiningHeaderColour(other), (Rgb{192, 192, 192})) << other;
  }
}

// Slot 0 holds race 01 and slot 1 holds race 11 of the same day. The DM and TM files share the
// race file's stem and differ only in extension.
class MiningImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    slots_[0].ra = Ra(TokyoKey("01"), "03");
    slots_[1].ra = Ra(TokyoKey("11"), "03");
  }
  void Import() { exporting::ImportMining(day_); }

  storetest::TempFolder folder_;
  std::filesystem::path raceFile_ = folder_.data() / storetest::Utf8Path("2011年05月29日.jvRA");
  std::filesystem::path dmFile_ = folder_.data() / storetest::Utf8Path("2011年05月29日.jvDM");
  std::filesystem::path tmFile_ = folder_.data() / storetest::Utf8Path("2011年05月29日.jvTM");
  race::DayCatalogue day_ = DayOf(raceFile_);
  // This is a reference, so the tests read the slots that ImportMining writes into day_.
  std::array<race::RaceSlot, 36>& slots_ = day_.slots;
};

// The race 05 record has no slot and is dropped. The race 11 record has another meeting and day,
// but it still finds slot 1 because the key leaves those out, and its kind 7 reads as 3.
TEST_F(MiningImportTest, RecordsGoToTheSlotOfTheirRace) {
  WriteLines(dmFile_, {Dm("1", TokyoKey("05"), {"12000"}),  // not a race of the day
                       Dm("7", "2011052905" "0308" "11", {"13500", "13400"}),
                       std::string(301, ' ')});
  WriteLines(tmFile_, {Tm("2", TokyoKey("01"), {"0400", "0600"})});
  Import();

  EXPECT_EQ(slots_[1].dm, Dm("7", "2011052905" "0308" "11", {"13500", "13400"}));
  EXPECT_EQ(slots_[1].mining.timeKind, 3);
  EXPECT_EQ(Ranks(slots_[1].mining.timeRank, 3), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(slots_[1].mining.versusKind, 0);
  // A slot without a matching record gets a blank record of the file's width: 301 characters for
  // DM and 139 for TM.
  EXPECT_EQ(slots_[1].tm, std::string(139, ' '));

  EXPECT_EQ(slots_[0].dm, std::string(301, ' '));
  EXPECT_EQ(slots_[0].mining.timeKind, 0);
  EXPECT_EQ(slots_[0].mining.predictedTime[0], 0);
  EXPECT_EQ(slots_[0].mining.versusKind, 2);
  EXPECT_EQ(Ranks(slots_[0].mining.scoreRank, 3), (std::vector<int>{2, 1, 0}));
  // The blank record matched no empty slot.
  EXPECT_EQ(slots_[2].mining.timeKind, 0);
  EXPECT_EQ(slots_[2].dm, std::string(301, ' '));
}

// Each import rebuilds the values from scratch, so a horse missing from the new record loses its
// old rank.
TEST_F(MiningImportTest, ReimportReplacesEverythingIncludingRanks) {
  WriteLines(dmFile_, {Dm("1", TokyoKey("11"), {"13500", "13400", "13300"})});
  Import();
  EXPECT_EQ(slots_[1].mining.timeRank[2], 1);

  // A corrected prediction without horse 3, then no files at all.
  WriteLines(dmFile_, {Dm("2", TokyoKey("11"), {"13500", "13400"})});
  Import();
  EXPECT_EQ(Ranks(slots_[1].mining.timeRank, 3), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(slots_[1].mining.timeKind, 2);

  // With no DM file, the slot falls back to the blank record and zeroed values.
  std::filesystem::remove(dmFile_);
  Import();
  EXPECT_EQ(slots_[1].dm, std::string(301, ' '));
  EXPECT_EQ(slots_[1].mining.timeKind, 0);
  EXPECT_EQ(Ranks(slots_[1].mining.timeRank, 3), (std::vector<int>{0, 0, 0}));
}

}  // namespace

namespace {

// The generated day's predictions arrive whole: every runner's time rank is
// the one the generator derived from its own times, and every score survives.
TEST(MiningImportSampleTest, RanksMatchThePredictionsOfTheGeneratedDay) {
  // Payout import fills the slots with races and horse records; mining import needs both to match
  // races and to read horse-record times.
  resulttest::SampleResultDay sample(7);
  exporting::ImportPayouts(sample.catalogue(), exporting::kNoShownRace);  // the races and horses
  exporting::ImportMining(sample.catalogue());

  for (const auto& simulated : sample.day().races) {
    const race::RaceSlot* slot = sample.SlotOf(simulated.card.Key());
    ASSERT_NE(slot, nullptr) << simulated.card.Key();
    const MiningValues& mining = slot->mining;
    EXPECT_EQ(mining.timeKind, 3) << slot->title;  // the horse records carry times
    EXPECT_EQ(mining.versusKind, 3) << slot->title;
    // The simulated values are indexed by horse number, and the slot's values by horse number
    // minus one.
    for (int h = 1; h <= simulated.card.runners; ++h) {
      const size_t i = static_cast<size_t>(h);
      EXPECT_EQ(mining.timeRank[i - 1], simulated.mining.timeRank[i]) << slot->title << h;
      EXPECT_EQ(mining.score[i - 1], simulated.mining.score[i]) << slot->title << h;
      EXPECT_GT(mining.scoreRank[i - 1], 0) << slot->title << h;
    }
  }
}

}  // namespace
