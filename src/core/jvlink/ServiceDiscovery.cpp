/*
 * Looks for a service folder by testing candidate paths in a fixed order with HoldsService, which
 * only asks whether service.conf is a regular file.
 */
#include "jvlink/ServiceDiscovery.h"

#include "io/FileIo.h"
#include "os/Environment.h"

namespace jvlink {

namespace fs = std::filesystem;

bool HoldsService(const fs::path& folder) {
  std::error_code ec;
  // The error_code overload turns a permission or path error into false instead of an exception.
  return fs::is_regular_file(folder / "service.conf", ec);
}

std::optional<fs::path> FindService(const fs::path& appDir) {
  if (const auto named = os::EnvironmentVariable(kServiceDirEnvironmentVariable)) {
    const fs::path folder = io::PathFromUtf8(*named);
    // A named folder without service.conf does not end the search; the folder beside the program
    // is tried next.
    if (HoldsService(folder)) return folder;
  }
  if (appDir.empty()) return std::nullopt;
  const fs::path beside = appDir / "JVLink";
  if (HoldsService(beside)) return beside;
  return std::nullopt;
}

}  // namespace jvlink
