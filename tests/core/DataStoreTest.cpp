/*
 * Exercises acquire::DataStore writing records into a fresh temporary data folder: keyed lines
 * sorted in day files, fixed horse slots, single-line files and per-race odds files. Each test
 * builds records with the StoreTestRecords helpers. It then compares what ReadLines or ReadBytes
 * finds on disk with StoredLine of those records. The refusal tests end by checking that no file
 * appeared anywhere under the sandbox, so a rejected record must be turned away before anything is
 * created.
 */
#include "acquire/DataStore.h"

#include <gtest/gtest.h>

#include "StoreTestRecords.h"

namespace acquire {
namespace {

namespace fs = std::filesystem;
using namespace storetest;

constexpr char kDay[] = "20110529";
// 2011-05-29, Tokyo (05), 2nd meeting, 12th day; race number appended.
std::string Key(std::string_view race) { return "201105290502" "12" + std::string(race); }

// Paths come from the store's own DataFolder and are dereferenced unchecked, so kDay and course 05
// must stay valid.
class DataStoreTest : public ::testing::Test {
 protected:
  fs::path DayFile(std::string_view extension) const {
    return *store.folder().DayFile(kDay, extension);
  }
  fs::path HorseFile() const { return *store.folder().HorseFile(kDay, "05"); }

  TempFolder temp;
  // store is declared after temp, so the temporary folder exists before the store is built on it.
  DataStore store{DataFolder(temp.data())};
};

TEST_F(DataStoreTest, KeyedLineReplacesItsRaceInPlaceAndKeepsTheFileInKeyOrder) {
  const fs::path file = DayFile(".jvRA");
  for (const char* race : {"11", "01", "05"}) {
    // Races arrive as 11, 01, 05 to show that the file ends up ordered by key, not by arrival.
    ASSERT_TRUE(store.StoreKeyedLine(file, MakeRace("1", Key(race)), Normalise::ClearKindAndDate)
                    .ok());
  }
  // This has the same key as race 05 but a different kind, date and filler, so it must replace
  // that line rather than add a fourth.
  std::string update = MakeRecord(KeibaFunc::kRA, "7", Key("05"), "20110530", 'x');
  ASSERT_TRUE(store.StoreKeyedLine(file, update, Normalise::ClearKindAndDate).ok());

  const auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 3u);
  // The sixteen-byte race key sits at offset 11 of each line.
  EXPECT_EQ(lines[0].substr(11, 16), Key("01"));
  EXPECT_EQ(lines[2].substr(11, 16), Key("11"));
  // ClearKindAndDate stores nine zeros in place of the kind and date at offset 2, so the expected
  // line is given the same.
  SetField(update, 3, "000000000");
  EXPECT_EQ(lines[1], StoredLine(update));
  for (const auto& line : lines) EXPECT_EQ(line.substr(2, 9), "000000000");
  // Three lines of 1272 bytes each: replacing a line never grows the file.
  EXPECT_EQ(ReadBytes(file).size(), 3u * 1272u);
}

// Without normalising, kind and date stay in front of the key and decide the order, so the
// 20110528 record sorts first even though its race is 11.
TEST_F(DataStoreTest, KeyedLineKeptAsDeliveredSortsByKindAndDateFirst) {
  const fs::path file = DayFile(".jvHR");
  const std::string later = MakeRecord(KeibaFunc::kHR, "2", Key("01"), "20110529");
  const std::string earlier = MakeRecord(KeibaFunc::kHR, "2", Key("11"), "20110528");
  ASSERT_TRUE(store.StoreKeyedLine(file, later, Normalise::None).ok());
  ASSERT_TRUE(store.StoreKeyedLine(file, earlier, Normalise::None).ok());
  EXPECT_EQ(ReadLines(file), (std::vector{StoredLine(earlier), StoredLine(later)}));
}

TEST_F(DataStoreTest, BlankFirstLineGoesFromRaceAndMiningFilesOnly) {
  struct Case {
    const KeibaFunc::RecordType& type;
    const char* extension;
    bool dropped;
  };
  const Case cases[] = {{KeibaFunc::kRA, ".jvRA", true},
                        {KeibaFunc::kTM, ".jvTM", true},
                        {KeibaFunc::kDM, ".jvDM", true},
                        {KeibaFunc::kHR, ".jvHR", false}};
  for (const auto& c : cases) {
    const fs::path file = DayFile(c.extension);
    // A line of spaces as long as a stored record, written before a real record.
    const std::string blank(KeibaFunc::StoredLineLength(c.type), ' ');
    const std::string first = MakeRecord(c.type, "1", Key("01"));
    WriteBytes(file, blank + "\r\n" + first);
    const std::string second = MakeRecord(c.type, "1", Key("02"));
    ASSERT_TRUE(store.StoreKeyedLine(file, second, Normalise::None).ok()) << c.extension;

    std::vector<std::string> expected{StoredLine(first), StoredLine(second)};
    // Only the payout file keeps the blank line, still in first place.
    if (!c.dropped) expected.insert(expected.begin(), blank);
    EXPECT_EQ(ReadLines(file), expected) << c.extension;
  }
}

TEST_F(DataStoreTest, DamagedDayFileKeepsItsGoodLines) {
  const fs::path file = DayFile(".jvRA");
  const std::string a = MakeRace("1", Key("01"));
  const std::string c = MakeRace("1", Key("03"));
  const std::string cutShort = MakeRace("1", Key("02")).substr(0, 600);
  // c comes last without its line end, as an editor may leave it.
  WriteBytes(file, a + "garbage\xff\r\n\r\n" + cutShort + "\r\n" + StoredLine(c));

  const std::string d = MakeRace("1", Key("04"));
  ASSERT_TRUE(store.StoreKeyedLine(file, d, Normalise::None).ok());
  // The garbage line, the empty line and the 600-byte stub are dropped, while c is kept and given
  // its line end.
  EXPECT_EQ(ReadLines(file), (std::vector{StoredLine(a), StoredLine(c), StoredLine(d)}));
}

TEST_F(DataStoreTest, FirstHorseOfADayCreatesAllSlotsBlank) {
  // Race 11, horse 07 lands in slot (11 - 1) * 18 + (7 - 1) = 186 of 216 slots, which is twelve
  // races of eighteen horses.
  const std::string horse = MakeHorse("2", Key("11"), "07");
  bool stored = false;
  ASSERT_TRUE(store.StoreHorseSlot(HorseFile(), horse, true, &stored).ok());
  EXPECT_TRUE(stored);

  const auto lines = ReadLines(HorseFile());
  ASSERT_EQ(lines.size(), 216u);
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i], i == 186 ? StoredLine(horse) : std::string(553, ' ')) << i;
  }
  // Each slot is 553 bytes plus CR LF.
  EXPECT_EQ(ReadBytes(HorseFile()).size(), 216u * 555u);
}

TEST_F(DataStoreTest, HorseSlotWithoutCreatingNeedsTheFile) {
  const std::string horse = MakeHorse("7", Key("01"), "01");
  bool stored = true;
  // With create false and no file, nothing is written, yet the status is ok and stored reports
  // false.
  ASSERT_TRUE(store.StoreHorseSlot(HorseFile(), horse, false, &stored).ok());
  EXPECT_FALSE(stored);
  EXPECT_FALSE(fs::exists(HorseFile()));

  ASSERT_TRUE(store.StoreHorseSlot(HorseFile(), MakeHorse("1", Key("12"), "18"), true).ok());
  ASSERT_TRUE(store.StoreHorseSlot(HorseFile(), horse, false, &stored).ok());
  EXPECT_TRUE(stored);
  const auto lines = ReadLines(HorseFile());
  EXPECT_EQ(lines[0], StoredLine(horse));
  // Race 12, horse 18 is the last slot: (12 - 1) * 18 + 17 = 215.
  EXPECT_EQ(lines[215].substr(0, 2), "SE");
}

TEST_F(DataStoreTest, HorseOutsideTwelveRacesOfEighteenHasNoSlot) {
  // Races 13 and 00, horse 19, a blank horse and 99/99 all fall outside the twelve-by-eighteen
  // grid.
  for (const auto& [race, horse] : {std::pair{"13", "01"}, {"00", "01"}, {"01", "19"},
                                    {"01", "  "}, {"99", "99"}}) {
    bool stored = true;
    const io::Status status =
        store.StoreHorseSlot(HorseFile(), MakeHorse("1", Key(race), horse), true, &stored);
    EXPECT_EQ(status.code(), io::Status::Code::InvalidArgument) << race << "/" << horse;
    EXPECT_FALSE(stored);
  }
  // A refused slot must not leave a file behind, even though create was true.
  EXPECT_FALSE(fs::exists(HorseFile()));
}

TEST_F(DataStoreTest, DamagedHorseFileKeepsEverySlotInPlace) {
  std::string bytes;
  const std::string kept = MakeHorse("1", Key("02"), "03");  // slot 20
  for (int i = 0; i < 100; ++i) {
    if (i == 20) bytes += kept;
    else if (i == 5) bytes += "SE short\r\n";
    else bytes += std::string(553, ' ') + "\r\n";
  }
  WriteBytes(HorseFile(), bytes);

  const std::string added = MakeHorse("1", Key("12"), "18");
  // The file holds only 100 lines, so the store rebuilds it to 216. It blanks the damaged slot 5
  // and keeps slot 20 in place.
  ASSERT_TRUE(store.StoreHorseSlot(HorseFile(), added, false).ok());
  const auto lines = ReadLines(HorseFile());
  ASSERT_EQ(lines.size(), 216u);
  EXPECT_EQ(lines[5], std::string(553, ' '));
  EXPECT_EQ(lines[20], StoredLine(kept));
  EXPECT_EQ(lines[215], StoredLine(added));
}

TEST_F(DataStoreTest, SingleLineReplacesTheWholeFile) {
  const fs::path file = DayFile(".jvWF");
  WriteBytes(file, "old\r\nlines\r\n");
  const std::string win5 = MakeRecord(KeibaFunc::kWF, "1", Key("00"));
  ASSERT_TRUE(store.StoreSingleLine(file, win5).ok());
  // The file then holds exactly the record bytes, with nothing left of the old lines.
  EXPECT_EQ(ReadBytes(file), win5);
}

TEST_F(DataStoreTest, RaceOddsReplaceTheFileSortedAndAnEmptyRunLeavesIt) {
  // Race 11 odds lines that differ only in the field set at 28, which decides their order.
  auto line = [](std::string_view time) {
    std::string record = MakeRecord(KeibaFunc::kO1, "0", Key("11"), "20110529");
    SetField(record, 28, time);
    return StoredLine(record);
  };
  const fs::path file = *store.folder().OddsFile(Key("11"), ".jvO1");
  // Given out of order, they are written in order into the day folder under the key's last eight
  // digits.
  ASSERT_TRUE(store.SaveRaceOdds({line("05291530"), line("05290900")}, ".jvO1").ok());
  EXPECT_EQ(file, temp.data() / "20110529" / "05021211.jvO1");
  EXPECT_EQ(ReadLines(file), (std::vector{line("05290900"), line("05291530")}));

  // An empty batch leaves the existing file as it was rather than emptying it.
  ASSERT_TRUE(store.SaveRaceOdds({}, ".jvO1").ok());
  EXPECT_EQ(ReadLines(file).size(), 2u);

  // A later batch replaces the whole file instead of merging with it.
  ASSERT_TRUE(store.SaveRaceOdds({line("05291000")}, ".jvO1").ok());
  EXPECT_EQ(ReadLines(file), (std::vector{line("05291000")}));
}

// A batch is refused whole as Corrupt when its lines name different races, mix O1 with O2, or hold
// a cut line or an invalid key. An extension not meant for odds is InvalidArgument instead.
TEST_F(DataStoreTest, RaceOddsOfMixedOrForeignLinesAreRefusedWhole) {
  const std::string o1 = StoredLine(MakeRecord(KeibaFunc::kO1, "0", Key("11")));
  const std::string other = StoredLine(MakeRecord(KeibaFunc::kO1, "0", Key("10")));
  const std::string o2 = StoredLine(MakeRecord(KeibaFunc::kO2, "0", Key("11")));
  const std::string badKey = StoredLine(MakeRecord(KeibaFunc::kO1, "0", "20110529/../..11"));
  EXPECT_EQ(store.SaveRaceOdds({o1, other}, ".jvO1").code(), io::Status::Code::Corrupt);
  EXPECT_EQ(store.SaveRaceOdds({o1, o2}, ".jvO1").code(), io::Status::Code::Corrupt);
  EXPECT_EQ(store.SaveRaceOdds({o1.substr(0, 900)}, ".jvO1").code(), io::Status::Code::Corrupt);
  EXPECT_EQ(store.SaveRaceOdds({badKey}, ".jvO1").code(), io::Status::Code::Corrupt);
  EXPECT_EQ(store.SaveRaceOdds({o1}, ".jvRA").code(), io::Status::Code::InvalidArgument);
  EXPECT_TRUE(FilesUnder(temp.sandbox()).empty());
}

TEST_F(DataStoreTest, CorruptRecordsAreRefusedAndNothingIsWritten) {
  const std::string good = MakeRace("1", Key("01"));
  std::string badByte = good;
  SetField(badByte, 40, "\x81\x7f");  // a lead byte without a valid trail byte
  std::string innerBreak = good;
  SetField(innerBreak, 40, "\n");
  // Each case breaks one rule of a stored record: its length, the CR LF ending, valid CP932, no
  // inner line break, a known type or being non-empty.
  const std::pair<const char*, std::string> cases[] = {
      {"short", good.substr(0, 1200) + "\r\n"},
      {"long", StoredLine(good) + "xx\r\n"},
      {"no CR LF", StoredLine(good) + "  "},
      {"invalid CP932", badByte},
      {"line break inside", innerBreak},
      {"unknown type", "ZZ" + good.substr(2)},
      {"empty", ""},
  };
  for (const auto& [name, record] : cases) {
    EXPECT_EQ(store.StoreKeyedLine(DayFile(".jvRA"), record, Normalise::None).code(),
              io::Status::Code::Corrupt) << name;
    EXPECT_EQ(store.StoreSingleLine(DayFile(".jvWF"), record).code(), io::Status::Code::Corrupt)
        << name;
  }
  std::string shortHorse = MakeHorse("1", Key("01"), "01");
  // Removes one byte from a horse record.
  shortHorse.erase(100, 1);
  EXPECT_EQ(store.StoreHorseSlot(HorseFile(), shortHorse, true).code(),
            io::Status::Code::Corrupt);
  EXPECT_TRUE(FilesUnder(temp.sandbox()).empty());
}

TEST_F(DataStoreTest, RecordGoesOnlyIntoAFileOfItsType) {
  // A payout record sent to a race, single-line or horse file is refused as InvalidArgument,
  // unlike the Corrupt of a malformed record.
  const std::string payout = MakeRecord(KeibaFunc::kHR, "1", Key("01"));
  EXPECT_EQ(store.StoreKeyedLine(DayFile(".jvRA"), payout, Normalise::None).code(),
            io::Status::Code::InvalidArgument);
  EXPECT_EQ(store.StoreSingleLine(DayFile(".jvWF"), payout).code(),
            io::Status::Code::InvalidArgument);
  EXPECT_EQ(store.StoreHorseSlot(HorseFile(), payout, true).code(),
            io::Status::Code::InvalidArgument);
  EXPECT_TRUE(FilesUnder(temp.sandbox()).empty());
}

TEST_F(DataStoreTest, FilesOutsideTheDataFolderAreRefused) {
  const std::string race = MakeRace("1", Key("01"));
  // The refused paths are a file directly in the sandbox, one reached through .., one in a
  // subfolder and the parent folder itself. The store writes only directly inside its data folder.
  for (const fs::path& file : {temp.sandbox() / "x.jvRA", temp.data() / ".." / "x.jvRA",
                               temp.data() / "sub" / "x.jvRA", temp.data() / ".."}) {
    EXPECT_EQ(store.StoreKeyedLine(file, race, Normalise::None).code(),
              io::Status::Code::InvalidArgument) << file;
  }
  EXPECT_TRUE(FilesUnder(temp.sandbox()).empty());
}

}  // namespace
}  // namespace acquire
