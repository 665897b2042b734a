#pragma once
// A UserFeedback that records every call as one line of text, in order, and
// answers Yes/No questions from a script. Used by tests and by the
// command-line tool (which prints the lines as they come).
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/UserFeedback.h"

namespace app {

class RecordingFeedback : public UserFeedback {
 public:
  // Lines look like "beep", "inform: text", "ask: text -> yes", "ProgressLabel: text",
  // "ProgressBar1: 3/10", "busy: on".
  std::vector<std::string> lines;
  // Answers to the next questions; when empty, defaultAnswer is given.
  std::deque<bool> answers;
  bool defaultAnswer = false;
  // Called for every new line (the command-line tool prints it).
  std::function<void(const std::string&)> onLine;
  // Called at every ProcessPendingEvents (tests use it to press cancel mid-run).
  std::function<void()> onPendingEvents;
  // Record progress bars and the busy cursor too (off by default: they are noisy).
  bool recordBars = false;

  void Beep() override { Add("beep"); }
  void Inform(const std::string& text) override { Add("inform: " + text); }
  bool AskYesNo(const std::string& text) override;
  void SetLabel(Label label, const std::string& text) override;
  void SetBar(Bar bar, int position, int maximum) override;
  void SetBusy(bool busy) override;
  void ProcessPendingEvents() override;

  // The last text set on a label (empty if never set).
  std::string LabelText(Label label) const;
  int CountOf(const std::string& line) const;

 private:
  void Add(std::string line);
  std::string labelTexts_[4];
};

}  // namespace app
