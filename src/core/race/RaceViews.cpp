/*
 * Hands a view the loaded race's slot, or a shared blank slot when the race index is outside the
 * catalogue's slots.
 */
#include "race/RaceViews.h"

#include "race/DayCatalogue.h"
#include "race/RaceModel.h"

namespace race {

const RaceSlot& RaceContext::slot() const {
  static const RaceSlot kEmpty;
  if (model.raceIndex < 0 || model.raceIndex >= kSlotCount) return kEmpty;
  return catalogue.slots[static_cast<size_t>(model.raceIndex)];
}

int RaceContext::runners() const { return model.runnerCount; }

}  // namespace race
