/*
 * Checks each WIN5 record: its date, that every leg names a known race, that the valid ticket
 * counts after each leg never grow, and that each paid combination picks a winner in every leg.
 * Race lookups come through the two callbacks, so the caller decides what counts as a race and who
 * its winners are.
 */
#include "sample/CheckWinFive.h"

#include <algorithm>

namespace sample::check {

namespace {

std::string LegKey(const Record& r, int leg) {
  // The record's 8-character date at position 12 joined with the leg's 8 characters at 22, 30, …
  // 54, giving a 16-character key.
  return std::string(Field(r.bytes, 12, 8)) + std::string(Field(r.bytes, 22 + 8 * (leg - 1), 8));
}

}  // namespace

void CheckWinFiveRecords(const std::vector<Record>& records,
                         const std::function<bool(const std::string&)>& raceExists,
                         const std::function<std::vector<int>(const std::string&)>& winners,
                         Problems& problems) {
  for (const Record& r : records) {
    if (!IsDateField(r.bytes, 12)) problems.Add(r.where, "WIN5 date is not a date");
    for (int leg = 1; leg <= 5; ++leg) {
      if (!raceExists(LegKey(r, leg))) {
        problems.Add(r.where, "WIN5 leg " + std::to_string(leg) + " names no race of the day");
      }
    }
    const long long sold = Digits(r.bytes, 68, 11);
    long long previous = sold;
    bool ended = false;
    for (int leg = 1; leg <= 5; ++leg) {
      const long long valid = Digits(r.bytes, 79 + 11 * (leg - 1), 11);
      // Counts must fall or stay level from the sold count, and once a leg reaches zero later legs
      // must be zero too; a non-numeric count is reported and treated as 0 for the next leg.
      if (valid < 0 || valid > previous || (ended && valid > 0)) {
        problems.Add(r.where, "valid tickets after leg " + std::to_string(leg) + " do not shrink");
      }
      ended |= valid == 0;
      previous = std::max<long long>(0, valid);
    }
    const bool noWinner = Field(r.bytes, 136, 1) == "1";
    long long tickets = 0;
    int combos = 0;
    for (int j = 0; j < 243; ++j) {
      // There are 243 entries of 29 bytes: five 2-digit horse numbers, a 9-digit payout and a
      // 10-digit ticket count; a zero payout marks an unused entry.
      const int at = 167 + 29 * j;
      const long long payout = Digits(r.bytes, at + 10, 9);
      if (payout < 0 || Digits(r.bytes, at, 10) < 0 || Digits(r.bytes, at + 19, 10) < 0) {
        problems.Add(r.where, "WIN5 payout entry " + std::to_string(j + 1) + " is not numeric");
        continue;
      }
      if (payout == 0) continue;
      ++combos;
      tickets += Digits(r.bytes, at + 19, 10);
      for (int leg = 1; leg <= 5; ++leg) {
        const std::vector<int> w = winners(LegKey(r, leg));
        const int horse = static_cast<int>(Digits(r.bytes, at + 2 * (leg - 1), 2));
        if (std::find(w.begin(), w.end(), horse) == w.end()) {
          problems.Add(r.where, "WIN5 combination " + std::to_string(j + 1) + " leg " +
                                    std::to_string(leg) + " is not a winner of that race");
        }
      }
    }
    // Offset 44 is leg 5's count (79 + 11 * 4); the winning tickets of the paid entries must add
    // up to it.
    const long long validLast = Digits(r.bytes, 79 + 44, 11);
    if (combos > 0 && tickets != validLast) {
      problems.Add(r.where, "winning tickets differ from the valid tickets after leg 5");
    }
    if (noWinner && (combos > 0 || validLast > 0))
      problems.Add(r.where, "no-winner flag with winners");
  }
}

}  // namespace sample::check
