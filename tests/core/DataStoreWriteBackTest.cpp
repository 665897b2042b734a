// Write-back: files held in memory and written at Flush() must end up with
// exactly the bytes that storing record by record leaves on disk.
#include <gtest/gtest.h>

#include <random>

#include "StoreTestRecords.h"
#include "acquire/Acceptance.h"

namespace acquire {
namespace {

namespace fs = std::filesystem;
using namespace storetest;

std::string TwoDigits(int n) {
  return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

// A delivery of one record to one acquisition.
struct Delivery {
  enum Source { Accumulated, Results, Mining } source;
  std::string record;
};

// A month of race days as the acquisitions would deliver them: entries
// before the draw (blank horse numbers), entries, results, payouts and
// predictions, corrections of records already sent, some local races, and
// the real-time results and mining of the last days. Shuffled within a day.
std::vector<Delivery> GeneratedMonth(unsigned seed) {
  std::mt19937 random(seed);
  auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  auto text = [&](std::string& record, int position, int width) {
    for (int i = 0; i < width; i += 2) {
      // Katakana ァ..ミ in CP932: 0x83 0x40..0x7E.
      const char kana[] = {'\x83', static_cast<char>(pick(0x40, 0x7E)), 0};
      SetField(record, position + i, kana);
    }
  };
  std::vector<Delivery> month;
  const int days[] = {1, 7, 8, 14, 15, 21, 22, 28, 29};
  for (int d : days) {
    const std::string day = "201105" + TwoDigits(d);
    std::vector<Delivery> deliveries;
    for (const char* course : {"05", "08", "04", "44"}) {
      const bool local = std::string_view(course) == "44";
      for (int race = 1; race <= 12; ++race) {
        const std::string key = day + course + "02" + TwoDigits(d % 12 + 1) + TwoDigits(race);
        const std::string runners = TwoDigits(pick(8, 18));
        for (const char* kind : {"1", "2", "7"}) {
          std::string ra = MakeRace(local ? "A" : kind, key, runners);
          SetField(ra, 4, "201105" + TwoDigits(pick(1, 30)));
          text(ra, 33, 20);
          deliveries.push_back({Delivery::Accumulated, ra});
          for (int horse = 1; horse <= std::stoi(runners); ++horse) {
            std::string se =
                MakeHorse(local ? "A" : kind, key, *kind == '1' ? "  " : TwoDigits(horse));
            text(se, 41, 36);
            SetField(se, 335, TwoDigits(pick(0, 18)));
            deliveries.push_back({Delivery::Accumulated, se});
            if (d >= 28) deliveries.push_back({Delivery::Results, se});
          }
        }
        for (const auto* type : {&KeibaFunc::kHR, &KeibaFunc::kTM, &KeibaFunc::kDM}) {
          std::string record = MakeRecord(*type, TwoDigits(pick(1, 2)).substr(1), key);
          SetField(record, 30, std::to_string(pick(100000, 999999)));
          deliveries.push_back({Delivery::Accumulated, record});
          if (d >= 28) deliveries.push_back({Delivery::Results, record});
          if (d >= 28) deliveries.push_back({Delivery::Mining, record});
        }
      }
    }
    std::shuffle(deliveries.begin(), deliveries.end(), random);
    month.insert(month.end(), deliveries.begin(), deliveries.end());
  }
  return month;
}

Acceptance Deliver(DataStore& store, const Delivery& delivery) {
  switch (delivery.source) {
    case Delivery::Accumulated: return StoreAccumulated(store, delivery.record, 20110501);
    case Delivery::Results: return StoreRealtimeResult(store, delivery.record);
    case Delivery::Mining: return StoreRealtimeMining(store, delivery.record);
  }
  return {};
}

TEST(DataStoreWriteBackTest, GivesTheSameBytesAsStoringRecordByRecord) {
  const std::vector<Delivery> month = GeneratedMonth(20110529);
  TempFolder perRecord(true), writeBack(true);
  DataStore direct{DataFolder(perRecord.data())};
  DataStore held{DataFolder(writeBack.data())};
  held.SetWriteBack(true);

  // Flushes at irregular points, as when the service switches files.
  std::mt19937 random(7);
  size_t stored = 0;
  for (size_t i = 0; i < month.size(); ++i) {
    const Acceptance one = Deliver(direct, month[i]);
    const Acceptance other = Deliver(held, month[i]);
    ASSERT_EQ(one.outcome, other.outcome) << i;
    ASSERT_TRUE(one.outcome == Outcome::Stored || one.outcome == Outcome::Skipped)
        << one.status.message();
    if (one.outcome == Outcome::Stored) ++stored;
    if (random() % 900 == 0) ASSERT_TRUE(held.Flush().ok());
  }
  ASSERT_TRUE(held.Flush().ok());
  ASSERT_GT(stored, 5000u);

  const auto files = FilesUnder(perRecord.data());
  ASSERT_EQ(FilesUnder(writeBack.data()), files);
  EXPECT_GE(files.size(), 9u * 5u);
  for (const auto& file : files) {
    EXPECT_EQ(ReadBytes(writeBack.data() / file), ReadBytes(perRecord.data() / file)) << file;
  }
}

TEST(DataStoreWriteBackTest, HeldFilesExistButReachTheDiskOnlyAtFlush) {
  TempFolder temp;
  DataStore store{DataFolder(temp.data())};
  store.SetWriteBack(true);
  const std::string key = "2011052905021211";
  const fs::path horses = *store.folder().HorseFile("20110529", "05");
  const std::string entry = MakeHorse("2", key, "01");
  ASSERT_TRUE(store.StoreHorseSlot(horses, entry, true).ok());
  EXPECT_TRUE(store.Exists(horses));
  EXPECT_FALSE(fs::exists(horses));

  // A store that must not create the file sees the held one.
  const std::string result = MakeHorse("7", key, "02");
  bool stored = false;
  ASSERT_TRUE(store.StoreHorseSlot(horses, result, false, &stored).ok());
  EXPECT_TRUE(stored);

  // Single-line and odds files do not wait.
  const std::string win5 = MakeRecord(KeibaFunc::kWF, "1", key);
  ASSERT_TRUE(store.StoreSingleLine(*store.folder().DayFile("20110529", ".jvWF"), win5).ok());
  ASSERT_TRUE(store.SaveRaceOdds({StoredLine(MakeRecord(KeibaFunc::kO1, "0", key))}, ".jvO1").ok());
  EXPECT_EQ(FilesUnder(temp.data()),
            (std::vector<std::string>{"20110529/05021211.jvO1", "2011年05月29日.jvWF"}));

  ASSERT_TRUE(store.Flush().ok());
  const auto lines = ReadLines(horses);
  ASSERT_EQ(lines.size(), 216u);
  EXPECT_EQ(lines[180], StoredLine(entry));
  EXPECT_EQ(lines[181], StoredLine(result));
}

TEST(DataStoreWriteBackTest, ForgottenFlushStillWritesWhenTheStoreEnds) {
  TempFolder temp;
  const std::string race = MakeRace("2", "2011052905021211");
  fs::path file;
  {
    DataStore store{DataFolder(temp.data())};
    store.SetWriteBack(true);
    file = *store.folder().DayFile("20110529", ".jvRA");
    ASSERT_TRUE(store.StoreKeyedLine(file, race, Normalise::None).ok());
  }
  EXPECT_EQ(ReadBytes(file), race);
}

}  // namespace
}  // namespace acquire
