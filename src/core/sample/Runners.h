#pragma once
// The field of a race: horses with their draw, sex, age, weight carried,
// jockey and trainer, and the latent winning chances that drive the market and
// the result.
#include <string>
#include <vector>

#include "sample/NamePools.h"
#include "sample/RaceProgram.h"
#include "sample/Random.h"

namespace sample {

struct Runner {
  int number = 1;            // horse number 1..N
  int bracket = 1;           // 1..8
  std::string name;          // UTF-8 katakana
  std::string registration;  // 10-digit registration number
  char sex = '1';            // 1 colt/horse, 2 filly/mare, 3 gelding
  int age = 3;
  char coat = '1';
  int weightTenths = 560;  // weight carried, 0.1 kg
  int bodyWeight = 480;    // kg, announced on race day
  int bodyChange = 0;      // kg against the previous race
  const Person* jockey = nullptr;
  const Person* trainer = nullptr;
  double chance = 0.0;  // true probability of winning, sums to 1 over the field
};

// The runners in horse-number order.
std::vector<Runner> BuildRunners(const RaceCard& card, const Rosters& rosters, Rng& rng);

// The age of the youngest group the race type admits.
int YoungestAge(const RaceCard& card);

}  // namespace sample
