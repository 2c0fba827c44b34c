#pragma once
#include "engine/render/Camera.h"
#include "tests/game/meshcutter/SliceFixture.h"

namespace test {

/// A camera at (0, 0, -10) looking along +z (tagged "MainCamera") and the pointer
/// driven through the engine's input queue, one frame per action.
class PointerTest : public SliceTest {
 protected:
  void SetUp() override {
    SliceTest::SetUp();
    auto* eye = Object("Camera", {0, 0, -10});
    eye->tag = "MainCamera";
    camera = eye->AddComponent<eng::Camera>();
  }
  void Press(eng::Vec2 at) {
    Input().SetPointerPosition(at);
    Input().SetMouseButton(0, true);
    Step();
  }
  void MoveTo(eng::Vec2 at) {
    Input().SetPointerPosition(at);
    Step();
  }
  void Release(eng::Vec2 at) {
    Input().SetPointerPosition(at);
    Input().SetMouseButton(0, false);
    Step();
  }
  /// Press at from, move to to, release there.
  void Drag(eng::Vec2 from, eng::Vec2 to) {
    Press(from);
    MoveTo(to);
    Release(to);
  }
  /// The screen's middle row, from a third of the width to two thirds: the world's y = 0 at the origin.
  static constexpr eng::Vec2 kLeft{427, 360}, kRight{853, 360}, kMiddle{640, 360};
  eng::Camera* camera = nullptr;
};

}  // namespace test
