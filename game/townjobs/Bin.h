#pragma once
#include "game/Scripts/Interaction/InteractSystem.h"

/// The carriable trash bin and the value of the garbage collected in it.
class Bin : public InteractSystem {
 public:
  int totalCost = 0;
};
