/*
 * Pulls records from an open JV-Link stream until end of data, cancel or a hard read error, and
 * collects the odds lines of one race.
 */
#include "acquire/RaceOddsStream.h"

#include "acquire/Acceptance.h"
#include "keiba/RecordField.h"

namespace acquire {

namespace {
constexpr int kReadBufferSize = 60000;
}  // namespace

RaceOddsRead ReadRaceOdds(jvlink::JvLink& jvLink, app::UserFeedback& feedback,
                          const app::CancelFlag& cancel, const OddsKind& kind,
                          std::string_view raceKey) {
  RaceOddsRead read;
  std::string buffer;
  std::string fileName;
  while (true) {
    feedback.ProcessPendingEvents();
    if (cancel.set) {
      read.end = RaceOddsRead::End::Cancelled;
      return read;
    }
    int size = kReadBufferSize;
    const int result = jvLink.JVRead(buffer, size, fileName);
    // End of data leaves end as Complete, which ShouldSave requires before a series may replace
    // the stored file.
    if (result == jvlink::result::kEndOfData) return read;
    if (result < -3) {
      read.end = RaceOddsRead::End::ReadError;
      read.errorCode = result;
      return read;
    }
    if (result < 0) continue;  // -1, -2, -3: read on
    // The view is cut to the length JVRead reports in size rather than the whole buffer.
    const std::string_view record = std::string_view(buffer).substr(0, static_cast<size_t>(size));
    if (KeibaFunc::FieldAt(record, 1, 2) != kind.recordType) continue;
    OddsAcceptance accepted = CollectOdds(record);
    if (accepted.outcome == Outcome::Refused) {
      ++read.refusedRecords;
    } else if (accepted.outcome == Outcome::Collected &&
               KeibaFunc::FieldAt(accepted.line, 12, 16) == raceKey) {
      read.lines.push_back(std::move(accepted.line));
    }
  }
}

}  // namespace acquire
