// Write-back: files held in memory and written at Flush() must end up with
// exactly the bytes that storing record by record leaves on disk.
#include <gtest/gtest.h>


#include "StoreTestRecords.h"
#include "acquire/Acceptance.h"
#include "sample/Generator.h"

namespace acquire {
namespace {

namespace fs = std::filesystem;
using namespace storetest;

// One file of the service, delivered to one acquisition.
struct DeliveryFile {
  enum Source { Accumulated, Results, Mining, Win5 } source;
  std::vector<std::string> records;  // each ending in CR LF
};

std::vector<std::string> RecordsOf(const fs::path& file) {
  std::vector<std::string> records = ReadLines(file);
  for (auto& record : records) record += "\r\n";
  return records;
}

std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// A generated month as the acquisitions meet it: the accumulated race and
// mining files in the order of their stamps (set-up data, then a file a day,
// then the next weekend's entries before the draw), then each day's
// real-time results, mining and WIN5 files.
std::vector<DeliveryFile> GeneratedMonth(const fs::path& service) {
  sample::GeneratorOptions options;
  options.out = service;
  options.firstDay = sample::Date{2011, 5, 1};
  options.days = 8;
  options.seed = 20110529;
  const io::Status generated = sample::GenerateServiceFolder(options);
  EXPECT_TRUE(generated.ok()) << generated.message();

  std::vector<std::pair<std::string, fs::path>> accumulated;
  for (const char* dataspec : {"RACE", "MING"}) {
    for (const auto& file : FilesIn(service / "accumulated" / dataspec, ".jvd")) {
      accumulated.emplace_back(file.filename().string(), file);
    }
  }
  std::sort(accumulated.begin(), accumulated.end());
  std::vector<DeliveryFile> month;
  for (const auto& [name, file] : accumulated) {
    month.push_back({DeliveryFile::Accumulated, RecordsOf(file)});
  }
  const std::pair<const char*, DeliveryFile::Source> realtime[] = {
      {"0B12", DeliveryFile::Results}, {"0B13", DeliveryFile::Mining},
      {"0B17", DeliveryFile::Mining}, {"0B51", DeliveryFile::Win5}};
  for (const auto& [dataspec, source] : realtime) {
    for (const auto& file : FilesIn(service / "realtime" / dataspec, ".jvd")) {
      month.push_back({source, RecordsOf(file)});
    }
  }
  return month;
}

Acceptance Deliver(DataStore& store, DeliveryFile::Source source, const std::string& record) {
  switch (source) {
    case DeliveryFile::Accumulated: return StoreAccumulated(store, record, 20110501);
    case DeliveryFile::Results: return StoreRealtimeResult(store, record);
    case DeliveryFile::Mining: return StoreRealtimeMining(store, record);
    case DeliveryFile::Win5: return StoreWin5(store, record);
  }
  return {};
}

TEST(DataStoreWriteBackTest, GivesTheSameBytesAsStoringRecordByRecord) {
  TempFolder service(true), perRecord(true), writeBack(true);
  const std::vector<DeliveryFile> month = GeneratedMonth(service.sandbox() / "service");
  ASSERT_GE(month.size(), 20u);
  DataStore direct{DataFolder(perRecord.data())};
  DataStore held{DataFolder(writeBack.data())};
  held.SetWriteBack(true);

  // Write-back writes its files when a delivery file ends.
  size_t stored = 0;
  for (const DeliveryFile& file : month) {
    for (const std::string& record : file.records) {
      const Acceptance one = Deliver(direct, file.source, record);
      const Acceptance other = Deliver(held, file.source, record);
      ASSERT_EQ(one.outcome, other.outcome) << record.substr(0, 27);
      ASSERT_TRUE(one.outcome == Outcome::Stored || one.outcome == Outcome::Skipped)
          << one.status.message();
      if (one.outcome == Outcome::Stored) ++stored;
    }
    ASSERT_TRUE(held.Flush().ok());
  }
  ASSERT_GT(stored, 5000u);

  const auto files = FilesUnder(perRecord.data());
  ASSERT_EQ(FilesUnder(writeBack.data()), files);
  // Eight days: race, horse (two or three courses), payout, mining and WIN5 files.
  EXPECT_GE(files.size(), 8u * 6u);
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
