/*
 * Checks the validation and path building of acquire::DataFolder. A race day must be a real
 * calendar date in eight digits, and a race key must be sixteen digits that start with such a day.
 * DataFolder gives a path only when the day, key, extension and course code all pass; otherwise
 * the result tests false. Course codes must name a racecourse with a file of its own.
 */
#include <gtest/gtest.h>

#include "acquire/DataFolder.h"
#include "StoreTestRecords.h"

namespace acquire {
namespace {

namespace fs = std::filesystem;
using storetest::Utf8Path;

TEST(DataStoreFolderTest, RaceDayMustBeACalendarDate) {
  struct Case {
    const char* day;
    bool valid;
  };
  // 2000 is a leap year and 1900 is not, so 20000229 passes and 19000229 fails. Year 0000, day 00,
  // month 13, non-digits and any length other than eight are refused.
  const Case cases[] = {
      {"20110529", true},  {"20120229", true},  {"20000229", true},  {"20110229", false},
      {"19000229", false}, {"20110431", false}, {"20111301", false}, {"20110500", false},
      {"00000529", false}, {"2011052", false},  {"201105290", false}, {"2011052a", false},
      {"2011-5-2", false}, {"../../..", false}, {"", false},         {" 0110529", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidRaceDay(c.day), c.valid) << c.day;
}

TEST(DataStoreFolderTest, RaceKeyIsSixteenDigitsOnAValidDay) {
  EXPECT_TRUE(IsValidRaceKey("2011052905021211"));
  EXPECT_FALSE(IsValidRaceKey("201105290502121"));
  EXPECT_FALSE(IsValidRaceKey("20110529050212110"));
  EXPECT_FALSE(IsValidRaceKey("20110529A4021211"));
  EXPECT_FALSE(IsValidRaceKey("20110529/../1211"));
  // Sixteen digits are not enough: the first eight must form a date, and 2011-02-29 does not
  // exist.
  EXPECT_FALSE(IsValidRaceKey("2011022905021211"));
}

TEST(DataStoreFolderTest, DayLabelWritesTheDateInKanji) {
  EXPECT_EQ(DayLabel("20110529"), "2011年05月29日");
  // An impossible date gives an empty label rather than a malformed one.
  EXPECT_EQ(DayLabel("20110532"), "");
}

TEST(DataStoreFolderTest, PathsFollowTheFolderLayout) {
  const DataFolder folder("/d/Data");
  EXPECT_EQ(folder.DayFile("20110529", ".jvRA"), Utf8Path("/d/Data/2011年05月29日.jvRA"));
  EXPECT_EQ(folder.HorseFile("20110529", "05"), Utf8Path("/d/Data/2011年05月29日東京.jvSEr"));
  EXPECT_EQ(folder.HorseFile("20110529", "30"), Utf8Path("/d/Data/2011年05月29日門別.jvSEr"));
  // Odds go into a folder named by the bare day digits, and each odds file is named by the key's
  // remaining eight digits.
  EXPECT_EQ(folder.OddsFolder("20110529"), fs::path("/d/Data/20110529"));
  EXPECT_EQ(folder.OddsFile("2011052905021211", ".jvO2"),
            fs::path("/d/Data/20110529/05021211.jvO2"));
}

// Keys and extensions that fail validation or contain separators never become a path, so they
// cannot point outside the data folder.
TEST(DataStoreFolderTest, KeysThatNameNothingValidGetNoPath) {
  const DataFolder folder("/d/Data");
  EXPECT_FALSE(folder.DayFile("../../..", ".jvRA"));
  EXPECT_FALSE(folder.DayFile("20110229", ".jvRA"));
  EXPECT_FALSE(folder.DayFile("20110529", "/../x"));
  EXPECT_FALSE(folder.OddsFolder("2011/529"));
  EXPECT_FALSE(folder.OddsFile("20110529../../11", ".jvO1"));
  EXPECT_FALSE(folder.OddsFile("2011052905021211", ".jv/O1"));
  // Horse files: a racecourse with a name of its own. "58" to "61" repeat the
  // names of "01", "02", "04", "07" and would share their files.
  for (const char* code : {"58", "59", "60", "61", "99", "00", "C4", "A4", "M6", "k8", "..",
                           "/.", "5", "055"}) {
    EXPECT_FALSE(folder.HorseFile("20110529", code)) << code;
  }
  EXPECT_FALSE(folder.HorseFile("2011/529", "05"));
}

}  // namespace
}  // namespace acquire
