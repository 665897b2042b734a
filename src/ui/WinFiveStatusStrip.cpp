/*
 * Shows three WIN5 values from a referenced WinFiveDisplay as one row of caption and box pairs.
 * Refresh copies the display's three strings into the boxes and runs once when the strip is built.
 */
#include "WinFiveStatusStrip.h"

// Core headers first.
#include "export/WinFiveDisplay.h"
//
#include <QHBoxLayout>
#include <QLabel>

#include "WinFiveLabels.h"

WinFiveStatusStrip::WinFiveStatusStrip(const exporting::WinFiveDisplay& display, QWidget* parent)
    : QWidget(parent), display_(display) {
  setObjectName("WinFiveStatusStrip");
  ticketsSold_ = WinFiveValueBox(this, "WinFiveTicketsSold", 11);
  leg_ = WinFiveValueBox(this, "WinFiveLeg", 2);
  leg_->setAlignment(Qt::AlignCenter);
  legTickets_ = WinFiveValueBox(this, "WinFiveLegTickets", 11);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  const std::pair<const char*, QLabel*> pairs[] = {
      {exporting::kWinFiveTicketsSoldCaption, ticketsSold_},
      {exporting::kWinFiveLegCaption, leg_},
      {exporting::kWinFiveLegTicketsCaption, legTickets_}};
  for (const auto& [caption, box] : pairs) {
    // The layout is still empty before the first pair, so the 10-pixel gap goes only between
    // pairs.
    if (row->count() > 0) row->addSpacing(10);
    row->addWidget(WinFiveCaption(this, caption));
    row->addWidget(box);
  }
  row->addStretch(1);
  Refresh();
}

void WinFiveStatusStrip::Refresh() {
  SetWinFiveValue(ticketsSold_, display_.ticketsSold);
  SetWinFiveValue(leg_, display_.leg);
  SetWinFiveValue(legTickets_, display_.legTickets);
}
