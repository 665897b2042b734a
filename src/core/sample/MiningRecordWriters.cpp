/*
 * Writes the two mining records of a race as fixed-width text: DmRecord carries the predicted
 * times with their error bands, and TmRecord carries the scores. Both begin with the same header
 * of data kind, creation date, race key and time of day.
 */
#include "sample/FixedRecord.h"
#include "sample/RecordWriters.h"

namespace sample {

namespace {

void PutHeader(FixedRecord& r, const SimulatedRace& race, char dataKind, const Date& created,
               int minuteOfDay) {
  r.Char(3, dataKind);
  r.Raw(4, CompactDate(created));
  r.Raw(12, race.card.Key());
  r.Raw(28, HourMinute(minuteOfDay));
}

}  // namespace

std::string DmRecord(const SimulatedRace& race, char dataKind, const Date& created,
                     int minuteOfDay) {
  FixedRecord r("DM", 303);
  PutHeader(r, race, dataKind, created, minuteOfDay);
  const MiningForecast& m = race.mining;
  for (int h = 1; h <= race.card.runners; ++h) {
    const size_t i = static_cast<size_t>(h);
    // Each horse takes a 15-byte block from byte 32: 2 for the number, 5 for the time, 4 for each
    // error. Horse 3 starts at 62.
    const int at = 32 + 15 * (h - 1);
    r.Number(at, 2, h);
    r.Number(at + 2, 5, MiningTimeField(m.timeHundredths[i]));
    r.Number(at + 7, 4, m.errorPlus[i]);
    r.Number(at + 11, 4, m.errorMinus[i]);
  }
  return r.bytes();
}

std::string TmRecord(const SimulatedRace& race, char dataKind, const Date& created,
                     int minuteOfDay) {
  FixedRecord r("TM", 141);
  PutHeader(r, race, dataKind, created, minuteOfDay);
  for (int h = 1; h <= race.card.runners; ++h) {
    // Each horse takes a 6-byte block of number and score, so horse 2 starts at 38.
    const int at = 32 + 6 * (h - 1);
    r.Number(at, 2, h);
    r.Number(at + 2, 4, race.mining.score[static_cast<size_t>(h)]);
  }
  return r.bytes();
}

}  // namespace sample
