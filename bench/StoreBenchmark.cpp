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
#include <random>
#include <string>
#include <vector>

#include "acquire/Acceptance.h"
#include "keiba/RecordTypes.h"

namespace {

namespace fs = std::filesystem;

// The records of one file delivered by the service.
using DeliveryFile = std::vector<std::string>;

constexpr int kStartDate = 20110101;

std::string TwoDigits(int n) {
  return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

class RecordMaker {
 public:
  std::string Make(const KeibaFunc::RecordType& type, char kind, const std::string& key) {
    std::string record(static_cast<size_t>(type.length - 2), ' ');
    record.replace(0, 2, type.id);
    record[2] = kind;
    record.replace(3, 8, key.substr(0, 8));
    record.replace(11, 16, key);
    for (size_t i = 40; i + 1 < record.size(); i += 9) {
      record[i] = static_cast<char>('0' + Pick(10));
    }
    return record;
  }
  // Katakana (CP932 0x83 0x40..0x7E) in a text field, so the byte check has work to do.
  void Text(std::string& record, int position, int width) {
    for (int i = 0; i + 1 < width; i += 2) {
      record[position - 1 + i] = '\x83';
      record[position + i] = static_cast<char>(0x40 + Pick(0x3F));
    }
  }
  int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

 private:
  std::mt19937 random_{2011};
};

// Saturdays and Sundays of 2011, three racecourses (two on every fourth
// day), 12 races of 8 to 18 runners: one RACE file and one MING file a day.
std::vector<DeliveryFile> GenerateYear() {
  RecordMaker maker;
  std::vector<DeliveryFile> files;
  static constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int dayOfYear = 0;  // 2011-01-01 is a Saturday
  int raceDayCount = 0;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= kMonthDays[month - 1]; ++day, ++dayOfYear) {
      if (dayOfYear % 7 > 1) continue;
      const std::string date = "2011" + TwoDigits(month) + TwoDigits(day);
      const char* courses[] = {"05", "08", "03"};
      const int courseCount = raceDayCount++ % 4 == 3 ? 2 : 3;
      DeliveryFile race, mining;
      for (int c = 0; c < courseCount; ++c) {
        for (int number = 1; number <= 12; ++number) {
          const std::string key = date + courses[c] + "01" + TwoDigits(raceDayCount % 9 + 1) +
                                  TwoDigits(number);
          const int runners = 8 + maker.Pick(11);
          std::string ra = maker.Make(KeibaFunc::kRA, '7', key);
          maker.Text(ra, 33, 60);
          ra.replace(881, 2, TwoDigits(runners));
          race.push_back(ra + "\r\n");
          for (int horse = 1; horse <= runners; ++horse) {
            std::string se = maker.Make(KeibaFunc::kSE, '7', key);
            se.replace(28, 2, TwoDigits(horse));
            maker.Text(se, 41, 36);
            race.push_back(se + "\r\n");
          }
          race.push_back(maker.Make(KeibaFunc::kHR, '2', key) + "\r\n");
          mining.push_back(maker.Make(KeibaFunc::kDM, '2', key) + "\r\n");
          mining.push_back(maker.Make(KeibaFunc::kTM, '2', key) + "\r\n");
        }
      }
      files.push_back(std::move(race));
      files.push_back(std::move(mining));
    }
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
BENCHMARK(BM_SetupPerRecord)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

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
