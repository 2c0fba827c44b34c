#include "game/townjobs/FireHydrant.h"

#include <string>

#include "engine/core/Log.h"

void FireHydrant::Init(int _time) {
  eng::Log::Info("FireHydrant::Init: the hydrant job is not built yet, no call in " + std::to_string(_time) + " s");
}
