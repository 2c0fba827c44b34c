#pragma once
#include "game/Scripts/Interaction/InteractSystem.h"

/// A plain interactable of the box's scenery: highlighted and used like any other, with the base action only.
class Box : public InteractSystem {};
