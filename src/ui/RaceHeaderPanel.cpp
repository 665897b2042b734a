/*
 * Builds the strip that names the loaded race and repaints it for each race. Course and race
 * number are tall bold labels, each spanning all four rows of its own column. The four title lines
 * are stacked in a third column that takes all spare width. All text is white on the frame's
 * window colour. ShowStrip copies the strip's texts into the labels, hides the race number when it
 * has none, and sets the background from the strip's panel colour.
 */
#include "RaceHeaderPanel.h"

#include <QGridLayout>
#include <QLabel>

namespace {

// The explicit byte count decodes exactly the string's bytes as UTF-8.
QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), utf8.size()); }

// Every strip label gets the same fallback font family list, a pixel size and white text. The
// transparent background lets the frame's palette colour show through.
QLabel* StripLabel(QWidget* parent, const QString& name, int pixels, bool bold) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  QFont font = label->font();
  font.setFamilies({"IPAPGothic", "Noto Sans CJK JP", "sans-serif"});
  font.setPixelSize(pixels);
  font.setBold(bold);
  label->setFont(font);
  label->setStyleSheet("color: white; background: transparent;");
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

}  // namespace

RaceHeaderPanel::RaceHeaderPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("HeaderPanel");
  setAutoFillBackground(true);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(6, 3, 6, 3);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(0);

  course_ = StripLabel(this, "BashoLabel", 26, true);
  course_->setAlignment(Qt::AlignCenter);
  course_->setMinimumWidth(64);
  raceNumber_ = StripLabel(this, "RaceLabel", 26, true);
  // This replaces the transparent background from StripLabel, so the number sits on black.
  raceNumber_->setStyleSheet("color: white; background: black;");
  raceNumber_->setAlignment(Qt::AlignCenter);
  raceNumber_->setMinimumWidth(44);
  grid->addWidget(course_, 0, 0, 4, 1);
  grid->addWidget(raceNumber_, 0, 1, 4, 1);

  // The four lines one under the other, so a long race name or condition
  // text never pushes another line out of the strip.
  const int pixels[] = {12, 15, 12, 12};
  const bool bold[] = {false, true, false, false};
  for (int i = 0; i < 4; ++i) {
    titles_[i] = StripLabel(this, QString("TitleLabel%1").arg(i + 1), pixels[i], bold[i]);
    grid->addWidget(titles_[i], i, 2);
  }
  grid->setColumnStretch(2, 1);
  // The strip is shown once, default-constructed, so every label and the background are set before
  // any race is loaded.
  ShowStrip(analysis::RaceHeaderStrip{});
}

void RaceHeaderPanel::ShowStrip(const analysis::RaceHeaderStrip& strip) {
  course_->setText(Text(strip.course));
  raceNumber_->setText(Text(strip.raceNumber));
  raceNumber_->setVisible(!strip.raceNumber.empty());
  for (int i = 0; i < 4; ++i) titles_[i]->setText(Text(strip.titles[i]));
  // Only a Fixed colour is used as given; any other kind falls back to green (0, 128, 0).
  const analysis::Rgb rgb = strip.panel.kind == analysis::Colour::Kind::Fixed
                                ? strip.panel.rgb
                                : analysis::Rgb{0, 128, 0};
  // The frame's palette is copied and only the Window role is changed. The autoFillBackground set
  // in the constructor paints that role behind the labels.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(rgb.r, rgb.g, rgb.b));
  setPalette(palette);
}
