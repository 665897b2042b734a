/*
 * Every override turns its call into one text line through Add, which stores the line and passes
 * it to onLine. SetLabel also keeps each label's latest text for LabelText. Bar and busy calls
 * give lines only while recordBars is set.
 */
#include "app/RecordingFeedback.h"

#include <algorithm>

namespace app {

bool RecordingFeedback::AskYesNo(const std::string& text) {
  // Scripted answers are used from the front, one per question; once they run out, defaultAnswer
  // applies.
  bool answer = defaultAnswer;
  if (!answers.empty()) {
    answer = answers.front();
    answers.pop_front();
  }
  Add("ask: " + text + (answer ? " -> yes" : " -> no"));
  return answer;
}

void RecordingFeedback::SetLabel(Label label, const std::string& text) {
  // The array has one entry for each of the four Label values, indexed by the enum's number.
  labelTexts_[static_cast<int>(label)] = text;
  Add(std::string(LabelName(label)) + ": " + text);
}

void RecordingFeedback::SetBar(Bar bar, int position, int maximum) {
  if (recordBars) {
    Add(std::string(BarName(bar)) + ": " + std::to_string(position) + "/" + std::to_string(maximum));
  }
}

void RecordingFeedback::SetBusy(bool busy) {
  if (recordBars) Add(busy ? "busy: on" : "busy: off");
}

void RecordingFeedback::ProcessPendingEvents() {
  if (onPendingEvents) onPendingEvents();
}

std::string RecordingFeedback::LabelText(Label label) const {
  return labelTexts_[static_cast<int>(label)];
}

int RecordingFeedback::CountOf(const std::string& line) const {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

void RecordingFeedback::Add(std::string line) {
  lines.push_back(std::move(line));
  if (onLine) onLine(lines.back());
}

}  // namespace app
