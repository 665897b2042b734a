#pragma once
// Bracket-quinella and quinella combinations: their numbers (the order in which
// the O1 and O2 odds records list them), their fixed 5-character labels such
// as " 1- 2", and the bracket a horse is drawn into.
#include <string>
#include <string_view>

namespace KeibaFunc {

constexpr int kBracketCount = 8;
constexpr int kMaxRunners = 18;
constexpr int kBracketPairCount = 36;     // 1-1, 1-2, ..., 8-8
constexpr int kQuinellaPairCount = 153;   // 1-2, 1-3, ..., 17-18

// Two numbers each right-aligned in two characters, joined by "-": (1, 2)
// gives " 1- 2". Numbers outside 0..99 are written in full.
std::string PairLabel(int first, int second);

// Label of bracket-quinella combination 1..36; empty for any other number.
std::string BracketPairLabel(int index);
// 1..36 when the text is exactly one of the bracket labels, otherwise 0.
// No trimming: "1-2" and " 2- 1" are not labels.
int BracketPairIndex(std::string_view label);
// Number of the bracket pair (a, b), in either order; 0 when a bracket is not 1..8.
int BracketPairNumber(int a, int b);

// Label of quinella combination 1..153; empty for any other number.
std::string QuinellaPairLabel(int index);
// 1..153 when the text is exactly one of the quinella labels, otherwise 0.
int QuinellaPairIndex(std::string_view label);
// Number of the horse pair (a, b), in either order; 0 when a horse is not
// 1..18 or both are the same horse.
int QuinellaPairNumber(int a, int b);

// Bracket 1..8 of a horse in a race of `runners` horses, by the organiser's
// allocation (more runners than brackets: the last brackets hold two, or for
// 17 and 18 runners three, horses). Always 1..8, whatever the input, so the
// result can index the bracket colours directly: a horse number below 1 is
// taken as 1 and above 18 as 18, and a runner count below the horse number
// (a stale or blank count) is raised to it, above 18 lowered to 18.
int BracketOfHorse(int runners, int horseNumber);

}  // namespace KeibaFunc
