#pragma once
// The user-feedback seam. Core code reports through it exactly what a window
// would show: beeps, information boxes, Yes/No questions, the texts of the
// progress labels and bars, the busy cursor, and the moments at which pending
// window messages may run. The Qt layer shows these; the command-line tool
// prints them; tests record them and answer the questions.
#include <string>

namespace app {

// The labels that acquisitions write to, named after the controls showing them.
enum class Label {
  ProgressLabel,  // status text of the acquisition windows
  MkDataLabel,    // the record just stored (accumulated acquisition)
  DLlabel,        // one-line progress label of the main window
  ErrorLabel,     // last error of a bulk run
};

enum class Bar {
  ProgressBar1,  // downloads (accumulated) or race slots (bulk)
  ProgressBar2,  // files read (accumulated)
};

const char* LabelName(Label label);
const char* BarName(Bar bar);

class UserFeedback {
 public:
  virtual ~UserFeedback() = default;
  virtual void Beep() = 0;
  // An information box with an OK button; returns when it is closed.
  virtual void Inform(const std::string& text) = 0;
  // A Yes/No confirmation; true for Yes.
  virtual bool AskYesNo(const std::string& text) = 0;
  virtual void SetLabel(Label label, const std::string& text) = 0;
  virtual void SetBar(Bar bar, int position, int maximum) = 0;
  virtual void SetBusy(bool busy) = 0;
  // Lets pending window messages run (cancel buttons, timers, repaints).
  virtual void ProcessPendingEvents() = 0;
};

// The cancel flag shared by the bulk odds window and the main window's read loops.
struct CancelFlag {
  bool set = false;
};

}  // namespace app
