#pragma once
// The payouts of one race as read from its HR record: per bet type as many
// entries as the record has, each with the winning horse or combination, its
// popularity rank and the payout in yen per 100-yen ticket.
#include <array>
#include <string>

namespace exporting {

// Entries per bet type in the HR record.
inline constexpr int kWinEntries = 3;
inline constexpr int kPlaceEntries = 5;
inline constexpr int kBracketQuinellaEntries = 3;
inline constexpr int kQuinellaEntries = 3;
inline constexpr int kQuinellaPlaceEntries = 7;
inline constexpr int kExactaEntries = 6;
inline constexpr int kTrioEntries = 3;
inline constexpr int kTrifectaEntries = 6;

// A win or place entry; horse 0 means the entry holds no result.
struct HorsePayout {
  int horse = 0;
  int popularity = 0;
  int payout = 0;
};

// A combination entry; an empty label means the entry holds no result. Labels
// are " 1- 2" for two numbers and " 1- 2- 3" for three, in the record's order.
struct ComboPayout {
  std::string label;
  int popularity = 0;
  int payout = 0;
};

struct PayoutValues {
  // Set once an HR record has been matched to the race; cleared only when a
  // day is loaded again, so a later import reloads the view just once.
  bool taken = false;

  std::array<HorsePayout, kWinEntries> win{};
  std::array<HorsePayout, kPlaceEntries> place{};
  std::array<ComboPayout, kBracketQuinellaEntries> bracketQuinella{};
  std::array<ComboPayout, kQuinellaEntries> quinella{};
  std::array<ComboPayout, kQuinellaPlaceEntries> quinellaPlace{};
  std::array<ComboPayout, kExactaEntries> exacta{};
  std::array<ComboPayout, kTrioEntries> trio{};
  std::array<ComboPayout, kTrifectaEntries> trifecta{};

  // Empties every table and leaves the taken flag alone.
  void ClearTables() {
    win = {};
    place = {};
    bracketQuinella = {};
    quinella = {};
    quinellaPlace = {};
    exacta = {};
    trio = {};
    trifecta = {};
  }

  // Everything back to the state of a race without payouts.
  void Reset() {
    taken = false;
    ClearTables();
  }
};

}  // namespace exporting
