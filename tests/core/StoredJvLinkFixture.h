#pragma once
// Tiny service folders for the stored-data JV-Link tests: a temporary folder
// with a service.conf, files written by relative path, and records of the
// right lengths built from a short head padded with blanks.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Clock.h"
#include "jvlink/StoredJvLink.h"
#include "TestPlatform.h"

namespace jvtest {

namespace fs = std::filesystem;

inline constexpr const char* kSoftwareId = "SA000001/SD000002/Vantelscope/Ver.2.80";
inline constexpr size_t kO1Length = 962;
inline constexpr size_t kO2Length = 2042;
inline constexpr size_t kRaLength = 1272;

class ServiceFolder {
 public:
  ServiceFolder() {
    dir_ = testplatform::MakeScratchFolder("jvlink-test");
    if (dir_.empty()) ADD_FAILURE() << "no temporary folder";
    Write("service.conf", "# test service\n");
  }
  ~ServiceFolder() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  ServiceFolder(const ServiceFolder&) = delete;
  ServiceFolder& operator=(const ServiceFolder&) = delete;

  const fs::path& path() const { return dir_; }

  void Write(const fs::path& relative, std::string_view bytes) const {
    const fs::path file = dir_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  fs::path dir_;
};

// A record of exactly length bytes: head, blanks, CR LF.
inline std::string Record(std::string_view head, size_t length) {
  std::string record(head);
  record.resize(length - 2, ' ');
  return record + "\r\n";
}

// An O1 or O2 record of raceKey announced at mmddhhnn.
inline std::string OddsRecord(std::string_view type, std::string_view raceKey,
                              std::string_view mmddhhnn) {
  const std::string head =
      std::string(type) + "1" + std::string(raceKey.substr(0, 8)) + std::string(raceKey) +
      std::string(mmddhhnn);
  return Record(head, type == "O1" ? kO1Length : kO2Length);
}

template <typename... Parts>
std::string Concat(const Parts&... parts) {
  return (std::string() + ... + std::string(parts));
}

// A service over a ServiceFolder with a fixed wall clock and a steady time that
// moves only when told. The service is made by Start, after the folder's files
// are in place, because it reads service.conf when made.
struct Harness {
  Harness() { testplatform::UnsetEnvironment(jvlink::kFaultsEnvironmentVariable); }

  jvlink::StoredJvLink& Start(bool init = true) {
    link = std::make_unique<jvlink::StoredJvLink>(folder.path(), clock, time);
    if (init) {
      EXPECT_EQ(link->JVInit(kSoftwareId), 0);
    }
    return *link;
  }

  void Advance(std::chrono::milliseconds by) { time.Advance(by); }

  // One JVRead as a short token: the record's head (up to its first blank)
  // for a record, else the result code.
  std::string Read() {
    std::string buff, filename;
    int size = 100000;
    const int result = link->JVRead(buff, size, filename);
    if (result <= 0) {
      EXPECT_TRUE(buff.empty());
      return std::to_string(result);
    }
    EXPECT_EQ(size, result);
    EXPECT_EQ(buff.size(), static_cast<size_t>(result));
    EXPECT_FALSE(filename.empty());
    return buff.substr(0, buff.find(' '));
  }

  // Tokens of count reads.
  std::vector<std::string> Reads(int count) {
    std::vector<std::string> tokens;
    for (int i = 0; i < count; ++i) tokens.push_back(Read());
    return tokens;
  }

  // Every record of the open stream, with CR LF, until a result of 0 or below
  // -3; the final result goes to end.
  std::vector<std::string> ReadRecords(int* end = nullptr) {
    std::vector<std::string> records;
    for (int guard = 0; guard < 10000; ++guard) {
      std::string buff, filename;
      int size = 60000;
      const int result = link->JVRead(buff, size, filename);
      if (result > 0) records.push_back(buff);
      if (result == 0 || result < -3) {
        if (end) *end = result;
        return records;
      }
    }
    ADD_FAILURE() << "stream never ended";
    return records;
  }

  ServiceFolder folder;
  app::FixedClock clock{{2026, 12, 12, 10, 0, 0}};
  jvlink::ManualSteadyTime time;
  std::unique_ptr<jvlink::StoredJvLink> link;
};

}  // namespace jvtest
