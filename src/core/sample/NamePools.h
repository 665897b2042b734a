#pragma once
// Names for the sample data: katakana horse names, the short names of jockeys
// and trainers, and names of special races. All are made up from word and
// syllable lists; text is UTF-8.
#include <string>
#include <vector>

#include "sample/Random.h"

namespace sample {

// A horse name of 2 to 9 katakana characters (the organiser's limit).
std::string HorseName(Rng& rng);

// A short name as race records show it: a surname, sometimes followed by the
// first character of the given name, at most four characters.
std::string PersonShortName(Rng& rng);

// The people of the sample: a fixed roster of jockeys and trainers with
// distinct short names and five-digit codes.
struct Person {
  std::string shortName;
  std::string code;
  char region = '1';  // 1 eastern, 2 western stable
};

struct Rosters {
  std::vector<Person> jockeys;
  std::vector<Person> trainers;
};

Rosters BuildRosters(uint64_t seed);

// The name of a special (named) race: a seasonal or place-like word and a
// suffix such as 特別, ステークス or 賞. Graded races get the grander suffixes.
std::string SpecialRaceName(Rng& rng, bool graded);

// Number of characters of a UTF-8 text.
int CharacterCount(const std::string& utf8);

}  // namespace sample
