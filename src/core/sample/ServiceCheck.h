#pragma once
// A structural check of a service folder: every record line has its type's
// length and ends in CR LF, text is valid CP932, fields lie in their ranges,
// popularity agrees with the odds, odds agree with the pools' return rates,
// vote totals never fall (except when a scratch refunds votes), results agree
// with the final odds, payouts agree with the results, and the mining and
// WIN5 records fit the races they name.
#include <filesystem>
#include <string>
#include <vector>

namespace sample {

// One readable line per problem ("file:line: what is wrong"); empty when the
// folder passes.
std::vector<std::string> CheckServiceFolder(const std::filesystem::path& folder);

}  // namespace sample
