// The browser first: its headers name a member "slots", a keyword to Qt.
#include "race/RaceBrowser.h"
//
#include "RaceNavigator.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>


namespace {

QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), utf8.size()); }

// The fixed width of 36 pixels keeps the arrow buttons narrow beside the race list and the time
// combo.
QPushButton* StepButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(name);
  button->setFixedWidth(36);
  return button;
}

// Replaces the items of a list only when they changed, so a refresh keeps the
// scroll position of an unchanged list.
template <typename List>
void SetItems(List* list, const std::vector<std::string>& items) {
  // Both lists are compared as whole QStringLists, so any change in text, count or order rebuilds
  // the widget. For example, current {"1R","2R"} against new {"1R","2R"} returns early, but {"1R"}
  // against {"1R","2R"} clears and refills.
  QStringList texts;
  for (const std::string& item : items) texts << Text(item);
  QStringList current;
  for (int i = 0; i < list->count(); ++i) {
    // The combo box and the list widget read item text through different calls, so the right one
    // is chosen at compile time.
    if constexpr (std::is_same_v<List, QComboBox>) {
      current << list->itemText(i);
    } else {
      current << list->item(i)->text();
    }
  }
  if (current == texts) return;
  // Clearing drops the current index or row. ShowState therefore sets it again after every
  // SetItems.
  list->clear();
  list->addItems(texts);
}

}  // namespace

RaceNavigator::RaceNavigator(QWidget* parent) : QWidget(parent) {
  setObjectName("RaceNavigator");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 4, 4, 4);
  column->setSpacing(4);

  dateCombo_ = new QComboBox(this);
  dateCombo_->setObjectName("DateCombo");
  dateCombo_->setMaxVisibleItems(36);
  column->addWidget(dateCombo_);

  auto* raceRow = new QHBoxLayout;
  datList_ = new QListWidget(this);
  datList_->setObjectName("DatList");
  raceRow->addWidget(datList_, 1);
  auto* raceButtons = new QVBoxLayout;
  QPushButton* b4Race = StepButton(this, "B4RBtn", "↑");
  QPushButton* afRace = StepButton(this, "AfRBtn", "↓");
  upDown_ = new QSpinBox(this);
  upDown_->setObjectName("UpDown1");
  upDown_->setFixedWidth(44);
  // The range stays 0..0 until ShowState sets it from the race count.
  upDown_->setRange(0, 0);
  upDown_->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  // With keyboard tracking off, valueChanged, and so upDownClicked, fires when typing is finished
  // rather than on each keystroke.
  upDown_->setKeyboardTracking(false);
  raceButtons->addWidget(b4Race);
  raceButtons->addWidget(afRace);
  raceButtons->addWidget(upDown_);
  raceButtons->addStretch();
  raceRow->addLayout(raceButtons);
  column->addLayout(raceRow, 1);

  auto* nextRaceButton = new QPushButton(QString::fromUtf8("直前ﾚｰｽ"), this);
  nextRaceButton->setObjectName("NextRaceBtn");
  column->addWidget(nextRaceButton);

  auto* countRow = new QHBoxLayout;
  countRow->addWidget(new QLabel(QString::fromUtf8("時系列数:"), this));
  timeCount_ = new QLabel(this);
  timeCount_->setObjectName("Label3Dj2");
  countRow->addWidget(timeCount_, 1);
  column->addLayout(countRow);

  auto* timeRow = new QHBoxLayout;
  timeCombo_ = new QComboBox(this);
  timeCombo_->setObjectName("TimeCombo");
  timeCombo_->setMaxVisibleItems(30);
  timeRow->addWidget(timeCombo_, 1);
  timeRow->addWidget(StepButton(this, "B4TimeBtn", "↑"));
  timeRow->addWidget(StepButton(this, "AfTimeBtn", "↓"));
  column->addLayout(timeRow);

  auto* series = new QGridLayout;
  seriesGroup_ = new QButtonGroup(this);
  seriesGroup_->setExclusive(true);
  const char* captions[] = {"第１回", "第２回", "第３回"};
  for (int i = 0; i < 3; ++i) {
    auto* caption = new QLabel(QString::fromUtf8(captions[i]), this);
    caption->setAlignment(Qt::AlignCenter);
    series->addWidget(caption, 0, i);
    seriesButtons_[i] = new QToolButton(this);
    // The three buttons are named SpeedButton3, SpeedButton4 and SpeedButton5.
    seriesButtons_[i]->setObjectName(QString("SpeedButton%1").arg(3 + i));
    seriesButtons_[i]->setCheckable(true);
    seriesButtons_[i]->setText("-");
    seriesButtons_[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Each button's id is its index 0 to 2, and idClicked reports that id through
    // seriesButtonPressed.
    seriesGroup_->addButton(seriesButtons_[i], i);
    series->addWidget(seriesButtons_[i], 1, i);
  }
  // The group is exclusive, so exactly one button stays checked. The third one starts checked.
  seriesButtons_[2]->setChecked(true);
  column->addLayout(series);

  dlLabel_ = new QLabel(this);
  dlLabel_->setObjectName("DLlabel");
  dlLabel_->setWordWrap(true);
  // Two lines of height are reserved so a wrapping progress message does not shift the widgets
  // above it.
  dlLabel_->setMinimumHeight(2 * fontMetrics().height());
  dlLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  column->addWidget(dlLabel_);

  // activated fires only on a user's choice, not on setCurrentIndex. The day is reported by its
  // label text, not by its index.
  connect(dateCombo_, &QComboBox::activated, this,
          [this](int index) { emit dayPicked(dateCombo_->itemText(index)); });
  // currentRowChanged also fires when the list is cleared, giving row -1. That value is dropped
  // here.
  connect(datList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) emit racePicked(row);
  });
  connect(upDown_, &QSpinBox::valueChanged, this, &RaceNavigator::upDownClicked);
  connect(timeCombo_, &QComboBox::activated, this, &RaceNavigator::timePicked);
  connect(seriesGroup_, &QButtonGroup::idClicked, this, &RaceNavigator::seriesButtonPressed);
  connect(b4Race, &QPushButton::clicked, this, &RaceNavigator::previousRace);
  connect(afRace, &QPushButton::clicked, this, &RaceNavigator::nextRace);
  // The time step buttons were not kept in locals, so they are found by their object names.
  connect(findChild<QPushButton*>("B4TimeBtn"), &QPushButton::clicked, this,
          &RaceNavigator::previousTime);
  connect(findChild<QPushButton*>("AfTimeBtn"), &QPushButton::clicked, this,
          &RaceNavigator::nextTime);
  connect(nextRaceButton, &QPushButton::clicked, this, &RaceNavigator::nextRaceToStart);
}

void RaceNavigator::ShowState(const race::RaceBrowser& browser) {
  // The four selectors are silenced for this whole method, so setting them never comes back as a
  // user's pick. The series buttons need no blocker, because setChecked does not emit clicked.
  const QSignalBlocker dates(dateCombo_), races(datList_), upDown(upDown_), times(timeCombo_);
  SetItems(dateCombo_, browser.dates().items);
  // findText gives -1 when the selected day is empty or not in the list, which leaves the combo
  // with no current item.
  dateCombo_->setCurrentIndex(dateCombo_->findText(Text(browser.selectedDay())));

  const std::vector<std::string>& raceList = browser.catalogue().raceList;
  SetItems(datList_, raceList);
  datList_->setCurrentRow(browser.selectedRace());
  // With 12 races the range is 0..11. With none, max keeps it at 0..0 rather than 0..-1.
  upDown_->setRange(0, std::max(0, static_cast<int>(raceList.size()) - 1));
  // With no race selected (-1), the spin box shows 0.
  upDown_->setValue(std::max(0, browser.selectedRace()));

  const race::RaceModel& model = browser.model();
  // The time list, the count and the captions are shown only when a race is loaded and one is
  // selected. Otherwise they are emptied, with index -1 and "-" captions.
  const bool raceShown = model.HasRace() && browser.selectedRace() >= 0;
  SetItems(timeCombo_, raceShown ? model.timeList : std::vector<std::string>());
  timeCombo_->setCurrentIndex(raceShown ? model.selectedTime : -1);
  timeCount_->setText(raceShown ? Text(model.labels.timePointCount) : QString());
  for (int i = 0; i < 3; ++i) {
    seriesButtons_[i]->setText(raceShown ? Text(model.buttons[i].caption) : QString("-"));
  }
  // The value indexes the three buttons directly, so it must be 0 to 2.
  seriesButtons_[browser.pressedSeriesButton()]->setChecked(true);
}
