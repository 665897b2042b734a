#pragma once
// Writes files into a service folder: record files (records already carry
// their CR LF), release sidecars and service.conf. Keeps count of what it wrote.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "io/Status.h"

namespace sample {

class ServiceFolderWriter {
 public:
  explicit ServiceFolderWriter(std::filesystem::path root) : root_(std::move(root)) {}

  // relative: for example "realtime/0B41/2024010605010111.jvd".
  io::Status WriteRecords(const std::string& relative, const std::vector<std::string>& records);
  // One line yyyymmddhhnnss per record of the matching .jvd file.
  io::Status WriteReleases(const std::string& relative, const std::vector<std::string>& moments);
  io::Status WriteText(const std::string& relative, const std::string& text);

  const std::filesystem::path& root() const { return root_; }
  int files() const { return files_; }
  uint64_t bytes() const { return bytes_; }

 private:
  std::filesystem::path root_;
  int files_ = 0;
  uint64_t bytes_ = 0;
};

// "accumulated/<dataspec>/<timestamp>-<name>.jvd"
std::string AccumulatedFile(const std::string& dataspec, const std::string& timestamp,
                            const std::string& name);
// "realtime/<dataspec>/<key>.jvd" and its release sidecar.
std::string RealtimeFile(const std::string& dataspec, const std::string& key);
std::string ReleaseFile(const std::string& dataspec, const std::string& key);

}  // namespace sample
