#pragma once
// The quinella matrix: the quinella odds (or popularity) of every pair of
// ranked horses at the selected time point, rows and columns ordered by one
// popularity ranking the user picks. Symmetric, the diagonal empty.
#include <array>
#include <string>
#include <vector>

#include "analysis/Grid.h"
#include "race/CurrentTimePoint.h"

namespace race {
struct RaceSlot;
}

namespace analysis {

// "配列基準", in the order of its items (the stored setting is the index).
enum class MatrixBasis { Win = 0, PlaceLow, PlaceHigh, Quinella };
inline constexpr int kMatrixBases = 4;
// "表示内容".
enum class MatrixContent { Odds = 0, Popularity };
inline constexpr int kMatrixContents = 2;

// Item texts: "単勝人気", "複勝(低)人気", "複勝(高)人気", "馬連人気"; "オッズ", "人気".
const char* MatrixBasisText(MatrixBasis basis);
const char* MatrixContentText(MatrixContent content);
// An item index from the settings file or a click; anything outside the
// items gives the first one, the default.
MatrixBasis MatrixBasisOf(int itemIndex);
MatrixContent MatrixContentOf(int itemIndex);

// The clipboard name line of the matrix names both options:
// "[馬連マトリクス](単勝人気順-オッズ) " (the trailing blank belongs to it).
inline constexpr const char* kMatrixTableNameStem = "[馬連マトリクス]";
std::string MatrixTableName(MatrixBasis basis, MatrixContent content);

enum MatrixColumn { kMatrixBracket = 0, kMatrixHorse, kMatrixName, kMatrixFirstPair };

// One horse as the matrix needs it.
struct MatrixHorse {
  int horse = 0;
  int bracket = 0;
  std::string name;                       // the first 18 bytes of the entry's name
  std::array<int, kMatrixBases> ranks{};  // by basis; 0 = not ranked
};

// Everything the matrix is built from, copied from the race's slot when a
// time point is shown, so a change of option rebuilds it without the race.
struct MatrixSource {
  std::vector<MatrixHorse> horses;  // horses 1..N
  std::array<double, race::kQuinellas> quinellaOdds{};
  std::array<int, race::kQuinellas> quinellaRank{};
  race::PerHorse<int> finishPos{};
};
MatrixSource MatrixSourceOf(const race::RaceSlot& slot, int runners);

// An empty matrix (one empty header row, the three horse columns) with its
// layout; the style follows each build.
Table NewQuinellaMatrixTable();

// Rebuilds the grid from `source`: row k and column k + 2 hold the horse
// ranked k in `basis` (unranked horses are left out), each pair's cell its
// quinella odds "%5.1f" or popularity "%3d" when positive. Sets the style.
void WriteQuinellaMatrix(Table& table, const MatrixSource& source, MatrixBasis basis,
                         MatrixContent content);

// Header cells by the column horse's finish, brackets, value colours by
// `content`'s thresholds.
StyleRule QuinellaMatrixStyle(const race::PerHorse<int>& finishPos, MatrixContent content);

}  // namespace analysis
