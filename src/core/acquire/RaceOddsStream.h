#pragma once
// The read loop of a real-time odds stream of one race, shared by the fetch of
// the selected race and the bulk runs. It only collects: saving the lines and
// reporting a read error are the caller's, since the two report differently.
#include <string>
#include <string_view>
#include <vector>

#include "app/UserFeedback.h"
#include "jvlink/JvLink.h"

namespace acquire {

// One of the two odds requests of a race.
struct OddsKind {
  std::string_view dataspec;    // "0B41"
  std::string_view recordType;  // "O1"
  std::string_view extension;   // ".jvO1"
};
inline constexpr OddsKind kWinPlaceBracketOdds{"0B41", "O1", ".jvO1"};
inline constexpr OddsKind kQuinellaOdds{"0B42", "O2", ".jvO2"};

struct RaceOddsRead {
  enum class End { Complete, Cancelled, ReadError };
  End end = End::Complete;
  int errorCode = 0;               // the JVRead result when end is ReadError
  int refusedRecords = 0;          // corrupt records left out
  std::vector<std::string> lines;  // stored lines: records without CR LF, position 3 "0"
};

// Reads the open stream to its end: lets pending messages run before every
// read and stops when the cancel flag is set. Keeps the records of the kind's
// type and of this race (others are left out, so one stray record cannot send
// the series to another race's file); data kinds "0" and "9" are dropped.
RaceOddsRead ReadRaceOdds(jvlink::JvLink& jvLink, app::UserFeedback& feedback,
                          const app::CancelFlag& cancel, const OddsKind& kind,
                          std::string_view raceKey);

// A series is saved only when its stream was read to the end: a partial
// series (error or cancel) would replace a stored, possibly longer one.
inline bool ShouldSave(const RaceOddsRead& read) {
  return read.end == RaceOddsRead::End::Complete && !read.lines.empty();
}

}  // namespace acquire
