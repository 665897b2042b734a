#pragma once
// service.conf of a service folder: "key = value" lines, "#" starts a comment,
// unknown keys are ignored. A bad value keeps the default and is reported in
// problems, so a typo never stops the service.
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace jvlink {

struct ServiceConfig {
  double downloadFilesPerSecond = 20.0;
  std::set<std::string> liveDays;         // yyyymmdd
  std::vector<std::string> faultEntries;  // values of "fault = ..." lines, in order
  std::vector<std::string> problems;      // one readable line per rejected line
};

ServiceConfig ParseServiceConfig(std::string_view text);

// A missing or unreadable file gives the defaults and a problem.
ServiceConfig ReadServiceConfig(const std::filesystem::path& file);

}  // namespace jvlink
