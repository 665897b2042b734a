/*
 * Maps bracket numbers and ranks to the colours the analysis tables paint with; values outside a
 * known range yield the default colour.
 */
#include "analysis/GridColours.h"

#include <array>

namespace analysis::colours {

Colour BracketColour(int bracket) {
  static constexpr std::array<Colour, 8> kBrackets = {
      Colour::Of(255, 255, 255), Colour::Of(128, 128, 128), Colour::Of(255, 0, 0),
      Colour::Of(0, 0, 255),     Colour::Of(255, 255, 0),   Colour::Of(0, 255, 0),
      Colour::Of(255, 128, 0),   Colour::Of(255, 0, 255)};
  // Bracket 1 reads kBrackets[0].
  if (bracket < 1 || bracket > 8) return Colour{};
  return kBrackets[bracket - 1];
}

Colour BracketTextColour(int bracket) { return bracket == 1 || bracket == 5 ? kBlack : kWhite; }

Colour RankColour(int rank) {
  if (rank < 1) return Colour{};
  if (rank == 1) return kRed;
  if (rank <= 3) return kBlue;
  return kBlack;
}

}  // namespace analysis::colours
