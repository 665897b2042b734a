/*
 * Draws the twelve-race programme of one course on one day. BuildCourseProgram fixes the day's
 * weather, going and post-time offset once, then asks SlotFor for each race's tier and kind. Every
 * remaining code is derived from that slot and from card fields already set. Order of assignment
 * matters: the grade comes before fillies-only, name, symbol, weight rule, prize and sales scale.
 * Surface and distance come before the field size. Every draw comes from the one Rng passed in,
 * and how many draws happen depends on earlier branches.
 */
#include "sample/RaceProgram.h"

#include <algorithm>
#include <cstdio>

#include "sample/CourseLayouts.h"
#include "sample/NamePools.h"

namespace sample {

namespace {

// Post times of the course that runs first; later courses start 10 or 15
// minutes later so that no two races of the day start together.
constexpr int kBasePost[12] = {950,  1020, 1050, 1120, 1210, 1240,
                               1310, 1345, 1420, 1450, 1525, 1600};

// Converts a clock time written as hhmm: 1345 becomes 825 minutes.
int ToMinutes(int hhmm) { return hhmm / 100 * 60 + hhmm % 100; }

enum class Tier { Debut, Maiden, Class1, Class2, Class3, Open };

// Maps a tier to the three-character code stored in conditionCode. The final return is reached
// only for a value outside the enum.
const char* ConditionCode(Tier tier) {
  switch (tier) {
    case Tier::Debut:
      return "701";
    case Tier::Maiden:
      return "703";
    case Tier::Class1:
      return "005";
    case Tier::Class2:
      return "010";
    case Tier::Class3:
      return "016";
    case Tier::Open:
      return "999";
  }
  return "703";
}

// What each race of the card is, before the draw of its details.
struct Slot {
  Tier tier;
  bool young;    // a race for the youngest crop (2-year-olds, or 3-year-olds early in the year)
  bool special;  // a named special race
  bool jump;
};

Slot SlotFor(int raceNumber, bool jumpsToday, const Date& date, Rng& rng) {
  // June to February is debut season. Only then do races 5 and 6 offer the Debut tier.
  const bool debutSeason = date.month >= 6 || date.month <= 2;
  // Slots are fixed by race number: races 1 to 3 are young maidens, race 4 is a jumps maiden on
  // jumps days, and race 11 is always an open special. The default covers race 12.
  switch (raceNumber) {
    case 1:
    case 2:
    case 3:
      return {Tier::Maiden, true, false, false};
    case 4:
      if (jumpsToday) return {Tier::Maiden, false, false, true};
      return {Tier::Maiden, true, false, false};
    case 5:
      return {debutSeason ? Tier::Debut : Tier::Maiden, true, false, false};
    case 6:
      if (debutSeason && rng.Chance(0.5)) return {Tier::Debut, true, false, false};
      return {Tier::Class1, rng.Chance(0.5), false, false};
    case 7:
      return {Tier::Class1, false, false, false};
    case 8:
      if (jumpsToday && rng.Chance(0.35)) return {Tier::Open, false, rng.Chance(0.3), true};
      return {rng.Chance(0.6) ? Tier::Class1 : Tier::Class2, false, false, false};
    case 9:
      return {rng.Chance(0.5) ? Tier::Class1 : Tier::Class2, false, true, false};
    case 10:
      return {rng.Chance(0.6) ? Tier::Class2 : Tier::Class3, false, true, false};
    case 11:
      return {Tier::Open, false, true, false};
    default:
      return {rng.Chance(0.5) ? Tier::Class1 : Tier::Class2, false, false, false};
  }
}

// Only the course that runs last on a Sunday can get 'A'. For u = 0.5 that course gets 'C', while
// any other gets 'L'.
char MainRaceGrade(int slot, int courseCount, const Date& date, Rng& rng) {
  const bool sunday = Weekday(date) == 0;
  // With a single course, slot 0 is also the last course.
  const bool lastCourse = slot == courseCount - 1;  // runs its main race last
  const double u = rng.Uniform();
  if (lastCourse && sunday) {
    if (u < 0.18) return 'A';
    if (u < 0.38) return 'B';
    if (u < 0.70) return 'C';
    return u < 0.85 ? 'L' : 'E';
  }
  if (u < 0.08) return 'B';
  if (u < 0.35) return 'C';
  return u < 0.60 ? 'L' : 'E';
}

// Reads surface, Graded() and filliesOnly, so grade and fillies-only must already be set. Jumps
// races ignore fillies-only.
std::string SymbolFor(const RaceCard& card, Rng& rng) {
  if (card.surface == Surface::Jump) return rng.Chance(0.5) ? "000" : "001";
  if (card.Graded()) return card.filliesOnly ? "N21" : (rng.Chance(0.6) ? "N01" : "A01");
  if (card.filliesOnly) return rng.Chance(0.6) ? "A21" : "021";
  const double u = rng.Uniform();
  if (u < 0.50) return "A01";
  if (u < 0.70) return "A03";
  if (u < 0.85) return "001";
  if (u < 0.95) return "003";
  return "A00";
}

// Debut and maiden races always get '3'. Graded and listed races split 50/25/25 between '2', '1'
// and '4'.
char WeightRuleFor(const RaceCard& card, Tier tier, bool young, Rng& rng) {
  if (tier == Tier::Debut || tier == Tier::Maiden) return '3';
  if (card.grade == 'A') return young ? '3' : '4';
  if (card.Graded() || card.grade == 'L') {
    const double u = rng.Uniform();
    return u < 0.5 ? '2' : (u < 0.75 ? '1' : '4');
  }
  if (card.grade == 'E') return rng.Chance(0.3) ? '1' : '4';
  return '4';
}

// Graded and listed grades fix the prize first. Special 'E' and ordinary races fall through to the
// tier. 'B' gives 650000 units, that is 65,000,000 yen.
int64_t FirstPrizeFor(const RaceCard& card, Tier tier) {
  // Units of 100 yen.
  switch (card.grade) {
    case 'A':
      return 2000000;
    case 'B':
      return 650000;
    case 'C':
      return 430000;
    case 'F':
      return 660000;
    case 'G':
      return 330000;
    case 'H':
      return 280000;
    case 'L':
      return 230000;
    default:
      break;
  }
  switch (tier) {
    case Tier::Debut:
      return 70000;
    case Tier::Maiden:
      return card.surface == Surface::Jump ? 100000 : 55000;
    case Tier::Class1:
      return 80000;
    case Tier::Class2:
      return 110000;
    case Tier::Class3:
      return 160000;
    case Tier::Open:
      return card.surface == Surface::Jump ? 150000 : 220000;
  }
  // Reached only for a tier outside the enum.
  return 55000;
}

// A grade base multiplied by independent factors. An ordinary race 12 on a Saturday at a local
// course gives 1.0 × 1.3 × 0.85 × 0.75 = 0.82875.
double SalesScaleFor(const RaceCard& card, bool localCourse) {
  double scale = 1.0;
  switch (card.grade) {
    case 'A':
      scale = 18.0;
      break;
    case 'B':
      scale = 5.0;
      break;
    case 'C':
      scale = 3.2;
      break;
    case 'L':
      scale = 2.2;
      break;
    case 'E':
      scale = card.MainRace() ? 1.9 : 1.3;
      break;
    default:
      break;
  }
  if (card.raceNumber == 12) scale *= 1.3;
  if (card.surface == Surface::Jump) scale *= 0.45;
  if (Weekday(card.date) == 6) scale *= 0.85;
  if (localCourse) scale *= 0.75;
  return scale;
}

// Small fields of 4% skip the course maximum. Otherwise the count is the maximum less rng.Below(7)
// and, 60% of the time, a further rng.Below(4), clamped to 8..max: maximum 18 less 3 and 2 gives
// 13.
int RunnersFor(const RaceCard& card, Rng& rng) {
  if (card.surface == Surface::Jump) return rng.Between(7, 14);
  if (rng.Chance(0.04)) return rng.Between(5, 8);  // a small field now and then
  const int max = MaxRunners(card.course, card.surface, card.distance);
  return std::clamp(max - rng.Below(7) + (rng.Chance(0.4) ? 0 : -rng.Below(4)), 8, max);
}

// Race type of a race for the youngest crop: 3-year-olds until the summer,
// when the 2-year-olds make their debut; their maiden and class races follow
// as the 3-year-old maidens end in early autumn.
std::string YoungTypeCode(const Date& date, int raceNumber, Tier tier) {
  // January to May gives "12"; a Debut from June gives "11". A June maiden in race 4 gives "12";
  // in July it gives "11"; from September everything is "11".
  if (date.month <= 5) return "12";
  if (tier == Tier::Debut) return "11";
  if (date.month <= 8 && tier != Tier::Maiden) return "13";  // no class races for either crop alone
  if (date.month <= 8)
    return tier == Tier::Maiden && raceNumber > 3 && date.month >= 7 ? "11" : "12";
  return "11";
}

}  // namespace

// Appends the course code and two-digit meeting, day and race number to the compact date. Course
// "05", meeting 2, day 4, race 11 appends "05020411".
std::string RaceCard::Key() const {
  char text[32];
  std::snprintf(text, sizeof text, "%s%s%02d%02d%02d", CompactDate(date).c_str(), course.c_str(),
                meeting, day, raceNumber);
  return text;
}

// A to C and F to H count as graded; 'D', 'E', 'L' and ' ' do not.
bool RaceCard::Graded() const {
  return grade >= 'A' && grade <= 'H' && grade != 'D' && grade != 'E';
}

std::vector<RaceCard> BuildCourseProgram(const Date& date, const CourseDay& course, int slot,
                                         int courseCount, Rng& rng) {
  // Decided once per day, so that SlotFor agrees across races 4 and 8.
  const bool jumpsToday = HasJumps(course.code) && rng.Chance(0.6);
  const bool firstHalf = date.month <= 5;
  const bool localCourse = IsLocalCourse(course.code);
  // Fifteen minutes per slot with two courses, ten with three. Slot 2 of 3 moves race 1 from 590
  // to 610 minutes.
  const int offset = courseCount <= 2 ? slot * 15 : slot * 10;
  // One weather and going for the whole day at the course.
  const double w = rng.Uniform();
  // Weather is 55% '1', 30% '2', 10% '3' and 5% '4'. Rain makes the going 1 to 3 steps wetter;
  // otherwise 15% of days are one step wet.
  const char weather = w < 0.55 ? '1' : w < 0.85 ? '2' : w < 0.95 ? '3' : '4';
  const int wet = weather >= '3' ? rng.Between(1, 3) : rng.Chance(0.15) ? 1 : 0;
  const char turfGoing = static_cast<char>('1' + wet);
  // Dirt may be one step wetter than turf, capped so the going stays between '1' and '4'.
  const char dirtGoing = static_cast<char>('1' + std::min(3, wet + (rng.Chance(0.2) ? 1 : 0)));
  std::vector<RaceCard> races;
  for (int r = 1; r <= 12; ++r) {
    RaceCard card;
    card.date = date;
    card.course = course.code;
    card.meeting = course.meeting;
    card.day = course.day;
    card.raceNumber = r;
    card.weekdayCode = WeekdayCode(date);
    const Slot s = SlotFor(r, jumpsToday, date, rng);
    card.surface = s.jump ? Surface::Jump : (rng.Chance(0.5) ? Surface::Turf : Surface::Dirt);
    // The main race and half the specials redraw the surface: always turf at a local course,
    // otherwise turf 75% of the time.
    if (!s.jump && (r == 11 || (s.special && rng.Chance(0.5)))) {
      card.surface = localCourse || rng.Chance(0.75) ? Surface::Turf : Surface::Dirt;
    }
    if (s.jump) {
      card.typeCode = firstHalf ? "19" : "18";
    } else if (s.young) {
      card.typeCode = YoungTypeCode(date, r, s.tier);
    } else {
      card.typeCode = firstHalf ? "14" : "13";
    }
    card.conditionCode = ConditionCode(s.tier);
    // Only race 11 and specials get a grade; the rest keep ' '. A special jumps race is 'H' 40% of
    // the time.
    if (r == 11) {
      card.grade = MainRaceGrade(slot, courseCount, date, rng);
    } else if (s.special) {
      card.grade = s.jump && rng.Chance(0.4) ? 'H' : 'E';
    }
    // Graded races get fillies-only 15% of the time, others 10%, so the grade must be set first.
    card.filliesOnly = !s.jump && rng.Chance(card.Graded() ? 0.15 : 0.1);
    if (card.grade != ' ') {
      card.name = SpecialRaceName(rng, card.Graded() || card.grade == 'L' || r == 11);
      if (card.Graded()) card.edition = rng.Between(5, 75);
    }
    const TrackChoice track = ChooseTrack(course.code, card.surface, rng);
    card.distance = track.distance;
    card.trackCode = track.trackCode;
    card.symbolCode = SymbolFor(card, rng);
    card.weightRule = WeightRuleFor(card, s.tier, s.young, rng);
    card.postMinute = ToMinutes(kBasePost[r - 1]) + offset;
    card.runners = RunnersFor(card, rng);
    card.advanceSale = r == 11;
    card.firstPrize = FirstPrizeFor(card, s.tier);
    card.salesScale = SalesScaleFor(card, localCourse);
    card.weather = weather;
    card.turfGoing = turfGoing;
    card.dirtGoing = dirtGoing;
    races.push_back(card);
  }
  return races;
}

// Rounds distance over speed to tenths: 1600 m on turf gives 95.52 s, so 955.
int TypicalTimeTenths(const RaceCard& card) {
  // Metres per second of a typical winner on each surface.
  const double speed = card.surface == Surface::Turf   ? 16.75
                       : card.surface == Surface::Dirt ? 16.25
                                                       : 14.3;
  return static_cast<int>(card.distance / speed * 10.0 + 0.5);
}

}  // namespace sample
