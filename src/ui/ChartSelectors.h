#pragma once
// What the charts plot is picked with: check lists of horses or bracket
// combinations with their "全選択"/"全クリア" buttons, and radio groups.
#include <QColor>
#include <QGroupBox>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QListWidget;
class QPushButton;

// A check list ("CheckListBox1" …) with the two buttons under it. Every
// change the user makes, one tick or a button, is reported once.
class ChartCheckList : public QWidget {
  Q_OBJECT
 public:
  explicit ChartCheckList(const QString& name, QWidget* parent = nullptr);

  // New items, all ticked; not reported. Each item shows a swatch of its
  // line's colour when one is given, so the list is a full key even where the
  // legend runs out of room (36 bracket lines).
  void SetItems(const QStringList& texts, const QList<QColor>& swatches = {});
  // One flag per item, the first item first.
  std::vector<bool> Ticked() const;
  QListWidget* list() const { return list_; }
  QPushButton* tickAllButton() const { return tickAll_; }
  QPushButton* clearAllButton() const { return clearAll_; }

 signals:
  void changed();

 private:
  void TickAll(bool ticked);

  QListWidget* list_ = nullptr;
  QPushButton* tickAll_ = nullptr;
  QPushButton* clearAll_ = nullptr;
};

// A titled group of radio buttons ("RadioGroup6" …) in columns; item k is
// index k. Only the user's clicks are reported.
class ChartRadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  ChartRadioGroup(const QString& name, const QString& title, const QStringList& items,
                  int columns = 1, QWidget* parent = nullptr);

  // New items; none selected.
  void SetItems(const QStringList& items);
  int ItemIndex() const;
  // Selects item `index`, or none when it is outside the items.
  void SetItemIndex(int index);
  int count() const;
  QAbstractButton* button(int index) const;

 signals:
  void clicked(int index);

 private:
  QButtonGroup* buttons_ = nullptr;
  QGridLayout* grid_ = nullptr;
  int columns_ = 1;
};

// "1番" … for horses 1..runners.
QStringList HorseItems(int runners);
