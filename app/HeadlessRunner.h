#pragma once
#include "app/AppOptions.h"

namespace app {

/// Starts the engine without window or sound, loads the scene, runs the
/// frames at the fixed frame time and quits. Returns the process exit code.
int RunHeadless(const AppOptions& options);

}  // namespace app
