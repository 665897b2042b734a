#pragma once
// The data-mining predictions of one race: the time-type prediction (a
// predicted finishing time per horse) and the versus-type prediction (a score
// per horse), with the ranks they give and the kind of each prediction.
#include <array>

namespace exporting {

inline constexpr int kMiningHorses = 18;

// The kind of a prediction: the data kind digit of its record, 7 read as 3;
// 0 when the race has no such prediction. The race card colours its mining
// headers by it.
inline constexpr int kNoMiningKind = 0;
inline constexpr int kFinalMiningKind = 3;

// Index h - 1 holds horse number h.
template <typename T>
using PerMiningHorse = std::array<T, kMiningHorses>;

struct MiningValues {
  int timeKind = kNoMiningKind;
  int versusKind = kNoMiningKind;
  PerMiningHorse<int> predictedTime{};  // 5-digit field as read; 0 = none
  PerMiningHorse<int> timeRank{};       // 1 = fastest, 0 = no time
  PerMiningHorse<int> score{};          // 0..1000; 0 = none
  PerMiningHorse<int> scoreRank{};      // 1 = best, 0 = no score

  // Predictions and kinds back to "none"; the ranks are cleared separately.
  void Reset() {
    timeKind = kNoMiningKind;
    versusKind = kNoMiningKind;
    predictedTime = {};
    score = {};
  }

  void ResetRanks() {
    timeRank = {};
    scoreRank = {};
  }
};

}  // namespace exporting
