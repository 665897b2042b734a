/*
 * Reads the /proc/self/exe link, and any error gives nullopt.
 */
#include "os/ExecutablePath.h"

namespace os {

std::optional<std::filesystem::path> ExecutablePath() {
  std::error_code ec;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::nullopt;
  return executable;
}

}  // namespace os
