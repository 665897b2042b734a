#pragma once
// Byte positions (1-based) and widths of the RA, SE, O1 and O2 fields the
// race model reads. Stored lines are the records without their CR LF, so a
// blank record is a line of spaces of the record length minus two.
#include "keiba/RecordTypes.h"

namespace race::layout {

struct Field {
  int pos;
  int width;
};

// Stored line lengths.
inline constexpr int kRaLine = KeibaFunc::kRA.length - 2;  // 1270
inline constexpr int kSeLine = KeibaFunc::kSE.length - 2;  // 553
inline constexpr int kHrLine = KeibaFunc::kHR.length - 2;  // 717
inline constexpr int kO1Line = KeibaFunc::kO1.length - 2;  // 960
inline constexpr int kO2Line = KeibaFunc::kO2.length - 2;  // 2040
inline constexpr int kDmLine = KeibaFunc::kDM.length - 2;  // 301
inline constexpr int kTmLine = KeibaFunc::kTM.length - 2;  // 139
inline constexpr int kWfLine = KeibaFunc::kWF.length - 2;  // 7213

// Common to all race-level records.
inline constexpr Field kCreationDate{4, 8};
inline constexpr Field kYear{12, 4};
inline constexpr Field kMonthDay{16, 4};
inline constexpr Field kRaceDay{12, 8};
inline constexpr Field kCourse{20, 2};
inline constexpr Field kMeeting{22, 2};
inline constexpr Field kDayNumber{24, 2};
inline constexpr Field kRaceNumber{26, 2};
inline constexpr Field kStem{20, 8};  // course + meeting + day + race: the odds file stem

// RA
inline constexpr Field kPostTime{874, 4};
inline constexpr Field kRunners{882, 2};

// SE
inline constexpr Field kHorseNumber{29, 2};
inline constexpr Field kFinishPos{335, 2};
inline constexpr Field kFinalWinOdds{360, 4};
inline constexpr Field kFinalPopularity{364, 2};

// O1 and O2: announcement time MMDDhhmm.
inline constexpr Field kAnnounced{28, 8};
inline constexpr Field kAnnouncedMonthDay{28, 4};
inline constexpr Field kAnnouncedHhmm{32, 4};

// O1, horse h = 1..18, bracket combination k = 1..36.
inline constexpr Field WinOdds(int h) { return {46 + 8 * (h - 1), 4}; }
inline constexpr Field PlaceLowOdds(int h) { return {270 + 12 * (h - 1), 4}; }
inline constexpr Field PlaceHighOdds(int h) { return {274 + 12 * (h - 1), 4}; }
inline constexpr Field BracketOdds(int k) { return {606 + 9 * (k - 1), 5}; }
inline constexpr Field kWinTotal{928, 11};
inline constexpr Field kPlaceTotal{939, 11};
inline constexpr Field kBracketTotal{950, 11};

// O2, quinella combination q = 1..153.
inline constexpr Field QuinellaOdds(int q) { return {45 + 13 * (q - 1), 6}; }
inline constexpr Field QuinellaRank(int q) { return {51 + 13 * (q - 1), 3}; }
inline constexpr Field kQuinellaTotal{2030, 11};

}  // namespace race::layout
