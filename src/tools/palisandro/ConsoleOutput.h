#pragma once
// What the tool prints: the texts the windows would show, one per line.
#include <string>

namespace palisandro {

// The shown text of one recorded feedback line ("DLlabel: 払戻データ取得中",
// "inform: ...", "ask: ... -> yes"); empty for what shows no text (beeps,
// labels being cleared).
std::string ShownText(const std::string& recordedLine);

// Prints the shown texts to standard output. A label is printed when its text
// changes: the download count polled every 10 ms, or the record line repeated
// for every horse of a race, print once.
class ConsolePrinter {
 public:
  void operator()(const std::string& recordedLine);

 private:
  static constexpr int kLabels = 4;  // the labels of app::Label
  std::string shown_[kLabels];
};

}  // namespace palisandro
