/*
 * Builds the quinella matrix from a copy of the slot's values at the selected time point.
 * MatrixSourceOf takes the horses, their four rankings and the quinella arrays out of the slot.
 * WriteQuinellaMatrix orders the ranked horses by the chosen basis, rewrites the grid, and fills
 * each pair cell with that pair's odds or popularity. NewQuinellaMatrixTable supplies the empty
 * starting table. The item-index helpers map stored or clicked indices onto the enums, falling
 * back to the first item.
 */
#include "analysis/QuinellaMatrix.h"

#include <algorithm>
#include <utility>

#include "analysis/CellText.h"
#include "analysis/RaceCard.h"
#include "keiba/Combinations.h"
#include "keiba/Cp932.h"
#include "keiba/DecimalText.h"
#include "keiba/RecordField.h"
#include "race/RaceSlot.h"

namespace analysis {
namespace {

// These arrays are indexed by the enum value, so their order must match MatrixBasis and
// MatrixContent.
constexpr std::array<const char*, kMatrixBases> kBasisTexts = {"単勝人気", "複勝(低)人気",
                                                               "複勝(高)人気", "馬連人気"};
constexpr std::array<const char*, kMatrixContents> kContentTexts = {"オッズ", "人気"};

constexpr int kNamePos = 41;
constexpr int kNameWidth = 36;
constexpr size_t kShownNameBytes = 18;

// The name is cut to 18 bytes before conversion, so the limit counts CP932 bytes as stored, not
// UTF-8 bytes.
std::string ShortName(std::string_view se) {
  return cp932::ToUtf8(
      cp932::CutBytes(KeibaFunc::FieldAt(se, kNamePos, kNameWidth), kShownNameBytes));
}

// q is the 1-based pair number. Odds or a rank that is not positive gives an empty cell, which the
// style then paints grey.
std::string PairText(const MatrixSource& source, int q, MatrixContent content) {
  const size_t i = static_cast<size_t>(q - 1);
  if (content == MatrixContent::Odds) {
    const double odds = source.quinellaOdds[i];
    return odds > 0 ? KeibaFunc::FixedText(odds, 5, 1) : std::string();
  }
  const int rank = source.quinellaRank[i];
  return rank > 0 ? IntText(rank, 3) : std::string();
}

}  // namespace

const char* MatrixBasisText(MatrixBasis basis) { return kBasisTexts[static_cast<int>(basis)]; }
const char* MatrixContentText(MatrixContent content) {
  return kContentTexts[static_cast<int>(content)];
}

// An out-of-range index, such as -1 or 4, falls back to Win.
MatrixBasis MatrixBasisOf(int itemIndex) {
  return itemIndex >= 0 && itemIndex < kMatrixBases ? static_cast<MatrixBasis>(itemIndex)
                                                    : MatrixBasis::Win;
}
MatrixContent MatrixContentOf(int itemIndex) {
  return itemIndex >= 0 && itemIndex < kMatrixContents ? static_cast<MatrixContent>(itemIndex)
                                                       : MatrixContent::Odds;
}

std::string MatrixTableName(MatrixBasis basis, MatrixContent content) {
  return std::string(kMatrixTableNameStem) + "(" + MatrixBasisText(basis) + "順-" +
         MatrixContentText(content) + ") ";
}

MatrixSource MatrixSourceOf(const race::RaceSlot& slot, int runners) {
  // The clamp keeps h - 1 within the slot's per-horse arrays.
  runners = std::clamp(runners, 0, race::kHorses);
  const race::CurrentTimePoint& point = slot.current;
  MatrixSource source;
  for (int h = 1; h <= runners; ++h) {
    const size_t i = static_cast<size_t>(h - 1);
    // Ranks are listed in MatrixBasis order, so ranks[basis] picks the chosen ranking; the
    // Quinella basis takes the pseudo rank.
    source.horses.push_back({h, KeibaFunc::BracketOfHorse(runners, h), ShortName(slot.se[i]),
                             {point.winRank[i], point.placeLowRank[i], point.placeHighRank[i],
                              point.pseudoRank[i]}});
  }
  source.quinellaOdds = point.quinellaOdds;
  source.quinellaRank = point.quinellaRank;
  source.finishPos = slot.finishPos;
  return source;
}

Table NewQuinellaMatrixTable() {
  Table table;
  // One header row, the three horse columns and no pair columns.
  table.grid = Grid(1, kMatrixFirstPair);
  table.grid.fixedRows = 1;
  table.grid.fixedCols = 0;
  table.layout.defaultColumnWidth = 40;
  table.layout.defaultRowHeight = 15;
  table.layout.columnWidths = {17, 20, 112};
  table.style = QuinellaMatrixStyle({}, MatrixContent::Odds);
  return table;
}

void WriteQuinellaMatrix(Table& table, const MatrixSource& source, MatrixBasis basis,
                         MatrixContent content) {
  const size_t b = static_cast<size_t>(basis);
  // Rankings number their horses 1, 2, 3, ...; ordering by rank (horse number
  // on a tie) rather than placing row = rank keeps every horse on its own row
  // even when the ranks of a damaged snapshot have gaps or repeats.
  std::vector<const MatrixHorse*> ranked;
  for (const MatrixHorse& horse : source.horses) {
    if (horse.ranks[b] > 0) ranked.push_back(&horse);
  }
  // Horses enter in number order, so stable_sort breaks rank ties by horse number. For example,
  // ranks 1, 3, 3, 0 for horses 1-4 give rows for horses 1, 2 and 3, and horse 4 is left out.
  std::stable_sort(ranked.begin(), ranked.end(), [b](const MatrixHorse* x, const MatrixHorse* y) {
    return x->ranks[b] < y->ranks[b];
  });

  Grid& grid = table.grid;
  const int count = static_cast<int>(ranked.size());
  grid.ClearRowsFrom(0);
  // With count ranked horses there are count rows under the header, and the horse ranked k gets
  // pair column k + kMatrixFirstPair - 1. Clearing first drops the cells of a larger build.
  grid.Resize(count + 1, count + kMatrixFirstPair);
  for (int k = 1; k <= count; ++k) {
    const MatrixHorse& horse = *ranked[static_cast<size_t>(k - 1)];
    grid.SetCell(k, kMatrixBracket, std::to_string(horse.bracket));
    grid.SetCell(k, kMatrixHorse, HorseNumberText(horse.horse));
    grid.SetCell(k, kMatrixName, horse.name);
    grid.SetCell(0, k + kMatrixFirstPair - 1, HorseNumberText(horse.horse));
  }
  for (int r = 1; r <= count; ++r) {
    for (int k = 1; k <= count; ++k) {
      // The diagonal pairs a horse with itself: no quinella.
      const int q = KeibaFunc::QuinellaPairNumber(ranked[static_cast<size_t>(r - 1)]->horse,
                                                  ranked[static_cast<size_t>(k - 1)]->horse);
      if (q > 0) grid.SetCell(r, k + kMatrixFirstPair - 1, PairText(source, q, content));
    }
  }
  // The style is rebuilt for this source's finish positions and content, so header and value
  // colours follow each build.
  table.style = QuinellaMatrixStyle(source.finishPos, content);
}

}  // namespace analysis
