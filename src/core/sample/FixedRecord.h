#pragma once
// Builds one fixed-length JV-Data record: a byte string of the type's length
// ending in CR LF, filled with blanks, into which fields are written at 1-based
// byte positions.
#include <cstdint>
#include <string>
#include <string_view>

namespace sample {

class FixedRecord {
 public:
  FixedRecord(std::string_view type, int length);

  // Bytes written as they are (ASCII); cut at the field end.
  void Raw(int position, std::string_view bytes);
  void Char(int position, char c);
  // A right-aligned, zero-padded number; a value too wide for the field is
  // written as all nines, a negative one as zero.
  void Number(int position, int width, int64_t value);
  // UTF-8 text converted to CP932, cut without splitting a character and
  // padded with full-width spaces (and one blank for an odd remainder).
  void Text(int position, int width, std::string_view utf8);
  // A field of one repeated character ("----", "****", blanks).
  void Fill(int position, int width, char c);

  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// The odds field of an odds value (OddsBoard encoding): blanks for no entry,
// "-" or "*" runs for scratches, otherwise zero-padded tenths.
void PutOdds(FixedRecord& record, int position, int width, int64_t value);
// The popularity field beside an odds value.
void PutPopularity(FixedRecord& record, int position, int width, int64_t oddsValue, int rank);

}  // namespace sample
