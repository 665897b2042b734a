#pragma once
// The show command: prints the tables of a stored race as the clipboard copy
// of each would give them. It reads only the application directory (data
// folder and settings), so it needs no JV-Link service:
//   palisandro [--app-dir DIR] show --day yyyy-mm-dd --race I [--time T]
//              [--table PAGE]... [--click-header COL]...
#include <string>
#include <vector>

namespace palisandro {

// True when the command word of the arguments is "show".
bool IsShowCommand(const std::vector<std::string>& args);

// Runs it; the exit status of the tool (0 printed, 1 the race or time is not
// stored, 2 bad arguments).
int RunShowCommand(const std::vector<std::string>& args);

extern const char kShowUsage[];

}  // namespace palisandro
