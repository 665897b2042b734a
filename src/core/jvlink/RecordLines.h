#pragma once
// The records of a JV-Data file as the service hands them out: every line of
// the file followed by CR LF. Lines are not checked: a short, long or
// malformed line is passed on as it is, for the caller to judge.
#include <string>
#include <string_view>
#include <vector>

namespace jvlink {

std::vector<std::string> SplitRecords(std::string_view fileBytes);

}  // namespace jvlink
