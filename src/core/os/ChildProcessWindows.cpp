#include "os/ChildProcess.h"

namespace os {

// The Windows program talks to JV-Link directly; the bridge process is for
// Linux, where the control runs under Wine.
std::unique_ptr<ChildProcess> StartChildProcess(const std::vector<std::string>&,
                                                std::string& error) {
  error = "not supported on Windows";
  return nullptr;
}

}  // namespace os
