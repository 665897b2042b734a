#pragma once
// The feedback of one acquisition window. Its progress labels and bars are
// shown in the window's own controls (two windows both have a ProgressLabel,
// so they cannot share one binding); boxes, beeps, the busy cursor and pending
// events go to the application's feedback, which also sees every label and
// bar, so a recording feedback in tests gets the whole sequence.
#include <QLabel>
#include <QProgressBar>
#include <functional>

#include "QtFeedback.h"
#include "app/UserFeedback.h"

class WindowFeedback : public app::UserFeedback {
 public:
  explicit WindowFeedback(app::UserFeedback& application) : application_(application) {}

  void BindLabel(app::Label label, QLabel* widget) { controls_.BindLabel(label, widget); }
  void BindBar(app::Bar bar, QProgressBar* widget) { controls_.BindBar(bar, widget); }
  // Called before pending events run, so the window can bring its other
  // controls up to date with the work in progress.
  void SetBeforePendingEvents(std::function<void()> hook) {
    beforePendingEvents_ = std::move(hook);
  }

  void Beep() override { application_.Beep(); }
  void Inform(const std::string& text) override { application_.Inform(text); }
  bool AskYesNo(const std::string& text) override { return application_.AskYesNo(text); }
  void SetLabel(app::Label label, const std::string& text) override;
  void SetBar(app::Bar bar, int position, int maximum) override;
  void SetBusy(bool busy) override { application_.SetBusy(busy); }
  void ProcessPendingEvents() override;

 private:
  app::UserFeedback& application_;
  QtFeedback controls_;  // used only for its label and bar bindings
  std::function<void()> beforePendingEvents_;
};
