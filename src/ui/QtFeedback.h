#pragma once
// The Qt side of the user-feedback seam: message boxes with the system beep,
// labels and progress bars of the window that runs an acquisition, the busy
// cursor and processEvents() between reads.
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <map>

#include "app/UserFeedback.h"

class QWidget;

class QtFeedback : public app::UserFeedback {
 public:
  // Boxes are shown over parent (may be null before any window exists).
  explicit QtFeedback(QWidget* parent = nullptr) : parent_(parent) {}

  void SetParent(QWidget* parent) { parent_ = parent; }
  void BindLabel(app::Label label, QLabel* widget) { labels_[label] = widget; }
  void BindBar(app::Bar bar, QProgressBar* widget) { bars_[bar] = widget; }

  void Beep() override;
  void Inform(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  void SetLabel(app::Label label, const std::string& text) override;
  void SetBar(app::Bar bar, int position, int maximum) override;
  void SetBusy(bool busy) override;
  void ProcessPendingEvents() override;

 private:
  QPointer<QWidget> parent_;
  std::map<app::Label, QPointer<QLabel>> labels_;
  std::map<app::Bar, QPointer<QProgressBar>> bars_;
  bool busy_ = false;
};
