#pragma once
// The argument vector a child process is started with, checked the same way
// on every system before anything is started.
#include <string>
#include <vector>

namespace os {

// Why argv cannot start a child, or "" when it can: it names no program, or an
// argument holds a NUL character, which would cut it short unseen and start
// the child with other arguments than asked.
std::string ArgvProblem(const std::vector<std::string>& argv);

}  // namespace os
