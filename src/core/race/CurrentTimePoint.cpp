/*
 * Holds the reset states of a time point. Both resets set odds, ranks and pseudo values to 0, rank
 * differences to 20, and clear both times. ResetForCatalogue keeps the two records and sets ratios
 * to 20.0. ResetForRefresh also blanks the records and sets ratios to 0. The constructor blanks
 * the records and then applies the catalogue reset.
 */
#include "race/CurrentTimePoint.h"

#include "race/RecordLayout.h"

namespace race {

namespace {

template <typename A, typename T>
void FillAll(A& array, T value) {
  array.fill(value);
}

void BlankRecords(CurrentTimePoint& p) {
  // Filling with spaces to the full line length keeps fixed-position field reads inside the string
  // before any record is stored.
  p.currentO1.assign(layout::kO1Line, ' ');
  p.currentO2.assign(layout::kO2Line, ' ');
}

void ResetValues(CurrentTimePoint& p) {
  p.o1Time.clear();
  p.o2Time.clear();
  FillAll(p.winOdds, 0.0);
  FillAll(p.placeLowOdds, 0.0);
  FillAll(p.placeHighOdds, 0.0);
  FillAll(p.bracketOdds, 0.0);
  FillAll(p.quinellaOdds, 0.0);
  FillAll(p.quinellaRank, 0);
  FillAll(p.winRank, 0);
  FillAll(p.placeLowRank, 0);
  FillAll(p.placeHighRank, 0);
  FillAll(p.pseudoOdds, 0.0);
  FillAll(p.pseudoShare, 0.0);
  FillAll(p.pseudoRank, 0);
  FillAll(p.rankDiffWinLow, 20);
  FillAll(p.rankDiffWinPseudo, 20);
  FillAll(p.rankDiffPseudoLow, 20);
}

void FillRatios(CurrentTimePoint& p, double value) {
  FillAll(p.ratioWinLow, value);
  FillAll(p.ratioWinPseudo, value);
  FillAll(p.ratioPseudoLow, value);
}

}  // namespace

CurrentTimePoint::CurrentTimePoint() {
  BlankRecords(*this);
  ResetForCatalogue();
}

void CurrentTimePoint::ResetForCatalogue() {
  ResetValues(*this);
  FillRatios(*this, 20.0);
}

void CurrentTimePoint::ResetForRefresh() {
  BlankRecords(*this);
  ResetValues(*this);
  FillRatios(*this, 0.0);
}

}  // namespace race
