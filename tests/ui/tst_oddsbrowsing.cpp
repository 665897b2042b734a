// The odds browsing page: a small race's lists, by-number values and pseudo
// win odds reach their widgets, every nested page exists, and a list shows
// its longest line whole.
//
// Core headers come before Qt's: some name a member "slots".
#include "analysis/OddsBrowsing.h"
#include "analysis/OddsBrowsingLists.h"
#include "analysis/OddsBrowsingValues.h"
#include "race/CurrentMeasures.h"
#include "race/RecordLayout.h"
//
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QtTest>
#include <string>
#include <vector>

#include "OddsBrowsingPage.h"

#undef slots

using analysis::BrowsingList;
namespace layout = race::layout;

namespace {

// Converts using the string's full byte length, so everything in it is decoded, embedded zero
// bytes included.
QString Q(const std::string& utf8) { return QString::fromUtf8(utf8.data(), utf8.size()); }

// Builds a blank record of the given length and stamps the announcement at the announced field;
// layout positions are one-based, hence the minus one, and exactly 8 characters are replaced, so
// announced must be 8 long.
std::string Line(int length, const char* announced) {
  std::string line(static_cast<size_t>(length), ' ');
  line.replace(static_cast<size_t>(layout::kAnnounced.pos - 1), 8, announced);
  return line;
}

// The width written is the text's own, so callers pass text exactly as wide as the field: four
// characters for win and place odds, five for bracket odds and six for quinella odds.
void Put(std::string& line, layout::Field field, const std::string& text) {
  line.replace(static_cast<size_t>(field.pos - 1), text.size(), text);
}

// Eight runners, two win snapshots, one quinella snapshot; horse 3 cancelled
// at the later one.
analysis::OddsBrowsing SmallRace() {
  const int runners = 8;
  std::string early = Line(layout::kO1Line, "05290930");
  std::string late = Line(layout::kO1Line, "05291530");
  // Win odds are four digits with one implied decimal: 0035 shows as 3.5 for horse 1, and 0020 is
  // the lowest, so horse 2 heads the win popularity list at 2.0.
  const char* wins[] = {"0035", "0020", "0050", "0100", "0410", "0065", "0123", "0999"};
  for (int h = 1; h <= runners; ++h) {
    Put(early, layout::WinOdds(h), wins[h - 1]);
    // Only the late snapshot dashes horse 3, so the series lists still hold eight lines while the
    // selected-time list has seven and the by-number row shows it as cancelled.
    Put(late, layout::WinOdds(h), h == 3 ? "----" : wins[h - 1]);
    Put(late, layout::PlaceLowOdds(h), h == 3 ? "----" : "0012");
    Put(late, layout::PlaceHighOdds(h), h == 3 ? "----" : "0034");
  }
  // Bracket 2 is the only bracket given odds; 00123 shows as 12.3 in the second column of the
  // bracket table.
  Put(late, layout::BracketOdds(2), "00123");
  std::string o2 = Line(layout::kO2Line, "05291530");
  // Eight runners make 28 pairs (8 times 7 over 2); pair 22 is dashed and every other pair gets
  // the same 012345.
  for (int q = 1; q <= 28; ++q) Put(o2, layout::QuinellaOdds(q), q == 22 ? "------" : "012345");
  // 000155 shows as 15.5, the lowest quinella, so this pair heads the quinella popularity list and
  // fills the first cell of the quinella table.
  Put(o2, layout::QuinellaOdds(2), "000155");  // 1-3

  analysis::OddsBrowsing page;
  // The series lists take the raw snapshots in order, early before late; the by-number,
  // selected-time and pseudo writers that follow all work from point instead.
  analysis::WriteWinSeriesLists(page, {early, late}, runners, false);
  analysis::WriteQuinellaSeriesLists(page, {o2}, runners, false);
  race::CurrentTimePoint point;
  point.currentO1 = late;
  point.currentO2 = o2;
  race::ComputeCurrentMeasures(point, runners, false);
  // These times are what the captions show as 15時30分, and the label passed to the selected-time
  // lists carries the same time.
  point.o1Time = point.o2Time = "1530";
  analysis::WriteByNumber(page.byNumber, point, runners);
  analysis::WriteSelectedTimeLists(page, point, runners, "05/29 15:30");
  analysis::WritePseudoWinPage(page.pseudo, point, runners);
  return page;
}

// Collects the texts in row order, so a whole list can be compared with QCOMPARE.
QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

}  // namespace

class OddsBrowsingPageTest : public QObject {
  Q_OBJECT

  template <typename T>
  static T* Find(const QWidget& page, const QString& name) {
    // findChild searches all descendants and returns null when no child has the name, which lets
    // tests check that a list does not exist.
    return page.findChild<T*>(name);
  }

 private Q_SLOTS:
  void listsAndCaptionsShowTheCoreTexts() {
    analysis::OddsBrowsing data = SmallRace();
    OddsBrowsingPage page(data);

    auto* tan1 = Find<QListWidget>(page, "TanList1");
    QVERIFY(tan1);
    // Eight runners give eight lines in the first win popularity list, led by horse 2.
    QCOMPARE(tan1->count(), 8);
    QCOMPARE(tan1->item(0)->text(), QString::fromUtf8(" 1　 2番　  2.0"));
    QCOMPARE(Find<QListWidget>(page, "TTList1")->item(0)->text(),
             QString::fromUtf8(" 1　 2番　40.0"));
    // Horse 3 is cancelled at the selected time: seven lines.
    QCOMPARE(Find<QListWidget>(page, "TanList4")->count(), 7);
    QCOMPARE(Items(Find<QListWidget>(page, "umList4")).first(),
             QString::fromUtf8(" 1　 1- 3　   15.5"));
    // The share list is compared with the core's own lines rather than with literals, so only the
    // page's copying of them is checked.
    QCOMPARE(Items(Find<QListWidget>(page, "UTList1")), [&] {
      QStringList lines;
      for (const auto& line : data.List(BrowsingList::QuinellaShare, 0)) lines << Q(line);
      return lines;
    }());
    // This data leaves the third win list empty, and its caption stays empty as well.
    QVERIFY(Find<QListWidget>(page, "TanList3")->count() == 0);
    QCOMPARE(Find<QLabel>(page, "TanList2Time")->text(), QString::fromUtf8("15時30分"));
    QCOMPARE(Find<QLabel>(page, "TanList3Time")->text(), QString());
    QCOMPARE(Find<QLabel>(page, "wkList4Time")->text(), QString::fromUtf8("15時30分"));
    QVERIFY(!Find<QListWidget>(page, "TTList4"));  // the share groups have three lists

    // Refresh reads the same data object the page was built from, so clearing that object empties
    // the lists and the captions.
    data.Clear();
    page.Refresh();
    QCOMPARE(tan1->count(), 0);
    QCOMPARE(Find<QLabel>(page, "TanList1Time")->text(), QString());
  }

  void byNumberAndPseudoTablesShowTheSelectedTime() {
    const analysis::OddsBrowsing data = SmallRace();
    OddsBrowsingPage page(data);
    auto* horses = Find<QTableWidget>(page, "HorseOddsTable");
    // Row 0 is horse 1: column 0 shows its win odds 0035 as 3.5 in six characters, and column 2
    // shows its high place odds 0034 as 3.4.
    QCOMPARE(horses->item(0, 0)->text(), QString("   3.5"));
    QCOMPARE(horses->item(2, 0)->text(), QString::fromUtf8("取消"));
    QCOMPARE(horses->item(0, 2)->text(), QString("   3.4"));
    QCOMPARE(horses->item(8, 0)->text(), QString());  // horse 9 does not run
    QCOMPARE(Find<QTableWidget>(page, "BracketOddsTable")->item(0, 1)->text(), QString("  12.3"));
    auto* quinellas = Find<QTableWidget>(page, "QuinellaOddsTable");
    QCOMPARE(quinellas->item(0, 1)->text(), QString("  15.5"));  // 1-3
    QCOMPARE(quinellas->item(1, 5)->text(), QString::fromUtf8("取消"));  // 2-7 is pair 22
    QCOMPARE(Find<QLabel>(page, "UmarenTime")->text(), QString::fromUtf8("15時30分"));
    auto* pseudo = Find<QTableWidget>(page, "PseudoWinTable");
    // The pseudo odds are checked against the core's own text, not against a worked value, and
    // only required to be non-blank.
    QCOMPARE(pseudo->item(0, 0)->text(), Q(data.pseudo.odds[0]));
    QVERIFY(!pseudo->item(0, 0)->text().trimmed().isEmpty());
    QVERIFY(Find<QLabel>(page, "PseudoWinNote")->text().contains('\n'));
  }

  void everyPageOpensAndListsShowWholeLines() {
    const analysis::OddsBrowsing data = SmallRace();
    OddsBrowsingPage page(data);
    // A fixed size keeps the list widths measured below the same from run to run.
    page.resize(1000, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    const char* paths[] = {"単複枠/馬番順",         "単複枠/人気順/単勝",
                           "単複枠/人気順/複勝/最低", "単複枠/人気順/複勝/最高",
                           "単複枠/人気順/枠連",     "単複枠/得票率/単勝",
                           "単複枠/得票率/枠連",     "馬連/馬番順",
                           "馬連/人気順",            "馬連/得票率/連番得票率",
                           "馬連/得票率/疑似単勝オッズ"};
    // Each page is grabbed into a PNG here, named after its path with the slashes turned into
    // dashes.
    const QString shots = "/tmp/ui-shots";
    QDir().mkpath(shots);
    for (const char* path : paths) {
      QVERIFY2(page.ShowPage(QString::fromUtf8(path)), path);
      QString file = QString::fromUtf8(path);
      file.replace('/', '-');
      page.grab().save(shots + "/browse-" + file + ".png");
    }
    // A path with no matching page returns false.
    QVERIFY(!page.ShowPage(QString::fromUtf8("馬連/最高")));

    // The widest lines: a quinella line of the selected time and a share line.
    for (const char* name : {"umList4", "UTList1", "TanList4", "wkList4"}) {
      auto* list = Find<QListWidget>(page, name);
      // Every checked list is 161 pixels wide; the loop below measures the widest line in the
      // list's own font against its viewport.
      QCOMPARE(list->width(), 161);
      int widest = 0;
      for (const QString& line : Items(list)) {
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(line));
      }
      // Room for a rank of three digits as well.
      widest += list->fontMetrics().horizontalAdvance('0');
      QVERIFY2(widest < list->viewport()->width() - 4, name);
    }
  }
};

QTEST_MAIN(OddsBrowsingPageTest)
#include "tst_oddsbrowsing.moc"
