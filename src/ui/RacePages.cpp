/*
 * Builds a nested tab tree of analysis pages addressed by slash-separated caption paths. Top-level
 * placeholders come first in fixed order, then one GridView per GridPage, bound to its core table
 * through a GridModel, and the results page last. TabsFor creates missing levels recursively and
 * caches them in tabs_. views_ maps each path to its grid, pageOf_ maps tab content back to its
 * GridPage, and innerOf_ maps a strip's container to the page beneath it. Later AddStrip and
 * AddCustomPage calls rewrap or replace tabs. PlaceOf and FrontPage therefore look through
 * containers with Unwrapped.
 */
#include "RacePages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "GridModel.h"
#include "GridView.h"
#include "PayoutPage.h"
#include "analysis/RaceCard.h"
#include "analysis/RaceGrids.h"
#include "analysis/ThreeSeriesTables.h"

namespace {

QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), utf8.size()); }

// Top-level pages in the order of their tabs.
const char* const kTopPages[] = {
    "出馬表",         "時系列ｵｯｽﾞ表", "時系列人気表",   "時系列得票表", "時系列売上表",
    "３系列オッズ表", "異常オッズ発見", "券種別オッズ比較", "断層表",       "馬連マトリクス",
    "馬連・枠連",     "オッズ閲覧",     "グラフ",           "得票推移グラフ"};
const char kResultsPage[] = "成績結果";

}  // namespace

RacePages::RacePages(const analysis::RaceGrids& grids, QWidget* parent)
    : QTabWidget(parent), grids_(grids) {
  setObjectName("PageControl1");
  // The empty path names this widget itself, which ends TabsFor's recursion at the top level.
  tabs_[""] = this;
  // Creating the top-level placeholders first fixes the tab order, whatever order the grid pages
  // arrive in.
  for (const char* top : kTopPages) TabsFor(top);
  // The addresses of these pages are stored in pageOf_ and captured by the header lambdas. This
  // relies on the list from RaceGridPages staying in place for the widget's lifetime.
  for (const analysis::GridPage& page : analysis::RaceGridPages()) AddGridPage(page);
  payoutPage_ = new PayoutPage(this);
  addTab(payoutPage_, QString::fromUtf8(kResultsPage));
  setCurrentIndex(0);  // the race card in front
}

// Cached levels return at once. For an uncached "A/B", the parent path is "A" and the caption is
// "B": "A" is resolved first, creating it if needed, then a new tab widget captioned "B" is added
// inside it. A path without a slash has the parent "", which is this widget.
QTabWidget* RacePages::TabsFor(const std::string& path) {
  if (auto it = tabs_.find(path); it != tabs_.end()) return it->second;
  const size_t slash = path.rfind('/');
  const std::string parentPath = slash == std::string::npos ? "" : path.substr(0, slash);
  const std::string caption = slash == std::string::npos ? path : path.substr(slash + 1);
  auto* tabs = new QTabWidget;
  tabs->setObjectName(Text(path));
  tabs->setDocumentMode(true);
  TabsFor(parentPath)->addTab(tabs, Text(caption));
  tabs_[path] = tabs;
  return tabs;
}

void RacePages::AddGridPage(const analysis::GridPage& page) {
  const analysis::Table& table = analysis::TableOf(grids_, page);
  auto* model = new GridModel(table, this);
  models_.push_back(model);
  auto* view = new GridView;
  view->setObjectName(Text(page.controlName));
  view->SetGridModel(model);
  // Whether a header press sorts is decided per column by the core's SortsOnHeader for this page.
  view->SetSortable([&page](int c) { return analysis::SortsOnHeader(page, c); });
  // Only the race card grid clears its selection when the mouse is released.
  view->SetClearSelectionOnRelease(page.kind == analysis::GridPage::Kind::RaceCard);
  // The page's address goes out with the column, so the owner knows which table to sort.
  connect(view, &GridView::headerPressed, this,
          [this, &page](int column) { emit headerPressed(&page, column); });

  QWidget* content = view;
  // The race card is wrapped with the standard-deviation row above its grid. Its view is
  // remembered for NoticeBand.
  if (page.kind == analysis::GridPage::Kind::RaceCard) {
    content = new QWidget;
    auto* box = new QVBoxLayout(content);
    box->setContentsMargins(0, 2, 0, 0);
    box->setSpacing(2);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QString::fromUtf8("標準偏差")));
    stdDev_ = new QLabel;
    stdDev_->setObjectName("HensaLabel");
    stdDev_->setStyleSheet("color: blue; background: rgb(255, 251, 240); padding: 0 4px;");
    stdDev_->setMinimumWidth(stdDev_->fontMetrics().horizontalAdvance("00.00") + 12);
    row->addWidget(stdDev_);
    row->addStretch();
    box->addLayout(row);
    box->addWidget(view, 1);
    raceCardView_ = view;
  }
  const size_t slash = page.path.rfind('/');
  // A top-level single-grid page takes its placeholder's index, so the tab order from kTopPages
  // holds. removeTab does not delete, so the placeholder goes through deleteLater. Its tabs_ entry
  // is dropped because the path now names a grid, not a tab group.
  if (slash == std::string::npos) {
    // A top-level page with one grid: the grid replaces the placeholder tabs.
    QTabWidget* placeholder = tabs_.at(page.path);
    const int index = indexOf(placeholder);
    removeTab(index);
    placeholder->deleteLater();
    insertTab(index, content, Text(page.path));
    tabs_.erase(page.path);
  } else {
    // A sub-page is captioned by the last segment of its path and added to the tabs of its parent
    // path.
    TabsFor(page.path.substr(0, slash))->addTab(content, Text(page.path.substr(slash + 1)));
  }
  views_[page.path] = view;
  // The key is the widget the tab shows, which is the wrapper for the race card. This lets
  // FrontPage match currentWidget directly.
  pageOf_[content] = &page;
}

void RacePages::Refresh(const std::string& stdDevText) {
  // Every model resets, and grids whose table is flagged not shown are hidden.
  for (GridModel* model : models_) model->Reset();
  // A refresh that stopped early leaves its tables hidden, so they do not go
  // on showing the values of the time point before.
  for (const analysis::GridPage& page : analysis::RaceGridPages()) {
    if (GridView* view = ViewOf(page.path)) view->setVisible(analysis::TableOf(grids_, page).shown);
  }
  if (stdDev_) stdDev_->setText(Text(stdDevText));
  // The results page is enabled again on each refresh.
  payoutPage_->setEnabled(true);
}

QWidget* RacePages::Unwrapped(QWidget* tab) const {
  auto it = innerOf_.find(tab);
  return it == innerOf_.end() ? tab : it->second;
}

// The walk starts at this widget and takes the current tab at each level, looking through any
// strip container. A grid page ends the walk with its GridPage, and a nested tab widget is
// descended into. Anything else, such as the results page or a custom page, ends the walk with
// null.
const analysis::GridPage* RacePages::FrontPage() const {
  const QTabWidget* tabs = this;
  while (tabs) {
    QWidget* front = Unwrapped(tabs->currentWidget());
    if (auto it = pageOf_.find(front); it != pageOf_.end()) return it->second;
    tabs = qobject_cast<QTabWidget*>(front);
  }
  return nullptr;
}

// The path is split at slashes, and at each level the last tab with a matching caption is taken.
// For "X/Y", X is found at the top, unwrapped and cast to a tab widget, then Y is found inside it.
// A missing caption, or a level that is not a tab widget, gives null tabs.
RacePages::TabPlace RacePages::PlaceOf(const std::string& path) const {
  QTabWidget* tabs = const_cast<RacePages*>(this);
  size_t start = 0;
  while (tabs) {
    const size_t slash = path.find('/', start);
    const QString caption = Text(path.substr(start, slash - start));
    int index = -1;
    for (int i = 0; i < tabs->count(); ++i) {
      if (tabs->tabText(i) == caption) index = i;
    }
    if (index < 0) return {};
    if (slash == std::string::npos) return {tabs, index};
    tabs = qobject_cast<QTabWidget*>(Unwrapped(tabs->widget(index)));
    start = slash + 1;
  }
  return {};
}

// The first strip moves the page into a new container: the strip on top, the page stretched below,
// same index and caption. innerOf_ records the pair so lookups can see through the container.
// Later strips go in at layout position 0, so the newest is topmost. An unknown path does nothing.
void RacePages::AddStrip(const std::string& path, QWidget* strip) {
  const TabPlace place = PlaceOf(path);
  if (!place.tabs) return;
  QWidget* page = place.tabs->widget(place.index);
  if (innerOf_.count(page)) {  // a page with a strip already: one more on top
    static_cast<QVBoxLayout*>(page->layout())->insertWidget(0, strip);
    return;
  }
  auto* container = new QWidget;
  auto* box = new QVBoxLayout(container);
  box->setContentsMargins(0, 2, 0, 0);
  box->setSpacing(2);
  box->addWidget(strip);
  const QString caption = place.tabs->tabText(place.index);
  place.tabs->removeTab(place.index);
  box->addWidget(page, 1);
  page->show();  // a page the tabs kept hidden stays hidden when it moves
  place.tabs->insertTab(place.index, container, caption);
  innerOf_[container] = page;
}

// The object name falls back to the caption only when the page has none. A caption that names a
// remaining placeholder is replaced at its index, keeping the tab order. Any other caption is
// appended after all tabs, including the results page.
void RacePages::AddCustomPage(const std::string& caption, QWidget* page) {
  page->setObjectName(page->objectName().isEmpty() ? Text(caption) : page->objectName());
  auto it = tabs_.find(caption);
  if (it == tabs_.end()) {
    addTab(page, Text(caption));
    return;
  }
  const int index = indexOf(it->second);
  removeTab(index);
  it->second->deleteLater();
  tabs_.erase(it);
  insertTab(index, page, Text(caption));
}

// The full path is checked first, so every prefix looked up in the loop exists. For "A/B", A is
// brought to the front at the top level, then B inside A.
bool RacePages::ShowPage(const std::string& path) {
  if (!PlaceOf(path).tabs) return false;
  // Each level of the path to the front, the outer page first.
  for (size_t slash = path.find('/');; slash = path.find('/', slash + 1)) {
    const TabPlace place = PlaceOf(path.substr(0, slash));
    place.tabs->setCurrentIndex(place.index);
    if (slash == std::string::npos) return true;
  }
}

// The rectangle runs from just right of the standard-deviation label to the right edge. Vertically
// it runs from the top of the current page to one pixel above the race card grid. It is empty
// until the race card has been built.
QRect RacePages::NoticeBand() const {
  if (!stdDev_ || !raceCardView_) return {};
  const QPoint labelTopRight = stdDev_->mapTo(this, stdDev_->rect().topRight());
  const int gridTop = raceCardView_->mapTo(this, QPoint(0, 0)).y();
  const int top = currentWidget() ? currentWidget()->mapTo(this, QPoint(0, 0)).y() : 0;
  return QRect(QPoint(labelTopRight.x() + 1, top), QPoint(width() - 1, gridTop - 1));
}

GridView* RacePages::ViewOf(const std::string& path) const {
  auto it = views_.find(path);
  return it == views_.end() ? nullptr : it->second;
}
