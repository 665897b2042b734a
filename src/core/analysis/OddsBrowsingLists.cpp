/*
 * Turns odds records into the browsing page's ranked list lines. Each list is built from Entry
 * values whose key is a zero-padded odds text followed by a horse or combination tie text.
 * RankedLines sorts the entries by key and numbers them in that order, so each rank follows odds
 * and equal odds fall back to the tie text. Series lists decode fixed-position fields of up to
 * three record lines; selected-time lists use the decoded odds of the current time point. Each
 * writer clears its own columns first, so a missing line or value leaves its rows empty.
 */
#include "analysis/OddsBrowsingLists.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "analysis/CellText.h"
#include "keiba/Combinations.h"
#include "keiba/DecimalText.h"
#include "keiba/RecordField.h"
#include "race/Measures.h"
#include "race/OddsField.h"
#include "race/Ranking.h"
#include "race/RecordLayout.h"
#include "race/TimePointView.h"

namespace analysis {
namespace {

namespace layout = race::layout;
using KeibaFunc::FixedText;

// Separates the rank, name and value parts of a list line.
constexpr char kFullWidthBlank[] = "　";

// One candidate line: key decides its rank, name and the odds value make up its text.
struct Entry {
  std::string key;
  std::string name;  // " 3番" or " 1- 2"
  int tenths = 0;    // series lists: the raw odds field's number
  double odds = 0;   // selected-time lists
};

using ValueText = std::function<std::string(const Entry&)>;

// Sorts the entries by key and writes one line per entry.
std::vector<std::string> RankedLines(std::vector<Entry> entries, int rankWidth,
                                     const ValueText& value) {
  // Ranks follow key order, and the tie suffix in each key decides the order of equal odds.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.key < b.key; });
  std::vector<std::string> lines;
  lines.reserve(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    // Each line is the rank padded to rankWidth, a full-width blank, the name, another full-width
    // blank, then the value text.
    lines.push_back(IntText(static_cast<long long>(i) + 1, rankWidth) + kFullWidthBlank +
                    entries[i].name + kFullWidthBlank + value(entries[i]));
  }
  return lines;
}

std::string HorseName(int horse) { return IntText(horse, 2) + "番"; }

int Clamped(int runners) { return std::clamp(runners, 0, race::kHorses); }

// The stored fields are zero-padded; the number written back zero-padded
// orders the same and keeps a blank-padded field from jumping ahead.
std::string TenthsKey(int tenths, int width) {
  // With tenths 35 and width 4 the key is "0035", which sorts before "0120" just as 3.5 comes
  // before 12.0.
  char text[24];
  std::snprintf(text, sizeof text, "%0*d", width, tenths);
  return text;
}

// Adds the entry of a valid odds field (not blank, cancelled, zero or
// garbage); `tie` (horse number or label) orders equal odds.
void AddSeriesEntry(std::vector<Entry>& entries, std::string_view line, layout::Field field,
                    std::string name, const std::string& tie) {
  const race::OddsField odds =
      race::DecodeOddsField(KeibaFunc::FieldAt(line, field.pos, field.width));
  // Blank, cancelled, zero or unreadable fields add no entry, so that horse is missing from every
  // list built from this vector.
  if (!odds.IsValue()) return;
  entries.push_back({TenthsKey(odds.tenths, field.width) + tie, std::move(name), odds.tenths, 0});
}

// Calls f(q, label) for the quinella combinations of horses 1..runners.
void ForEachQuinella(int runners, const std::function<void(int, const std::string&)>& f) {
  // q numbers every pair of horses 1..kHorses, matching the record's full combination layout even
  // when fewer horses run. With 3 runners, (1,2) is q=1, (1,3) is q=2 and (2,3) is q=kHorses,
  // because the pairs starting with 1 take up q=1..kHorses-1.
  int q = 0;
  for (int a = 1; a < race::kHorses; ++a) {
    for (int b = a + 1; b <= race::kHorses; ++b) {
      ++q;
      if (b <= runners) f(q, KeibaFunc::PairLabel(a, b));
    }
  }
}

std::string TenthsOdds(const Entry& e, int width) { return TenthsText(e.tenths, width); }

std::string SeriesTime(std::string_view line) {
  return HourMinuteCaption(
      KeibaFunc::FieldAt(line, layout::kAnnouncedHhmm.pos, layout::kAnnouncedHhmm.width));
}

}  // namespace

void WriteWinSeriesLists(OddsBrowsing& page, const std::vector<std::string>& seriesO1Lines,
                         int runners, bool newPayoutRate) {
  // The clear comes first, so a series with no line keeps empty lists and an empty time caption.
  page.ClearWinSeries();
  const int n = Clamped(runners);
  // At most three lines are used; line s fills column s.
  const size_t count = std::min<size_t>(seriesO1Lines.size(), kBrowsingSeries);
  for (size_t s = 0; s < count; ++s) {
    const std::string& line = seriesO1Lines[s];
    const int column = static_cast<int>(s);
    page.winSeriesTimes[s] = SeriesTime(line);

    // The win entries feed both the win list and the win-share list, so both show horses in the
    // same order.
    std::vector<Entry> win, low, high, bracket;
    for (int h = 1; h <= n; ++h) {
      const std::string tie = race::HorseKey(h);
      AddSeriesEntry(win, line, layout::WinOdds(h), HorseName(h), tie);
      AddSeriesEntry(low, line, layout::PlaceLowOdds(h), HorseName(h), tie);
      AddSeriesEntry(high, line, layout::PlaceHighOdds(h), HorseName(h), tie);
    }
    // Brackets are walked in full regardless of the runner count; an empty bracket field simply
    // adds no entry.
    for (int k = 1; k <= race::kBrackets; ++k) {
      const std::string label = KeibaFunc::BracketPairLabel(k);
      AddSeriesEntry(bracket, line, layout::BracketOdds(k), label, label);
    }

    const auto odds5 = [](const Entry& e) { return TenthsOdds(e, 5); };
    const auto odds4 = [](const Entry& e) { return TenthsOdds(e, 4); };
    page.List(BrowsingList::Win, column) = RankedLines(win, 2, odds5);
    page.List(BrowsingList::WinShare, column) = RankedLines(win, 2, [](const Entry& e) {
      // WinShare is given the odds as a decimal (tenths / 10), for example 35 tenths becomes 3.5.
      return FixedText(race::WinShare(e.tenths / 10.0), 4, 1);
    });
    page.List(BrowsingList::PlaceLow, column) = RankedLines(low, 2, odds4);
    page.List(BrowsingList::PlaceHigh, column) = RankedLines(high, 2, odds4);
    page.List(BrowsingList::Bracket, column) = RankedLines(bracket, 2, odds5);
    page.List(BrowsingList::BracketShare, column) =
        RankedLines(bracket, 2, [newPayoutRate](const Entry& e) {
          // The share is computed from the raw tenths and the payout-rate flag, and written with
          // one decimal.
          return FixedText(race::QuinellaShare(e.tenths, newPayoutRate), 4, 1);
        });
  }
}

void WriteQuinellaSeriesTimes(OddsBrowsing& page, const std::vector<std::string>& seriesO2Lines) {
  page.ClearQuinellaSeries();
  const size_t count = std::min<size_t>(seriesO2Lines.size(), kBrowsingSeries);
  // Only the captions are written here; the quinella lists are left as they were.
  for (size_t s = 0; s < count; ++s) page.quinellaSeriesTimes[s] = SeriesTime(seriesO2Lines[s]);
}

void WriteQuinellaSeriesLists(OddsBrowsing& page, const std::vector<std::string>& seriesO2Lines,
                              int runners, bool newPayoutRate) {
  // This also clears the quinella lists and times before they are rebuilt.
  WriteQuinellaSeriesTimes(page, seriesO2Lines);
  const size_t count = std::min<size_t>(seriesO2Lines.size(), kBrowsingSeries);
  for (size_t s = 0; s < count; ++s) {
    const std::string& line = seriesO2Lines[s];
    const int column = static_cast<int>(s);

    std::vector<Entry> quinella;
    // Combinations are limited to the clamped runner count; each pair's own label serves as both
    // its name and its tie key.
    ForEachQuinella(Clamped(runners), [&](int q, const std::string& label) {
      AddSeriesEntry(quinella, line, layout::QuinellaOdds(q), label, label);
    });
    page.List(BrowsingList::Quinella, column) =
        RankedLines(quinella, 3, [](const Entry& e) { return TenthsOdds(e, 5); });
    page.List(BrowsingList::QuinellaShare, column) =
        RankedLines(quinella, 3, [newPayoutRate](const Entry& e) {
          // Quinella shares are written with two decimals in a 6-wide field, unlike the
          // one-decimal bracket shares.
          return FixedText(race::QuinellaShare(e.tenths, newPayoutRate), 6, 2);
        });
  }
}

void WriteSelectedTimeLists(OddsBrowsing& page, const race::CurrentTimePoint& point, int runners,
                            const std::string& timeItem) {
  // Only the fourth list of each group is cleared; series columns stay as they are, and the share
  // groups' fourth list stays empty.
  for (auto& group : page.lists) group[kSelectedTimeColumn].clear();
  const int n = Clamped(runners);

  // Keys hold the odds wider than any value needs; lines show them in the
  // list's own width.
  const auto horses = [n](const race::PerHorse<double>& odds) {
    std::vector<Entry> entries;
    for (int h = 1; h <= n; ++h) {
      const double v = odds[static_cast<size_t>(h - 1)];
      // Only positive odds are listed, so a horse with no value at this time point is left out.
      if (v > 0) entries.push_back({race::OddsKey(v) + race::HorseKey(h), HorseName(h), 0, v});
    }
    return entries;
  };
  const auto oddsText = [](int width) {
    return [width](const Entry& e) { return FixedText(e.odds, width, 1); };
  };
  const int column = kSelectedTimeColumn;
  page.List(BrowsingList::Win, column) = RankedLines(horses(point.winOdds), 2, oddsText(5));
  page.List(BrowsingList::PlaceLow, column) =
      RankedLines(horses(point.placeLowOdds), 2, oddsText(5));
  page.List(BrowsingList::PlaceHigh, column) =
      RankedLines(horses(point.placeHighOdds), 2, oddsText(5));

  std::vector<Entry> bracket;
  for (int k = 1; k <= race::kBrackets; ++k) {
    const double v = point.bracketOdds[static_cast<size_t>(k - 1)];
    const std::string label = KeibaFunc::BracketPairLabel(k);
    // Brackets are labelled by their pair label and tie on it too.
    if (v > 0) bracket.push_back({race::OddsKey(v) + label, label, 0, v});
  }
  page.List(BrowsingList::Bracket, column) = RankedLines(bracket, 2, oddsText(6));

  std::vector<Entry> quinella;
  ForEachQuinella(n, [&](int q, const std::string& label) {
    const double v = point.quinellaOdds[static_cast<size_t>(q - 1)];
    if (v > 0) quinella.push_back({race::OddsKey(v) + label, label, 0, v});
  });
  // The selected-time quinella list uses a two-digit rank, unlike the three digits of its series
  // columns.
  page.List(BrowsingList::Quinella, column) = RankedLines(quinella, 2, oddsText(7));

  const std::string key = race::TimeKeyOfItem(timeItem);
  // An item whose key is 8 characters long gets a caption from the key's last four characters read
  // as hhmm; any other key leaves the caption empty.
  page.selectedTime = key.size() == 8 ? HourMinuteCaption(std::string_view(key).substr(4)) : "";
}

}  // namespace analysis
