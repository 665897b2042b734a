#include "keiba/Combinations.h"

#include <algorithm>

namespace KeibaFunc {

namespace {

// Reads one 2-character half of a label: " 7" or "12". Anything else is -1;
// forms such as "07" pass here and are rejected by the round trip below.
int ReadLabelNumber(char tens, char units) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (!digit(units)) return -1;
  if (tens == ' ') return units - '0';
  if (!digit(tens)) return -1;
  return (tens - '0') * 10 + (units - '0');
}

// Splits "aa-bb" into its two numbers; false when the text has another shape.
bool ReadLabel(std::string_view label, int& a, int& b) {
  if (label.size() != 5 || label[2] != '-') return false;
  a = ReadLabelNumber(label[0], label[1]);
  b = ReadLabelNumber(label[3], label[4]);
  return a >= 0 && b >= 0;
}

}  // namespace

std::string PairLabel(int first, int second) {
  const auto twoWide = [](int n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? " " + s : s;
  };
  return twoWide(first) + "-" + twoWide(second);
}

int BracketPairNumber(int a, int b) {
  if (a > b) std::swap(a, b);
  if (a < 1 || b > kBracketCount) return 0;
  return 9 * (a - 1) - (a - 1) * a / 2 + (b - a + 1);
}

int QuinellaPairNumber(int a, int b) {
  if (a > b) std::swap(a, b);
  if (a < 1 || b > kMaxRunners || a == b) return 0;
  return 18 * (a - 1) - (a - 1) * a / 2 + (b - a);
}

std::string BracketPairLabel(int index) {
  if (index < 1 || index > kBracketPairCount) return {};
  // Bracket a starts a run of 9 - a pairs (a-a .. a-8).
  int a = 1;
  while (index > kBracketCount - a + 1) {
    index -= kBracketCount - a + 1;
    ++a;
  }
  return PairLabel(a, a + index - 1);
}

std::string QuinellaPairLabel(int index) {
  if (index < 1 || index > kQuinellaPairCount) return {};
  // Horse a starts a run of 18 - a pairs (a-(a+1) .. a-18).
  int a = 1;
  while (index > kMaxRunners - a) {
    index -= kMaxRunners - a;
    ++a;
  }
  return PairLabel(a, a + index);
}

int BracketPairIndex(std::string_view label) {
  int a = 0, b = 0;
  if (!ReadLabel(label, a, b) || a > b) return 0;
  const int index = BracketPairNumber(a, b);
  return index != 0 && BracketPairLabel(index) == label ? index : 0;
}

int QuinellaPairIndex(std::string_view label) {
  int a = 0, b = 0;
  if (!ReadLabel(label, a, b) || a > b) return 0;
  const int index = QuinellaPairNumber(a, b);
  return index != 0 && QuinellaPairLabel(index) == label ? index : 0;
}

int BracketOfHorse(int runners, int horseNumber) {
  const int h = std::clamp(horseNumber, 1, kMaxRunners);
  const int n = std::clamp(std::max(runners, h), 1, kMaxRunners);
  if (n <= kBracketCount) return h;
  if (n <= 16) {
    // The last n - 8 brackets hold two horses each, counted from the end.
    const int k = (n - h) / 2;
    return k < n - kBracketCount ? kBracketCount - k : h;
  }
  if (n == 17) return h <= 14 ? (h + 1) / 2 : 8;
  if (h <= 12) return (h + 1) / 2;  // 18 runners
  return h <= 15 ? 7 : 8;
}

}  // namespace KeibaFunc
