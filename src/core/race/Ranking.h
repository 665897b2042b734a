#pragma once
// Rankings as sorted lists of fixed-width text keys. Numbers written
// right-aligned in one width sort numerically as text (blank sorts before
// digits); the fields after the first break ties, the horse number last.
#include <string>
#include <string_view>
#include <vector>

#include "race/CurrentTimePoint.h"

namespace race {

class TextKeyRanking {
 public:
  // `horseAt` is the 1-based position of the two-character horse number.
  explicit TextKeyRanking(int horseAt) : horseAt_(horseAt) {}

  void Clear() { keys_.clear(); }
  void Add(std::string key) { keys_.push_back(std::move(key)); }
  // Sorts the keys and gives each horse read back from its key its 1-based
  // position; horses without a key keep rank 0.
  PerHorse<int> Ranks();

 private:
  int horseAt_;
  std::vector<std::string> keys_;
};

// Key fields.
std::string RawField(std::string_view line, int pos, int width);  // as stored, padded
std::string HorseKey(int horse);                                  // "%2d"
std::string OddsKey(double odds, int width);                       // "%w.1f"

// Horse position in each key kind.
inline constexpr int kThreeSeriesRawHorseAt = 9;  // raw(4) raw(4) horse
inline constexpr int kThreeSeriesPseudoHorseAt = 15;  // %8.1f %6.1f horse
inline constexpr int kCurrentHorseAt = 13;           // %6.1f %6.1f horse

}  // namespace race
