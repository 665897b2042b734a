/*
 * Checks single records of a race against fixed layouts. Race details, horse entries, payouts and
 * mining predictions each have their own check, and all of them start with CheckKey on the shared
 * key fields. Findings go to Problems with the record's location. A check stops early only when a
 * record is foreign, or, for mining records, when there are no race details. Runners reads the
 * runner count from the race record and is the value on which the entry, payout and mining checks
 * depend.
 */
#include "sample/CheckRecords.h"

#include <set>

#include "keiba/Combinations.h"
#include "sample/CivilDate.h"

namespace sample::check {

namespace {

// Non-numeric parts give whatever Digits returns, and the only caller checks IsDateField first.
Date DateAt(std::string_view record, int position) {
  return {static_cast<int>(Digits(record, position, 4)),
          static_cast<int>(Digits(record, position + 4, 2)),
          static_cast<int>(Digits(record, position + 6, 2))};
}

bool InRange(long long v, long long lo, long long hi) { return v >= lo && v <= hi; }

// Text fields hold names: not only blanks (half- or full-width).
bool HasText(std::string_view field) {
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == ' ') continue;
    // The two-byte full-width blank is skipped as a pair; any other byte, including a lone first
    // byte of that pair, counts as text.
    if (i + 1 < field.size() && field[i] == '\x81' && field[i + 1] == '\x40') {
      ++i;
      continue;
    }
    return true;
  }
  return false;
}

void CheckKey(const Record& r, Problems& problems) {
  if (!IsDateField(r.bytes, 4)) problems.Add(r.where, "creation date is not a date");
  if (!IsDateField(r.bytes, 12)) problems.Add(r.where, "race date is not a date");
  const long long race = Digits(r.bytes, 26, 2);
  // Foreign records (kind 'A' or 'B') only need a positive race number. Domestic ones get range
  // checks on course 01..10, meeting, day and race number.
  if (!IsForeign(r.bytes)) {
    const long long course = Digits(r.bytes, 20, 2);
    if (!InRange(course, 1, 10)) problems.Add(r.where, "racecourse code is not 01..10");
    if (!InRange(Digits(r.bytes, 22, 2), 1, 12))
      problems.Add(r.where, "meeting number out of range");
    if (!InRange(Digits(r.bytes, 24, 2), 1, 12)) problems.Add(r.where, "day number out of range");
    if (!InRange(race, 1, 12)) problems.Add(r.where, "race number is not 1..12");
  } else if (race < 1) {
    problems.Add(r.where, "race number is not positive");
  }
}

}  // namespace

bool IsForeign(std::string_view record) {
  const char k = Kind(record);
  return k == 'A' || k == 'B';
}

int Runners(const Record* ra) {
  if (!ra) return 0;
  // Non-numeric or out-of-range counts give 0, which callers treat as having no runner count.
  const long long n = Digits(ra->bytes, 882, 2);
  return n > 0 && n <= 18 ? static_cast<int>(n) : 0;
}

void CheckRaceDetails(const Record& ra, Problems& problems) {
  const std::string& r = ra.bytes;
  CheckKey(ra, problems);
  if (IsForeign(r)) return;
  if (IsDateField(r, 12)) {
    const int wd = Weekday(DateAt(r, 12));
    // Example: wd 6 expects '1', wd 0 expects '2', and wd 1..5 expect '4'..'8'; for wd 1..5 a '3'
    // is also accepted.
    const char expected = wd == 6 ? '1' : wd == 0 ? '2' : static_cast<char>('3' + wd);
    if (r[27] != expected && !(wd >= 1 && wd <= 5 && r[27] == '3')) {
      problems.Add(ra.where, "weekday code does not match the race date");
    }
  }
  // The grade code at 614 must be one of these characters, blank included.
  static const std::string kGrades = " ABCDEFGHL";
  if (kGrades.find(r[614]) == std::string::npos) problems.Add(ra.where, "unknown grade code");
  static const std::set<std::string> kTypes = {"11", "12", "13", "14", "18", "19"};
  const std::string type(Field(r, 617, 2));
  if (!kTypes.count(type)) problems.Add(ra.where, "unknown race type code");
  if (!InRange(r[621], '1', '4')) problems.Add(ra.where, "unknown weight rule code");
  static const std::set<std::string> kConditions = {"005", "010", "016", "701",
                                                    "702", "703", "999"};
  if (!kConditions.count(std::string(Field(r, 635, 3))))
    problems.Add(ra.where, "unknown race condition code");
  if (!InRange(Digits(r, 698, 4), 1000, 4250)) problems.Add(ra.where, "distance out of range");
  const long long track = Digits(r, 706, 2);
  // Type 18 or 19 marks a jump race, whose track code must be 51..59; all other races need 10..29.
  const bool jumps = type == "18" || type == "19";
  if (!(jumps ? InRange(track, 51, 59) : InRange(track, 10, 29))) {
    problems.Add(ra.where, "track code does not fit the race type");
  }
  // Post time is read as hhmm, so once IsTimeField accepts the field, 0900..1700 compare as the
  // integers 900..1700.
  if (!IsTimeField(r, 874) || !InRange(Digits(r, 874, 4), 900, 1700)) {
    problems.Add(ra.where, "post time is not between 09:00 and 17:00");
  }
  const long long runners = Digits(r, 882, 2);
  if (!InRange(runners, 1, 18)) problems.Add(ra.where, "registered runners not 1..18");
  const long long starters = Digits(r, 884, 2);
  // A negative starters value, which is non-numeric, is reported with the same message.
  if (starters < 0 || starters > runners) problems.Add(ra.where, "more starters than runners");
}

void CheckHorseEntry(const Record& se, const Record* ra, Problems& problems) {
  const std::string& r = se.bytes;
  CheckKey(se, problems);
  if (IsForeign(r)) return;
  const int n = Runners(ra);
  // Kind '1' is an entry before the draw, so its bracket and horse number (28..30) must be blank.
  if (Kind(r) == '1') {
    if (!IsBlank(Field(r, 28, 3)))
      problems.Add(se.where, "entry before the draw has a horse number");
  } else {
    const long long horse = Digits(r, 29, 2);
    // Without a runner count, the horse number is only checked against 1..18 and the bracket is
    // not checked.
    if (!InRange(horse, 1, n > 0 ? n : 18)) {
      problems.Add(se.where, "horse number not within the race's runners");
    } else if (n > 0 && Digits(r, 28, 1) != KeibaFunc::BracketOfHorse(n, static_cast<int>(horse))) {
      problems.Add(se.where, "bracket does not match the horse number");
    }
  }
  if (!HasText(Field(r, 41, 36))) problems.Add(se.where, "horse name is blank");
  if (!InRange(r[78], '1', '3')) problems.Add(se.where, "unknown sex code");
  if (!InRange(Digits(r, 83, 2), 2, 11)) problems.Add(se.where, "age out of range");
  // Both name fields must hold text, and one message covers either of them being blank.
  if (!HasText(Field(r, 91, 8)) || !HasText(Field(r, 307, 8))) {
    problems.Add(se.where, "trainer or jockey name is blank");
  }
  if (!InRange(Digits(r, 289, 3), 480, 650)) problems.Add(se.where, "weight carried out of range");
  if (!InRange(Digits(r, 335, 2), 0, 18)) problems.Add(se.where, "finishing position out of range");
  // Final odds may take any numeric value, while popularity must be 0..18.
  if (Digits(r, 360, 4) < 0 || !InRange(Digits(r, 364, 2), 0, 18)) {
    problems.Add(se.where, "final odds or popularity not numeric");
  }
}

void CheckPayoutLayout(const Record& hr, const Record* ra, Problems& problems) {
  CheckKey(hr, problems);
  const int n = Runners(ra);
  if (n > 0 && Digits(hr.bytes, 28, 2) != n)
    problems.Add(hr.where, "runners differ from the race record");
  // Every payout field is numeric.
  struct Block {
    // The fields give the offset of the first entry, the entry count, the bytes per entry, the
    // combination width and the popularity width. Each payout amount is 9 digits, so stride equals
    // comb + 9 + pop (2 + 9 + 2 = 13, 6 + 9 + 4 = 19).
    int position, count, stride, comb, pop;
  };
  static constexpr Block kBlocks[] = {{103, 3, 13, 2, 2}, {142, 5, 13, 2, 2}, {207, 3, 13, 2, 2},
                                      {246, 3, 16, 4, 3}, {294, 7, 16, 4, 3}, {454, 6, 16, 4, 3},
                                      {550, 3, 18, 6, 3}, {604, 6, 19, 6, 4}};
  for (const Block& b : kBlocks) {
    for (int e = 0; e < b.count; ++e) {
      // Example: the first block checks entries at 103, 116 and 129.
      const int at = b.position + b.stride * e;
      if (Digits(hr.bytes, at, b.comb) < 0 || Digits(hr.bytes, at + b.comb, 9) < 0 ||
          Digits(hr.bytes, at + b.comb + 9, b.pop) < 0) {
        problems.Add(hr.where, "payout entry at " + std::to_string(at) + " is not numeric");
      }
    }
  }
}

void CheckMining(const Record& record, const Record* ra, Problems& problems) {
  CheckKey(record, problems);
  const int n = Runners(ra);
  if (n == 0) {
    problems.Add(record.where, "no race details for the mining record's race");
    return;
  }
  // Type DM entries are 15 bytes and other mining entries 6; entry h starts at 32 + stride × (h −
  // 1).
  const bool dm = Type(record.bytes) == "DM";
  const int stride = dm ? 15 : 6;
  const long long distance = Digits(ra->bytes, 698, 4);
  for (int h = 1; h <= 18; ++h) {
    const int at = 32 + stride * (h - 1);
    if (h > n) {
      if (!IsBlank(Field(record.bytes, at, stride))) {
        problems.Add(record.where, "entry of horse " + std::to_string(h) + " beyond the runners");
      }
      continue;
    }
    if (Digits(record.bytes, at, 2) != h) problems.Add(record.where, "entry out of horse order");
    if (dm) {
      const long long t = Digits(record.bytes, at + 2, 5);
      // t holds minutes and then seconds in hundredths: 12345 gives 1 × 60 + 23.45 = 83.45 s, and
      // a non-numeric t counts as 0 s.
      const double seconds = t < 0 ? 0.0 : (t / 10000) * 60 + (t % 10000) / 100.0;
      // The time must lie between 0.05 and 0.09 s per metre, so 1600 m allows 80 to 144 s.
      if (seconds < distance * 0.05 || seconds > distance * 0.09) {
        problems.Add(record.where, "predicted time of horse " + std::to_string(h) + " implausible");
      }
      if (Digits(record.bytes, at + 7, 4) < 0 || Digits(record.bytes, at + 11, 4) < 0) {
        problems.Add(record.where, "prediction error not numeric");
      }
    } else if (!InRange(Digits(record.bytes, at + 2, 4), 0, 1000)) {
      // Entries that are not DM hold a 4-digit score after the horse number.
      problems.Add(record.where, "score of horse " + std::to_string(h) + " not within 0..1000");
    }
  }
}

}  // namespace sample::check
