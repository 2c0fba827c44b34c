#pragma once

namespace eng {
class Camera;
}

/// The camera the off-screen indicator takes when it has none: the player's first-person
/// camera of the game manager of the moment; null while there is no game manager.
eng::Camera* IndicatorCamera();
