#pragma once
// Decoding of the odds fields of O1 and O2 records (widths 4, 5 and 6) and
// the constants that turn odds into estimated vote shares.
#include <string>
#include <string_view>

namespace race {

// Win vote share in percent = kWinReturn / win odds.
inline constexpr double kWinReturn = 80.0;
// Place weight = kPlaceWeight / place odds, normalised over one snapshot.
inline constexpr double kPlaceWeight = 26.6;
// The place share proxy of the share ratios is (kWinReturn / place odds) / 3.
inline constexpr double kPlaceShareDivisor = 3.0;
// "No rank yet" for best ranks, spreads and rank differences.
inline constexpr int kRankSentinel = 20;

// Bracket-quinella and quinella return: 77.5 from the 2014-06-07 payout rate
// change on, 75 before.
inline constexpr double QuinellaReturn(bool newPayoutRate) { return newPayoutRate ? 77.5 : 75.0; }
// The same as an integer against the raw tenths field (775 or 750).
inline constexpr int QuinellaReturnTenths(bool newPayoutRate) { return newPayoutRate ? 775 : 750; }
// Half of it per horse of a pair (38.75 or 37.5), for the pseudo win share.
inline constexpr double HorseQuinellaReturn(bool newPayoutRate) {
  return QuinellaReturn(newPayoutRate) / 2.0;
}
// True when a race day "yyyymmdd" (or any text read as that integer) pays at
// the new rate.
bool IsNewPayoutRateDay(std::string_view yyyymmdd);

enum class OddsKind {
  Empty,                // blanks: no value
  CancelledBeforeSale,  // all "-"
  CancelledAfterSale,   // all "*"
  Zero,                 // zero, or a field that is not a number: no odds
  Value,                // a positive number of tenths
};

struct OddsField {
  OddsKind kind = OddsKind::Empty;
  int tenths = 0;  // the raw number for Value, else 0

  bool IsValue() const { return kind == OddsKind::Value; }
  bool IsCancelled() const {
    return kind == OddsKind::CancelledBeforeSale || kind == OddsKind::CancelledAfterSale;
  }
  // Odds = tenths / 10; 0 unless IsValue().
  double Odds() const { return kind == OddsKind::Value ? tenths / 10.0 : 0.0; }
  // The encoding of the selected time point: odds, 0 for zero, -1 for either
  // cancellation, -2 for blank.
  double Code() const;
  // What a table cell shows for a field that has no odds: "発売前取消",
  // "発売後取消", or empty (blank and zero). Empty for a value too: tables
  // format the value themselves.
  std::string CancelText() const;
};

// Trims the field; blanks, all "-", all "*", digits. Anything else (letters,
// mixed markers, a sign) is read as no odds, never as a number.
OddsField DecodeOddsField(std::string_view field);

// Text of an encoded odds value for the odds browsing labels: -1 "取消",
// -2 and 0 empty. Positive values are the caller's to format.
std::string CodeCancelLabel(double code);

}  // namespace race
