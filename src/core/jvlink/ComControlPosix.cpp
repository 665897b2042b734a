// The COM control exists only on Windows; on Linux it is reached through the
// Wine bridge instead.
#include "jvlink/PlatformJvLinks.h"

namespace jvlink {

namespace {

constexpr const char* kComOnWindowsOnly =
    "COM の JV-Link は Windows でのみ使えます（Linux では wine:ProgID を指定してください）。";

}  // namespace

bool ComControlPresent(const std::string&, std::string& why) {
  why = kComOnWindowsOnly;
  return false;
}

std::unique_ptr<JvLink> OpenComControl(const std::string&, ProblemReporter, std::string& why) {
  why = kComOnWindowsOnly;
  return nullptr;
}

}  // namespace jvlink
