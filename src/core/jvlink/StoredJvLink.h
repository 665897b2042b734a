#pragma once
// The JV-Link operations served from a service folder of stored JV-Data files
// (layout in docs/jvlink-service.md): accumulated files for JVOpen with a
// simulated download into the folder's cache, real-time files for JVRTOpen,
// live mode for race days being run, and injected faults.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Clock.h"
#include "jvlink/FaultPlan.h"
#include "jvlink/JvLink.h"
#include "jvlink/RecordStream.h"
#include "jvlink/ServiceConfig.h"
#include "jvlink/SteadyTime.h"

namespace jvlink {

// Environment variable with faults in the text form of FaultPlan.
inline constexpr const char* kFaultsEnvironmentVariable = "PALISANDRO_JV_FAULTS";

class StoredJvLink : public JvLink {
 public:
  // Reads service.conf of serviceDir and the faults of service.conf and of the
  // environment. clock gives "now" for live mode; steadyTime paces downloads.
  StoredJvLink(std::filesystem::path serviceDir, const app::Clock& clock,
               const SteadyTime& steadyTime);
  // The same, downloads paced by the machine's steady clock.
  StoredJvLink(std::filesystem::path serviceDir, const app::Clock& clock);
  ~StoredJvLink() override;

  int JVInit(const std::string& softwareId) override;
  int JVSetUIProperties() override;
  int JVOpen(const std::string& dataspec, const std::string& fromtime, int option,
             int& readcount, int& downloadcount, std::string& lastfiletimestamp) override;
  int JVStatus() override;
  int JVRead(std::string& buff, int& size, std::string& filename) override;
  int JVRTOpen(const std::string& dataspec, const std::string& key) override;
  int JVCancel() override;
  int JVClose() override;

  FaultPlan& Faults() { return faults_; }
  // Lines of service.conf and fault entries that were refused, for the log.
  const std::vector<std::string>& ConfigProblems() const { return config_.problems; }

 private:
  CallContext StreamContext() const { return {streamDataspec_, streamKey_}; }
  // Reads a real-time file, applying live mode; sets records or gives the
  // JVRTOpen error.
  int LoadRealtime(const std::string& dataspec, const std::string& key,
                   std::vector<std::string>& records) const;
  void OpenStream(std::unique_ptr<RecordStream> stream, const std::string& dataspec,
                  const std::string& key);

  std::filesystem::path dir_;
  const app::Clock& clock_;
  const SteadyTime& steadyTime_;
  ServiceConfig config_;
  FaultPlan faults_;
  bool initialised_ = false;
  std::unique_ptr<RecordStream> stream_;
  std::string streamDataspec_;
  std::string streamKey_;
  int recordsRead_ = 0;
};

}  // namespace jvlink
