// Core headers come before Qt's: some name a member "slots".
#include "analysis/OddsBrowsing.h"
#include "keiba/Combinations.h"
//
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "OddsBrowsingPage.h"

using analysis::BrowsingList;

namespace {

// Fixed pixel width of every ranked list box.
constexpr int kListWidth = 161;
// Heads for up to four list columns per group. NewListGroup indexes this array by column, so a
// group may have at most four columns.
constexpr const char* kColumnHeads[] = {"１回目", "２回目", "３回目", "表示時刻"};

QString Q(const std::string& utf8) { return QString::fromUtf8(utf8.data(), utf8.size()); }

// Fixed-pitch font so that number columns line up. Qt takes the first installed family in the list
// and falls back to the typewriter style hint.
QFont FixedFont() {
  QFont font(QStringList{"IPAGothic", "Noto Sans Mono CJK JP", "monospace"});
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(13);
  return font;
}

using TabPages = std::initializer_list<std::pair<QWidget*, const char*>>;

// Tabs are added in list order with UTF-8 captions; ShowPage matches path segments against these
// same captions.
QTabWidget* NewTabs(QWidget* parent, TabPages pages) {
  auto* tabs = new QTabWidget(parent);
  for (const auto& [page, caption] : pages) tabs->addTab(page, QString::fromUtf8(caption));
  return tabs;
}

// A read-only table of right-aligned value cells. Cells that no entry uses
// (the lower half of a pair matrix) are greyed out.
QTableWidget* NewValueTable(const QStringList& rowHeads, const QStringList& columnHeads,
                            const QString& name) {
  auto* table = new QTableWidget(rowHeads.size(), columnHeads.size());
  table->setObjectName(name);
  table->setFont(FixedFont());
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setVerticalHeaderLabels(rowHeads);
  table->setHorizontalHeaderLabels(columnHeads);
  // Each column is wide enough for "99999.9" plus padding, or for its head text if that is wider.
  const int width = table->fontMetrics().horizontalAdvance("99999.9") + 8;
  for (int c = 0; c < columnHeads.size(); ++c) {
    const int head = table->fontMetrics().horizontalAdvance(columnHeads[c]) + 12;
    table->setColumnWidth(c, std::max(width, head));
  }
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  for (int r = 0; r < rowHeads.size(); ++r) {
    for (int c = 0; c < columnHeads.size(); ++c) {
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // Only ItemIsEnabled is set, so cells can be neither selected nor edited.
      item->setFlags(Qt::ItemIsEnabled);
      table->setItem(r, c, item);
    }
  }
  return table;
}

void GreyOut(QTableWidget* table, int row, int col) {
  QTableWidgetItem* item = table->item(row, col);
  // With no flags at all the cell is drawn disabled, and the grey background marks it as unused.
  item->setFlags(Qt::NoItemFlags);
  item->setBackground(QColor(224, 224, 224));
}

void SetText(QTableWidget* table, int row, int col, const std::string& text) {
  table->item(row, col)->setText(Q(text));
}

// Inclusive range: Numbers(1, 3) gives the heads "1", "2", "3".
QStringList Numbers(int first, int last) {
  QStringList numbers;
  for (int n = first; n <= last; ++n) numbers << QString::number(n);
  return numbers;
}

QLabel* NewTimeLabel(const QString& name) {
  auto* label = new QLabel;
  label->setObjectName(name);
  label->setFont(FixedFont());
  label->setMinimumWidth(QFontMetrics(FixedFont()).horizontalAdvance("99時99分"));
  return label;
}

// A page with its snapshot time above its tables.
QWidget* Stacked(QLabel* time, std::initializer_list<QWidget*> tables, bool across) {
  auto* page = new QWidget;
  auto* outer = new QVBoxLayout(page);
  outer->addWidget(time);
  // With across the tables sit side by side, otherwise one above the other; the stretch factor
  // gives them all the spare height.
  auto* row = new QBoxLayout(across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  for (QWidget* table : tables) row->addWidget(table);
  outer->addLayout(row, 1);
  return page;
}

}  // namespace

OddsBrowsingPage::OddsBrowsingPage(const analysis::OddsBrowsing& page, QWidget* parent)
    : QWidget(parent), page_(page) {
  setObjectName("OddsBrowsingPage");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Both page builders must run before Refresh, which writes to every table and label they assign.
  tabs_ = NewTabs(this, {{NewWinPlaceBracketPage(), "単複枠"}, {NewQuinellaPage(), "馬連"}});
  layout->addWidget(tabs_);
  Refresh();
}

QWidget* OddsBrowsingPage::NewWinPlaceBracketPage() {
  horses_ = NewValueTable(Numbers(1, race::kHorses), {"単勝", "複勝最低", "複勝最高"},
                          "HorseOddsTable");
  brackets_ = NewValueTable(Numbers(1, KeibaFunc::kBracketCount),
                            Numbers(1, KeibaFunc::kBracketCount), "BracketOddsTable");
  // Greys the cells below the diagonal, row a with column b where b < a, because Refresh fills
  // only pairs with the smaller bracket first. With three brackets, cells (2,1), (3,1) and (3,2)
  // are greyed.
  for (int a = 2; a <= KeibaFunc::kBracketCount; ++a) {
    for (int b = 1; b < a; ++b) GreyOut(brackets_, a - 1, b - 1);
  }
  o1Time_ = NewTimeLabel("TanFukuWakuTime");
  QWidget* byNumber = Stacked(o1Time_, {horses_, brackets_}, true);

  QWidget* place = NewTabs(nullptr, {{NewListGroup(BrowsingList::PlaceLow), "最低"},
                                     {NewListGroup(BrowsingList::PlaceHigh), "最高"}});
  QWidget* ranked = NewTabs(nullptr, {{NewListGroup(BrowsingList::Win), "単勝"},
                                      {place, "複勝"},
                                      {NewListGroup(BrowsingList::Bracket), "枠連"}});
  QWidget* shares = NewTabs(nullptr, {{NewListGroup(BrowsingList::WinShare), "単勝"},
                                      {NewListGroup(BrowsingList::BracketShare), "枠連"}});
  return NewTabs(nullptr, {{byNumber, "馬番順"}, {ranked, "人気順"}, {shares, "得票率"}});
}

QWidget* OddsBrowsingPage::NewQuinellaPage() {
  // Rows are first horses 1 to kHorses-1 and columns are second horses 2 to kHorses, so a horse's
  // column index is its number minus 2.
  quinellas_ = NewValueTable(Numbers(1, race::kHorses - 1), Numbers(2, race::kHorses),
                             "QuinellaOddsTable");
  // Greys the cells whose second horse is not above the first, at row a-1 and column b-2 for 2 ≤ b
  // ≤ a. For a = 3, the columns for horses 2 and 3 on horse 3's row are greyed.
  for (int a = 2; a < race::kHorses; ++a) {
    for (int b = 2; b <= a; ++b) GreyOut(quinellas_, a - 1, b - 2);
  }
  o2Time_ = NewTimeLabel("UmarenTime");
  QWidget* byNumber = Stacked(o2Time_, {quinellas_}, false);

  QWidget* shares = NewTabs(nullptr, {{NewListGroup(BrowsingList::QuinellaShare), "連番得票率"},
                                      {NewPseudoWinPage(), "疑似単勝オッズ"}});
  return NewTabs(nullptr, {{byNumber, "馬番順"},
                           {NewListGroup(BrowsingList::Quinella), "人気順"},
                           {shares, "得票率"}});
}

// Builds one column per list column of the group: a head, a snapshot-time label and a list box.
// The box and label are recorded in lists_ and times_ at [group][column], where the group is the
// enum's value.
QWidget* OddsBrowsingPage::NewListGroup(BrowsingList list) {
  const analysis::BrowsingListInfo& info = analysis::InfoOf(list);
  const size_t group = static_cast<size_t>(list);
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->setHorizontalSpacing(8);
  for (int c = 0; c < info.columns; ++c) {
    const QString name = Q(analysis::OddsBrowsing::ControlName(list, c));
    auto* head = new QLabel(QString::fromUtf8(kColumnHeads[c]));
    head->setAlignment(Qt::AlignCenter);
    QLabel* time = NewTimeLabel(name + "Time");
    time->setAlignment(Qt::AlignCenter);
    auto* box = new QListWidget;
    box->setObjectName(name);
    box->setFont(FixedFont());
    box->setFixedWidth(kListWidth);
    box->setStyleSheet("QListWidget { background: black; color: white; }");
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->addWidget(head, 0, c);
    grid->addWidget(time, 1, c);
    grid->addWidget(box, 2, c);
    lists_[group][static_cast<size_t>(c)] = box;
    times_[group][static_cast<size_t>(c)] = time;
  }
  // An empty stretch column after the lists and a stretch on the list row keep the boxes at fixed
  // width while letting them take the spare height.
  grid->setColumnStretch(info.columns, 1);
  grid->setRowStretch(2, 1);
  return page;
}

QWidget* OddsBrowsingPage::NewPseudoWinPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* note = new QLabel(QString::fromUtf8(analysis::kPseudoWinNote));
  note->setObjectName("PseudoWinNote");
  layout->addWidget(note);
  pseudo_ = NewValueTable(Numbers(1, race::kHorses), {"疑似単勝ｵｯｽﾞ", "馬連得票率"},
                          "PseudoWinTable");
  layout->addWidget(pseudo_, 1, Qt::AlignLeft);
  return page;
}

void OddsBrowsingPage::Refresh() {
  // Groups that were never built keep the null entries from value initialization and are skipped.
  for (size_t g = 0; g < lists_.size(); ++g) {
    const auto list = static_cast<BrowsingList>(g);
    for (size_t c = 0; c < lists_[g].size(); ++c) {
      if (!lists_[g][c]) continue;
      lists_[g][c]->clear();
      // Each list is cleared and refilled from the core texts on every refresh.
      for (const std::string& line : page_.List(list, static_cast<int>(c))) {
        lists_[g][c]->addItem(Q(line));
      }
      times_[g][c]->setText(Q(page_.TimeCaption(list, static_cast<int>(c))));
    }
  }

  const analysis::BrowsingByNumber& values = page_.byNumber;
  // The win/place table and the pseudo table share one row per horse number.
  for (int h = 0; h < race::kHorses; ++h) {
    const size_t i = static_cast<size_t>(h);
    SetText(horses_, h, 0, values.win[i]);
    SetText(horses_, h, 1, values.placeLow[i]);
    SetText(horses_, h, 2, values.placeHigh[i]);
    SetText(pseudo_, h, 0, page_.pseudo.odds[i]);
    SetText(pseudo_, h, 1, page_.pseudo.share[i]);
  }
  for (int a = 1; a <= KeibaFunc::kBracketCount; ++a) {
    for (int b = a; b <= KeibaFunc::kBracketCount; ++b) {
      // Maps the pair to its 1-based slot in the core array. Only the upper triangle, diagonal
      // included, is written.
      const int k = KeibaFunc::BracketPairNumber(a, b);
      SetText(brackets_, a - 1, b - 1, values.bracket[static_cast<size_t>(k - 1)]);
    }
  }
  for (int a = 1; a < race::kHorses; ++a) {
    for (int b = a + 1; b <= race::kHorses; ++b) {
      // Only pairs with a < b are written: horse a goes to row a-1 and horse b to column b-2,
      // matching the table heads.
      const int q = KeibaFunc::QuinellaPairNumber(a, b);
      SetText(quinellas_, a - 1, b - 2, values.quinella[static_cast<size_t>(q - 1)]);
    }
  }
  o1Time_->setText(Q(values.o1Caption));
  o2Time_->setText(Q(values.o2Caption));
}

bool OddsBrowsingPage::ShowPage(const QString& path) {
  QTabWidget* tabs = tabs_;
  // Walks nested tab widgets, one caption per segment. Each matched tab becomes current even if a
  // later segment fails. A segment that follows a page which is not a tab widget gives false.
  for (const QString& caption : path.split('/')) {
    if (!tabs) return false;
    int index = 0;
    while (index < tabs->count() && tabs->tabText(index) != caption) ++index;
    if (index == tabs->count()) return false;
    tabs->setCurrentIndex(index);
    // qobject_cast gives null when the chosen page is not itself a tab widget.
    tabs = qobject_cast<QTabWidget*>(tabs->widget(index));
  }
  return true;
}
