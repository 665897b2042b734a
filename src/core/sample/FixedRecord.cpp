/*
 * Lays out one fixed-length record as a blank byte buffer that ends in CR LF, and writes fields
 * into it at 1-based positions. Every writer goes through Raw, which clips each field to the
 * record body, so the record's length and its terminator never change. Number, Text and Fill each
 * build a string exactly as wide as the field and pass it to Raw. PutOdds and PutPopularity look
 * at the OddsBoard marker values and either write a fill pattern or a number.
 */
#include "sample/FixedRecord.h"

#include <algorithm>

#include "keiba/Cp932.h"
#include "sample/OddsBoard.h"

namespace sample {

// The length counts the two terminator bytes, so the body is length - 2 blanks; ("HR", 719) gives
// 717 blanks plus CR LF, with "HR" at bytes 1-2.
FixedRecord::FixedRecord(std::string_view type, int length)
    : bytes_(static_cast<size_t>(length - 2), ' ') {
  bytes_ += "\r\n";
  Raw(1, type);
}

void FixedRecord::Raw(int position, std::string_view bytes) {
  // The CR LF at the end is never overwritten.
  const size_t end = bytes_.size() - 2;
  // A position below 1 is treated as 1, and position 1 maps to index 0.
  const size_t start = static_cast<size_t>(std::max(position, 1) - 1);
  if (start >= end) return;
  // A field that starts inside the terminator is dropped, and a longer one is cut: with an 8-byte
  // body, "ABCD" at position 7 has start 6 and count 2, so only "AB" is written.
  const size_t count = std::min(bytes.size(), end - start);
  bytes_.replace(start, count, bytes.substr(0, count));
}

void FixedRecord::Char(int position, char c) { Raw(position, std::string_view(&c, 1)); }

void FixedRecord::Number(int position, int width, int64_t value) {
  std::string digits = std::to_string(std::max<int64_t>(0, value));
  // Width 3 turns 42 into "042", and 1234 into "999".
  if (static_cast<int>(digits.size()) > width) digits.assign(static_cast<size_t>(width), '9');
  Raw(position, std::string(static_cast<size_t>(width) - digits.size(), '0') + digits);
}

void FixedRecord::Text(int position, int width, std::string_view utf8) {
  const std::string encoded = cp932::FromUtf8(utf8);
  std::string field(cp932::CutBytes(encoded, static_cast<size_t>(width)));
  while (static_cast<int>(field.size()) + 2 <= width) field += "\x81\x40";
  if (static_cast<int>(field.size()) < width) field += ' ';
  Raw(position, field);
}

void FixedRecord::Fill(int position, int width, char c) {
  Raw(position, std::string(static_cast<size_t>(width), c));
}

void PutOdds(FixedRecord& record, int position, int width, int64_t value) {
  // The marker checks must come before Number, which would write any negative value as zeros.
  if (value == kAbsent) return record.Fill(position, width, ' ');
  if (value == kCancelledBefore) return record.Fill(position, width, '-');
  if (value == kCancelledAfter) return record.Fill(position, width, '*');
  record.Number(position, width, value);
}

void PutPopularity(FixedRecord& record, int position, int width, int64_t oddsValue, int rank) {
  // A negative odds value is one of the markers, so the popularity field gets the same blanks,
  // dashes or stars as the odds field and no rank.
  if (oddsValue < 0) return PutOdds(record, position, width, oddsValue);
  record.Number(position, width, rank);
}

}  // namespace sample
