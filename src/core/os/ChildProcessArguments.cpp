/*
 * Reports the first problem found in an argument vector, checked in order, naming the offending
 * argument's index.
 */
#include "os/ChildProcessArguments.h"

namespace os {

std::string ArgvProblem(const std::vector<std::string>& argv) {
  if (argv.empty()) return "no program named";
  for (size_t i = 0; i < argv.size(); ++i) {
    if (argv[i].find('\0') != std::string::npos) {
      return "argument " + std::to_string(i) + " holds a NUL character";
    }
  }
  return "";
}

}  // namespace os
