/*
 * Sorts a raw odds field into an OddsKind after trimming its spaces, and maps that kind to the
 * numeric code and the cancellation texts that tables and labels show. DecodeOddsField is the only
 * place that sets tenths, and it leaves tenths at 0 for every kind except Value.
 */
#include "race/OddsField.h"

#include <algorithm>

#include "keiba/RecordField.h"

namespace race {

namespace {

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  // An empty or all-space field becomes an empty view, which decodes as Empty.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool AllOf(std::string_view text, char c) {
  return std::all_of(text.begin(), text.end(), [c](char x) { return x == c; });
}

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char x) { return x >= '0' && x <= '9'; });
}

}  // namespace

bool IsNewPayoutRateDay(std::string_view yyyymmdd) {
  // Compares the whole date as one integer, so "20140607" itself already pays at the new rate.
  return KeibaFunc::LeadingInteger(yyyymmdd) >= 20140607;
}

double OddsField::Code() const {
  switch (kind) {
    case OddsKind::Empty:
      return -2.0;
    case OddsKind::CancelledBeforeSale:
    case OddsKind::CancelledAfterSale:
      return -1.0;
    case OddsKind::Zero:
      return 0.0;
    case OddsKind::Value:
      return Odds();
  }
  // Reached only by an enum value that none of the cases names.
  return 0.0;
}

std::string OddsField::CancelText() const {
  if (kind == OddsKind::CancelledBeforeSale) return "発売前取消";
  if (kind == OddsKind::CancelledAfterSale) return "発売後取消";
  return {};
}

OddsField DecodeOddsField(std::string_view field) {
  const std::string_view text = Trimmed(field);
  OddsField out;
  if (text.empty()) return out;
  if (AllOf(text, '-')) {
    out.kind = OddsKind::CancelledBeforeSale;
  } else if (AllOf(text, '*')) {
    out.kind = OddsKind::CancelledAfterSale;
  } else if (!AllDigits(text)) {
    out.kind = OddsKind::Zero;  // garbage: no odds rather than a guessed number
  } else {
    // AllDigits has already passed, so the whole text is read. Example: "0125" gives 125 tenths,
    // which is odds of 12.5, and "0000" gives Zero.
    const int tenths = KeibaFunc::LeadingInteger(text);
    out.kind = tenths > 0 ? OddsKind::Value : OddsKind::Zero;
    out.tenths = tenths > 0 ? tenths : 0;
  }
  return out;
}

// Both cancellation kinds have the code -1.0, so both are labelled; blank (-2) and zero get no
// text.
std::string CodeCancelLabel(double code) { return code == -1.0 ? "取消" : std::string(); }

}  // namespace race
