/*
 * Builds the selectors the chart pages read: a check list whose ticks become one flag per item,
 * and a radio group whose checked button id is the item index. Both refill their items without
 * emitting anything, so only user actions reach the pages. The check list forwards item changes
 * and its two buttons as changed(), and the radio group forwards idClicked as clicked(index).
 * HorseItems makes the "1番" texts that both kinds list.
 */
#include "ChartSelectors.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

ChartCheckList::ChartCheckList(const QString& name, QWidget* parent) : QWidget(parent) {
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(3);
  list_ = new QListWidget;
  list_->setObjectName(name);
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  box->addWidget(list_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(3);
  tickAll_ = new QPushButton(QString::fromUtf8("全選択"));
  clearAll_ = new QPushButton(QString::fromUtf8("全クリア"));
  for (QPushButton* button : {tickAll_, clearAll_}) {
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  box->addLayout(buttons);
  // A single user tick raises one itemChanged. Refills and TickAll block this signal, so each user
  // action is reported once.
  connect(list_, &QListWidget::itemChanged, this, &ChartCheckList::changed);
  connect(tickAll_, &QPushButton::clicked, this, [this] { TickAll(true); });
  connect(clearAll_, &QPushButton::clicked, this, [this] { TickAll(false); });
}

namespace {

// A 12×12 pixmap filled with the colour. The dark grey rectangle at 0..11 keeps its border inside
// the pixmap.
QIcon Swatch(const QColor& colour) {
  QPixmap pixmap(12, 12);
  pixmap.fill(colour);
  QPainter painter(&pixmap);
  painter.setPen(Qt::darkGray);
  painter.drawRect(0, 0, 11, 11);
  return QIcon(pixmap);
}

}  // namespace

void ChartCheckList::SetItems(const QStringList& texts, const QList<QColor>& swatches) {
  // Without the blocker, clear() and every setCheckState would emit itemChanged, and loading items
  // would report changes.
  const QSignalBlocker blocker(list_);
  list_->clear();
  for (int i = 0; i < texts.size(); ++i) {
    auto* item = new QListWidgetItem(texts[i], list_);
    // Items past the end of swatches get no icon. Example: 18 texts with 10 colours leave the last
    // 8 plain.
    if (i < swatches.size()) item->setIcon(Swatch(swatches[i]));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
}

std::vector<bool> ChartCheckList::Ticked() const {
  std::vector<bool> ticked;
  for (int i = 0; i < list_->count(); ++i) {
    ticked.push_back(list_->item(i)->checkState() == Qt::Checked);
  }
  return ticked;
}

void ChartCheckList::TickAll(bool ticked) {
  {
    const QSignalBlocker blocker(list_);
    for (int i = 0; i < list_->count(); ++i) {
      list_->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
  }
  emit changed();
}

ChartRadioGroup::ChartRadioGroup(const QString& name, const QString& title,
                                 const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(title, parent), columns_(std::max(1, columns)) {
  setObjectName(name);
  buttons_ = new QButtonGroup(this);
  grid_ = new QGridLayout(this);
  grid_->setContentsMargins(6, 2, 6, 4);
  grid_->setHorizontalSpacing(8);
  grid_->setVerticalSpacing(1);
  // idClicked comes only from clicks, not from setChecked, so SetItemIndex stays unreported.
  connect(buttons_, &QButtonGroup::idClicked, this, &ChartRadioGroup::clicked);
  SetItems(items);
}

void ChartRadioGroup::SetItems(const QStringList& items) {
  // Old buttons leave the group before deletion, so the new ids start again at 0.
  for (QAbstractButton* button : buttons_->buttons()) {
    buttons_->removeButton(button);
    delete button;
  }
  // Ceiling division fills the grid column by column. Example: 18 items in 2 columns give 9 rows;
  // item i goes to row i%9 and column i/9, so items 0..8 sit on the left. With no items, rows is 0
  // and nothing is added.
  const int rows = (static_cast<int>(items.size()) + columns_ - 1) / columns_;
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i]);
    buttons_->addButton(button, i);
    grid_->addWidget(button, rows > 0 ? i % rows : 0, rows > 0 ? i / rows : 0);
  }
}

// checkedId gives -1 when no button is checked, for example after SetItemIndex with an index
// outside the items.
int ChartRadioGroup::ItemIndex() const { return buttons_->checkedId(); }

void ChartRadioGroup::SetItemIndex(int index) {
  if (QAbstractButton* button = buttons_->button(index)) {
    button->setChecked(true);
    return;
  }
  // Exclusive groups refuse to uncheck their last button themselves.
  buttons_->setExclusive(false);
  for (QAbstractButton* button : buttons_->buttons()) button->setChecked(false);
  buttons_->setExclusive(true);
}

int ChartRadioGroup::count() const { return static_cast<int>(buttons_->buttons().size()); }

QAbstractButton* ChartRadioGroup::button(int index) const { return buttons_->button(index); }

QStringList HorseItems(int runners) {
  QStringList items;
  for (int h = 1; h <= runners; ++h) items << QString::number(h) + QString::fromUtf8("番");
  return items;
}
