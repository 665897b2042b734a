// The chart pages on a small race: the lines and legends after a load,
// unticking, the one-horse and bet-type pickers, the axis controls and their
// settings, and screenshots of a full race at 1000 x 600.
//
// Core headers come before Qt's: some name a member "slots".
#include "analysis/TimeSeriesTables.h"
#include "app/IniFile.h"
#include "race/RaceModel.h"
#include "race/RecordLayout.h"
//
#include <QCategoryAxis>
#include <QDir>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QLogValueAxis>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>
#include <cmath>
#include <cstdio>

#include "ChartPages.h"
#include "ChartPlot.h"
#include "ChartSelectors.h"

namespace layout = race::layout;

namespace {

// Formats value as decimal, zero-padded on the left to width characters; for example, Digits(7, 2)
// gives "07" and Digits(21, 4) gives "0021".
std::string Digits(long long value, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%0*lld", width, value);
  return text;
}

// An O1 or O2 snapshot line built field by field.
struct Snapshot {
  // The record text, filled with spaces to the full record length before any field is written.
  std::string line;
  // Puts the record type at position 1 and the announced time at its layout position; every other
  // field stays blank until set.
  Snapshot(const char* type, int length, const std::string& announced) : line(length, ' ') {
    Put(1, type);
    Put(layout::kAnnounced.pos, announced);
  }
  static Snapshot O1(const std::string& announced) {
    return Snapshot("O1", layout::kO1Line, announced);
  }
  static Snapshot O2(const std::string& announced) {
    return Snapshot("O2", layout::kO2Line, announced);
  }
  // Positions are 1-based, as in the layout table, and the text overwrites exactly text.size()
  // characters without changing the line length.
  Snapshot& Put(int pos, const std::string& text) {
    line.replace(static_cast<size_t>(pos - 1), text.size(), text);
    return *this;
  }
  // Writes the win odds field, and a two-digit rank only when rank is nonzero; a zero rank leaves
  // those columns blank.
  Snapshot& Win(int h, const std::string& odds, int rank = 0) {
    Put(layout::WinOdds(h).pos, odds);
    return rank ? Put(50 + 8 * (h - 1), Digits(rank, 2)) : *this;
  }
  // Writes both place odds fields, then the two-digit place rank only when rank is nonzero.
  Snapshot& Place(int h, const std::string& low, const std::string& high, int rank = 0) {
    Put(layout::PlaceLowOdds(h).pos, low).Put(layout::PlaceHighOdds(h).pos, high);
    return rank ? Put(278 + 12 * (h - 1), Digits(rank, 2)) : *this;
  }
};

// Four runners, three snapshots. Horse 3 is third in win and first in place;
// horse 4 is cancelled before the last snapshot; horse 2 has zero win odds
// at the first.
race::RaceModel SmallRace() {
  // Every snapshot gets one O1 line and one O2 line, so the O2 count passed to the tables equals
  // the snapshot count.
  race::RaceModel model;
  model.runnerCount = 4;
  model.newPayoutRate = true;
  const char* times[] = {"05290930", "05291000", "05291030"};
  for (int j = 0; j < 3; ++j) {
    Snapshot o1 = Snapshot::O1(times[j]);
    // Horse 1's win odds rise "0021", "0022", "0023", which the win chart shows as 2.1, 2.2, 2.3.
    // Its place odds stay 1.1 to 1.4.
    o1.Win(1, Digits(21 + j, 4), 1).Place(1, "0011", "0014", 2);
    // "0000" at the first snapshot is the zero-odds point that the log-axis test expects to be
    // dropped.
    o1.Win(2, j == 0 ? "0000" : "0045", 2).Place(2, "0015", "0022", 3);
    o1.Win(3, "0062", 3).Place(3, "0010", "0012", 1);
    // "----" in the win and place fields at the third snapshot marks horse 4 as cancelled, so its
    // win line has two points.
    o1.Win(4, j == 2 ? "----" : "0150", 4)
        .Place(4, j == 2 ? "----" : "0030", j == 2 ? "----" : "0055", 4);
    o1.Put(layout::BracketOdds(1).pos, "00155");
    // Win totals are 1000, 2000 and 3000, so the win vote axis tops out at 3000 x 1.1 = 3300.
    o1.Put(layout::kWinTotal.pos, Digits(1000 * (j + 1), 11));
    o1.Put(layout::kPlaceTotal.pos, Digits(500 * (j + 1), 11));
    o1.Put(layout::kBracketTotal.pos, Digits(200 * (j + 1), 11));
    model.o1Lines.push_back(o1.line);
    // Quinella totals are 4000, 4100 and 4200, the largest total of the race, which sets the
    // default vote axis to 4620.
    model.o2Lines.push_back(
        Snapshot::O2(times[j]).Put(layout::kQuinellaTotal.pos, Digits(4000 + 100 * j, 11)).line);
  }
  return model;
}

// Builds the place-share grid the same way the analysis tables do. Headers are sized for runners
// first, then the grid is filled from the O1 lines, using the O2 line count and the payout-rate
// flag.
analysis::Grid PlaceShareOf(const race::RaceModel& model, int runners) {
  analysis::TimeSeriesTables tables;
  tables.WriteHeaders(runners, std::make_shared<analysis::SeriesPaintInfo>());
  tables.FillWinPlaceBracket(model.o1Lines, model.o2Lines.size(), runners, model.newPayoutRate);
  return tables[analysis::SeriesTable::PlaceShare].grid;
}

// A full race for the screenshots: 16 runners, a snapshot every 5 minutes
// from 09:30 to 15:25, odds drifting smoothly.
race::RaceModel FullRace() {
  race::RaceModel model;
  model.runnerCount = 16;
  model.newPayoutRate = true;
  for (int j = 0; j < 72; ++j) {
    // Minutes since midnight: j = 0 gives 570 (09:30), and j = 71 gives 925 (15:25).
    const int minutes = 9 * 60 + 30 + 5 * j;
    const std::string announced = "0529" + Digits(minutes / 60, 2) + Digits(minutes % 60, 2);
    Snapshot o1 = Snapshot::O1(announced);
    for (int h = 1; h <= 16; ++h) {
      // Odds grow by 1.32 per horse number, so horse 16 starts near 2 x 1.32^15 ≈ 129. The sine
      // term moves each horse by up to ±25% over the day.
      const double base = 2.0 * std::pow(1.32, h - 1);
      const double odds = base * (1 + 0.25 * std::sin(j / 9.0 + h));
      // Clamps to 999.9 so the value fits four digits in tenths; for example, 2.0 becomes "0020"
      // and anything larger than 999.9 becomes "9999".
      const auto tenths = [](double x) { return Digits(std::lround(std::min(x, 999.9) * 10), 4); };
      o1.Win(h, tenths(odds), h).Place(h, tenths(1 + odds / 4), tenths(1.3 + odds / 3), h);
    }
    // One odds value for each of the 36 bracket pairs, written as five digits in tenths.
    for (int k = 1; k <= 36; ++k) {
      const double odds = 3 + 4.5 * k * (1 + 0.2 * std::cos(j / 7.0 + k));
      o1.Put(layout::BracketOdds(k).pos, Digits(std::lround(odds * 10), 5));
    }
    // Totals grow quadratically with j, so the vote trend curves upward across the day.
    o1.Put(layout::kWinTotal.pos, Digits(20000 + 2600 * j + 40 * j * j, 11));
    o1.Put(layout::kPlaceTotal.pos, Digits(9000 + 1500 * j + 20 * j * j, 11));
    o1.Put(layout::kBracketTotal.pos, Digits(3000 + 600 * j + 8 * j * j, 11));
    model.o1Lines.push_back(o1.line);
    model.o2Lines.push_back(
        Snapshot::O2(announced)
            .Put(layout::kQuinellaTotal.pos, Digits(40000 + 5200 * j + 90 * j * j, 11))
            .line);
  }
  return model;
}

template <typename T>
T* Find(QObject* root, const char* name) {
  // A missing control stops the whole test run with qFatal, so callers never get a null pointer.
  T* found = root->findChild<T*>(name);
  if (!found) qFatal("no %s", name);
  return found;
}

// Collects only the y values, in series order, so whole lines can be compared with one QCOMPARE.
std::vector<double> Ys(const QLineSeries* series) {
  std::vector<double> ys;
  for (const QPointF& point : series->points()) ys.push_back(point.y());
  return ys;
}

// Returns the top of whichever vertical axis type the plot has. It returns -1 when the axis is
// neither linear nor logarithmic, which fails any comparison with a real maximum.
double AxisMax(ChartPlot* plot) {
  if (auto* linear = qobject_cast<QValueAxis*>(plot->verticalAxis())) return linear->max();
  if (auto* log = qobject_cast<QLogValueAxis*>(plot->verticalAxis())) return log->max();
  return -1;
}

}  // namespace

class ChartPagesTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  // Settings file inside dir_, recreated by init before each test.
  std::unique_ptr<app::IniFile> ini_;
  std::unique_ptr<ChartPages> pages_;
  race::RaceModel race_;

  // A control of either page.
  template <typename T>
  T* Control(const char* name) {
    // Looks on the graph page first, then on the vote trend page. The name must exist on one of
    // them, or Find aborts.
    if (T* found = pages_->graphPage()->findChild<T*>(name)) return found;
    return Find<T>(pages_->voteTrendPage(), name);
  }
  ChartPlot* Plot(const char* name) { return Control<ChartPlot>(name); }
  void Load(const race::RaceModel& model) {
    // Mirrors a real load: start notification first, then the model with its runner count and the
    // place-share grid built from the same model.
    pages_->RaceLoadStarted();
    pages_->RaceLoaded(model, model.runnerCount, PlaceShareOf(model, model.runnerCount));
  }

 private slots:
  void init() {
    const QString path = QDir(dir_.path()).filePath("Vantelscope2.ini");
    // Removing the file first keeps settings written by an earlier test, such as Ymax2 from the
    // slider test, from leaking into this one.
    QFile::remove(path);  // each test starts from these settings only
    ini_ = std::make_unique<app::IniFile>(path.toStdString());
    ini_->WriteInteger("Graph", "Ymax1", 300);
    ini_->WriteInteger("Graph", "LogAxisY2", 1);
    ini_->WriteInteger("Graph", "Ymax4", 5000);  // beyond the bar: its end
    // The pages are built after the settings are written, so the axis controls read Ymax1 300 and
    // the log flag at construction.
    pages_ = std::make_unique<ChartPages>(*ini_);
    race_ = SmallRace();
    // A fixed size and a shown page give the charts a real layout before the first load.
    pages_->graphPage()->resize(1000, 600);
    pages_->graphPage()->show();
    Load(race_);
    QCoreApplication::processEvents();
  }

  // Drops the pages after each test, so the next init starts from new pages and a new settings
  // file.
  void cleanup() { pages_.reset(); }

  void loadFillsSelectorsAndLines() {
    auto* list = Find<QListWidget>(pages_->graphPage(), "CheckListBox1");
    // One runner item per horse, labelled with the horse number followed by "番".
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->item(3)->text(), QString::fromUtf8("4番"));
    auto* brackets = Find<QListWidget>(pages_->graphPage(), "CheckListBox8");
    // 36 bracket pairs, from 1 - 1 to 8 - 8, all ticked after a load.
    QCOMPARE(brackets->count(), 36);
    QCOMPARE(brackets->item(35)->text(), QString("8 - 8"));
    for (int i = 0; i < brackets->count(); ++i)
      QCOMPARE(brackets->item(i)->checkState(), Qt::Checked);

    ChartPlot* win = Plot("Chart1");
    QCOMPARE(win->lineSeries(0)->name(), QString("1"));
    QCOMPARE(Ys(win->lineSeries(0)), (std::vector<double>{2.1, 2.2, 2.3}));
    QCOMPARE(win->lineSeries(3)->count(), 2);  // cancelled at the last snapshot
    // Horse 4 keeps its legend entry after cancellation; index 4 lies beyond the four runners, so
    // it has none.
    QVERIFY(win->InLegend(3));
    QVERIFY(!win->InLegend(4));
    // Horse 4's line is drawn in yellow with a two-pixel pen.
    QCOMPARE(win->lineSeries(3)->pen().color(), QColor(255, 255, 0));
    QCOMPARE(win->lineSeries(3)->pen().width(), 2);
    QVERIFY(win->timeAxis()->categoriesLabels().contains("10:30"));

    // The place shares come from the table: horse 3 has the lowest odds.
    ChartPlot* placeShare = Plot("Chart7");
    QCOMPARE(placeShare->lineSeries(2)->count(), 3);
    // Horse 3 has the lowest place odds (1.0), so its share is above horse 1's at the first
    // snapshot.
    QVERIFY(placeShare->lineSeries(2)->at(0).y() > placeShare->lineSeries(0)->at(0).y());
    QCOMPARE(Ys(Plot("Chart2")->lineSeries(0)), (std::vector<double>{15.5, 15.5, 15.5}));
    QCOMPARE(Plot("Chart10")->lineSeries(0)->at(0).y(), 77.5 / 15.5);

    // The one-horse charts show horse 1, the vote trend every bet type.
    QCOMPARE(Control<ChartRadioGroup>("RadioGroup6")->ItemIndex(), 0);
    // Horse 1's "0014" and "0011" place fields appear as the two range lines, 1.4 and 1.1.
    QCOMPARE(Ys(Plot("Chart5")->lineSeries(0)), (std::vector<double>{1.4, 1.4, 1.4}));
    QCOMPARE(Ys(Plot("Chart5")->lineSeries(1)), (std::vector<double>{1.1, 1.1, 1.1}));
    ChartPlot* votes = Plot("Chart11");
    for (int i = 0; i < 4; ++i) QCOMPARE(votes->lineSeries(i)->count(), 3);
    QCOMPARE(AxisMax(votes), 4620.0);  // 4200 x 1.1
  }

  void legendOfAChartOnAHiddenPageShowsTheRunnersOnly() {
    Load(race_);
    // The inner tab widget is the first QTabWidget under the odds page; index 2 shows Chart4.
    auto* inner = Find<QWidget>(pages_->graphPage(), "OddsChartPage")->findChild<QTabWidget*>();
    inner->setCurrentIndex(2);
    QCoreApplication::processEvents();
    ChartPlot* high = Plot("Chart4");
    QVERIFY(high->isVisible());
    QVERIFY(high->InLegend(3));
    QVERIFY(!high->InLegend(4));
  }

  void raceLoadStartEmptiesEveryLine() {
    pages_->RaceLoadStarted();
    for (const char* name :
         {"Chart1", "Chart2", "Chart5", "Chart7", "Chart9", "Chart11", "Chart12"}) {
      ChartPlot* plot = Plot(name);
      for (int i = 0; i < static_cast<int>(plot->lines().size()); ++i) {
        // The chart name is the failure message, so a failing chart can be identified.
        QVERIFY2(plot->lineSeries(i)->count() == 0, name);
      }
    }
    // Clearing the points keeps the legend entries.
    QVERIFY(Plot("Chart1")->InLegend(0));
  }

  void untickingRemovesTheLineButKeepsItsLegendEntry() {
    auto* list = Find<QListWidget>(pages_->graphPage(), "CheckListBox1");
    ChartPlot* win = Plot("Chart1");
    // Unticking an item updates the chart at once, without an event loop turn.
    list->item(1)->setCheckState(Qt::Unchecked);
    QCOMPARE(win->lineSeries(1)->count(), 0);
    QVERIFY(win->InLegend(1));
    QCOMPARE(win->lineSeries(0)->count(), 3);

    // The check list widget wraps the list, and its clear-all and tick-all buttons act on every
    // item.
    auto* checkList = qobject_cast<ChartCheckList*>(list->parentWidget());
    QVERIFY(checkList);
    checkList->clearAllButton()->click();
    for (int i = 0; i < 4; ++i) QCOMPARE(win->lineSeries(i)->count(), 0);
    checkList->tickAllButton()->click();
    QCOMPARE(win->lineSeries(2)->count(), 3);
  }

  void oneHorseChartsFollowTheirPicker() {
    auto* picker = Control<ChartRadioGroup>("RadioGroup6");
    ChartPlot* range = Plot("Chart5");
    // Button index 1 is horse 2, whose place high odds are 2.2 at every snapshot.
    picker->button(1)->click();
    QCOMPARE(Ys(range->lineSeries(0)), (std::vector<double>{2.2, 2.2, 2.2}));
    // Horse 4 has no place odds at the last snapshot: no lines, rather than
    // horse 2's lines under horse 4's button.
    picker->button(3)->click();
    QCOMPARE(range->lineSeries(0)->count(), 0);
    QCOMPARE(range->lineSeries(1)->count(), 0);

    // Button index 2 is horse 3.
    Control<ChartRadioGroup>("RadioGroup9")->button(2)->click();
    ChartPlot* shares = Plot("Chart9");
    QCOMPARE(shares->lineSeries(0)->count(), 3);
    // The table's cells of horse 3 at 09:30: from the lowest odds, from the highest.
    QCOMPARE(shares->lineSeries(0)->at(0).y(), 34.4);
    QCOMPARE(shares->lineSeries(1)->at(0).y(), 38.2);
  }

  void gapChartSwitchesBetweenShareAndRank() {
    ChartPlot* gap = Plot("Chart12");
    // The expected value is a floating-point expression, so it is compared within 1e-9 rather than
    // exactly.
    QVERIFY(qAbs(gap->lineSeries(0)->at(0).y() - (80 / 2.1 - (80 / 1.1) / 3)) < 1e-9);
    // In rank mode the values match win rank minus place rank: horse 3 gives 3 − 1 = 2, and horse
    // 1 gives 1 − 2 = −1.
    Control<ChartRadioGroup>("RadioGroup2")->button(1)->click();
    QCOMPARE(Ys(gap->lineSeries(2)), (std::vector<double>{2, 2, 2}));
    QCOMPARE(Ys(gap->lineSeries(0)), (std::vector<double>{-1, -1, -1}));
    // Below zero on the linear axis.
    QVERIFY(qobject_cast<QValueAxis*>(gap->verticalAxis())->min() < 0);
  }

  void voteTrendShowsTheChosenBetType() {
    // Button 4 shows the O2 quinella totals only; the three O1-based lines are left empty.
    Control<ChartRadioGroup>("RadioGroup13")->button(4)->click();
    ChartPlot* votes = Plot("Chart11");
    for (int i = 0; i < 3; ++i) QCOMPARE(votes->lineSeries(i)->count(), 0);
    QCOMPARE(Ys(votes->lineSeries(3)), (std::vector<double>{4000, 4100, 4200}));
    Control<ChartRadioGroup>("RadioGroup13")->button(1)->click();
    QCOMPARE(AxisMax(votes), 3300.0);  // 3000 x 1.1
    // Loading a race resets the bet-type picker to its first button.
    Load(race_);
    QCOMPARE(Control<ChartRadioGroup>("RadioGroup13")->ItemIndex(), 0);
  }

  void axisControlsStartFromTheSettingsAndWriteThem() {
    // Read at start: Ymax1 300 on the default log axis, the share charts log.
    QCOMPARE(AxisMax(Plot("Chart1")), 300.0);
    QVERIFY(Plot("Chart1")->logarithmic());
    QVERIFY(Plot("Chart8")->logarithmic());
    QCOMPARE(Find<QSlider>(pages_->graphPage(), "TrackBar3")->value(), 100);

    // Moving the slider changes only the share charts (Chart6 to Chart10). It updates the value
    // label and writes Ymax2 straight away.
    Find<QSlider>(pages_->graphPage(), "TrackBar2")->setValue(30);
    for (const char* name : {"Chart6", "Chart7", "Chart8", "Chart9", "Chart10"}) {
      QVERIFY2(AxisMax(Plot(name)) == 30.0, name);
    }
    QCOMPARE(AxisMax(Plot("Chart1")), 300.0);
    QCOMPARE(Find<QLabel>(pages_->graphPage(), "TrackBar2Value")->text(), QString("30"));
    QCOMPARE(ini_->ReadInteger("Graph", "Ymax2", -1), 30);

    // Button 0 of this group switches to a linear axis and stores 0 under LogAxisY1. Chart3 then
    // gets a QValueAxis that keeps the Ymax1 maximum of 300.
    Control<ChartRadioGroup>("RadioGroup11")->button(0)->click();
    QCOMPARE(ini_->ReadInteger("Graph", "LogAxisY1", -1), 0);
    QVERIFY(qobject_cast<QValueAxis*>(Plot("Chart3")->verticalAxis()));
    QCOMPARE(AxisMax(Plot("Chart3")), 300.0);
    Control<ChartRadioGroup>("RadioGroup14")->button(1)->click();
    QCOMPARE(ini_->ReadInteger("Graph", "LogAxisY3", -1), 1);
    QVERIFY(!Find<ChartRadioGroup>(pages_->graphPage(), "RadioGroup1")
                 ->isVisibleTo(pages_->graphPage()));
  }

  void logAxisLeavesOutPointsAtZeroAndLinearBringsThemBack() {
    ChartPlot* win = Plot("Chart1");  // log from the settings
    // Horse 2's zero first-snapshot point cannot go on the log axis, so only two points remain.
    QCOMPARE(Ys(win->lineSeries(1)), (std::vector<double>{4.5, 4.5}));
    Control<ChartRadioGroup>("RadioGroup11")->button(0)->click();
    // The linear axis puts the zero point back at the front.
    QCOMPARE(Ys(win->lineSeries(1)), (std::vector<double>{0.0, 4.5, 4.5}));
  }

  void raceWithoutRunnersOrOddsIsEmpty() {
    // A default model has no runners and no lines; the picker then has no selection (-1) and
    // legends are empty.
    race::RaceModel empty;
    Load(empty);
    QCOMPARE(Find<QListWidget>(pages_->graphPage(), "CheckListBox1")->count(), 0);
    QCOMPARE(Control<ChartRadioGroup>("RadioGroup6")->ItemIndex(), -1);
    QCOMPARE(Plot("Chart1")->lineSeries(0)->count(), 0);
    QVERIFY(!Plot("Chart1")->InLegend(0));
    QCOMPARE(Plot("Chart11")->lineSeries(0)->count(), 0);
  }

  void sameMinuteOnTwoSaleDaysKeepsBothTimeLabels() {
    race::RaceModel twoDays;
    twoDays.runnerCount = 1;
    for (const char* announced : {"05281500", "05291500"}) {
      // Both snapshots are at 15:00 on different days; the chart must keep two separate categories
      // rather than merge them.
      twoDays.o1Lines.push_back(Snapshot::O1(announced).Win(1, "0031").line);
    }
    Load(twoDays);
    const QStringList labels = Plot("Chart1")->timeAxis()->categoriesLabels();
    QCOMPARE(labels.size(), 2);
    QVERIFY(labels[0].startsWith("15:00") && labels[1].startsWith("15:00"));
  }


  // Qt lays out every tick at once: a vote axis that kept a small race's
  // tick interval over a big race's range would ask for millions and hang.
  void bigVoteTotalsKeepTheTickCountSmall() {
    race::RaceModel big = SmallRace();
    // Every snapshot gets a win total of 250,000,000, so the vote axis maximum becomes
    // 275,000,000.
    for (std::string& line : big.o1Lines)
      line.replace(layout::kWinTotal.pos - 1, 11, "00250000000");
    // Number of tick steps on the vote axis; -1 when the axis is not linear, which fails the range
    // check.
    const auto ticks = [this] {
      auto* axis = qobject_cast<QValueAxis*>(Plot("Chart11")->verticalAxis());
      return axis ? (axis->max() - axis->min()) / axis->tickInterval() : -1.0;
    };
    Load(big);
    QCOMPARE(AxisMax(Plot("Chart11")), 275000000.0);
    QVERIFY(ticks() > 0 && ticks() <= 10);
    auto* kind = Control<ChartRadioGroup>("RadioGroup14");
    // Switching to log and back must recompute the tick interval for the large range.
    kind->button(1)->click();
    kind->button(0)->click();
    QCOMPARE(AxisMax(Plot("Chart11")), 275000000.0);
    QVERIFY(ticks() > 0 && ticks() <= 10);
    // Reloading the small race must shrink the interval again along with the maximum of 4620.
    Load(race_);
    QCOMPARE(AxisMax(Plot("Chart11")), 4620.0);
    QVERIFY(ticks() > 0 && ticks() <= 10);
  }

  void screenshots() {
    const race::RaceModel full = FullRace();
    Load(full);
    QDir().mkpath("/tmp/ui-shots");
    QWidget* graph = pages_->graphPage();
    graph->resize(1000, 600);
    graph->show();
    // The graph page is itself a tab widget; its index picks the odds, share or gap page.
    auto* outer = qobject_cast<QTabWidget*>(graph);
    struct Shot {
      int outer;
      const char* inner;  // object name of the page holding the inner tabs, or null
      int innerIndex;
      const char* file;
    };
    const Shot shots[] = {
        {0, "OddsChartPage", 0, "chart-odds-win.png"},
        {0, "OddsChartPage", 3, "chart-odds-place-range.png"},
        {0, "OddsChartPage", 4, "chart-odds-bracket.png"},
        {1, "ShareChartPage", 1, "chart-share-place-low.png"},
        {2, nullptr, 0, "chart-gap.png"},
    };
    for (const Shot& shot : shots) {
      outer->setCurrentIndex(shot.outer);
      if (shot.inner) {
        Find<QWidget>(graph, shot.inner)
            ->findChild<QTabWidget*>()
            ->setCurrentIndex(shot.innerIndex);
      }
      QCoreApplication::processEvents();
      // grab renders the widget to a pixmap with the current tab, after processEvents has laid it
      // out.
      const QImage image = graph->grab().toImage();
      QVERIFY(!image.isNull());
      QVERIFY(image.save(QString("/tmp/ui-shots/") + shot.file));
    }
    QWidget* trend = pages_->voteTrendPage();
    trend->resize(1000, 600);
    trend->show();
    QCoreApplication::processEvents();
    QVERIFY(trend->grab().toImage().save("/tmp/ui-shots/chart-vote-trend.png"));
    // With 72 snapshots, the time axis has many more than ten categories.
    QVERIFY(Plot("Chart1")->timeAxis()->count() > 10);
  }
};

// Creates the application object and runs every private slot as a test, with init and cleanup
// around each one.
QTEST_MAIN(ChartPagesTest)
#include "tst_chartpages.moc"
