/*
 * Builds a race's field from one Rng. Each horse gets its number and bracket, a name not yet used
 * in the race, its sex and age, a registration number, the weight it carries, its body weight, a
 * jockey not already riding and a trainer. Each horse also gets a random strength. The strengths
 * are then normalised into winning chances, and in handicaps the weights are reassigned from those
 * chances. Because every value comes from the same stream in a fixed order, one seed always gives
 * the same field.
 */
#include "sample/Runners.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "keiba/Combinations.h"

namespace sample {

namespace {

// Weights are in tenths of a kg, and fillies and mares ('2') get 2.0 kg off on the flat. Example:
// a 3-year-old filly under rule '3' carries 570 - 20 = 550, that is 55.0 kg.
int BaseWeightTenths(const RaceCard& card, int age, char sex) {
  const int allowance = sex == '2' ? 20 : 0;
  if (card.surface == Surface::Jump) return (age == 3 ? 590 : 600) + (card.Graded() ? 10 : 0);
  switch (card.weightRule) {
    case '3':  // by age
      return (age == 2 ? 550 : 570) - allowance;
    case '4':  // fixed by age and sex
      return (age == 2 ? 550 : age == 3 ? (card.typeCode == "12" ? 570 : 560) : 580) - allowance;
    default:
      return 570 - allowance;
  }
}

}  // namespace

// Any type code other than these gives 3.
int YoungestAge(const RaceCard& card) {
  if (card.typeCode == "11") return 2;
  if (card.typeCode == "14" || card.typeCode == "19") return 4;
  return 3;
}

std::vector<Runner> BuildRunners(const RaceCard& card, const Rosters& rosters, Rng& rng) {
  const int n = card.runners;
  // Types "11" and "12" admit one age, so every runner gets YoungestAge.
  const bool singleAge = card.typeCode == "11" || card.typeCode == "12";
  std::vector<Runner> runners(static_cast<size_t>(n));
  std::set<std::string> names;
  std::set<const Person*> jockeys;
  // Abilities: a spread of log-strengths; weaker races are more open.
  const double spread = card.Graded() ? 0.85 : card.conditionCode == "701" ? 1.15 : 1.0;
  double total = 0.0;
  for (int i = 0; i < n; ++i) {
    Runner& r = runners[static_cast<size_t>(i)];
    r.number = i + 1;
    r.bracket = KeibaFunc::BracketOfHorse(n, r.number);
    // Draws again until the name is new to the race, so the name source must be able to yield at
    // least n distinct names.
    do {
      r.name = HorseName(rng);
    } while (!names.insert(r.name).second);
    r.sex = card.filliesOnly || rng.Chance(0.4) ? '2' : '1';
    r.age =
        singleAge ? YoungestAge(card) : YoungestAge(card) + std::min(rng.Below(5), rng.Below(6));
    if (r.sex == '1' && r.age >= 4 && rng.Chance(0.15)) r.sex = '3';
    r.coat = static_cast<char>('1' + rng.Below(6));
    char reg[16];
    // The first four digits are the birth year (race year minus age), followed by six digits from
    // 100000 to 999999.
    std::snprintf(reg, sizeof reg, "%04d%06d", card.date.year - r.age, 100000 + rng.Below(900000));
    r.registration = reg;
    int weight = BaseWeightTenths(card, r.age, r.sex);
    if (card.weightRule == '2') weight += 10 * rng.Below(3);
    r.weightTenths = weight;
    r.bodyWeight = (r.sex == '2' ? 455 : 480) + static_cast<int>(rng.Normal() * 24.0);
    r.bodyChange = 2 * static_cast<int>(std::lround(rng.Normal() * 3.0));
    const Person* jockey = nullptr;
    // Jockeys must be distinct, so rosters.jockeys needs at least n entries; trainers may repeat.
    do {
      jockey =
          &rosters
               .jockeys[static_cast<size_t>(rng.Below(static_cast<int>(rosters.jockeys.size())))];
    } while (!jockeys.insert(jockey).second);
    r.jockey = jockey;
    r.trainer =
        &rosters
             .trainers[static_cast<size_t>(rng.Below(static_cast<int>(rosters.trainers.size())))];
    // A log-normal strength; a larger spread makes the field more unequal before normalising.
    r.chance = std::exp(rng.Normal() * spread);
    total += r.chance;
  }
  for (Runner& r : runners) r.chance /= total;
  if (card.weightRule == '1') {
    // Handicap: the stronger the horse, the more it carries (52.0 to 59.0 kg).
    std::vector<Runner*> order;
    for (Runner& r : runners) order.push_back(&r);
    std::sort(order.begin(), order.end(),
              [](const Runner* a, const Runner* b) { return a->chance > b->chance; });
    for (size_t k = 0; k < order.size(); ++k) {
      // Ranks run from strongest (k = 0) to weakest. With 15 runners, k = 14 gives steps = 70, so
      // 590 - 70 = 520 (52.0 kg). k = 5 gives steps = 25, so the weight is 565. steps / 5 * 5
      // rounds the weight down to 0.5 kg. The max with 1 avoids dividing by zero when there is a
      // single runner.
      const int steps = static_cast<int>(70.0 * k / std::max<size_t>(1, order.size() - 1));
      order[k]->weightTenths = 590 - steps / 5 * 5 - (order[k]->sex == '2' ? 10 : 0);
    }
  }
  return runners;
}

}  // namespace sample
