// Storing a year's set-up data (about 3,500 races of RA, SE, HR and TM, plus
// DM that the accumulated acquisition skips) into an empty data folder:
// with write-back (each file written when its delivery file ends), record by
// record (each record rewrites its day file), and, as the physical limit, a
// plain sequential write of the same final files.
//
// The folder is under $STORE_BENCH_DIR when set, else the system temp folder.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "acquire/Acceptance.h"
#include "sample/DayRecords.h"
#include "sample/RaceCalendar.h"

namespace {

namespace fs = std::filesystem;

// The records of one file delivered by the service.
using DeliveryFile = std::vector<std::string>;

constexpr int kStartDate = 20110101;

// A year of the sample generator's race days (about 104 Saturdays and
// Sundays of two or three racecourses): for each day the results file of the
// race data (RA, SE, HR) and the mining file (DM, TM), as the service delivers
// them. The odds series are simulated too but not kept.
std::vector<DeliveryFile> GenerateYear() {
  constexpr uint64_t kSeed = 2011;
  const sample::Rosters rosters = sample::BuildRosters(kSeed);
  const auto days = sample::BuildRaceDays(sample::Date{2011, 1, 1}, 104, std::nullopt, kSeed);
  std::vector<DeliveryFile> files;
  for (size_t i = 0; i < days.size(); ++i) {
    const sample::Date date = days[i].date;
    const sample::Date before = sample::AddDays(date, -1);
    const bool dayBeforeRaces = i > 0 && days[i - 1].date == before;
    const sample::SampleDay day =
        sample::SimulateDay(days[i], rosters, dayBeforeRaces, -1, 0, kSeed);
    files.push_back(sample::RaceRecords(day, sample::RaceStage::Result, '7', date));
    files.push_back(sample::MiningRecords(day, '1', before, 19 * 60));
  }
  return files;
}

const std::vector<DeliveryFile>& Year() {
  static const std::vector<DeliveryFile> year = GenerateYear();
  return year;
}

int64_t RecordCount(size_t firstFiles) {
  int64_t count = 0;
  for (size_t i = 0; i < firstFiles && i < Year().size(); ++i) count += Year()[i].size();
  return count;
}

int64_t RaceCount() {
  int64_t races = 0;
  for (const auto& file : Year()) {
    for (const auto& record : file) races += record.compare(0, 2, "RA") == 0;
  }
  return races;
}

// The benchmark's own folder, removed when the program ends.
class BenchRoot {
 public:
  BenchRoot() {
    const char* base = std::getenv("STORE_BENCH_DIR");
    root_ = (base != nullptr ? fs::path(base) : fs::temp_directory_path()) /
            ("palisandro-store-bench-" + std::to_string(::getpid()));
  }
  ~BenchRoot() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

fs::path BenchFolder(const char* name) {
  static const BenchRoot root;
  const fs::path folder = root.root() / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// Stores the first fileCount delivery files; write-back flushes at each file end.
void StoreFiles(const fs::path& data, size_t fileCount, bool writeBack, benchmark::State& state) {
  acquire::DataStore store{acquire::DataFolder(data)};
  store.SetWriteBack(writeBack);
  for (size_t i = 0; i < fileCount; ++i) {
    for (const auto& record : Year()[i]) {
      const auto result = acquire::StoreAccumulated(store, record, kStartDate);
      if (result.outcome == acquire::Outcome::WriteFailed ||
          result.outcome == acquire::Outcome::Refused) {
        state.SkipWithError(result.status.message().c_str());
        return;
      }
    }
    if (io::Status status = store.Flush(); !status.ok()) {
      state.SkipWithError(status.message().c_str());
      return;
    }
  }
}

void BM_SetupYearWriteBack(benchmark::State& state) {
  const size_t files = Year().size();
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path data = BenchFolder("writeback");
    state.ResumeTiming();
    StoreFiles(data, files, true, state);
  }
  state.SetItemsProcessed(state.iterations() * RecordCount(files));
  state.counters["races"] = static_cast<double>(RaceCount());
  state.counters["records"] = static_cast<double>(RecordCount(files));
}
BENCHMARK(BM_SetupYearWriteBack)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Record by record on the first race days only (state.range(0) days); the
// rate carries over to the year because every record costs one file rewrite.
void BM_SetupPerRecord(benchmark::State& state) {
  const size_t files = static_cast<size_t>(state.range(0)) * 2;
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path data = BenchFolder("perrecord");
    state.ResumeTiming();
    StoreFiles(data, files, false, state);
  }
  state.SetItemsProcessed(state.iterations() * RecordCount(files));
  state.counters["records"] = static_cast<double>(RecordCount(files));
}
BENCHMARK(BM_SetupPerRecord)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

struct FinalFile {
  fs::path relative;
  std::string bytes;
};

// The files a year's set-up leaves in the data folder.
const std::vector<FinalFile>& FinalFiles() {
  static const std::vector<FinalFile> files = [] {
    const fs::path data = BenchFolder("final");
    acquire::DataStore store{acquire::DataFolder(data)};
    store.SetWriteBack(true);
    for (const auto& file : Year()) {
      for (const auto& record : file) acquire::StoreAccumulated(store, record, kStartDate);
    }
    store.Flush();
    std::vector<FinalFile> out;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      out.push_back({fs::relative(entry.path(), data),
                     std::string(std::istreambuf_iterator<char>(in), {})});
    }
    return out;
  }();
  return files;
}

// Writes each final file once, front to back: with state.range(0) = 1 each is
// also synced to disk, as the atomic writes of the store do.
void BM_PlainWriteOfFinalFiles(benchmark::State& state) {
  const bool sync = state.range(0) != 0;
  const auto& files = FinalFiles();
  int64_t bytes = 0;
  for (const auto& file : files) bytes += static_cast<int64_t>(file.bytes.size());
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path data = BenchFolder("plain");
    state.ResumeTiming();
    for (const auto& file : files) {
      const fs::path path = data / file.relative;
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0) {
        state.SkipWithError("cannot create a file");
        break;
      }
      const ssize_t written = ::write(fd, file.bytes.data(), file.bytes.size());
      if (sync) ::fsync(fd);
      ::close(fd);
      if (written != static_cast<ssize_t>(file.bytes.size())) state.SkipWithError("short write");
    }
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_PlainWriteOfFinalFiles)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace
