#pragma once
// Checks of a race's odds series (O1 and O2 records of one race).
#include <string>
#include <vector>

#include "sample/CheckSupport.h"

namespace sample::check {

// One odds entry as the record shows it.
struct OddsEntry {
  char mark = ' ';  // 'n' number, '-' scratched before sale, '*' after sale, ' ' blank, '?' other
  long long odds = 0;
  long long popularity = 0;
};
OddsEntry ReadOddsEntry(std::string_view record, int oddsPosition, int oddsWidth, int popPosition,
                        int popWidth);

// The last valid announcements, for the results check; null when none.
struct FinalOdds {
  const Record* o1 = nullptr;
  const Record* o2 = nullptr;
};

// Positions of O1 and O2 entries.
inline int WinOddsAt(int h) { return 46 + 8 * (h - 1); }
inline int PlaceLowAt(int h) { return 270 + 12 * (h - 1); }
inline int BracketOddsAt(int k) { return 606 + 9 * (k - 1); }
inline int QuinellaOddsAt(int q) { return 45 + 13 * (q - 1); }

// `ra` (may be null) gives runners and post time; `pairRate` is the bracket
// and quinella return in percent (77.5 or 75).
FinalOdds CheckOddsSeries(const std::string& key, const std::vector<Record>& o1,
                          const std::vector<Record>& o2, const Record* ra, Problems& problems);

// The bracket and quinella return of a race date yyyymmdd.
double PairReturnPercent(const std::string& raceDate);

}  // namespace sample::check
