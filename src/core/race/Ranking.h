#pragma once
// Rankings as sorted lists of fixed-width text keys. Numbers written
// right-aligned in one width sort numerically as text (blank sorts before
// digits); the fields after the first break ties, the horse number last.
//
// Formatted numbers are written wider than any value can need, so that a
// huge pseudo odds value never spills into the next field or moves the horse
// number; for values that fit the usual widths the order is the same, since
// equal-length right-aligned texts keep their order when padded alike.
#include <string>
#include <string_view>
#include <vector>

#include "race/CurrentTimePoint.h"

namespace race {

class TextKeyRanking {
 public:
  // Every key ends with the horse number in two characters.
  TextKeyRanking() = default;

  void Clear() { keys_.clear(); }
  void Add(std::string key) { keys_.push_back(std::move(key)); }
  // Sorts the keys and gives each horse read back from its key its 1-based
  // position; horses without a key keep rank 0.
  PerHorse<int> Ranks();

 private:
  std::vector<std::string> keys_;
};

// Key fields.
std::string RawField(std::string_view line, int pos, int width);  // as stored, padded
std::string HorseKey(int horse);                                  // "%2d"
// Odds rounded to one decimal, right-aligned in a fixed width of 12.
std::string OddsKey(double odds);

}  // namespace race
