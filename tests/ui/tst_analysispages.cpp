// The analysis pages of the main window on a generated Sunday with WIN5:
// the abnormal odds, bet-type, gap and matrix tables with their option strips
// and captions, header sorting, the clipboard copy of the new pages, the
// charts and odds browsing lists, and the WIN5 tab with its summary.
//
// Core headers come before Qt's: some name a member "slots".
#include "GeneratedRaceDay.h"
#include "acquire/DataFolder.h"
#include "app/IniFile.h"
#include "app/RecordingFeedback.h"
#include "app/SettingsKeys.h"
#include "io/FileIo.h"
#include "jvlink/StoredJvLink.h"
#include "keiba/Cp932.h"
#include "race/RaceBrowser.h"
//
#include <QAbstractButton>
#include <QAction>
#include <QBrush>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QtTest>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "ChartPlot.h"
#include "GridModel.h"
#include "GridView.h"
#include "MainWindow.h"
#include "RaceArea.h"
#include "RacePages.h"

#undef slots

namespace fs = std::filesystem;
namespace settings = app::settings;

namespace {

const char kDay[] = "2014年06月08日";  // a Sunday: WIN5 is sold
const char kDayKey[] = "20140608";
const char kNoTableInFront[] = "コピーしたい表をアクティブに(前面に表示)してください。";
const int kRace = 10;

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }
QString Q(const std::string& utf8) { return QString::fromUtf8(utf8.data(), utf8.size()); }

// Lines of a CR LF text.
QStringList Lines(const QString& text) {
  QStringList lines = text.split("\r\n");
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

QString Cell(const GridModel* model, int row, int col) {
  return model->index(row, col).data(Qt::EditRole).toString().trimmed();
}

// A number shown in a cell; -1 for an empty or blank cell.
double Number(const GridModel* model, int row, int col) {
  bool ok = false;
  const double value = Cell(model, row, col).toDouble(&ok);
  return ok ? value : -1;
}

// Horse numbers of column 1, top row first.
QStringList HorseColumn(const GridModel* model) {
  QStringList horses;
  for (int r = 0; r < model->rowCount(); ++r) horses << Cell(model, r, 1);
  return horses;
}

// Horse number -> the number in `col` of the bet-type comparison table.
std::map<int, double> ByHorse(const GridModel* betTypes, int col) {
  std::map<int, double> values;
  for (int r = 0; r < betTypes->rowCount(); ++r) {
    values[Cell(betTypes, r, 1).toInt()] = Number(betTypes, r, col);
  }
  return values;
}

QColor Background(const GridModel* model, int row, int col) {
  return model->index(row, col).data(Qt::BackgroundRole).value<QBrush>().color();
}

// Records the files the desktop would open.
class OpenedFiles : public QObject {
  Q_OBJECT
 public:
  QStringList names;
  Q_INVOKABLE void open(const QUrl& url) { names << QFileInfo(url.toLocalFile()).fileName(); }
};

}  // namespace

class AnalysisPagesTest : public QObject {
  Q_OBJECT

  fs::path root_;
  app::FixedClock clock_{{2014, 6, 9, 12, 0, 0}};
  jvlink::ManualSteadyTime steady_;
  std::unique_ptr<jvlink::StoredJvLink> jv_;
  app::RecordingFeedback feedback_;
  std::unique_ptr<AppContext> context_;
  std::optional<std::string> storedSettings_;  // the settings file after the set-up

  app::AppPaths Paths() const { return app::AppPaths(root_ / "app"); }

  // A window shown at its default size with the day and race kRace selected.
  std::unique_ptr<TMainForm> OpenRace() {
    auto form = std::make_unique<TMainForm>(*context_);
    form->show();
    auto* dates = Find<QComboBox>(*form, "DateCombo");
    const int index = dates->findText(Q(kDay));
    if (index < 0) return form;
    dates->setCurrentIndex(index);
    emit dates->activated(index);
    SelectRace(*form, kRace);
    return form;
  }
  static RaceArea* Area(TMainForm& form) { return form.findChild<RaceArea*>("RaceArea"); }
  template <typename T>
  static T* Find(TMainForm& form, const char* name) {
    T* found = Area(form)->findChild<T*>(name);
    if (!found) qFatal("no %s", name);
    return found;
  }
  static GridModel* ModelOf(TMainForm& form, const char* path) {
    GridView* view = Area(form)->pages()->ViewOf(path);
    if (!view) qFatal("no page %s", path);
    return view->gridModel();
  }
  static void SelectRace(TMainForm& form, int row) {
    Find<QListWidget>(form, "DatList")->setCurrentRow(row);
  }
  static void SelectTime(TMainForm& form, int index) {
    auto* times = Find<QComboBox>(form, "TimeCombo");
    times->setCurrentIndex(index);
    emit times->activated(index);
  }
  // Item `index` of an option group above a page.
  static QAbstractButton* Option(TMainForm& form, const char* group, int index) {
    const auto buttons = Find<QGroupBox>(form, group)->findChildren<QAbstractButton*>();
    if (index >= buttons.size()) qFatal("no item %d in %s", index, group);
    return buttons[index];
  }
  static void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  void Copy(TMainForm& form) { form.findChild<QAction*>("ClipBtn1")->trigger(); }

  // The selected odds of the win time-difference table are the win odds of
  // the bet-type table, horse by horse, wherever the horse's row stands.
  // Empty when they agree, else what differs.
  static QString TimeDifferenceMismatch(TMainForm& form) {
    const GridModel* timeDiff = ModelOf(form, "異常オッズ発見/時差比較/単勝");
    const std::map<int, double> win = ByHorse(ModelOf(form, "券種別オッズ比較"), 6);
    int compared = 0;
    for (int r = 0; r < timeDiff->rowCount(); ++r) {
      const double selected = Number(timeDiff, r, 8);
      if (selected < 0) continue;
      const int horse = Cell(timeDiff, r, 1).toInt();
      const auto found = win.find(horse);
      if (found == win.end() || !qFuzzyCompare(selected, found->second)) {
        return QString("horse %1: %2 selected").arg(horse).arg(selected);
      }
      ++compared;
    }
    return compared > 0 ? QString() : QString("no selected odds");
  }

 private Q_SLOTS:
  void initTestCase() {
    root_ = fs::temp_directory_path() / "tst_analysispages";
    fs::remove_all(root_);
    // WIN5 is left for the window's own command.
    const std::string failed = uitest::FileGeneratedRaceDay(
        {{2014, 6, 8}, kDay, kDayKey}, root_ / "service", Paths(), clock_, steady_,
        feedback_, jv_);
    QVERIFY2(failed.empty(), failed.c_str());
    const app::AppPaths paths = Paths();
    context_ = std::make_unique<AppContext>(AppContext{paths, clock_, *jv_, feedback_});

    std::string bytes;
    if (io::ReadFile(paths.SettingsFile(), bytes).ok()) storedSettings_ = bytes;
  }

  void cleanupTestCase() { fs::remove_all(root_); }

  // Every window opens with the options of the set-up, whatever a test chose.
  void init() {
    feedback_.lines.clear();
    const fs::path file = Paths().SettingsFile();
    if (storedSettings_) {
      QVERIFY(io::WriteFileAtomic(file, *storedSettings_).ok());
    } else {
      fs::remove(file);
    }
  }

  void racePagesShowTheSelectedTimePoint() {
    auto form = OpenRace();
    const race::RaceModel& model = Area(*form)->browser().model();
    QCOMPARE(Area(*form)->browser().selectedRace(), kRace);
    const int runners = model.runnerCount;
    QVERIFY(runners >= 8);

    // Each page shows its grid once in front, below its strip where it has one.
    struct Page {
      const char* path;
      bool perHorse;  // one row per runner
    };
    const Page pages[] = {{"異常オッズ発見/単複比較/単÷複", true},
                          {"異常オッズ発見/単複比較/複÷単", true},
                          {"異常オッズ発見/時差比較/単勝", true},
                          {"異常オッズ発見/時差比較/複勝", true},
                          {"券種別オッズ比較", true},
                          {"断層表/単勝", false},
                          {"断層表/複勝(低)", false},
                          {"断層表/複勝(高)", false},
                          {"断層表/馬連", false},
                          {"馬連マトリクス", false}};
    RacePages* racePages = Area(*form)->pages();
    for (const Page& page : pages) {
      QVERIFY2(racePages->ShowPage(page.path), page.path);
      GridView* view = racePages->ViewOf(page.path);
      QVERIFY2(view->isVisible(), page.path);
      const int rows = view->gridModel()->rowCount();
      QVERIFY2(page.perHorse ? rows == runners : rows > 1, page.path);
    }

    // The time-difference caption and table follow the time point.
    QVERIFY(racePages->ShowPage("異常オッズ発見/時差比較/単勝"));
    auto* times = Find<QComboBox>(*form, "TimeCombo");
    auto* caption = Find<QLabel>(*form, "AbnormalOddsTimeLabel");
    QVERIFY(caption->isVisible());
    QVERIFY(times->count() > 3);
    QCOMPARE(caption->text(), times->currentText());
    QCOMPARE(TimeDifferenceMismatch(*form), QString());
    const GridModel* timeDiff = ModelOf(*form, "異常オッズ発見/時差比較/単勝");
    auto values = [timeDiff] {
      QStringList texts;
      for (int r = 0; r < timeDiff->rowCount(); ++r) {
        for (int c = 6; c <= 17; ++c) texts << Cell(timeDiff, r, c);
      }
      return texts;
    };
    const QStringList latest = values();
    const QString latestCaption = caption->text();

    SelectTime(*form, 0);
    QCOMPARE(caption->text(), times->itemText(0));
    QVERIFY(caption->text() != latestCaption);
    QVERIFY(values() != latest);
    QCOMPARE(TimeDifferenceMismatch(*form), QString());
  }

  void optionsActOnTheTablesAtOnce() {
    auto form = OpenRace();
    RacePages* pages = Area(*form)->pages();
    const app::IniFile ini(Paths().SettingsFile());

    // "比表示": the comparison headers and cells turn into ratios.
    QVERIFY(pages->ShowPage("券種別オッズ比較"));
    const GridModel* betTypes = ModelOf(*form, "券種別オッズ比較");
    auto heads = [betTypes] {
      QStringList texts;
      for (int c = 18; c <= 20; ++c) texts << betTypes->headerData(c, Qt::Horizontal).toString();
      return texts;
    };
    QCOMPARE(heads(), QStringList({Q("単複差"), Q("単連差"), Q("連複差")}));
    Option(*form, "RadioGroup3", 1)->click();
    QCOMPARE(heads(), QStringList({Q("単複比"), Q("単連比"), Q("連複比")}));
    bool ratioShown = false;
    for (int r = 0; r < betTypes->rowCount(); ++r) {
      ratioShown |= Cell(betTypes, r, 18).contains('.');
    }
    QVERIFY(ratioShown);

    // Folding hides entry columns of the view and is stored.
    GridView* betView = pages->ViewOf("券種別オッズ比較");
    struct Fold {
      int item;
      QList<int> hidden;  // of columns 0-6
    };
    for (const Fold& fold : {Fold{2, {2, 3, 4, 5}}, Fold{1, {3, 4, 5}}, Fold{0, {}}}) {
      Option(*form, "RadioGroup15", fold.item)->click();
      QCOMPARE(settings::Read(ini, settings::kGridFoldKenshu), fold.item);
      for (int c = 0; c <= 6; ++c) {
        QVERIFY2(betView->isColumnHidden(c) == fold.hidden.contains(c),
                 qPrintable(QString("fold %1, column %2").arg(fold.item).arg(c)));
      }
    }

    // The matrix rows follow the chosen popularity: the ranks of the bet-type
    // table (win rank in column 8, lowest place rank in column 11). At the
    // first time point of this race the two markets order the horses apart.
    SelectTime(*form, 0);
    QVERIFY(pages->ShowPage("馬連マトリクス"));
    const GridModel* matrix = ModelOf(*form, "馬連マトリクス");
    auto byRank = [betTypes](int rankColumn) {
      std::map<int, QString> horses;
      for (int r = 0; r < betTypes->rowCount(); ++r) {
        const double rank = Number(betTypes, r, rankColumn);
        if (rank > 0) horses[static_cast<int>(rank)] = Cell(betTypes, r, 1);
      }
      QStringList ordered;
      for (const auto& entry : horses) ordered << entry.second;
      return ordered;
    };
    const QStringList byWin = HorseColumn(matrix);
    QCOMPARE(byWin, byRank(8));
    Option(*form, "RadioGroup4", 1)->click();
    QCOMPARE(HorseColumn(matrix), byRank(11));
    QVERIFY(HorseColumn(matrix) != byWin);

    // A gap border edit repaints the factor column without a reload: a factor
    // equal to the border is marked, one below it is not.
    QVERIFY(pages->ShowPage("断層表/単勝"));
    const GridModel* gaps = ModelOf(*form, "断層表/単勝");
    const QString factor = Cell(gaps, 0, 7);
    QVERIFY(factor.toDouble() >= 1.0);
    auto* border = Find<QLineEdit>(*form, "SEdit1");
    Type(border, factor);
    QCOMPARE(Background(gaps, 0, 7), QColor(255, 0, 0));
    Type(border, QString::number(factor.toDouble() + 0.1, 'f', 1));
    QCOMPARE(Background(gaps, 0, 7), QColor(255, 255, 255));
    QCOMPARE(Q(settings::Read(ini, settings::kDansoBorderRatio)), border->text());
  }

  void headerPressSortsTheTimeDifferenceTable() {
    auto form = OpenRace();
    GridView* view = Area(*form)->pages()->ViewOf("異常オッズ発見/時差比較/単勝");
    const GridModel* model = view->gridModel();
    const QStringList horseOrder = HorseColumn(model);
    const int maxOverMin = 16;
    QVERIFY(view->IsSortable(maxOverMin));
    emit view->horizontalHeader()->sectionPressed(maxOverMin);
    std::vector<double> values;
    for (int r = 0; r < model->rowCount(); ++r) values.push_back(Number(model, r, maxOverMin));
    QVERIFY(std::is_sorted(values.begin(), values.end()));
    QVERIFY(values.front() != values.back());
    const QStringList sorted = HorseColumn(model);
    QVERIFY(sorted != horseOrder);
    QCOMPARE(QSet<QString>(sorted.begin(), sorted.end()),
             QSet<QString>(horseOrder.begin(), horseOrder.end()));

    // The horse name does not sort.
    QVERIFY(!view->IsSortable(2));
    emit view->horizontalHeader()->sectionPressed(2);
    QCOMPARE(HorseColumn(model), sorted);

    // Another time point writes each horse's values into its sorted row.
    SelectTime(*form, 0);
    QCOMPARE(HorseColumn(model), sorted);
    QCOMPARE(TimeDifferenceMismatch(*form), QString());
  }

  void clipboardCopiesTheNewTablesAndRefusesTheOtherPages() {
    auto form = OpenRace();
    RacePages* pages = Area(*form)->pages();
    QClipboard* clipboard = QApplication::clipboard();
    const QString title = Find<QLabel>(*form, "TitleLabel1")->text();
    QVERIFY(!title.isEmpty());

    QVERIFY(pages->ShowPage("異常オッズ発見/時差比較/単勝"));
    Copy(*form);
    QStringList lines = Lines(clipboard->text());
    const GridModel* timeDiff = ModelOf(*form, "異常オッズ発見/時差比較/単勝");
    QCOMPARE(lines.value(0), Q("[異常オッズ発見]-[時差比較]-[単勝]") + title);
    QCOMPARE(lines.value(4), QString());
    QCOMPARE(lines.value(5), QString());
    QCOMPARE(lines.size(), 7 + timeDiff->rowCount());
    QCOMPARE(lines[6].split('\t').size(), timeDiff->columnCount());

    // The matrix names itself by its two options.
    QVERIFY(pages->ShowPage("馬連マトリクス"));
    const QString selectedTime = Q("選択時刻:") + Find<QLabel>(*form, "CurJikokuLabel")->text();
    Copy(*form);
    lines = Lines(clipboard->text());
    QCOMPARE(lines.value(0), Q("[馬連マトリクス](単勝人気順-オッズ) ") + title);
    QCOMPARE(lines.value(4), selectedTime);
    Option(*form, "RadioGroup5", 1)->click();
    Copy(*form);
    QCOMPARE(Lines(clipboard->text()).value(0), Q("[馬連マトリクス](単勝人気順-人気) ") + title);
    QVERIFY(feedback_.lines.empty());

    for (const char* page : {"馬連・枠連", "オッズ閲覧", "グラフ", "得票推移グラフ", "WIN5"}) {
      feedback_.lines.clear();
      QVERIFY2(pages->ShowPage(page), page);
      clipboard->setText("before");
      Copy(*form);
      QVERIFY2(clipboard->text() == "before", page);
      const std::vector<std::string> refused = {"beep", std::string("inform: ") + kNoTableInFront};
      QVERIFY2(feedback_.lines == refused, page);
    }
  }

  void chartsAndBrowsingListsGetTheRace() {
    auto form = OpenRace();
    auto* chart = form->findChild<ChartPlot*>("Chart1");
    QVERIFY(chart);
    // A line per runner with win odds; none past the runners.
    auto checkLines = [&] {
      const int runners = Area(*form)->browser().model().runnerCount;
      const std::map<int, double> win = ByHorse(ModelOf(*form, "券種別オッズ比較"), 6);
      const int lines = static_cast<int>(chart->lines().size());
      QVERIFY(lines >= runners);
      for (int i = 0; i < lines; ++i) {
        const bool hasOdds = i < runners && win.count(i + 1) && win.at(i + 1) > 0;
        if (hasOdds) QVERIFY2(chart->lineSeries(i)->count() > 0, qPrintable(QString::number(i)));
        if (i >= runners) QCOMPARE(chart->lineSeries(i)->count(), 0);
      }
    };
    checkLines();
    const QList<QPointF> firstRace = chart->lineSeries(0)->points();
    SelectRace(*form, 3);
    checkLines();
    QVERIFY(chart->lineSeries(0)->points() != firstRace);

    // The selected-time win list: one line per horse with win odds, favourite
    // first, "rank　 h番　odds" with the odds of the bet-type table.
    SelectRace(*form, kRace);
    const std::map<int, double> win = ByHorse(ModelOf(*form, "券種別オッズ比較"), 6);
    std::map<int, double> expected;
    for (const auto& [horse, odds] : win) {
      if (odds > 0) expected[horse] = odds;
    }
    auto* list = Find<QListWidget>(*form, "TanList4");
    QCOMPARE(list->count(), static_cast<int>(expected.size()));
    std::map<int, double> listed;
    double previous = 0;
    for (int i = 0; i < list->count(); ++i) {
      const QStringList parts = list->item(i)->text().split(QChar(0x3000));
      QCOMPARE(parts.size(), 3);
      QCOMPARE(parts[0].trimmed().toInt(), i + 1);
      const double odds = parts[2].trimmed().toDouble();
      QVERIFY(odds >= previous);
      previous = odds;
      listed[parts[1].chopped(1).trimmed().toInt()] = odds;
    }
    QCOMPARE(listed, expected);
  }

  void winFiveTabAndSummary() {
    auto form = OpenRace();
    race::RaceBrowser& browser = Area(*form)->browser();
    auto* sold = Find<QLabel>(*form, "WinFiveTicketsSold");
    QCOMPARE(sold->text().trimmed(), QString());  // not fetched yet

    form->findChild<QAction*>("GetWin5Btn")->trigger();
    QCOMPARE(Find<QLabel>(*form, "DLlabel")->text(), QString());  // no fetch error
    QVERIFY(!sold->text().trimmed().isEmpty());
    auto* legs = form->findChild<GridView*>("StringGrid3")->gridModel();
    auto* payouts = form->findChild<GridView*>("StringGrid1")->gridModel();
    QCOMPARE(legs->rowCount(), 5);
    for (int leg = 0; leg < 5; ++leg) {
      QCOMPARE(Cell(legs, leg, 0), QString::number(leg + 1));
      QVERIFY(!Cell(legs, leg, 1).isEmpty());  // racecourse
      QVERIFY(!Cell(legs, leg, 4).isEmpty());  // the winner, from the leg's payouts
    }
    QVERIFY(Cell(payouts, 0, 0).count('-') == 4);
    QVERIFY(!Cell(payouts, 0, 1).isEmpty());

    // The status strip shows the leg of a selected leg race, nothing for another.
    int legRace = -1, otherRace = -1;
    const race::DayCatalogue& day = browser.catalogue();
    for (int i = 0; i < static_cast<int>(day.raceList.size()); ++i) {
      if (day.slots[i].winFiveLeg == 3) legRace = i;
      if (day.slots[i].winFiveLeg == 0 && otherRace < 0) otherRace = i;
    }
    QVERIFY(legRace >= 0 && otherRace >= 0);
    auto* leg = Find<QLabel>(*form, "WinFiveLeg");
    auto* legTickets = Find<QLabel>(*form, "WinFiveLegTickets");
    SelectRace(*form, legRace);
    QCOMPARE(leg->text().trimmed(), QString("3"));
    QCOMPARE(legTickets->text().trimmed(), Cell(legs, 2, 3));
    const QString raceItem = Find<QListWidget>(*form, "DatList")->currentItem()->text();
    QVERIFY2(raceItem.contains(Cell(legs, 2, 1)), qPrintable(raceItem));
    SelectRace(*form, otherRace);
    QCOMPARE(leg->text().trimmed(), QString());
    QCOMPARE(legTickets->text().trimmed(), QString());

    // The developer menu's summary: a file beside the program, opened on the
    // desktop, and the same text on the clipboard.
    feedback_.lines.clear();
    OpenedFiles opened;
    QDesktopServices::setUrlHandler("file", &opened, "open");
    QApplication::clipboard()->setText("before");
    form->findChild<QAction*>("WIN5")->trigger();
    QDesktopServices::unsetUrlHandler("file");
    const QString fileName = Q("WIN5") + kDayKey + ".txt";
    QCOMPARE(opened.names, QStringList{fileName});
    std::string bytes;
    QVERIFY(io::ReadFile(Paths().directory() / "HPupload" / fileName.toStdString(), bytes).ok());
    const QString text = QApplication::clipboard()->text();
    QCOMPARE(text, Q(cp932::ToUtf8(bytes)));
    const QStringList lines = Lines(text);
    QVERIFY(lines.size() >= 12);
    QVERIFY(lines[0].startsWith(Q("　キャリーオーバー　")));
    const QString total = Q("　総票数　");
    QVERIFY(lines[2].startsWith(total));
    QCOMPARE(lines[2].mid(total.size()).remove(',').trimmed(), sold->text().trimmed());
    QVERIFY(feedback_.lines.empty());
  }
};

QTEST_MAIN(AnalysisPagesTest)
#include "tst_analysispages.moc"
