#pragma once
#include <QMainWindow>

#include "AppContext.h"
#include "app/IniFile.h"

class QAction;
class QLabel;
class QMenu;
class RaceArea;
class TOzGetForm;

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

  void EnableCommand(const char* objectName, void (TMainForm::*handler)());
  void BuildDateList();
  void JVBtnClick();
  void OzGetBtnClick();
  void F1Click();
  void A1Click();
  void N5Click();
  void N9Click();
  void HelpContentsItemClick();
  void HelpAboutItemClick();
  void Viewerfor1Click();
  void MaeuriMenuClick();
  void StdDevClick(int kind);

  AppContext& context_;
  app::IniFile settings_;
  QLabel* versionLabel_ = nullptr;
  QMenu* adminMenu_ = nullptr;
  QAction* maeuriMenu_ = nullptr;
  QAction* stdev_ = nullptr;
  QAction* stdevp_ = nullptr;
  RaceArea* raceArea_ = nullptr;  // the race views in the middle of the window
  TOzGetForm* ozGetForm_ = nullptr;  // made after the main window, lives until exit
  int jvInitResult_ = -1;
};
