/*
 * Reads snapshot fields for the charts. Each reader first cuts the field with WholeField, so a
 * line too short for the field yields an empty view. The field is then decoded as odds, a rank or
 * a vote total. HasLatestPlaceOdds applies the same blank/cancel test to the newest snapshot.
 */
#include "analysis/ChartSeriesFields.h"

#include "keiba/Combinations.h"
#include "keiba/RecordField.h"
#include "race/Measures.h"
#include "race/OddsField.h"

namespace analysis::chartfields {

std::string_view WholeField(std::string_view line, layout::Field field) {
  const std::string_view text = KeibaFunc::FieldAt(line, field.pos, field.width);
  // The size check is what catches a cut field. The empty view it returns is what the decoders
  // read as blank.
  return static_cast<int>(text.size()) == field.width ? text : std::string_view();
}

std::optional<double> PlottedOdds(std::string_view line, layout::Field field) {
  const std::string_view text = WholeField(line, field);
  const race::OddsField odds = race::DecodeOddsField(text);
  if (odds.IsValue()) return odds.Odds();
  // The decoder reads garbage as "no odds" too; only real zeros are plotted.
  if (odds.kind == race::OddsKind::Zero && text.find_first_not_of("0 ") == std::string_view::npos)
    return 0.0;
  // A blank, a cancel marker, or a Zero kind holding other characters all plot nothing.
  return std::nullopt;
}

bool BlankOrCancelled(std::string_view line, layout::Field field) {
  const race::OddsField odds = race::DecodeOddsField(WholeField(line, field));
  return odds.kind == race::OddsKind::Empty || odds.IsCancelled();
}

int RankAt(std::string_view line, layout::Field field) {
  return KeibaFunc::LeadingInteger(WholeField(line, field));
}

double TotalAt(std::string_view line, layout::Field field) {
  return race::VoteTotal(WholeField(line, field));
}

bool HasLatestPlaceOdds(const std::vector<std::string>& o1Lines, int horse) {
  // No snapshots, or a horse outside 1..kMaxRunners, counts as having no odds. Only the last line,
  // the latest snapshot, is checked.
  if (o1Lines.empty() || horse < 1 || horse > KeibaFunc::kMaxRunners) return false;
  return !BlankOrCancelled(o1Lines.back(), layout::PlaceLowOdds(horse));
}

}  // namespace analysis::chartfields
