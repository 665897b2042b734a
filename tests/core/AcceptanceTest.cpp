/*
 * Checks the acceptance rules that decide, record by record, whether a received record is stored
 * into a day or horse file of a DataStore, collected as an odds line, skipped, refused or reported
 * as a failed write. Each test builds records with the StoreTestRecords helpers around a
 * 16-character key made by Key, passes them to StoreAccumulated, StoreRealtimeResult,
 * StoreRealtimeMining, StoreWin5 or CollectOdds, and compares the returned Outcome and the files
 * left in a temporary data folder. The fixture gives every test a fresh folder and a store over
 * it, so no test sees another's files.
 */
#include "acquire/Acceptance.h"

#include <gtest/gtest.h>

#include "StoreTestRecords.h"

namespace acquire {
namespace {

namespace fs = std::filesystem;
using namespace storetest;

// Tokyo (05), 2nd meeting, 12th day of the given race day, race number.
std::string Key(std::string_view day, std::string_view race = "11") {
  // The two adjacent literals join into "050212", so the key is 8 digits of day, then course,
  // meeting, day and a 2-digit race: Key("20110515") gives "2011051505021211".
  return std::string(day) + "0502" "12" + std::string(race);
}

// Turns an Outcome into its name so that EXPECT_STREQ prints readable names when a case fails; "?"
// covers a value outside the listed enumerators.
const char* Name(Outcome outcome) {
  switch (outcome) {
    case Outcome::Stored: return "Stored";
    case Outcome::Collected: return "Collected";
    case Outcome::Skipped: return "Skipped";
    case Outcome::Refused: return "Refused";
    case Outcome::WriteFailed: return "WriteFailed";
  }
  return "?";
}

class AcceptanceTest : public ::testing::Test {
 protected:
  // Dereferences the folder's answer without checking it, so only days the folder accepts may be
  // passed here.
  fs::path DayFile(std::string_view day, std::string_view extension) const {
    return *store.folder().DayFile(day, extension);
  }
  // Horse files are per day and course; every horse file checked in these tests is for course
  // "05", the course that Key puts into every key.
  fs::path HorseFile(std::string_view day) const { return *store.folder().HorseFile(day, "05"); }

  // Declared before store so that the folder exists when store is built over temp.data().
  TempFolder temp;
  DataStore store{DataFolder(temp.data())};
};

TEST_F(AcceptanceTest, AccumulatedRulesPerRecordType) {
  struct Case {
    const char* name;
    std::string record;
    Outcome expected;
  };
  // The builders fill in the key from Key, defaulting to race "11" and, for races, 16 runners.
  auto race = [](std::string_view kind, std::string_view day, std::string_view runners = "16",
                 std::string_view number = "11") {
    return MakeRace(kind, Key(day, number), runners);
  };
  auto horse = [](std::string_view kind, std::string_view day, std::string_view number,
                  std::string_view raceNumber = "11") {
    return MakeHorse(kind, Key(day, raceNumber), number);
  };
  auto other = [](const KeibaFunc::RecordType& type, std::string_view day,
                  std::string_view number = "11") {
    return MakeRecord(type, "2", Key(day, number));
  };
  // Start 2011-05-15: races from 20110505 on (20110515 - 10) are kept.
  const Case cases[] = {
      {"RA kind 2", race("2", "20110515"), Outcome::Stored},
      {"RA kind 0", race("0", "20110515"), Outcome::Stored},
      {"RA kind 9", race("9", "20110515"), Outcome::Stored},
      {"RA local racing", race("A", "20110515"), Outcome::Skipped},
      {"RA overseas", race("B", "20110515"), Outcome::Skipped},
      {"RA ten days before", race("2", "20110505"), Outcome::Stored},
      {"RA eleven days before", race("2", "20110504"), Outcome::Skipped},
      {"RA race 00", race("2", "20110515", "16", "00"), Outcome::Skipped},
      {"RA no runners", race("2", "20110515", "  "), Outcome::Skipped},
      {"RA 18 runners", race("2", "20110515", "18"), Outcome::Stored},
      {"RA 19 runners", race("2", "20110515", "19"), Outcome::Skipped},
      {"SE", horse("2", "20110515", "07"), Outcome::Stored},
      {"SE draw not known", horse("1", "20110515", "  "), Outcome::Skipped},
      {"SE horse 19", horse("2", "20110515", "19"), Outcome::Skipped},
      {"SE race 13", horse("2", "20110515", "01", "13"), Outcome::Skipped},
      {"SE local racing", horse("A", "20110515", "01"), Outcome::Skipped},
      {"SE overseas", horse("B", "20110515", "01"), Outcome::Skipped},
      {"SE eleven days before", horse("2", "20110504", "01"), Outcome::Skipped},
      {"HR", other(KeibaFunc::kHR, "20110515"), Outcome::Stored},
      {"HR eleven days before", other(KeibaFunc::kHR, "20110504"), Outcome::Skipped},
      {"HR race 00", other(KeibaFunc::kHR, "20110515", "00"), Outcome::Skipped},
      {"TM of any day", other(KeibaFunc::kTM, "20100101"), Outcome::Stored},
      {"TM race 00", other(KeibaFunc::kTM, "20110515", "00"), Outcome::Skipped},
      {"DM", other(KeibaFunc::kDM, "20110515"), Outcome::Skipped},
      {"O1", other(KeibaFunc::kO1, "20110515"), Outcome::Skipped},
      {"unknown type", "H1" + race("2", "20110515").substr(2), Outcome::Skipped},
      {"RA cut short", race("2", "20110515").substr(0, 900) + "\r\n", Outcome::Refused},
  };
  // All cases share one store in order, so a later case may find files an earlier case wrote; only
  // outcomes are compared here.
  for (const auto& c : cases) {
    EXPECT_STREQ(Name(StoreAccumulated(store, c.record, 20110515).outcome), Name(c.expected))
        << c.name;
  }
  // Skipped records must leave nothing behind: neither the too-old race day nor the DM record may
  // create a day file.
  EXPECT_FALSE(fs::exists(DayFile("20110504", ".jvRA")));
  EXPECT_FALSE(fs::exists(DayFile("20110515", ".jvDM")));
}

TEST_F(AcceptanceTest, StartMinusTenComparesNumbersNotDates) {
  // 20110503 - 10 = 20110493: no day of April reaches it, any day of May does.
  EXPECT_EQ(StoreAccumulated(store, MakeRace("2", Key("20110430")), 20110503).outcome,
            Outcome::Skipped);
  // 20110501 is at least 20110493, so this race counts as within the margin even though it is only
  // two days before the start.
  EXPECT_EQ(StoreAccumulated(store, MakeRace("2", Key("20110501")), 20110503).outcome,
            Outcome::Stored);
}

// After storing all four records, RA and HR lines have the 9 characters from offset 2 set to
// zeros, while the TM line stays as StoredLine gives it.
TEST_F(AcceptanceTest, AccumulatedFilesAreNormalisedWhereTheTableSays) {
  const std::string race = MakeRace("2", Key("20110515"));
  const std::string payout = MakeRecord(KeibaFunc::kHR, "2", Key("20110515"));
  const std::string versus = MakeRecord(KeibaFunc::kTM, "2", Key("20110515"));
  const std::string horse = MakeHorse("2", Key("20110515"), "07");
  for (const auto* record : {&race, &payout, &versus, &horse}) {
    ASSERT_EQ(StoreAccumulated(store, *record, 20110515).outcome, Outcome::Stored);
  }
  EXPECT_EQ(ReadLines(DayFile("20110515", ".jvRA"))[0].substr(2, 9), "000000000");
  EXPECT_EQ(ReadLines(DayFile("20110515", ".jvHR"))[0].substr(2, 9), "000000000");
  EXPECT_EQ(ReadLines(DayFile("20110515", ".jvTM"))[0], StoredLine(versus));
  // Horse slots are (race - 1) * 18 + (horse - 1): race 11, horse 07 gives slot 186.
  EXPECT_EQ(ReadLines(HorseFile("20110515"))[(11 - 1) * 18 + 6], StoredLine(horse));
}

// With no race file for the day, kind-7 race and horse records are skipped and only the payout
// creates a file.
TEST_F(AcceptanceTest, RealtimeResultsForADayWithoutRaceFileStoreOnlyPayouts) {
  const std::string day = "20110529";
  const std::string payout = MakeRecord(KeibaFunc::kHR, "2", Key(day));
  EXPECT_EQ(StoreRealtimeResult(store, MakeRace("7", Key(day))).outcome, Outcome::Skipped);
  EXPECT_EQ(StoreRealtimeResult(store, MakeHorse("7", Key(day), "03")).outcome, Outcome::Skipped);
  EXPECT_EQ(StoreRealtimeResult(store, payout).outcome, Outcome::Stored);
  EXPECT_EQ(FilesUnder(temp.data()), std::vector<std::string>{"2011年05月29日.jvHR"});
  // Real-time payouts are kept as delivered.
  EXPECT_EQ(ReadBytes(DayFile(day, ".jvHR")), payout);
}

// The day is first filed by the accumulated path so that the real-time records find a race file
// and a horse file to update.
TEST_F(AcceptanceTest, RealtimeResultsUpdateTheFilesOfADayAlreadyFiled) {
  const std::string day = "20110529";
  ASSERT_EQ(StoreAccumulated(store, MakeRace("2", Key(day)), 20110529).outcome, Outcome::Stored);
  ASSERT_EQ(StoreAccumulated(store, MakeHorse("2", Key(day), "01"), 20110529).outcome,
            Outcome::Stored);

  const std::string result = MakeRace("7", Key(day));
  const std::string finish = MakeHorse("7", Key(day), "03");
  EXPECT_EQ(StoreRealtimeResult(store, result).outcome, Outcome::Stored);
  EXPECT_EQ(StoreRealtimeResult(store, finish).outcome, Outcome::Stored);
  // A blank horse number and horse 19 are skipped even though the day is filed.
  EXPECT_EQ(StoreRealtimeResult(store, MakeHorse("7", Key(day), "  ")).outcome, Outcome::Skipped);
  EXPECT_EQ(StoreRealtimeResult(store, MakeHorse("7", Key(day), "19")).outcome, Outcome::Skipped);

  const auto races = ReadLines(DayFile(day, ".jvRA"));
  ASSERT_EQ(races.size(), 1u);
  // The real-time race record replaces the one stored line rather than adding a second, and it is
  // normalised like an accumulated one.
  EXPECT_EQ(races[0].substr(0, 11), "RA000000000");
  // Horse 03 of race 11 lands in slot (11 - 1) * 18 + 2 = 182.
  EXPECT_EQ(ReadLines(HorseFile(day))[(11 - 1) * 18 + 2], StoredLine(finish));
}

TEST_F(AcceptanceTest, MiningAndWin5) {
  const std::string day = "20110529";
  const std::string timeType = MakeRecord(KeibaFunc::kDM, "2", Key(day));
  const std::string versus = MakeRecord(KeibaFunc::kTM, "2", Key(day));
  EXPECT_EQ(StoreRealtimeMining(store, timeType).outcome, Outcome::Stored);
  EXPECT_EQ(StoreRealtimeMining(store, versus).outcome, Outcome::Stored);
  // Race "00" is skipped for DM, as it is for the other keyed types.
  EXPECT_EQ(StoreRealtimeMining(store, MakeRecord(KeibaFunc::kDM, "2", Key(day, "00"))).outcome,
            Outcome::Skipped);
  EXPECT_EQ(ReadBytes(DayFile(day, ".jvDM")), timeType);
  EXPECT_EQ(ReadBytes(DayFile(day, ".jvTM")), versus);

  // Win5 records are keyed with race "00", which these records accept.
  const std::string first = MakeRecord(KeibaFunc::kWF, "1", Key(day, "00"));
  const std::string last = MakeRecord(KeibaFunc::kWF, "2", Key(day, "00"));
  EXPECT_EQ(StoreWin5(store, first).outcome, Outcome::Stored);
  EXPECT_EQ(StoreWin5(store, last).outcome, Outcome::Stored);
  // A 4-character key is skipped, not refused.
  EXPECT_EQ(StoreWin5(store, MakeRecord(KeibaFunc::kWF, "2", "0000")).outcome, Outcome::Skipped);
  // The second Win5 record of the day replaces the first, so the file holds only the last one.
  EXPECT_EQ(ReadBytes(DayFile(day, ".jvWF")), last);
}

TEST_F(AcceptanceTest, OddsAreCollectedWithDataKindRewritten) {
  const std::string key = Key("20110529");
  struct Case {
    std::string record;
    Outcome expected;
  };
  const Case cases[] = {
      {MakeRecord(KeibaFunc::kO1, "1", key), Outcome::Collected},
      {MakeRecord(KeibaFunc::kO2, "5", key), Outcome::Collected},
      {MakeRecord(KeibaFunc::kO1, "0", key), Outcome::Skipped},
      {MakeRecord(KeibaFunc::kO2, "9", key), Outcome::Skipped},
      {MakeRecord(KeibaFunc::kO1, "1", Key("20110529", "00")), Outcome::Skipped},
      {"O3" + MakeRecord(KeibaFunc::kO1, "1", key).substr(2), Outcome::Skipped},
      {MakeRecord(KeibaFunc::kO1, "1", key).substr(2), Outcome::Skipped},
      {MakeRecord(KeibaFunc::kO1, "1", key).substr(0, 960), Outcome::Refused},
      {MakeRecord(KeibaFunc::kO1, "1", "20110529/../..11"), Outcome::Refused},
  };
  for (const auto& c : cases) {
    // CollectOdds writes nothing; it only returns the line to keep, and that line is empty unless
    // the outcome is Collected.
    const OddsAcceptance result = CollectOdds(c.record);
    // The first 27 characters, the type, data kind and key, identify the failing case.
    EXPECT_STREQ(Name(result.outcome), Name(c.expected)) << c.record.substr(0, 27);
    if (result.outcome == Outcome::Collected) {
      std::string expected = StoredLine(c.record);
      // A collected odds line is the stored line with its data kind, character 2, set to '0'.
      expected[2] = '0';
      EXPECT_EQ(result.line, expected);
    } else {
      EXPECT_TRUE(result.line.empty());
    }
  }
}

// Keys that would name something other than a day file or horse file of the
// data folder are refused, and nothing is written anywhere.
TEST_F(AcceptanceTest, MaliciousKeysNeverWriteOutsideTheDataFolder) {
  // The days cover path pieces, a separator, 29 February of a non-leap year, a non-digit, blanks
  // and month 13.
  const char* days[] = {"../../..", "2011/529", "20110229", "2011052a", "        ", "20111301"};
  for (const char* day : days) {
    const std::string key = std::string(day) + "05021211";
    const std::string dayNote = std::string("day ") + day;
    // Start 0 keeps the ten-day margin from skipping any of these, so each refusal comes from the
    // key itself.
    EXPECT_EQ(StoreAccumulated(store, MakeRace("2", key), 0).outcome, Outcome::Refused) << dayNote;
    EXPECT_EQ(StoreAccumulated(store, MakeHorse("2", key, "01"), 0).outcome, Outcome::Refused)
        << dayNote;
    EXPECT_EQ(StoreRealtimeResult(store, MakeRecord(KeibaFunc::kHR, "2", key)).outcome,
              Outcome::Refused) << dayNote;
    EXPECT_EQ(StoreRealtimeMining(store, MakeRecord(KeibaFunc::kTM, "2", key)).outcome,
              Outcome::Refused) << dayNote;
    EXPECT_EQ(CollectOdds(MakeRecord(KeibaFunc::kO1, "1", key)).outcome, Outcome::Refused)
        << dayNote;
  }
  // Courses that are path pieces, separators or unknown codes are refused for horse records, whose
  // file name depends on the course.
  for (const char* course : {"..", "/.", "99", "C4", "58", "\\\\"}) {
    const std::string key = std::string("20110529") + course + "021211";
    EXPECT_EQ(StoreAccumulated(store, MakeHorse("2", key, "01"), 0).outcome, Outcome::Refused)
        << course;
  }
  EXPECT_EQ(StoreWin5(store, MakeRecord(KeibaFunc::kWF, "1", "2011/../../..")).outcome,
            Outcome::Refused);
  // The check covers the whole sandbox, not only the data folder, so a file escaping the folder
  // would also fail it.
  EXPECT_TRUE(FilesUnder(temp.sandbox()).empty());
}

}  // namespace
}  // namespace acquire
