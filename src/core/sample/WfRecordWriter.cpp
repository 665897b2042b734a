/*
 * Builds one WF record, the 7215-byte fixed layout of a WIN5 day, from a WinFiveDay and the day's
 * simulated races. Each leg is named by its race card's course, meeting, day and race number.
 * `legsRun` decides how much of the outcome shows: valid-ticket counts appear only for legs
 * already run, and the no-winner flag, carry-over left and winners' table appear only once all
 * five legs are run. The same day can therefore be written before, during and after settlement.
 */
#include "sample/FixedRecord.h"
#include "sample/RecordWriters.h"

namespace sample {

std::string WfRecord(const WinFiveDay& day, const std::vector<SimulatedRace>& races,
                     const Date& raceDate, int legsRun, char dataKind, const Date& created) {
  FixedRecord r("WF", 7215);
  r.Char(3, dataKind);
  r.Raw(4, CompactDate(created));
  r.Raw(12, CompactDate(raceDate));
  r.Raw(20, "  ");
  for (int i = 0; i < 5; ++i) {
    // `day.legs` holds indexes into `races`, so this must be the same race vector that
    // SettleWinFive chose the legs from.
    const RaceCard& card = races[static_cast<size_t>(day.legs[static_cast<size_t>(i)])].card;
    const int at = 22 + 8 * i;
    r.Raw(at, card.course);
    r.Number(at + 2, 2, card.meeting);
    r.Number(at + 4, 2, card.day);
    r.Number(at + 6, 2, card.raceNumber);
  }
  r.Fill(62, 6, ' ');
  r.Number(68, 11, day.ticketsSold);
  for (int i = 0; i < 5; ++i) {
    // For example, legsRun 2 writes the counts left after legs 1 and 2 and zeros for legs 3 to 5.
    r.Number(79 + 11 * i, 11, i < legsRun ? day.validAfter[static_cast<size_t>(i)] : 0);
  }
  const bool settled = legsRun >= 5;
  r.Char(134, '0');
  r.Char(135, '0');
  r.Char(136, settled && day.noWinner ? '1' : '0');
  r.Number(137, 15, day.carryOverStart);
  r.Number(152, 15, settled ? day.carryOverLeft : 0);
  // There are 243 winner slots of 29 characters each: five 2-digit horse numbers, a 9-digit payout
  // and a 10-digit ticket count. Slots with no winner, or every slot before settlement, are
  // written as zeros; the 10-digit zero covers all five horse numbers at once.
  for (int j = 0; j < 243; ++j) {
    const int at = 167 + 29 * j;
    if (settled && j < static_cast<int>(day.winners.size())) {
      const WinFiveWinner& w = day.winners[static_cast<size_t>(j)];
      for (int i = 0; i < 5; ++i) r.Number(at + 2 * i, 2, w.horses[static_cast<size_t>(i)]);
      r.Number(at + 10, 9, w.payout);
      r.Number(at + 19, 10, w.tickets);
    } else {
      r.Number(at, 10, 0);
      r.Number(at + 10, 9, 0);
      r.Number(at + 19, 10, 0);
    }
  }
  return r.bytes();
}

}  // namespace sample
