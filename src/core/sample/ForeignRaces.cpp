/*
 * Builds the records of one race run by another organiser. LocalRaceRecords and
 * OverseasRaceRecords each seed an Rng from the seed, a tag and the day number, fill in the card
 * fields that belong to their kind of race, and pass a fresh seed to Records. Records fills in the
 * fields both kinds share, simulates the race and returns its RA record followed by SE records for
 * a few horses. The same seed and date always give the same records.
 */
#include "sample/ForeignRaces.h"

#include "sample/RecordWriters.h"

namespace sample {

namespace {

// The card is taken by value, so Records can complete it without changing the caller's copy.
std::vector<std::string> Records(RaceCard card, char dataKind, const Rosters& rosters,
                                 uint64_t seed) {
  Rng rng(seed);
  card.weekdayCode = WeekdayCode(card.date);
  card.runners = rng.Between(10, 16);
  card.typeCode = "13";
  card.symbolCode = "N00";
  card.weightRule = '4';
  card.conditionCode = "999";
  card.edition = rng.Between(10, 60);
  card.name = SpecialRaceName(rng, true);
  card.firstPrize = 400000;
  const SimulatedRace race =
      SimulateRace(card, rosters, false, false, MixSeed(seed, {Tag("field")}));
  // The RA record comes first, at the result stage, with the race date as its creation date.
  std::vector<std::string> out{RaRecord(race, RaceStage::Result, dataKind, card.date)};
  // Only the organiser's own horses in the field are delivered.
  const int ownHorses = rng.Between(1, 4);
  for (int k = 0; k < ownHorses; ++k) {
    // Step k draws from five slots starting at k*5, taken modulo the runner count; with 10
    // runners, k = 2 and a draw of 3 give 13 % 10 = 3, which is horse 4.
    const int horse = 1 + (k * 5 + rng.Below(5)) % card.runners;
    out.push_back(SeRecord(race, horse, RaceStage::Result, dataKind, card.date));
  }
  return out;
}

}  // namespace

std::vector<std::string> LocalRaceRecords(const Date& date, const Rosters& rosters, uint64_t seed) {
  static const char* kCourses[] = {"44", "43", "45", "42", "30", "35", "47", "48", "50"};
  // Mixing in the tag "local" and the day number keeps this draw apart from the overseas draw for
  // the same date and from other dates.
  Rng rng(MixSeed(seed, {Tag("local"), static_cast<uint64_t>(DayNumber(date))}));
  RaceCard card;
  card.date = date;
  // Below(9) gives indexes 0 to 8, matching the nine entries of kCourses.
  card.course = kCourses[rng.Below(9)];
  card.meeting = rng.Between(1, 18);
  card.day = rng.Between(1, 5);
  card.raceNumber = 11;
  card.surface = Surface::Dirt;
  card.distance = 1600 + 200 * rng.Below(3);
  card.trackCode = "24";
  card.postMinute = 20 * 60 + 10;
  card.grade = 'C';
  // The race gets data kind 'A', and the next number from this Rng becomes the seed for the whole
  // field and the horse picks.
  return Records(card, 'A', rosters, rng.Next());
}

std::vector<std::string> OverseasRaceRecords(const Date& date, const Rosters& rosters,
                                             uint64_t seed) {
  // Below(5) below indexes all five entries.
  static const char* kCountries[] = {"A8", "A6", "G0", "C7", "A4"};
  Rng rng(MixSeed(seed, {Tag("overseas"), static_cast<uint64_t>(DayNumber(date))}));
  RaceCard card;
  card.date = date;
  card.course = kCountries[rng.Below(5)];
  card.meeting = 0;
  card.day = 0;
  card.raceNumber = rng.Between(5, 9);
  card.surface = Surface::Turf;
  card.distance = 2000 + 400 * rng.Below(2);
  card.trackCode = "17";
  card.postMinute = 17 * 60 + 40;
  card.grade = 'A';
  // Overseas races get data kind 'B'.
  return Records(card, 'B', rosters, rng.Next());
}

}  // namespace sample
