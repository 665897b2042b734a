#pragma once
// The odds browsing page "オッズ閲覧": the pages "単複枠" and "馬連", each
// with the odds in horse-number (combination) order, ranked lists in
// popularity order and vote-share lists, and the pseudo win odds table. It
// shows the texts of a core OddsBrowsing; Refresh() after core changed them.
#include <QWidget>
#include <array>

namespace analysis {
struct OddsBrowsing;
enum class BrowsingList;
}  // namespace analysis

class QLabel;
class QListWidget;
class QTabWidget;
class QTableWidget;

class OddsBrowsingPage : public QWidget {
  Q_OBJECT
 public:
  explicit OddsBrowsingPage(const analysis::OddsBrowsing& page, QWidget* parent = nullptr);

  void Refresh();
  // Brings a page of a caption path ("馬連/得票率/疑似単勝オッズ") to the front.
  bool ShowPage(const QString& path);

 private:
  QWidget* NewWinPlaceBracketPage();
  QWidget* NewQuinellaPage();
  QWidget* NewListGroup(analysis::BrowsingList list);
  QWidget* NewPseudoWinPage();

  const analysis::OddsBrowsing& page_;
  QTabWidget* tabs_ = nullptr;
  std::array<std::array<QListWidget*, 4>, 8> lists_{};
  std::array<std::array<QLabel*, 4>, 8> times_{};
  QTableWidget* horses_ = nullptr;     // win, lowest and highest place per horse
  QTableWidget* brackets_ = nullptr;   // bracket pairs, first bracket down, second across
  QTableWidget* quinellas_ = nullptr;  // quinella pairs, first horse down, second across
  QTableWidget* pseudo_ = nullptr;
  QLabel* o1Time_ = nullptr;
  QLabel* o2Time_ = nullptr;
};
