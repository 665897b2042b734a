/*
 * Turns recorded feedback lines into console text. ShownText strips a known label prefix, or an
 * "inform: " or "ask: " prefix, and drops carriage returns. ConsolePrinter remembers the last text
 * of each label so that a repeated text prints nothing. A line with no recognised prefix, or with
 * nothing after it, prints nothing.
 */
#include "ConsoleOutput.h"

#include <cstdio>

#include "app/UserFeedback.h"

namespace palisandro {

namespace {

// A text shorter than the prefix simply compares unequal, so no length check is needed first.
bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// Texts with line breaks (the summaries) print as lines of their own.
std::string WithoutCarriageReturns(std::string text) {
  std::string out;
  for (char c : text) {
    if (c != '\r') out += c;
  }
  return out;
}

}  // namespace

std::string ShownText(const std::string& recordedLine) {
  for (app::Label label : {app::Label::ProgressLabel, app::Label::MkDataLabel,
                           app::Label::DLlabel, app::Label::ErrorLabel}) {
    const std::string prefix = std::string(app::LabelName(label)) + ": ";
    if (StartsWith(recordedLine, prefix)) {
      return WithoutCarriageReturns(recordedLine.substr(prefix.size()));
    }
  }
  // 8 and 5 are the lengths of "inform: " and "ask: ".
  if (StartsWith(recordedLine, "inform: ")) return WithoutCarriageReturns(recordedLine.substr(8));
  if (StartsWith(recordedLine, "ask: ")) return WithoutCarriageReturns(recordedLine.substr(5));
  return {};
}

// The loop index is cast to app::Label, so kLabels must equal that enum's count. A label first set
// to an empty text matches the empty initial slot and returns at once.
void ConsolePrinter::operator()(const std::string& recordedLine) {
  // A label set again to the text it shows already changes nothing on screen.
  for (int i = 0; i < kLabels; ++i) {
    const std::string prefix = std::string(app::LabelName(static_cast<app::Label>(i))) + ": ";
    if (StartsWith(recordedLine, prefix)) {
      std::string text = recordedLine.substr(prefix.size());
      if (text == shown_[i]) return;
      shown_[i] = std::move(text);
      break;
    }
  }
  const std::string text = ShownText(recordedLine);
  if (text.empty()) return;
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace palisandro
