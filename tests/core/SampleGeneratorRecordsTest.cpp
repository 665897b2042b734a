// Record writers put the fields the program reads at their positions.
#include <gtest/gtest.h>

#include "keiba/Cp932.h"
#include "keiba/RecordField.h"
#include "sample/NamePools.h"
#include "sample/RecordWriters.h"

namespace {

using KeibaFunc::FieldAt;

// A full field of 18 runners, so the last horse and the last pair exist.
sample::SimulatedRace FullField() {
  // Course "05" at 2014-06-07, meeting 3, day 2, race 11. The post time is stored as minutes after
  // midnight, here 15:45.
  sample::RaceCard card;
  card.date = sample::Date{2014, 6, 7};
  card.course = "05";
  card.meeting = 3;
  card.day = 2;
  card.raceNumber = 11;
  card.weekdayCode = '1';
  card.name = "青葉ステークス";
  card.grade = 'C';
  card.typeCode = "13";
  card.symbolCode = "N01";
  card.weightRule = '2';
  card.conditionCode = "999";
  card.distance = 1600;
  card.trackCode = "11";
  card.postMinute = 15 * 60 + 45;
  card.runners = 18;
  // Static, so the rosters are built on the first call and reused by both tests; the fixed seed 77
  // makes the simulated race the same every time.
  static const sample::Rosters rosters = sample::BuildRosters(5);
  return sample::SimulateRace(card, rosters, false, false, 77);
}

std::string Odds(int64_t tenths, int width) {
  const std::string digits = std::to_string(tenths);
  // Zero-pads the tenths to the field width, e.g. 35 at width 4 gives "0035".
  return std::string(static_cast<size_t>(width) - digits.size(), '0') + digits;
}

TEST(SampleGeneratorRecords, OddsOfTheLastHorseAndPairLieAtTheirPositions) {
  const sample::SimulatedRace race = FullField();
  const sample::Snapshot& last = race.market.snapshots.back();
  const std::string o1 = sample::O1Record(race, last, race.finalBoard, '3');
  const std::string o2 = sample::O2Record(race, last, race.finalBoard, '3');
  // The 962 and 2042 bytes include the trailing CR LF.
  ASSERT_EQ(o1.size(), 962u);
  ASSERT_EQ(o2.size(), 2042u);
  EXPECT_EQ(o1.substr(960), "\r\n");
  // Positions 12–27 hold the race key (date, course, meeting, day, race), and 28–35 the
  // announcement month, day and time.
  EXPECT_EQ(FieldAt(o1, 12, 16), "2014060705030211");
  EXPECT_EQ(FieldAt(o1, 28, 8), "06071545");
  const auto& b = race.finalBoard;
  ASSERT_GT(b.placeHigh[18], 0);
  // Board arrays are indexed by horse number from 1; horse 18's 8-byte win entry starts at 46 + 8
  // × 17 = 182.
  EXPECT_EQ(FieldAt(o1, 46 + 8 * 17, 4), Odds(b.win[18], 4));
  EXPECT_EQ(FieldAt(o1, 478, 4), Odds(b.placeHigh[18], 4));
  // Brackets 1–8 paired with repeats give 36 combinations, and 8-8 is the last, so its 9-byte
  // entry starts at 606 + 9 × 35.
  EXPECT_EQ(FieldAt(o1, 606 + 9 * 35, 5),
            Odds(b.bracket[36], 5));  // 8-8: three horses in bracket 8
  EXPECT_EQ(FieldAt(o1, 928, 11), Odds(last.winTotal, 11));
  // Eighteen horses give 153 quinella pairs, and the last, 17-18, sits at 45 + 13 × 152 = 2021.
  // Its popularity follows at 2027, and the 11-digit total at 2030 ends at 2040, just before CR
  // LF.
  EXPECT_EQ(FieldAt(o2, 2021, 6), Odds(b.quinella[153], 6));
  EXPECT_EQ(FieldAt(o2, 2027, 3), Odds(b.quinellaPopularity[153], 3));
  EXPECT_EQ(FieldAt(o2, 2030, 11), Odds(last.quinellaTotal, 11));
}

TEST(SampleGeneratorRecords, RaceAndHorseFieldsLieAtTheirPositions) {
  const sample::SimulatedRace race = FullField();
  const std::string ra = sample::RaRecord(race, sample::RaceStage::Result, '7', race.card.date);
  ASSERT_EQ(ra.size(), 1272u);
  EXPECT_EQ(FieldAt(ra, 882, 2), "18");
  EXPECT_EQ(FieldAt(ra, 874, 4), "1545");
  EXPECT_EQ(FieldAt(ra, 698, 4), "1600");
  EXPECT_EQ(FieldAt(ra, 706, 2), "11");
  EXPECT_EQ(FieldAt(ra, 615, 1), "C");
  EXPECT_EQ(FieldAt(ra, 617, 2), "13");
  EXPECT_EQ(FieldAt(ra, 619, 3), "N01");
  EXPECT_EQ(FieldAt(ra, 635, 3), "999");
  // Names are CP932, padded with full-width spaces to the field's width.
  EXPECT_EQ(KeibaFunc::TextFieldAt(ra, 33, 60).substr(0, 21), "青葉ステークス");
  // The seven-character name takes 14 CP932 bytes, so position 47 starts the padding; in UTF-8 the
  // same seven characters are the 21 bytes compared above.
  EXPECT_EQ(FieldAt(ra, 33 + 14, 2), "\x81\x40");

  const std::string se = sample::SeRecord(race, 18, sample::RaceStage::Result, '7', race.card.date);
  ASSERT_EQ(se.size(), 555u);
  // Horse 18 is in bracket 8, at position 28, followed by its two-digit number at 29.
  EXPECT_EQ(FieldAt(se, 28, 1), "8");
  EXPECT_EQ(FieldAt(se, 29, 2), "18");
  EXPECT_TRUE(cp932::Decode(FieldAt(se, 41, 36)).valid);
  EXPECT_EQ(FieldAt(se, 360, 4), Odds(race.finalBoard.win[18], 4));
  EXPECT_EQ(FieldAt(se, 364, 2), Odds(race.finalBoard.winPopularity[18], 2));
  // Before the draw a horse record has no bracket or horse number.
  const std::string entry =
      sample::SeRecord(race, 18, sample::RaceStage::EntryList, '1', race.card.date);
  // At the entry-list stage the bracket and horse number positions 28–30 are blank.
  EXPECT_EQ(FieldAt(entry, 28, 3), "   ");
}

}  // namespace
