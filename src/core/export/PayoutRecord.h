#pragma once
// Reading the payout tables of a race from its HR record.
#include <initializer_list>
#include <string>
#include <string_view>

#include "export/PayoutValues.h"

namespace exporting {

// Rebuilds every table of `values` from the record: the tables are emptied
// first, so an entry that a corrected record no longer holds disappears. The
// taken flag is left alone. Blank or non-numeric fields read as 0; a short
// record gives empty entries for what it lacks.
void ReadPayoutTables(std::string_view hr, PayoutValues& values);

// " 1- 2" or " 1- 2- 3": each number right-aligned in two characters, joined
// by "-", in the given order. Empty when any number is below 1.
std::string CombinationLabel(std::initializer_list<int> numbers);

}  // namespace exporting
