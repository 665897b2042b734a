#pragma once
// Deterministic random numbers for the sample data: xoshiro256** seeded through
// splitmix64. The output depends on this code alone, unlike the standard
// distributions, whose results differ between library versions, so a seed
// always gives the same sample folder.
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace sample {

class Rng {
 public:
  explicit Rng(uint64_t seed);

  uint64_t Next();
  double Uniform();                      // [0, 1)
  double Uniform(double lo, double hi);  // [lo, hi)
  int Below(int n);                      // 0 .. n-1; 0 when n <= 1
  int Between(int lo, int hi);           // lo .. hi inclusive
  bool Chance(double p);
  double Normal();  // standard normal

 private:
  uint64_t s_[4];
};

// A seed for one purpose (a race, a day, a pool) derived from the run's seed and
// labels, so every part of the sample draws from its own stream and does not
// shift when another part changes.
uint64_t MixSeed(uint64_t seed, std::initializer_list<uint64_t> parts);

// A label for MixSeed made from text.
uint64_t Tag(std::string_view text);

}  // namespace sample
