/*
 * Builds the one-line description of a stored RA, HR or SE record from fixed positions of the
 * record. Dates, racecourse and race number come from the race key; SE records add the circled
 * horse number and a shortened horse name.
 */
#include "acquire/StoredRecordText.h"

#include "keiba/CodeTables.h"
#include "keiba/RecordField.h"

namespace acquire {

namespace {

using KeibaFunc::FieldAt;

constexpr size_t kHorseNameCharacters = 18;

std::string Text(std::string_view record, int position, int width) {
  return KeibaFunc::TextFieldAt(record, position, width);
}

// "2011年05月29日" from the race key's date, as stored.
std::string RaceDate(std::string_view record) {
  // Year, month and day sit at positions 12, 16 and 18 of the race key and are inserted as stored,
  // without checks.
  return Text(record, 12, 4) + "年" + Text(record, 16, 2) + "月" + Text(record, 18, 2) + "日";
}

// "東京11" — racecourse name and the race number as stored.
std::string CourseAndRace(std::string_view record) {
  return KeibaFunc::CourseName(FieldAt(record, 20, 2), 2) + Text(record, 26, 2);
}

// The first characters of a UTF-8 text.
std::string FirstCharacters(const std::string& utf8, size_t count) {
  // The loop counts characters by skipping UTF-8 continuation bytes (10xxxxxx). With a count of 2
  // and "東京A", it stops after six bytes, giving "東京", and it never cuts inside a character.
  size_t end = 0;
  for (size_t seen = 0; end < utf8.size() && seen < count; ++seen) {
    ++end;
    while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
  }
  return utf8.substr(0, end);
}

}  // namespace

std::optional<std::string> StoredRecordText(std::string_view record) {
  const std::string_view type = FieldAt(record, 1, 2);
  if (type == "RA") return "開催:" + RaceDate(record) + CourseAndRace(record) + "R";
  if (type == "HR") return "払戻:" + RaceDate(record) + CourseAndRace(record) + "R";
  if (type == "SE") {
    return "馬毎:" + CourseAndRace(record) + "R/" +
           KeibaFunc::CircledNumber(FieldAt(record, 29, 2)) +
           FirstCharacters(Text(record, 41, 36), kHorseNameCharacters);
  }
  return std::nullopt;
}

}  // namespace acquire
