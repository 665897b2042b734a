// Weekday names, horse sex names and circled horse numbers.
#include <iterator>

#include "keiba/CodeTableRows.h"
#include "keiba/CodeTables.h"
#include "keiba/RecordField.h"

namespace KeibaFunc {

namespace {

using codetable::FindRow;
using codetable::Row;
using codetable::StyleColumn;

// Styles 1 to 3 follow the record's weekday code (1 = Saturday); style 4 reads
// the same number as a day of the week counted from Monday.
constexpr Row<int, 4> kWeekdays[] = {
    {0, {"　", "　　", "　　　", ""}},
    {1, {"土", "土曜", "土曜日", "月曜日"}},
    {2, {"日", "日曜", "日曜日", "火曜日"}},
    {3, {"祝", "祝日", "祝日　", "水曜日"}},
    {4, {"月", "月曜", "月曜日", "木曜日"}},
    {5, {"火", "火曜", "火曜日", "金曜日"}},
    {6, {"水", "水曜", "水曜日", "土曜日"}},
    {7, {"木", "木曜", "木曜日", "日曜日"}},
    {8, {"金", "金曜", "金曜日", ""}},
};

constexpr Row<std::string_view, 1> kSexes[] = {
    {"1", {"牡"}},
    {"2", {"牝"}},
    {"3", {"ｾﾝ"}},
};

constexpr std::string_view kCircledNumbers[] = {
    "①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨",
    "⑩", "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱",
};

constexpr int kCircledCount = static_cast<int>(std::size(kCircledNumbers));

}  // namespace

std::string WeekdayName(std::string_view code, int style) {
  const int column = StyleColumn(style, {1, 2, 3, 4});
  if (column < 0) return {};
  const auto* row = FindRow(kWeekdays, LeadingInteger(code));
  return row ? std::string(row->names[column]) : std::string();
}

std::string SexName(std::string_view code) {
  const auto* row = FindRow(kSexes, code);
  return row ? std::string(row->names[0]) : std::string();
}

std::string CircledNumber(std::string_view text) {
  const int number = LeadingInteger(text);
  if (number < 1 || number > kCircledCount) return "\uFF0D";  // full-width hyphen-minus
  return std::string(kCircledNumbers[number - 1]);
}

}  // namespace KeibaFunc
