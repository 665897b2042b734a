/*
 * Builds the main window's menus, tool bar and status line, restores its geometry from the
 * settings file and saves it on close, and sends each enabled command to a dialog or to the race
 * area. The constructor runs FormCreate first, so every action exists, disabled, before handlers
 * are bound to them by object name. The bulk odds dialog is created once and lives with the
 * window; the race area gets its cancel flag. Each show that the program itself causes initializes
 * JV-Link and, on success, builds the day lists.
 */
#include "MainWindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QMenuBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <filesystem>

#include "AboutBox.h"
#include "FirstTimeForm.h"
#include "GetDataForm.h"
#include "OzGetForm.h"
#include "OzGetTimeForm.h"
#include "RaceArea.h"
#include "TimeAddForm.h"
#include "TokuteiJikokuForm.h"
#include "WebPageOpener.h"
#include "acquire/DataFolder.h"
#include "app/AppInfo.h"
#include "app/ErrorLog.h"
#include "app/SettingsKeys.h"
#include "io/FileIo.h"
#include "race/DateList.h"

namespace settings = app::settings;

namespace {
QString Text(const char* utf8) { return QString::fromUtf8(utf8); }
}  // namespace

TMainForm::TMainForm(AppContext& context, QWidget* parent)
    : QMainWindow(parent), context_(context), settings_(context.paths.SettingsFile()) {
  setObjectName("MainForm");
  setWindowTitle(Text(app::kTitle));
  // FormCreate must run before EnableCommand, because the actions it looks up are made by
  // BuildMenus and BuildToolBar.
  FormCreate();
  // The bulk odds dialog is built before the race area, which is handed the dialog's cancel flag.
  ozGetForm_ = new TOzGetForm(context_, this);
  raceArea_ = new RaceArea(context_, settings_, ozGetForm_->cancelFlag(), this);
  setCentralWidget(raceArea_);
  raceArea_->BindCommands(this);
  // EnableCommand finds each action by its object name, so these names must match the ones given
  // in BuildMenus and BuildToolBar.
  EnableCommand("JVBtn", &TMainForm::JVBtnClick);
  EnableCommand("OzGetBtn", &TMainForm::OzGetBtnClick);
  EnableCommand("F1", &TMainForm::F1Click);
  EnableCommand("A1", &TMainForm::A1Click);
  EnableCommand("N5", &TMainForm::N5Click);
  EnableCommand("N9", &TMainForm::N9Click);
}

void TMainForm::FormCreate() {
  context_.paths.EnterDirectory();
  BuildMenus();
  BuildToolBar();
  versionLabel_ = new QLabel(Text(app::kVersionText), this);
  versionLabel_->setObjectName("VersionLabel");
  statusBar()->setObjectName("StatusLine");
  statusBar()->addPermanentWidget(versionLabel_);

  // Position and size are the values FormCloseQuery wrote when the window last closed.
  move(settings::Read(settings_, settings::kLocateLeft),
       settings::Read(settings_, settings::kLocateTop));
  resize(settings::Read(settings_, settings::kLocateWidth),
         settings::Read(settings_, settings::kLocateHeight));

  // The developer menu is hidden unless the paths report it as enabled.
  adminMenu_->menuAction()->setVisible(context_.paths.DeveloperMenuEnabled());

  app::ErrorLog log(context_.paths, context_.clock);
  const io::Status logged = log.StartErrorLog();
  // If the error log cannot be started, the reason is only shown in the status line and startup
  // goes on.
  if (!logged.ok()) statusBar()->showMessage(QString::fromStdString(logged.message()));

  maeuriMenu_->setChecked(settings::Read(settings_, settings::kMaeUriIgnore));
  (settings::Read(settings_, settings::kStdDevKind) != 0 ? stdevp_ : stdev_)->setChecked(true);

  const io::Status folders = context_.paths.CreateFolders();
  // If folder creation fails, the user hears a beep and sees a message, but the window is still
  // built.
  if (!folders.ok()) {
    context_.feedback.Beep();
    context_.feedback.Inform(folders.message());
  }
}

void TMainForm::BuildMenus() {
  QMenu* file = menuBar()->addMenu(Text("ﾌｧｲﾙ(&F)"));
  // Commands that have handlers start disabled here and are switched on by EnableCommand in the
  // constructor; the rest stay disabled.
  AddCommand(file, "N9", "特定時刻オッズ出力")->setEnabled(false);
  file->addSeparator();
  connect(AddCommand(file, "FileExitItem", "終了(&X)"), &QAction::triggered, this, &QWidget::close);

  QMenu* options = menuBar()->addMenu(Text("ｵﾌﾟｼｮﾝ(&O)"));
  AddCommand(options, "F1", "初回データ時刻設定(&F)")->setEnabled(false);
  AddCommand(options, "A1", "ﾃﾞｰﾀ自動取得時刻指定(&A)")->setEnabled(false);
  AddCommand(options, "N5", "３系列時刻指定")->setEnabled(false);
  options->addSeparator();
  maeuriMenu_ = AddCommand(options, "maeuriMenu", "前売り時のオッズを無視(&I)",
                           "前売りがあったレースで前日以前のオッズを無視するかどうか指定します");
  maeuriMenu_->setCheckable(true);
  connect(maeuriMenu_, &QAction::triggered, this, &TMainForm::MaeuriMenuClick);
  options->addSeparator();
  QMenu* stdDev = options->addMenu(Text("標準偏差表示"));
  // Exclusive group owned by the window: checking one item unchecks the other. StdDevClick stores
  // 0 or 1 for them.
  auto* group = new QActionGroup(this);
  stdev_ = AddCommand(stdDev, "STDEV", "標本標準偏差(STDEV)");
  stdevp_ = AddCommand(stdDev, "STDEVP", "母集団標準偏差(STDEVP)");
  for (QAction* item : {stdev_, stdevp_}) {
    item->setCheckable(true);
    group->addAction(item);
  }
  connect(stdev_, &QAction::triggered, this, [this] { StdDevClick(0); });
  connect(stdevp_, &QAction::triggered, this, [this] { StdDevClick(1); });
  options->addSeparator();
  QAction* autoOz = AddCommand(options, "AutoOzCheckMenu", "オッズの自動取得を行う");
  autoOz->setCheckable(true);
  // This item has no handler, so it stays disabled and unchecked.
  autoOz->setEnabled(false);

  QMenu* help = menuBar()->addMenu(Text("ﾍﾙﾌﾟ(&H)"));
  connect(AddCommand(help, "HelpContentsItem", "使用解説書(&M)"), &QAction::triggered, this,
          &TMainForm::HelpContentsItemClick);
  connect(AddCommand(help, "HelpAboutItem", "ﾊﾞｰｼﾞｮﾝ情報(&A)..."), &QAction::triggered, this,
          &TMainForm::HelpAboutItemClick);
  connect(AddCommand(help, "Viewerfor1", "Palisandro２ for 地方競馬"), &QAction::triggered, this,
          &TMainForm::Viewerfor1Click);

  adminMenu_ = menuBar()->addMenu(Text("開発用"));
  adminMenu_->setObjectName("AdminMenu");
  AddCommand(adminMenu_, "WIN5", "WIN5")->setEnabled(false);
}

void TMainForm::BuildToolBar() {
  QToolBar* bar = addToolBar(Text("ツールバー"));
  bar->setObjectName("ToolBar");
  bar->setMovable(false);
  struct Button {
    const char* name;
    const char* caption;
    const char* hint;
  };
  // Commands whose windows are not built yet stay disabled.
  const Button pending[] = {
      {"JVBtn", "JVデータ取得", nullptr},
      {"OzGetBtn", "オッズ一括取得", nullptr},
      {"SokuhoOddsBtn", "ｵｯｽﾞ取得", "速報オッズを取得します"},
      {"KekkaGetBtn", "結果情報", "レース結果データを取得します"},
      {"GetDMBtn", "ﾏｲﾆﾝｸﾞ", "マイニングデータを取得します"},
      {"GetWin5Btn", "WIN5", "WIN5データを取得します"},
      {"ClipBtn1", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰ", nullptr},
  };
  for (const Button& b : pending) {
    QAction* action = bar->addAction(Text(b.caption));
    action->setObjectName(b.name);
    if (b.hint) action->setStatusTip(Text(b.hint));
    action->setEnabled(false);
  }
  bar->addSeparator();
  QAction* helpBtn = bar->addAction(Text("ﾍﾙﾌﾟ"));
  helpBtn->setObjectName("HelpBtn");
  connect(helpBtn, &QAction::triggered, this, &TMainForm::HelpContentsItemClick);
  QAction* versionBtn = bar->addAction(Text("ﾊﾞｰｼﾞｮﾝ情報"));
  versionBtn->setObjectName("VersionBtn");
  connect(versionBtn, &QAction::triggered, this, &TMainForm::HelpAboutItemClick);
  QAction* closeBtn = bar->addAction(Text("終了"));
  closeBtn->setObjectName("Closebtn");
  connect(closeBtn, &QAction::triggered, this, &QWidget::close);
}

// The object name set here is the key EnableCommand uses with findChild. The optional hint is
// shown as the action's status tip.
QAction* TMainForm::AddCommand(QMenu* menu, const char* objectName, const char* caption,
                               const char* hint) {
  QAction* action = menu->addAction(Text(caption));
  action->setObjectName(objectName);
  if (hint) action->setStatusTip(Text(hint));
  return action;
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Spontaneous show events come from the window system, for example a restore from minimized.
  // Only show events the program causes run FormShow.
  if (!event->spontaneous()) FormShow();
}

void TMainForm::FormShow() {
  const std::string softwareId = std::string(app::kSoftwareIdStem) + app::kVersionText;
  jvInitResult_ = context_.jvLink.JVInit(softwareId);
  // On a nonzero result the code is shown and kept in jvInitResult_, and the day lists are not
  // built.
  if (jvInitResult_ != 0) {
    context_.feedback.Inform("JVInitエラーが発生しました。：" + std::to_string(jvInitResult_));
    return;
  }
  BuildDateList();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  FormCloseQuery();
  // The close is always accepted once the geometry has been saved.
  event->accept();
}

void TMainForm::FormCloseQuery() {
  // The results of these writes are not checked, so a failed save goes unreported.
  settings::Write(settings_, settings::kLocateTop, pos().y());
  settings::Write(settings_, settings::kLocateLeft, pos().x());
  settings::Write(settings_, settings::kLocateWidth, width());
  settings::Write(settings_, settings::kLocateHeight, height());
}

void TMainForm::EnableCommand(const char* objectName, void (TMainForm::*handler)()) {
  QAction* action = findChild<QAction*>(objectName);
  // Enables the action and connects its triggered signal to the given member handler.
  action->setEnabled(true);
  connect(action, &QAction::triggered, this, handler);
}

void TMainForm::BuildDateList() {
  // The race area builds its own list. The bulk dialog gets a list built from the data folder's
  // contents and the current time, which it ignores while a run is in progress.
  raceArea_->BuildDateList();
  ozGetForm_->SetDateList(
      race::BuildDateList(acquire::DataFolder(context_.paths.DataFolder()), context_.clock.Now()));
}

void TMainForm::JVBtnClick() {
  TGetDataForm form(context_, this);
  // finished fires on both accept and reject, so every close of the data dialog hides the analysis
  // pages and rebuilds both day lists.
  connect(&form, &QDialog::finished, this, [this] {  // new days appear
    raceArea_->HideAnalysisPages();
    BuildDateList();
  });
  form.exec();
}

// The bulk window opens on the day selected in the main window, if any.
void TMainForm::OzGetBtnClick() { ozGetForm_->Open(raceArea_->SelectedDayLabel()); }

// Each option dialog is modal and exists only for the duration of its exec call.
void TMainForm::F1Click() { TFirstTimeForm(context_, this).exec(); }

void TMainForm::A1Click() { TOzGetTimeForm(context_, this).exec(); }

void TMainForm::N5Click() { TTimeAddForm(context_, this).exec(); }

void TMainForm::N9Click() {
  // A day must be selected in the race area; without one the user gets a beep and a message, and
  // no dialog opens.
  if (raceArea_->SelectedDayLabel().empty()) {
    context_.feedback.Beep();
    context_.feedback.Inform("開催日が選択されていません。");
    return;
  }
  TTokuteiJikokuForm(context_, raceArea_->browser(), this).exec();
}

void TMainForm::HelpContentsItemClick() {
  const std::filesystem::path help = context_.paths.HelpDocument();
  // If the manual exists, it opens with the desktop's handler for its file type.
  if (std::filesystem::exists(help)) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(io::PathText(help))));
    return;
  }
  context_.feedback.Beep();
  context_.feedback.Inform("使用解説書[Vantelscope2.pdf]が見つかりません。");
}

void TMainForm::Viewerfor1Click() {
  const std::filesystem::path page = context_.paths.directory() / "LocalRacingEdition.html";
  const QString url = QUrl::fromLocalFile(QString::fromStdString(io::PathText(page))).toString();
  // OpenWebPage is called only when the page file exists, and both failures give the same message.
  const bool shown = std::filesystem::exists(page) && OpenWebPage(url);
  if (!shown) context_.feedback.Inform("ホームページの表示に失敗しました。");
}

void TMainForm::HelpAboutItemClick() {
  TAboutBox box(this);
  box.exec();
}

void TMainForm::MaeuriMenuClick() {
  // Stores the checked state as it is after the toggle; FormCreate reads it on the next start.
  settings::Write(settings_, settings::kMaeUriIgnore, maeuriMenu_->isChecked());
}

// kind is 0 for STDEV and 1 for STDEVP, matching how FormCreate reads the value back.
void TMainForm::StdDevClick(int kind) { settings::Write(settings_, settings::kStdDevKind, kind); }
