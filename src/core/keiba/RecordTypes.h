#pragma once
// The JV-Data record types the program handles and their lengths in bytes,
// CR LF included. Stored lines are records without their CR LF.
#include <string_view>

namespace KeibaFunc {

struct RecordType {
  std::string_view id;
  int length;  // bytes including the final CR LF
};

inline constexpr RecordType kRA{"RA", 1272};
inline constexpr RecordType kSE{"SE", 555};
inline constexpr RecordType kHR{"HR", 719};
inline constexpr RecordType kO1{"O1", 962};
inline constexpr RecordType kO2{"O2", 2042};
inline constexpr RecordType kDM{"DM", 303};
inline constexpr RecordType kTM{"TM", 141};
inline constexpr RecordType kWF{"WF", 7215};

inline constexpr RecordType kAllRecordTypes[] = {kRA, kSE, kHR, kO1, kO2, kDM, kTM, kWF};

// The record's length for its type id (positions 1-2), or 0 for an unknown type.
inline int RecordLength(std::string_view record) {
  const std::string_view id = record.substr(0, 2);
  for (const auto& type : kAllRecordTypes) {
    if (type.id == id) return type.length;
  }
  return 0;
}

// A stored line is the record without its CR LF.
inline int StoredLineLength(const RecordType& type) { return type.length - 2; }

}  // namespace KeibaFunc
