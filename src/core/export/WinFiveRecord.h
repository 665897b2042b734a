#pragma once
// The fields of the WIN5 record (WF) that the WIN5 view reads, by 1-based
// byte position and width, and the matching of its five legs to the races of
// the loaded day.
#include <cstdint>
#include <string_view>

namespace race {
class DayCatalogue;
}

namespace exporting::winfive {

struct Field {
  int pos;
  int width;
};

inline constexpr int kLegs = 5;
inline constexpr int kCombinations = 243;

// Leg i = 1..5: racecourse code and race number.
inline constexpr Field LegCourse(int i) { return {22 + 8 * (i - 1), 2}; }
inline constexpr Field LegRaceNumber(int i) { return {28 + 8 * (i - 1), 2}; }

inline constexpr Field kTicketsSold{68, 11};
// Tickets still alive after leg i = 1..5.
inline constexpr Field ValidAfterLeg(int i) { return {79 + 11 * (i - 1), 11}; }

inline constexpr Field kRefundFlag{134, 1};
inline constexpr Field kNotEstablishedFlag{135, 1};
inline constexpr Field kNoWinnerFlag{136, 1};
inline constexpr Field kCarryOverStart{137, 15};  // yen
inline constexpr Field kCarryOverLeft{152, 15};   // yen

// Winning combination j = 1..243: five 2-digit horse numbers, the payout in
// yen and the number of winning tickets.
inline constexpr Field Combination(int j) { return {167 + 29 * (j - 1), 10}; }
inline constexpr Field CombinationPayout(int j) { return {177 + 29 * (j - 1), 9}; }
inline constexpr Field CombinationTickets(int j) { return {186 + 29 * (j - 1), 10}; }

// HR win entry e = 1..3: horse number, payout, popularity.
inline constexpr Field WinHorse(int e) { return {103 + 13 * (e - 1), 2}; }
inline constexpr Field WinPayout(int e) { return {105 + 13 * (e - 1), 9}; }
inline constexpr Field WinPopularity(int e) { return {114 + 13 * (e - 1), 2}; }
inline constexpr int kWinEntries = 3;

// The bytes of a field; shorter or empty when the record ends before it.
std::string_view FieldOf(std::string_view record, Field field);

// The leg (1..5) of the WIN5 record that names the race of an RA line, by
// racecourse code and race number; 0 when none does. A blank leg never
// matches, so a blank record names no race.
int LegOfRace(std::string_view wf, std::string_view ra);

// Every slot's leg number from the catalogue's WIN5 record; slots without a
// race, or whose race is no leg, get 0.
void MarkLegs(race::DayCatalogue& catalogue);

// The first slot holding the race of leg i = 1..5; -1 when none does.
int SlotOfLeg(const race::DayCatalogue& catalogue, int leg);

}  // namespace exporting::winfive
