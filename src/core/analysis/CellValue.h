#pragma once
// Reading numbers back from formatted cell texts, for the painters' colour
// thresholds and for the tables computed from other tables' cells.
#include <cstdint>
#include <optional>
#include <string_view>

namespace analysis {

// The number a cell shows ("  5.3", " 12", "  1,234"): blanks around it and
// thousands separators are ignored. Nothing for an empty cell, a cancel text
// or anything else that is not a number.
std::optional<double> CellNumber(std::string_view text);

// The same as a whole number; a fraction is dropped. 0 when the cell holds no
// number, which is how the tables read an empty cell back.
int64_t CellInteger(std::string_view text);

}  // namespace analysis
