/*
 * Checks the O1 records (win, place, bracket quinella) and the O2 records (quinella) of one race
 * as a series, adding each finding to Problems. CheckOddsSeries keeps the records whose kind is
 * neither '0' nor '9' and checks counts, order and post time across the series. It then walks the
 * announcements in step: each O1 record is header-checked and read into a Snapshot by ReadO1, the
 * matching O2 record by ReadO2, and the entries go through CheckPopularity and CheckReturn. Across
 * snapshots it tracks scratch marks and vote totals, and at the end it returns the last valid
 * record of each kind.
 */
#include "sample/CheckOdds.h"

#include <algorithm>
#include <numeric>

#include "keiba/Combinations.h"
#include "sample/BracketPairs.h"
#include "sample/CheckRecords.h"

namespace sample::check {

namespace {

// Popularity agrees with the odds: the entries with odds are ranked 1..M
// without gaps, a better rank never has longer odds, entries without odds
// have no rank.
void CheckPopularity(const std::vector<OddsEntry>& entries, const std::string& pool,
                     const std::string& where, Problems& problems) {
  std::vector<const OddsEntry*> ranked;
  for (const OddsEntry& e : entries) {
    // Only numeric entries take part; blanks and scratch marks are ignored.
    if (e.mark != 'n') continue;
    if (e.odds == 0) {
      if (e.popularity != 0) problems.Add(where, pool + " popularity given without odds");
    } else {
      ranked.push_back(&e);
    }
  }
  std::sort(ranked.begin(), ranked.end(),
            [](const OddsEntry* a, const OddsEntry* b) { return a->popularity < b->popularity; });
  // After sorting by popularity, rank i + 1 must sit at index i; a gap or a duplicate rank breaks
  // this and ends the check with a single problem.
  for (size_t i = 0; i < ranked.size(); ++i) {
    if (ranked[i]->popularity != static_cast<long long>(i) + 1) {
      problems.Add(where, pool + " popularity ranks are not 1.." + std::to_string(ranked.size()));
      return;
    }
    // Odds are compared as integer tenths, so equal odds on neighbouring ranks pass.
    if (i > 0 && ranked[i]->odds < ranked[i - 1]->odds) {
      problems.Add(where, pool + " popularity " + std::to_string(i + 1) +
                              " has shorter odds than " + std::to_string(i));
      return;
    }
  }
}

// Odds rounded down from pool shares: the shares the odds imply add up to at
// least the return rate's 100 %, and with a tenth more on each odds to less.
void CheckReturn(const std::vector<OddsEntry>& entries, double ratePercent, long long maxTenths,
                 const std::string& pool, const std::string& where, Problems& problems) {
  // high sums the shares implied by the shown odds, and low sums those implied by one tenth more.
  // Example: at 80 %, win odds of 25 (2.5) imply 80 × 10 / 25 = 32 %, and 26 implies about 30.8 %.
  double low = 0.0, high = 0.0;
  bool floorHit = false, any = false;
  for (const OddsEntry& e : entries) {
    if (e.mark != 'n' || e.odds <= 0) continue;
    any = true;
    // Odds at the floor of 10 (1.0) may hide a larger share, so once any entry sits there the
    // lower bound on high is not applied.
    floorHit |= e.odds == 10;
    high += ratePercent * 10.0 / static_cast<double>(e.odds);
    // Entries at the field's maximum add nothing to low.
    if (e.odds < maxTenths) low += ratePercent * 10.0 / static_cast<double>(e.odds + 1);
  }
  if (!any) return;
  // The 1e-6 margin absorbs floating-point error in the sums.
  if ((!floorHit && high < 100.0 - 1e-6) || low > 100.0 + 1e-6) {
    // to_string gives six decimals, and the first four characters print 80.0, 77.5 or 75.0.
    problems.Add(where, pool + " odds do not fit a " + std::to_string(ratePercent).substr(0, 4) +
                            " % return");
  }
}

// Holds the parsed entries of one announcement. The vectors are indexed from 0 by horse, bracket
// pair or quinella pair; totals holds three O1 totals, then the quinella total from O2.
struct Snapshot {
  const Record* record;
  std::vector<OddsEntry> win, placeLow, placeHigh, bracket, quinella;
  long long totals[4] = {0, 0, 0, 0};
};

void ReadO1(const Record& r, int n, Snapshot& s, Problems& problems) {
  const std::string& b = r.bytes;
  s.win.resize(static_cast<size_t>(n));
  s.placeLow.resize(static_cast<size_t>(n));
  s.placeHigh.resize(static_cast<size_t>(n));
  for (int h = 1; h <= 28; ++h) {
    // Horse h has an 8-byte win entry (horse, 4-digit odds, 2-digit popularity) and a 12-byte
    // place entry (horse, low and high odds, popularity). The 28 win entries end at 268, where the
    // place block starts, and the place entries end at 604, where the bracket block starts.
    const int winAt = 44 + 8 * (h - 1), placeAt = 268 + 12 * (h - 1);
    if (h > n) {
      // Slots beyond the runner count must be blank.
      if (!IsBlank(Field(b, winAt, 8)) || !IsBlank(Field(b, placeAt, 12))) {
        problems.Add(r.where, "odds for horse " + std::to_string(h) + " beyond the runners");
      }
      continue;
    }
    const size_t i = static_cast<size_t>(h - 1);
    if (Digits(b, winAt, 2) != h || Digits(b, placeAt, 2) != h) {
      problems.Add(r.where, "odds entry of horse " + std::to_string(h) + " out of order");
    }
    s.win[i] = ReadOddsEntry(b, winAt + 2, 4, winAt + 6, 2);
    s.placeLow[i] = ReadOddsEntry(b, placeAt + 2, 4, placeAt + 10, 2);
    s.placeHigh[i] = ReadOddsEntry(b, placeAt + 6, 4, placeAt + 10, 2);
    // The win entry and both place bounds must carry the same mark, and a blank or unreadable win
    // entry is always a problem for a runner.
    if (s.win[i].mark == ' ' || s.win[i].mark == '?' || s.placeLow[i].mark != s.win[i].mark ||
        s.placeHigh[i].mark != s.win[i].mark) {
      problems.Add(r.where, "win and place fields of horse " + std::to_string(h) + " disagree");
    } else if (s.placeLow[i].odds > s.placeHigh[i].odds) {
      problems.Add(r.where, "place lower bound above upper bound for horse " + std::to_string(h));
    }
  }
  // No states are passed, so bracket possibility counts every drawn horse, scratched or not.
  const auto drawn = HorsesPerBracket(n);
  s.bracket.resize(36);
  for (int k = 1; k <= 36; ++k) {
    // Pair k has 9 bytes: two bracket digits, 5-digit odds and 2-digit popularity. Pair 36 ends at
    // 928, where the three 11-digit totals begin.
    const int at = 604 + 9 * (k - 1);
    const BracketPair pair = BracketsOfPair(k);
    const bool exists = PairPossible(pair, drawn);
    if (!exists) {
      // Pairs that cannot occur stay as default entries with mark ' ', which the popularity and
      // return checks skip.
      if (!IsBlank(Field(b, at, 9)))
        problems.Add(r.where, "odds for a bracket pair that cannot occur");
      continue;
    }
    if (Digits(b, at, 1) != pair.first || Digits(b, at + 1, 1) != pair.second) {
      problems.Add(r.where, "bracket pair " + std::to_string(k) + " out of order");
    }
    s.bracket[static_cast<size_t>(k - 1)] = ReadOddsEntry(b, at + 2, 5, at + 7, 2);
    if (s.bracket[static_cast<size_t>(k - 1)].mark == '?' ||
        s.bracket[static_cast<size_t>(k - 1)].mark == ' ') {
      problems.Add(r.where, "bracket pair " + std::to_string(k) + " field unreadable");
    }
  }
  // The totals sit at 928, 939 and 950.
  for (int t = 0; t < 3; ++t) s.totals[t] = Digits(b, 928 + 11 * t, 11);
}

void ReadO2(const Record& r, int n, Snapshot& s, Problems& problems) {
  const std::string& b = r.bytes;
  s.quinella.resize(153);
  for (int q = 1; q <= 153; ++q) {
    // Pair q has 13 bytes: two 2-digit horse numbers, 6-digit odds and 3-digit popularity. The 153
    // pairs end at 2030, where the quinella total sits.
    const int at = 41 + 13 * (q - 1);
    const std::string label = KeibaFunc::QuinellaPairLabel(q);
    // The label holds the two horse numbers at characters 0 and 3; the pair is skipped as beyond
    // the runners once its second number exceeds n.
    const int a = std::stoi(label.substr(0, 2)), c = std::stoi(label.substr(3, 2));
    if (c > n) {
      if (!IsBlank(Field(b, at, 13))) problems.Add(r.where, "quinella odds beyond the runners");
      continue;
    }
    if (Digits(b, at, 2) != a || Digits(b, at + 2, 2) != c) {
      problems.Add(r.where, "quinella pair " + std::to_string(q) + " out of order");
    }
    OddsEntry& e = s.quinella[static_cast<size_t>(q - 1)];
    e = ReadOddsEntry(b, at + 4, 6, at + 10, 3);
    if (e.mark == '?' || e.mark == ' ')
      problems.Add(r.where, "quinella pair " + std::to_string(q) + " unreadable");
  }
  s.totals[3] = Digits(b, 2030, 11);
}

std::string Announced(const Record& r) {
  // Builds the creation date yyyymmdd followed by the announced hhmm; CheckHeader makes sure the
  // announced month and day equal those of the creation date.
  return std::string(Field(r.bytes, 4, 8)) + std::string(Field(r.bytes, 32, 4));
}

void CheckHeader(const Record& r, const std::string& key, int n, Problems& problems) {
  if (RaceKey(r.bytes) != key) problems.Add(r.where, "race key differs from the file name");
  if (Digits(r.bytes, 36, 2) != n) problems.Add(r.where, "registered runners differ from the race");
  if (!IsDateField(r.bytes, 4)) problems.Add(r.where, "creation date is not a date");
  const long long mm = Digits(r.bytes, 28, 2), dd = Digits(r.bytes, 30, 2);
  // Characters 28..31 (the announced MMDD) must equal 8..11, the MMDD part of the creation date
  // that starts at 4.
  if (Field(r.bytes, 28, 4) != Field(r.bytes, 8, 4) || mm < 1 || dd < 1 ||
      !IsTimeField(r.bytes, 32)) {
    problems.Add(r.where, "announcement time does not fit the creation date");
  }
}

}  // namespace

OddsEntry ReadOddsEntry(std::string_view record, int oddsPosition, int oddsWidth, int popPosition,
                        int popWidth) {
  const std::string_view odds = Field(record, oddsPosition, oddsWidth);
  const std::string_view pop = Field(record, popPosition, popWidth);
  OddsEntry e;
  // When both fields are blank, the entry gets mark ' ' with zero odds and zero popularity.
  if (IsBlank(odds) && IsBlank(pop)) return e;
  for (char mark : {'-', '*'}) {
    // A run of '-' or '*' in the odds field is a scratch mark; it counts only when the popularity
    // field repeats the same mark, and otherwise becomes '?'.
    if (IsRun(odds, mark)) {
      e.mark = IsRun(pop, mark) ? mark : '?';
      return e;
    }
  }
  e.odds = Digits(record, oddsPosition, oddsWidth);
  e.popularity = Digits(record, popPosition, popWidth);
  // A negative Digits result, which these checks treat as non-numeric, turns the entry into '?'.
  e.mark = e.odds >= 0 && e.popularity >= 0 ? 'n' : '?';
  return e;
}

double PairReturnPercent(const std::string& raceDate) {
  // yyyymmdd texts of equal length compare in date order, so the higher rate applies from the
  // cut-off date on.
  return raceDate >= "20140607" ? 77.5 : 75.0;
}

FinalOdds CheckOddsSeries(const std::string& key, const std::vector<Record>& o1,
                          const std::vector<Record>& o2, const Record* ra, Problems& problems) {
  FinalOdds final;
  const auto valid = [](const std::vector<Record>& list) {
    std::vector<const Record*> out;
    for (const Record& r : list) {
      // Records of kind '0' or '9' are left out of every check below.
      if (Kind(r.bytes) != '0' && Kind(r.bytes) != '9') out.push_back(&r);
    }
    return out;
  };
  const std::vector<const Record*> win = valid(o1), quin = valid(o2);
  if (win.empty() && quin.empty()) return final;  // a called-off race: nothing to file
  const std::string where = win.empty() ? quin.front()->where : win.front()->where;
  // where has the form "file:…"; the part before the first ':' names the whole file in series-wide
  // problems.
  const std::string file = where.substr(0, where.find(':'));
  // Without race details, the runner count comes from offset 36 of the first valid record.
  const int n =
      ra ? Runners(ra)
         : static_cast<int>(Digits(win.empty() ? quin.front()->bytes : win.front()->bytes, 36, 2));
  if (n < 1 || n > 18) {
    problems.Add(where, "registered runners not 1..18");
    return final;
  }
  // 30 and 300 are the same limits as kMinAnnouncements and kMaxAnnouncements of the announcement
  // schedule.
  if (win.size() < 30 || win.size() > 300) {
    problems.Add(file, std::to_string(win.size()) + " announcements, expected 30 to 300");
  }
  std::vector<std::string> winTimes, quinTimes;
  for (const Record* r : win) winTimes.push_back(Announced(*r));
  for (const Record* r : quin) quinTimes.push_back(Announced(*r));
  // O1 and O2 must carry the same announcement keys in the same order.
  if (winTimes != quinTimes) problems.Add(file, "O1 and O2 announcements differ");
  for (size_t i = 1; i < winTimes.size(); ++i) {
    if (winTimes[i] <= winTimes[i - 1])
      problems.Add(win[i]->where, "announcement not after the previous one");
  }
  const std::string raceDate = key.substr(0, 8);
  // Post time sits at offset 874 of the race record, so the last key must equal the race date
  // followed by the post hhmm.
  if (ra && !winTimes.empty()) {
    const std::string post = raceDate + std::string(Field(ra->bytes, 874, 4));
    if (winTimes.back() != post)
      problems.Add(win.back()->where, "last announcement is not at post time");
  }
  const double pairRate = PairReturnPercent(raceDate);
  std::vector<char> lastMarks(static_cast<size_t>(n), 'n');
  long long lastTotals[4] = {0, 0, 0, 0};
  // k runs over the longer list, and an index present in only one list checks just that record.
  for (size_t k = 0; k < std::max(win.size(), quin.size()); ++k) {
    Snapshot s{};
    if (k < win.size()) {
      s.record = win[k];
      CheckHeader(*win[k], key, n, problems);
      ReadO1(*win[k], n, s, problems);
      const std::string day(Field(win[k]->bytes, 4, 8));
      // The yyyymmdd texts are compared, so a creation day after the race date is flagged and
      // earlier days such as advance sale pass.
      if (day != raceDate && day > raceDate)
        problems.Add(win[k]->where, "announced after the race day");
      CheckPopularity(s.win, "win", win[k]->where, problems);
      CheckPopularity(s.placeLow, "place", win[k]->where, problems);
      CheckPopularity(s.bracket, "bracket quinella", win[k]->where, problems);
      CheckReturn(s.win, 80.0, 9999, "win", win[k]->where, problems);
      CheckReturn(s.bracket, pairRate, 99999, "bracket quinella", win[k]->where, problems);
    }
    if (k < quin.size()) {
      CheckHeader(*quin[k], key, n, problems);
      ReadO2(*quin[k], n, s, problems);
      CheckPopularity(s.quinella, "quinella", quin[k]->where, problems);
      CheckReturn(s.quinella, pairRate, 999999, "quinella", quin[k]->where, problems);
    }
    // Scratch and total tracking rest on the O1 record, so O2 records beyond the O1 count stop
    // here.
    if (k >= win.size()) continue;
    // Scratches: "----" from the first announcement on, "****" from its moment on.
    bool newRefund = false;
    for (size_t h = 0; h < static_cast<size_t>(n); ++h) {
      const char mark = s.win[h].mark;
      const char before = lastMarks[h];
      // From the second announcement on, a horse must be '-' in every snapshot or in none.
      // lastMarks starts as 'n', so the first snapshot sets the pattern.
      if ((mark == '-') != (before == '-') && k > 0) {
        problems.Add(win[k]->where, "horse " + std::to_string(h + 1) +
                                        " scratched before sale only in part of the series");
      }
      if (before == '*' && mark != '*')
        problems.Add(win[k]->where, "a scratch after sale was undone");
      // A horse first marked '*' in this snapshot means refunds, so the totals may fall here
      // without a problem.
      newRefund |= mark == '*' && before != '*';
      lastMarks[h] = mark;
    }
    for (int t = 0; t < 4; ++t) {
      // Totals must not fall between snapshots, and k == 0 has nothing to compare with.
      if (s.totals[t] < 0) {
        problems.Add(win[k]->where, "vote total not numeric");
      } else if (s.totals[t] < lastTotals[t] && !newRefund && k > 0) {
        problems.Add(win[k]->where, "vote total fell");
      }
      // A non-numeric total is stored as 0, so the next snapshot is compared with 0. Snapshots
      // without an O2 record keep totals[3] at 0.
      lastTotals[t] = std::max<long long>(0, s.totals[t]);
    }
  }
  // Each pointer is null when its list had no valid record.
  final.o1 = win.empty() ? nullptr : win.back();
  final.o2 = quin.empty() ? nullptr : quin.back();
  return final;
}

}  // namespace sample::check
