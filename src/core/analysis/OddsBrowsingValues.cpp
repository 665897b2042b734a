/*
 * Turns the decoded odds of the selected time point into the display texts of the page.
 * WriteByNumber resets the by-number values, then fills the win and place bounds of the first
 * runners horses, every bracket slot, and each quinella pair whose horses are both within the
 * runners. WritePseudoWinPage resets the pseudo table and fills only the horses whose share yields
 * pseudo odds. Both clamp runners to 0..kHorses, so a bad count never indexes past the arrays.
 */
#include "analysis/OddsBrowsingValues.h"

#include <algorithm>

#include "keiba/DecimalText.h"
#include "race/Measures.h"
#include "race/OddsField.h"

namespace analysis {
namespace {

std::string ValueText(double code) {
  // Positive values become "%6.1f" text; zero and negative codes go to race::CodeCancelLabel.
  return code > 0 ? KeibaFunc::FixedText(code, 6, 1) : race::CodeCancelLabel(code);
}

int Clamped(int runners) { return std::clamp(runners, 0, race::kHorses); }

}  // namespace

void WriteByNumber(BrowsingByNumber& values, const race::CurrentTimePoint& point, int runners) {
  values = BrowsingByNumber();
  const int n = Clamped(runners);
  for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
    values.win[i] = ValueText(point.winOdds[i]);
    values.placeLow[i] = ValueText(point.placeLowOdds[i]);
    values.placeHigh[i] = ValueText(point.placeHighOdds[i]);
  }
  for (size_t k = 0; k < values.bracket.size(); ++k) {
    values.bracket[k] = ValueText(point.bracketOdds[k]);
  }
  // A combination with a horse beyond the runners is not shown.
  size_t q = 0;
  // q advances for every pair, shown or not, so it stays the index into quinellaOdds. Because a <
  // b, checking b is enough: with 5 runners, pair 4-6 is skipped.
  for (int a = 1; a < race::kHorses; ++a) {
    for (int b = a + 1; b <= race::kHorses; ++b, ++q) {
      if (b <= n) values.quinella[q] = ValueText(point.quinellaOdds[q]);
    }
  }
  values.o1Caption = HourMinuteCaption(point.o1Time);
  values.o2Caption = HourMinuteCaption(point.o2Time);
}

void WritePseudoWinPage(PseudoWinPage& page, const race::CurrentTimePoint& point, int runners) {
  page = PseudoWinPage();
  const int n = Clamped(runners);
  for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
    const double share = point.pseudoShare[i];
    const auto odds = race::PseudoWinOdds(share);
    // A share without pseudo odds leaves both texts empty.
    if (!odds) continue;
    page.share[i] = KeibaFunc::FixedText(share, 6, 2);
    page.odds[i] = KeibaFunc::FixedText(*odds, 6, 1);
  }
}

}  // namespace analysis
