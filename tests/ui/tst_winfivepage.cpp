// The WIN5 tab and the WIN5 labels of the status panel, shown from the core's
// WIN5 display values of a hand-made day: a dead heat in one leg, one leg
// without a payout record yet, and a second day without WIN5.
//
// Core headers come before Qt's: the catalogue has a member named "slots".
#include "export/WinFiveDisplay.h"
#include "export/WinFiveRecord.h"
#include "export/WinFiveTables.h"
#include "race/DayCatalogue.h"
#include "race/RecordLayout.h"
//
#include <QAbstractItemModelTester>
#include <QDir>
#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>
#include <string>
#include <vector>

#include "GridModel.h"
#include "GridView.h"
#include "WinFivePage.h"
#include "WinFiveStatusStrip.h"

#undef slots

namespace {

namespace layout = race::layout;

// Overwrites value.size() characters of line starting at 1-based column pos, the way the record
// layouts count columns, so the line keeps its length as long as the field fits; for example
// Put(line, 3, "2") replaces the character at index 2.
void Put(std::string& line, int pos, const std::string& value) {
  line.replace(static_cast<size_t>(pos - 1), value.size(), value);
}

// Builds a record of length spaces with the record type at columns 1-2, "2" at column 3 and key
// from column 12; every field that is not Put afterwards stays blank.
std::string Line(const char* type, int length, const std::string& key) {
  std::string line(static_cast<size_t>(length), ' ');
  Put(line, 1, type);
  Put(line, 3, "2");
  Put(line, 12, key);
  return line;
}

// For example Key("05", "10") gives "2011052905021210"; the WIN5 leg keys below are this key
// without its date, so "08021210" is the leg of Key("08", "10").
std::string Key(const std::string& course, const std::string& race) {
  return "20110529" + course + "0212" + race;
}

// 東京 10R-12R and 京都 10R, 11R in slots 0..4; WIN5 legs 京都10R, 東京10R,
// 京都11R, 東京11R (dead heat), 東京12R.
race::DayCatalogue WinFiveDay() {
  race::DayCatalogue catalogue;
  const std::vector<std::pair<std::string, std::string>> races = {
      {"05", "10"}, {"05", "11"}, {"05", "12"}, {"08", "10"}, {"08", "11"}};
  // Slot s gets race s in order, so slots 0-2 hold course 05 races 10-12 and slots 3 and 4 hold
  // course 08 races 10 and 11.
  for (size_t s = 0; s < races.size(); ++s) {
    catalogue.slots[s].ra = Line("RA", layout::kRaLine, Key(races[s].first, races[s].second));
  }
  // Only slots 0, 1 and 3 get an HR record, so slots 2 and 4 have no winners; the check at row 2
  // reads slot 4's empty winner cell.
  catalogue.slots[0].hr = Line("HR", layout::kHrLine, Key("05", "10"));
  // From column 103 each winner is a 13-character group: a two-digit horse number, a nine-digit
  // payout and two more digits.
  Put(catalogue.slots[0].hr, 103, "07" "000000350" "02");
  catalogue.slots[1].hr = Line("HR", layout::kHrLine, Key("05", "11"));
  // Two groups make the dead heat: the second group, horse 12 paying 1230, shows up as the second
  // winner in row 3 of the race grid.
  Put(catalogue.slots[1].hr, 103, "03" "000000420" "01" "12" "000001230" "05");
  catalogue.slots[3].hr = Line("HR", layout::kHrLine, Key("08", "10"));
  Put(catalogue.slots[3].hr, 103, "11" "000012340" "08");

  std::string& wf = catalogue.winFiveRecord;
  wf = Line("WF", layout::kWfLine, "20110529");
  const char* legs[] = {"08021210", "05021210", "08021211", "05021211", "05021212"};
  // The five eight-character leg keys fill columns 22 to 61; their order sets the grid rows, so
  // row n is leg n + 1 and row 0 is slot 3.
  for (int i = 0; i < 5; ++i) Put(wf, 22 + 8 * i, legs[i]);
  // The 11 digits at column 68 are shown as "    5123456", zero-padded digits turning into leading
  // spaces.
  Put(wf, 68, "00005123456");
  // Five 11-digit values, one per leg; the third, 45678, is the one the status strip shows when
  // the selected race is leg 3.
  Put(wf, 79, "00001500000" "00000300000" "00000045678" "00000001234" "00000000012");
  Put(wf, 134, "100");
  // Two 15-digit values: the first shows as "      123456789", the second, all zeros, shows blank.
  Put(wf, 137, "000000123456789" "000000000000000");
  // 29-character entries from column 167: a ten-digit combination of five two-digit horse numbers,
  // a nine-digit payout and a ten-digit count; "0711030512" appears as " 7-11- 3- 5-12".
  Put(wf, 167, "0711030512" "000123456" "0000000007");
  Put(wf, 167 + 29, "0711031205" "000123456" "0000000005");
  return catalogue;
}

// The display is filled from the catalogue after MarkLegs has run on it; page and strip show
// nothing new until their own Refresh.
void Fill(race::DayCatalogue& catalogue, int selectedRace, exporting::WinFiveDisplay& display) {
  exporting::winfive::MarkLegs(catalogue);
  exporting::FillWinFiveDisplay(catalogue, selectedRace, display);
}

QString Value(const QWidget& parent, const char* name) {
  const auto* label = parent.findChild<QLabel*>(name);
  // A missing control yields "<missing>", so the comparison fails with a readable value instead of
  // dereferencing null.
  return label ? label->text() : QStringLiteral("<missing>");
}

QString Cell(const GridView* view, int row, int col) {
  const QAbstractItemModel* model = view->model();
  return model->data(model->index(row, col)).toString();
}

}  // namespace

class WinFivePageTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void showsTheDayValues() {
    race::DayCatalogue catalogue = WinFiveDay();
    exporting::WinFiveDisplay display;
    WinFivePage page(display);
    WinFiveStatusStrip strip(display);
    // The testers watch both models through every Refresh below and fail on inconsistent signals
    // or indexes.
    QAbstractItemModelTester raceTester(page.raceView()->model());
    QAbstractItemModelTester payoutTester(page.payoutView()->model());

    Fill(catalogue, 4, display);  // 京都11R, leg 3
    page.Refresh();
    strip.Refresh();

    QCOMPARE(Value(page, "CarryOverStart"), QString("      123456789"));
    QCOMPARE(Value(page, "CarryOverLeft").trimmed(), QString());
    QCOMPARE(Value(page, "RefundMark"), QString("有"));
    QCOMPARE(Value(page, "NotEstablishedMark"), QString());
    QCOMPARE(Value(strip, "WinFiveTicketsSold"), QString("    5123456"));
    QCOMPARE(Value(strip, "WinFiveLeg"), QString("3"));
    QCOMPARE(Value(strip, "WinFiveLegTickets"), QString("      45678"));

    const GridView* races = page.raceView();
    QCOMPARE(races->model()->rowCount(), 5);
    QCOMPARE(races->model()->headerData(9, Qt::Horizontal).toString(), QString("1着配-2"));
    QCOMPARE(Cell(races, 0, 1), QString("京都"));
    QCOMPARE(Cell(races, 3, exporting::WinnerHorseCol(2)), QString("12"));  // dead heat
    QCOMPARE(Cell(races, 3, exporting::WinnerPayoutCol(2)), QString("     1230"));
    QCOMPARE(Cell(races, 2, exporting::WinnerHorseCol(1)), QString());
    const QModelIndex legCell = races->model()->index(0, 0);
    QCOMPARE(races->model()->data(legCell, Qt::BackgroundRole).value<QBrush>().color(),
             QColor(0, 255, 255));
    QCOMPARE(races->model()->headerData(0, Qt::Horizontal, Qt::BackgroundRole)
                 .value<QBrush>()
                 .color(),
             QColor(192, 192, 192));
    QCOMPARE(races->columnWidth(3), 80);
    QCOMPARE(races->columnWidth(12), 55);

    const GridView* combos = page.payoutView();
    QCOMPARE(combos->model()->rowCount(), 2);
    QCOMPARE(Cell(combos, 0, 0), QString(" 7-11- 3- 5-12"));
    QCOMPARE(Cell(combos, 1, 2), QString("         5"));
    QCOMPARE(combos->columnWidth(0), 100);
  }

  // Slot 1 is 東京11R, leg 4; the same display is then refilled from a blank WF record, and every
  // WIN5 value must be cleared rather than keep the first day's.
  void anotherDayWithoutWinFiveLeavesNothingBehind() {
    race::DayCatalogue catalogue = WinFiveDay();
    exporting::WinFiveDisplay display;
    WinFivePage page(display);
    WinFiveStatusStrip strip(display);
    Fill(catalogue, 1, display);
    page.Refresh();
    strip.Refresh();
    QCOMPARE(Value(strip, "WinFiveLeg"), QString("4"));

    catalogue.winFiveRecord.assign(layout::kWfLine, ' ');
    Fill(catalogue, 1, display);
    page.Refresh();
    strip.Refresh();
    for (const char* name : {"CarryOverStart", "CarryOverLeft", "RefundMark",
                             "NotEstablishedMark", "NoWinnerMark"}) {
      QVERIFY2(Value(page, name).trimmed().isEmpty(), name);
    }
    for (const char* name : {"WinFiveTicketsSold", "WinFiveLeg", "WinFiveLegTickets"}) {
      QVERIFY2(Value(strip, name).trimmed().isEmpty(), name);
    }
    // The payout grid keeps one empty row rather than none.
    QCOMPARE(page.payoutView()->model()->rowCount(), 1);
    QCOMPARE(Cell(page.payoutView(), 0, 0), QString());
    QCOMPARE(Cell(page.raceView(), 3, 0), QString("4"));
    // Row 3 still reads "4" in its first column, but its winner cell is empty.
    QVERIFY(Cell(page.raceView(), 3, exporting::WinnerHorseCol(1)).isEmpty());
  }

  // The tab with the status labels above it, as a bettor sees them.
  void screenshot() {
    race::DayCatalogue catalogue = WinFiveDay();
    exporting::WinFiveDisplay display;
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* strip = new WinFiveStatusStrip(display, &window);
    auto* page = new WinFivePage(display, &window);
    column->addWidget(strip);
    // The stretch factor 1 gives the page all spare height below the strip; strip and page are
    // owned by window.
    column->addWidget(page, 1);
    Fill(catalogue, 4, display);
    page->Refresh();
    strip->Refresh();
    window.resize(760, 520);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(QDir().mkpath("/tmp/ui-shots"));
    QVERIFY(window.grab().save("/tmp/ui-shots/win5.png"));
  }
};

QTEST_MAIN(WinFivePageTest)
#include "tst_winfivepage.moc"
