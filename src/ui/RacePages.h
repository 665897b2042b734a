#pragma once
// The analysis page area: the race card "出馬表" with its standard-deviation
// label, the time-series pages with their sub-pages, the three-series pages
// and the results page, each grid bound to its core table through one
// GridModel. Header presses on the sortable grids are handed back as
// (page, column) so that the owner has core sort the table.
#include <QTabWidget>
#include <map>
#include <string>
#include <vector>

#include "analysis/RaceGridPages.h"

class GridModel;
class GridView;
class PayoutPage;
class QLabel;

class RacePages : public QTabWidget {
  Q_OBJECT
 public:
  explicit RacePages(const analysis::RaceGrids& grids, QWidget* parent = nullptr);

  // Every model reset after core rewrote the grids; the label texts again.
  void Refresh(const std::string& stdDevText);
  PayoutPage* payoutPage() const { return payoutPage_; }

  // The grid page in front, following the nested pages; null for a page that
  // shows no table (the results page).
  const analysis::GridPage* FrontPage() const;
  // Brings the page of a caption path ("時系列ｵｯｽﾞ表/馬連", "成績結果") to the front.
  bool ShowPage(const std::string& path);
  GridView* ViewOf(const std::string& path) const;

  // Puts `strip` (options, captions) above the page or page group of a caption
  // path; the page keeps its tab and its place in the clipboard's choice.
  void AddStrip(const std::string& path, QWidget* strip);
  // A page that shows no copyable table ("オッズ閲覧", "グラフ"): takes the
  // place of its caption in the tab order.
  void AddCustomPage(const std::string& caption, QWidget* page);
  // The free strip beside the standard-deviation label, above the race card
  // grid, in this widget's coordinates: room for a notice that hides no row.
  QRect NoticeBand() const;

 signals:
  void headerPressed(const analysis::GridPage* page, int column);

 private:
  QTabWidget* TabsFor(const std::string& parentPath);
  void AddGridPage(const analysis::GridPage& page);
  // The tabs holding the page of a caption path, and its index there; null
  // tabs when no page has that path.
  struct TabPlace {
    QTabWidget* tabs = nullptr;
    int index = -1;
  };
  TabPlace PlaceOf(const std::string& path) const;
  // The widget a tab shows, looking through a strip's container.
  QWidget* Unwrapped(QWidget* tab) const;

  const analysis::RaceGrids& grids_;
  std::map<std::string, QTabWidget*> tabs_;  // by the caption path of the page holding them
  std::map<std::string, GridView*> views_;   // by the page's caption path
  std::map<QWidget*, const analysis::GridPage*> pageOf_;
  std::map<QWidget*, QWidget*> innerOf_;  // a strip's container -> the page below the strip
  std::vector<GridModel*> models_;
  QLabel* stdDev_ = nullptr;
  GridView* raceCardView_ = nullptr;
  PayoutPage* payoutPage_ = nullptr;
};
