#pragma once
// Small helpers for the data store tests: records of the right length built
// field by field, a temporary data folder, and file reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "io/FileIo.h"
#include "keiba/RecordTypes.h"

namespace storetest {

namespace fs = std::filesystem;

// Overwrites the bytes at 1-based position with value.
inline void SetField(std::string& record, int position, std::string_view value) {
  record.replace(static_cast<size_t>(position - 1), value.size(), value);
}

// A record of the type's exact length ending in CR LF: type id, data kind,
// creation date and race key in place, the rest filled with filler.
inline std::string MakeRecord(const KeibaFunc::RecordType& type, std::string_view kind,
                              std::string_view raceKey, std::string_view created = "20110527",
                              char filler = ' ') {
  std::string record(static_cast<size_t>(type.length - 2), filler);
  SetField(record, 1, type.id);
  SetField(record, 3, kind);
  SetField(record, 4, created);
  SetField(record, 12, raceKey);
  return record + "\r\n";
}

// An SE record with its horse number (positions 29-30).
inline std::string MakeHorse(std::string_view kind, std::string_view raceKey,
                             std::string_view horse) {
  std::string record = MakeRecord(KeibaFunc::kSE, kind, raceKey);
  SetField(record, 29, horse);
  return record;
}

// An RA record with its registered runners (positions 882-883).
inline std::string MakeRace(std::string_view kind, std::string_view raceKey,
                            std::string_view runners = "16") {
  std::string record = MakeRecord(KeibaFunc::kRA, kind, raceKey);
  SetField(record, 882, runners);
  return record;
}

inline std::string StoredLine(std::string_view record) {
  return std::string(record.substr(0, record.size() - 2));
}

inline std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::vector<std::string> ReadLines(const fs::path& file) {
  return io::SplitLines(ReadBytes(file));
}

inline void WriteBytes(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline fs::path Utf8Path(std::string_view utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// Every regular file under root, relative to it, in a stable order.
inline std::vector<std::string> FilesUnder(const fs::path& root) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) {
      // "/" between folders and UTF-8 names on every system.
      const std::u8string name = fs::relative(entry.path(), root).generic_u8string();
      files.emplace_back(name.begin(), name.end());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// A fresh folder for one test, removed afterwards; the data folder is
// sandbox()/Data so that anything written beside it would show.
class TempFolder {
 public:
  // inMemory: under /dev/shm when there is one, for tests that rewrite files
  // thousands of times and care about bytes, not about the disk.
  explicit TempFolder(bool inMemory = false) {
    std::random_device seed;
    std::error_code ec;
    const bool shm = inMemory && fs::is_directory("/dev/shm", ec);
    const fs::path base = shm ? fs::path("/dev/shm") : fs::temp_directory_path();
    sandbox_ = base / ("palisandro-store-" + std::to_string(seed()));
    fs::create_directories(sandbox_ / "Data");
  }
  ~TempFolder() {
    std::error_code ec;
    fs::permissions(data(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(sandbox_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const fs::path& sandbox() const { return sandbox_; }
  fs::path data() const { return sandbox_ / "Data"; }

 private:
  fs::path sandbox_;
};

}  // namespace storetest
