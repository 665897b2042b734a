#pragma once
#include <QMainWindow>

#include "AppContext.h"
#include "app/IniFile.h"

class QAction;
class QLabel;
class QMenu;

// The main window, captioned "Palisandro２". It owns the controls and forwards
// their events; the work lives in core.
class TMainForm : public QMainWindow {
  Q_OBJECT
 public:
  explicit TMainForm(AppContext& context, QWidget* parent = nullptr);

  // The result of the last JVInit (0 when JV-Link is ready).
  int jvInitResult() const { return jvInitResult_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void FormShow();
  void FormCloseQuery();
  void BuildMenus();
  void BuildToolBar();
  QAction* AddCommand(QMenu* menu, const char* objectName, const char* caption,
                      const char* hint = nullptr);

  void HelpContentsItemClick();
  void HelpAboutItemClick();
  void MaeuriMenuClick();
  void StdDevClick(int kind);

  AppContext& context_;
  app::IniFile settings_;
  QLabel* versionLabel_ = nullptr;
  QMenu* adminMenu_ = nullptr;
  QAction* maeuriMenu_ = nullptr;
  QAction* stdev_ = nullptr;
  QAction* stdevp_ = nullptr;
  int jvInitResult_ = -1;
};
