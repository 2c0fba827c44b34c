#pragma once

namespace eng {

class World;

/// Adds every engine system to a world, in the order the frame needs them
/// (input first; then physics; tweens, navigation and animators in frame step 4;
/// audio with its null device; preference saving). The app adds its devices and
/// renderer after these; tests get the same world the game runs on.
void InstallEngineSystems(World& world);

}  // namespace eng
