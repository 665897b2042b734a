#include "jvlink/ServiceDiscovery.h"

#include <cstdlib>

namespace jvlink {

namespace fs = std::filesystem;

namespace {

bool HoldsService(const fs::path& folder) {
  std::error_code ec;
  return fs::is_regular_file(folder / "service.conf", ec);
}

}  // namespace

std::optional<fs::path> FindService(const fs::path& appDir) {
  if (const char* named = std::getenv(kServiceDirEnvironmentVariable); named && *named) {
    if (HoldsService(named)) return fs::path(named);
  }
  const fs::path beside = appDir / "JVLink";
  if (HoldsService(beside)) return beside;
  return std::nullopt;
}

}  // namespace jvlink
