/*
 * Maps the number a cell shows to its digit colour; SpreadDigits drops the sign first, so -5 and 5
 * both give red and -2 gives blue.
 */
#include "analysis/RankDigitColours.h"

#include <cstdlib>

#include "analysis/GridColours.h"

namespace analysis::colours {

Colour RankDigits(int rank) {
  if (rank == 1) return kRed;
  if (rank == 2 || rank == 3) return kBlue;
  return kBlack;
}

Colour SpreadDigits(int value) {
  value = std::abs(value);
  if (value == 2) return kBlue;
  if (value == 3) return kPurple;
  if (value >= 4 && value <= 18) return kRed;
  return kBlack;
}

}  // namespace analysis::colours
