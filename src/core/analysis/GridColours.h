#pragma once
// The colours the analysis tables paint with.
#include "analysis/Grid.h"

namespace analysis::colours {

inline constexpr Colour kBlack = Colour::Of(0, 0, 0);
inline constexpr Colour kWhite = Colour::Of(255, 255, 255);
inline constexpr Colour kRed = Colour::Of(255, 0, 0);
inline constexpr Colour kBlue = Colour::Of(0, 0, 255);
inline constexpr Colour kLime = Colour::Of(0, 255, 0);
inline constexpr Colour kGreen = Colour::Of(0, 128, 0);
inline constexpr Colour kPurple = Colour::Of(128, 0, 128);
inline constexpr Colour kMaroon = Colour::Of(128, 0, 0);
inline constexpr Colour kSilver = Colour::Of(192, 192, 192);

// Bracket 1..8: white, grey, red, blue, yellow, lime, orange, magenta.
Colour BracketColour(int bracket);
// Digits on a bracket colour: black on the light brackets 1 and 5.
Colour BracketTextColour(int bracket);

// Rank digits: 1 red, 2 and 3 blue, 4 and more black, below 1 the default.
Colour RankColour(int rank);

}  // namespace analysis::colours
