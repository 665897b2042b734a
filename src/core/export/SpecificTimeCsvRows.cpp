/*
 * Turns race records and odds snapshot lines into the quoted text fields of the specific-time CSV
 * files. TargetMoment gives each race a "MMDDhhmm" moment, and ChooseSnapshot picks the line of
 * that day nearest to it. RaceColumns and SnapshotColumns then give one row's fields, and CsvLine
 * quotes and joins them; HeaderColumns gives the matching title row. One TableLayout per bet type,
 * picked by LayoutOf, fixes where a snapshot keeps that table's values. Because the header and the
 * rows read the same layout, the title count and the value count always agree. Field positions are
 * 1-based, as the "MMDDhhmm" target is read from position 1.
 */
#include "export/SpecificTimeCsvRows.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "keiba/ClockText.h"
#include "keiba/CodeTables.h"
#include "keiba/Combinations.h"
#include "keiba/NumberFormat.h"
#include "keiba/RecordField.h"
#include "keiba/TextUtil.h"

namespace exporting {

namespace {

using KeibaFunc::FieldAt;
using KeibaFunc::LeadingInteger;
using KeibaFunc::RightAlignNumber;
using KeibaFunc::TextFieldAt;

// Where one table of an O1 or O2 snapshot keeps its values. Entry e (1-based)
// has its odds at odds + step * (e - 1); place has a second odds field (the
// highest) beside the lowest.
struct TableLayout {
  // entries is both the number of value slots read and the number of value titles, and step is the
  // byte distance between two entries.
  int entries;
  int step;
  int odds, oddsWidth;
  int highOdds;  // 0: one odds field per entry
  int popularity, popularityWidth;
  // Position of the total-votes field, which is always kTotalWidth bytes wide; saleFlag is a
  // one-byte field.
  int total;
  int saleFlag;
  int oddsTextWidth;        // "%5.1f", "%6.1f", "%7.1f"
  int popularityTextWidth;  // "%2d", "%3d"
};

constexpr int kTotalWidth = 11;
// It is ChooseSnapshot's starting best distance, so only a line strictly closer can be chosen.
constexpr int kNoChoiceDistance = 1000;  // minutes; a snapshot this far away is never used

// Fields are in declaration order. For win, entry 3's odds are 4 bytes at 46 + 8 * 2 = 62. For
// place, entry 1 has its lowest odds at 270 and its highest at 274.
constexpr TableLayout kWinLayout{18, 8, 46, 4, 0, 50, 2, 928, 40, 5, 2};
constexpr TableLayout kPlaceLayout{18, 12, 270, 4, 274, 278, 2, 939, 41, 5, 2};
constexpr TableLayout kBracketLayout{36, 9, 606, 5, 0, 611, 2, 950, 42, 6, 2};
constexpr TableLayout kQuinellaLayout{153, 13, 45, 6, 0, 51, 3, 2030, 40, 7, 3};

// Quinella leaves the switch so that every path returns; a value outside the four enumerators also
// gets the quinella layout.
const TableLayout& LayoutOf(CsvTable table) {
  switch (table) {
    case CsvTable::Win: return kWinLayout;
    case CsvTable::Place: return kPlaceLayout;
    case CsvTable::Bracket: return kBracketLayout;
    case CsvTable::Quinella: break;
  }
  return kQuinellaLayout;
}

// Zero-pads to two digits, 9 -> "09"; TargetMoment clamps the values before calling it.
std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// Tenths as "12.3" right-aligned; empty for a blank, cancelled ("----",
// "****"), zero or otherwise non-numeric field.
std::string OddsValue(std::string_view field, int width) {
  const std::string_view digits = KeibaFunc::TrimBlanksView(field);
  if (!KeibaFunc::IsAllDigits(digits)) return {};
  const int64_t tenths = KeibaFunc::LeadingIntegerWide(digits);
  if (tenths <= 0) return {};
  return KeibaFunc::PadLeft(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10),
                            width);
}

// A rank of 0 or less gives an empty cell; "03" at width 2 becomes " 3".
std::string PopularityValue(std::string_view field, int width) {
  const int rank = LeadingInteger(field);
  if (rank <= 0) return {};
  return KeibaFunc::PadLeft(std::to_string(rank), width);
}

// "09" and "30" give 9 * 60 + 30 = 570.
int MinuteOfDay(std::string_view hour, std::string_view minute) {
  return LeadingInteger(hour) * 60 + LeadingInteger(minute);
}

}  // namespace

// Out-of-range clock options are clamped, so hour 25 becomes "23". A failed day-before date gives
// an empty result, and ChooseSnapshot rejects that.
std::string TargetMoment(std::string_view ra, const CsvExportOptions& options) {
  const std::string monthDay(FieldAt(ra, 16, 4));
  const std::string clock = TwoDigits(std::clamp(options.hour, 0, 23)) +
                            TwoDigits(std::clamp(options.minute, 0, 59));
  switch (options.moment) {
    case CsvMoment::RaceDayTime: return monthDay + clock;
    case CsvMoment::DayBeforeTime: {
      const std::string date = std::string(FieldAt(ra, 12, 4)) + "/" +
                               std::string(FieldAt(ra, 16, 2)) + "/" +
                               std::string(FieldAt(ra, 18, 2));
      const std::string before = KeibaFunc::AddDays(date, -1);  // "yyyy/mm/dd" or empty
      if (before.size() != 10) return {};
      // "2011/05/28" -> "05" + "28" -> "0528" followed by the clock.
      return before.substr(5, 2) + before.substr(8, 2) + clock;
    }
    case CsvMoment::BeforePost: break;
  }
  return monthDay + KeibaFunc::AddMinutes(FieldAt(ra, 874, 4), -options.minutesBeforePost);
}

// Because the test is a strict "<", the first of two equally near lines is kept. For a 0930
// target, lines at 0925 and 0935 are both 5 minutes away, and the 0925 line wins if it comes
// first.
int ChooseSnapshot(const std::vector<std::string>& lines, std::string_view target) {
  const std::string_view monthDay = FieldAt(target, 1, 4);
  // A target without a real day must not match lines whose day field is damaged.
  if (monthDay.size() != 4 || !KeibaFunc::IsAllDigits(monthDay)) return -1;
  const int t = MinuteOfDay(FieldAt(target, 5, 2), FieldAt(target, 7, 2));
  int best = kNoChoiceDistance;
  int chosen = -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    // Distance is measured within one day only, so a 0005 target never takes a line from 2358 of
    // the day before.
    if (FieldAt(line, 28, 4) != monthDay) continue;
    const int d = std::abs(t - MinuteOfDay(FieldAt(line, 32, 2), FieldAt(line, 34, 2)));
    if (d < best) {
      best = d;
      chosen = static_cast<int>(i);
    }
  }
  return chosen;
}

// Only the exact byte "7" counts; any other byte, or a snapshot too short to reach the flag, gives
// false.
bool TableOnSale(std::string_view snapshot, CsvTable table) {
  return FieldAt(snapshot, LayoutOf(table).saleFlag, 1) == "7";
}

// The order must match the first 15 header titles. The race name is trimmed, and its full-width
// spaces are removed.
std::vector<std::string> RaceColumns(std::string_view ra) {
  const std::string name =
      KeibaFunc::StripFullWidthSpaces(KeibaFunc::TrimBlanks(TextFieldAt(ra, 593, 12)));
  return {
      TextFieldAt(ra, 12, 4),
      TextFieldAt(ra, 16, 2),
      TextFieldAt(ra, 18, 2),
      KeibaFunc::CourseName(FieldAt(ra, 20, 2), 2),
      RightAlignNumber(FieldAt(ra, 22, 2)),
      RightAlignNumber(FieldAt(ra, 24, 2)),
      RightAlignNumber(FieldAt(ra, 26, 2)),
      name,
      RightAlignNumber(FieldAt(ra, 882, 2)),
      KeibaFunc::GradeName(FieldAt(ra, 615, 1), 1),
      KeibaFunc::RaceTypeName(FieldAt(ra, 617, 2), 4),
      KeibaFunc::RaceClassName(FieldAt(ra, 635, 3)),
      KeibaFunc::WeightTypeName(FieldAt(ra, 622, 1)),
      KeibaFunc::TrackShortName(FieldAt(ra, 706, 2)),
      RightAlignNumber(FieldAt(ra, 698, 4)),
  };
}

std::vector<std::string> SnapshotColumns(std::string_view snapshot, CsvTable table,
                                         CsvContent content) {
  const TableLayout& layout = LayoutOf(table);
  std::vector<std::string> columns{
      TextFieldAt(snapshot, 28, 2) + "/" + TextFieldAt(snapshot, 30, 2),
      TextFieldAt(snapshot, 32, 2) + ":" + TextFieldAt(snapshot, 34, 2),
      RightAlignNumber(FieldAt(snapshot, layout.total, kTotalWidth)),
  };
  // Here e is 0-based, so entry 1 uses offset 0. Place entry 2's lowest odds are at 270 + 12 = 282
  // and its highest at 286.
  for (int e = 0; e < layout.entries; ++e) {
    const int offset = layout.step * e;
    // Popularity gives one column per entry for every table, and it ignores highOdds.
    if (content == CsvContent::Popularity) {
      columns.push_back(PopularityValue(
          FieldAt(snapshot, layout.popularity + offset, layout.popularityWidth),
          layout.popularityTextWidth));
      continue;
    }
    columns.push_back(OddsValue(FieldAt(snapshot, layout.odds + offset, layout.oddsWidth),
                                layout.oddsTextWidth));
    if (layout.highOdds != 0) {
      columns.push_back(OddsValue(FieldAt(snapshot, layout.highOdds + offset, layout.oddsWidth),
                                  layout.oddsTextWidth));
    }
  }
  return columns;
}

// The 18 fixed titles cover the 15 race columns and the 3 snapshot columns.
std::vector<std::string> HeaderColumns(CsvTable table, CsvContent content) {
  std::vector<std::string> titles{"年",   "月", "日",     "場所", "回次",   "日次",
                                  "R",    "レース名", "頭数", "G",      "競走種", "条件",
                                  "重量", "コース",   "距離", "発表日", "発表時刻", "総票数"};
  const TableLayout& layout = LayoutOf(table);
  for (int e = 1; e <= layout.entries; ++e) {
    switch (table) {
      case CsvTable::Bracket: titles.push_back(" " + KeibaFunc::BracketPairLabel(e)); break;
      case CsvTable::Quinella: titles.push_back(" " + KeibaFunc::QuinellaPairLabel(e)); break;
      case CsvTable::Place:
        if (content == CsvContent::Odds) {
          titles.push_back(std::to_string(e) + "(低)");
          titles.push_back(std::to_string(e) + "(高)");
          break;
        }
        // Place popularity has one value per horse, so it is titled like win.
        [[fallthrough]];
      case CsvTable::Win: titles.push_back(std::to_string(e)); break;
    }
  }
  return titles;
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    // Each field is opened with a quote, and from the second field on the previous one is closed
    // with a quote and a comma. The last field is closed after the loop. Example: {a"b, c} ->
    // "a""b","c".
    line += i == 0 ? "\"" : "\",\"";
    for (char c : fields[i]) {
      if (c == '"') {
        line += "\"\"";
      } else {
        line += (c == '\r' || c == '\n') ? ' ' : c;
      }
    }
  }
  line += '"';
  return line;
}

}  // namespace exporting
