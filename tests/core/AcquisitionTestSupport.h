#pragma once
// Shared pieces of the acquisition tests: an application folder with its data
// folder beside a stored-data service folder, a JV-Link that logs the calls it
// passes on, and JV-Data records of the right lengths built field by field.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Clock.h"
#include "io/FileIo.h"
#include "jvlink/StoredJvLink.h"
#include "keiba/Cp932.h"
#include "keiba/RecordTypes.h"
#include "sample/Generator.h"
#include "TestPlatform.h"

namespace acqtest {

namespace fs = std::filesystem;

inline constexpr const char* kSoftwareId = "SA000001/SD000002/Vantelscope/Ver.2.80";

inline fs::path Utf8Path(std::string_view utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

inline void WriteBytes(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Stored lines: records without their CR LF.
inline std::string Line(std::string_view record) {
  return std::string(record.substr(0, record.size() - 2));
}

template <typename... Records>
std::string Join(const Records&... records) {
  return (std::string() + ... + std::string(records));
}

// ---- records ---------------------------------------------------------------

inline void SetField(std::string& record, int position, std::string_view value) {
  record.replace(static_cast<size_t>(position - 1), value.size(), value);
}

// type id, data kind, creation date and race key in place, blanks elsewhere.
inline std::string MakeRecord(const KeibaFunc::RecordType& type, std::string_view kind,
                              std::string_view raceKey, std::string_view created = "20110527") {
  std::string record(static_cast<size_t>(type.length - 2), ' ');
  SetField(record, 1, type.id);
  SetField(record, 3, kind);
  SetField(record, 4, created);
  SetField(record, 12, raceKey);
  return record + "\r\n";
}

inline std::string Race(std::string_view kind, std::string_view raceKey,
                        std::string_view runners = "16") {
  std::string record = MakeRecord(KeibaFunc::kRA, kind, raceKey);
  SetField(record, 882, runners);
  return record;
}

// An SE record; the horse name (UTF-8) goes to position 41 in CP932.
inline std::string Horse(std::string_view kind, std::string_view raceKey, std::string_view horse,
                         std::string_view name = "") {
  std::string record = MakeRecord(KeibaFunc::kSE, kind, raceKey);
  SetField(record, 29, horse);
  SetField(record, 41, cp932::FromUtf8(name));
  return record;
}

inline std::string Payout(std::string_view kind, std::string_view raceKey) {
  return MakeRecord(KeibaFunc::kHR, kind, raceKey);
}

// An O1 or O2 announcement of raceKey at mmddhhnn (positions 28-35).
inline std::string Odds(const KeibaFunc::RecordType& type, std::string_view kind,
                        std::string_view raceKey, std::string_view mmddhhnn) {
  std::string record = MakeRecord(type, kind, raceKey, raceKey.substr(0, 8));
  SetField(record, 28, mmddhhnn);
  return record;
}

// ---- JV-Link ---------------------------------------------------------------

// Passes every call on and notes its name ("JVRTOpen 0B41 2011052905030111",
// "JVRead", "JVClose"), so tests can check which calls were made in which order.
class LoggingJvLink : public jvlink::JvLink {
 public:
  explicit LoggingJvLink(jvlink::JvLink& inner) : inner_(inner) {}
  std::vector<std::string> calls;

  int JVInit(const std::string& id) override { return Note("JVInit", inner_.JVInit(id)); }
  int JVSetUIProperties() override { return Note("JVSetUIProperties", inner_.JVSetUIProperties()); }
  int JVOpen(const std::string& dataspec, const std::string& fromtime, int option, int& readcount,
             int& downloadcount, std::string& lastfiletimestamp) override {
    return Note(
        "JVOpen " + dataspec + " " + fromtime + " " + std::to_string(option),
        inner_.JVOpen(dataspec, fromtime, option, readcount, downloadcount, lastfiletimestamp));
  }
  int JVStatus() override { return Note("JVStatus", inner_.JVStatus()); }
  int JVRead(std::string& buff, int& size, std::string& filename) override {
    return Note("JVRead", inner_.JVRead(buff, size, filename));
  }
  int JVRTOpen(const std::string& dataspec, const std::string& key) override {
    return Note("JVRTOpen " + dataspec + " " + key, inner_.JVRTOpen(dataspec, key));
  }
  int JVCancel() override { return Note("JVCancel", inner_.JVCancel()); }
  int JVClose() override { return Note("JVClose", inner_.JVClose()); }

  // The calls whose name starts with prefix.
  std::vector<std::string> CallsStartingWith(std::string_view prefix) const {
    std::vector<std::string> found;
    for (const auto& call : calls) {
      if (call.rfind(prefix, 0) == 0) found.push_back(call);
    }
    return found;
  }

 private:
  int Note(std::string call, int result) {
    calls.push_back(std::move(call));
    return result;
  }
  jvlink::JvLink& inner_;
};

// ---- folders ---------------------------------------------------------------

// A scratch folder holding an application folder (app/, with app/Data) and a
// service folder (service/, with service.conf), removed afterwards. The
// service is made by StartService once its files are in place.
class AcquisitionSandbox {
 public:
  AcquisitionSandbox() {
    testplatform::UnsetEnvironment(jvlink::kFaultsEnvironmentVariable);
    // In memory where there is such a folder: the files are rewritten often
    // and each rewrite is flushed to disk.
    std::error_code ec;
    const fs::path base =
        fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    root_ = testplatform::MakeScratchFolder("palisandro-acq", base);
    if (root_.empty()) ADD_FAILURE() << "no scratch folder";
    fs::create_directories(data());
    WriteService("service.conf", "download_files_per_second = 2\n");
  }
  ~AcquisitionSandbox() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  AcquisitionSandbox(const AcquisitionSandbox&) = delete;
  AcquisitionSandbox& operator=(const AcquisitionSandbox&) = delete;

  fs::path appDir() const { return root_ / "app"; }
  fs::path data() const { return appDir() / "Data"; }
  fs::path service() const { return root_ / "service"; }
  fs::path settingsFile() const { return appDir() / "Vantelscope2.ini"; }
  fs::path errorLogFile() const { return appDir() / "ErrorLog.txt"; }
  // A file of the data folder by its UTF-8 name relative to it.
  fs::path DataFile(std::string_view relative) const { return data() / Utf8Path(relative); }

  void WriteService(std::string_view relative, std::string_view bytes) const {
    WriteBytes(service() / Utf8Path(relative), bytes);
  }

  // Replaces the service folder with a generated one: `days` Saturdays and
  // Sundays from firstDay on.
  void GenerateService(const sample::Date& firstDay, int days, uint64_t seed = 7) {
    fs::remove_all(service());
    sample::GeneratorOptions options;
    options.out = service();
    options.firstDay = firstDay;
    options.days = days;
    options.seed = seed;
    const io::Status status = sample::GenerateServiceFolder(options);
    ASSERT_TRUE(status.ok()) << status.message();
  }

  jvlink::StoredJvLink& StartService() {
    service_ = std::make_unique<jvlink::StoredJvLink>(service(), clock, steadyTime);
    EXPECT_EQ(service_->JVInit(kSoftwareId), 0);
    logged_ = std::make_unique<LoggingJvLink>(*service_);
    return *service_;
  }
  jvlink::StoredJvLink& serviceLink() { return *service_; }
  // Faults in the service's text form, such as "JVRead=-402@record:5".
  void InjectFaults(std::string_view text) {
    const io::Status status = service_->Faults().AddText(text);
    EXPECT_TRUE(status.ok()) << status.message();
  }
  LoggingJvLink& jvLink() { return *logged_; }

  app::FixedClock clock{{2011, 5, 30, 21, 15, 40}};
  jvlink::ManualSteadyTime steadyTime;

 private:
  fs::path root_;
  std::unique_ptr<jvlink::StoredJvLink> service_;
  std::unique_ptr<LoggingJvLink> logged_;
};

}  // namespace acqtest
