#pragma once
// Races of other organisers that the data service also delivers and the
// program must not file: a local-racing race with horses of the organiser
// (data kind A) and an overseas race (data kind B).
#include <cstdint>
#include <string>
#include <vector>

#include "sample/CivilDate.h"
#include "sample/NamePools.h"

namespace sample {

std::vector<std::string> LocalRaceRecords(const Date& date, const Rosters& rosters, uint64_t seed);
std::vector<std::string> OverseasRaceRecords(const Date& date, const Rosters& rosters,
                                             uint64_t seed);

}  // namespace sample
