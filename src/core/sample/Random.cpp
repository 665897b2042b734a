/*
 * Implements the Rng stream and the seed helpers. SplitMix expands one 64-bit seed into the four
 * state words, and Next advances them. Every other draw is built from Next's output, so a stream's
 * values depend only on its seed and the order of calls.
 */
#include "sample/Random.h"

#include <cmath>

namespace sample {

namespace {

// Adds a fixed step to `state` on each call and scrambles the result, so repeated calls on one
// state give a sequence of values.
uint64_t SplitMix(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Rng::Rng(uint64_t seed) {
  uint64_t state = seed;
  for (auto& word : s_) word = SplitMix(state);
}

uint64_t Rng::Next() {
  const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

// Keeps the top 53 bits, the width of a double's mantissa, and scales them by 2^-53, so the result
// lies in [0, 1).
double Rng::Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

double Rng::Uniform(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

// When n is 1 or less, returns 0 without calling Next, so such calls do not advance the stream.
int Rng::Below(int n) {
  if (n <= 1) return 0;
  return static_cast<int>(Next() % static_cast<uint64_t>(n));
}

int Rng::Between(int lo, int hi) { return hi <= lo ? lo : lo + Below(hi - lo + 1); }

bool Rng::Chance(double p) { return Uniform() < p; }

// Each call consumes exactly two Uniform draws; u1 is 1 - Uniform, so it lies in (0, 1] and log
// never sees zero.
double Rng::Normal() {
  // Box-Muller; the spare value is dropped so the stream stays simple to follow.
  const double u1 = 1.0 - Uniform();
  const double u2 = Uniform();
  return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
}

// Each part is combined with the value derived from the parts before it, so the parts are taken in
// order.
uint64_t MixSeed(uint64_t seed, std::initializer_list<uint64_t> parts) {
  uint64_t state = seed;
  uint64_t value = SplitMix(state);
  for (uint64_t part : parts) {
    state ^= part + 0x632BE59BD9B4E019ULL + (value << 6) + (value >> 2);
    value = SplitMix(state);
  }
  return value;
}

uint64_t Tag(std::string_view text) {
  uint64_t hash = 0xCBF29CE484222325ULL;  // FNV-1a
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001B3ULL;
  }
  return hash;
}

}  // namespace sample
