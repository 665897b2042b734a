#pragma once
// Bracket quinella pairs and whether they can still happen: a pair of two
// brackets needs a running horse in each, a pair within one bracket needs two.
#include <array>
#include <vector>

namespace sample {

enum class EntryState : unsigned char { Running, ScratchedBeforeSale, ScratchedAfterSale };

struct BracketPair {
  int first = 0, second = 0;  // brackets, first <= second
};

// The brackets of pair number 1..36 (order 1-1, 1-2, ..., 8-8).
BracketPair BracketsOfPair(int pairNumber);

// Horses per bracket [1..8] among horses 1..runners; with `states` ([1..N])
// only those whose state is Running count.
std::array<int, 9> HorsesPerBracket(int runners, const std::vector<EntryState>* states = nullptr);

bool PairPossible(const BracketPair& pair, const std::array<int, 9>& horsesPerBracket);

}  // namespace sample
