#pragma once
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/WorldTest.h"

namespace test {

/// A world with input and widgets, a 1280 x 720 screen and one canvas.
class UiTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    eng::UiScreen::SetSize({1280, 720});
    input = world->AddSystem<eng::InputSystem>();
    ui = world->AddSystem<eng::UiSystem>();
    canvas = world->CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
  }
  void TearDown() override {
    eng::UiScreen::SetSize({1280, 720});
    WorldTest::TearDown();
  }

  /// A UI object at pos (its bottom-left corner, from the parent's bottom left) with a size, in canvas units.
  eng::SceneObject* Widget(const std::string& name, eng::SceneObject* parent, eng::Vec2 pos, eng::Vec2 size) {
    auto* o = world->CreateObject(name);
    o->transform()->SetParent(parent->transform(), false);
    auto* r = o->AddComponent<eng::UiRect>();
    r->anchorMin = r->anchorMax = r->pivot = {0, 0};
    r->anchoredPosition = pos;
    r->sizeDelta = size;
    return o;
  }
  template <class T>
  T* AddWidget(const std::string& name, eng::SceneObject* parent, eng::Vec2 pos, eng::Vec2 size) {
    return Widget(name, parent, pos, size)->AddComponent<T>();
  }

  /// Pointer press and release at p, fed at once: the press shows in the next frame, the release in the one after.
  void Click(eng::Vec2 p) {
    input->SetPointerPosition(p);
    input->SetMouseButton(0, true);
    input->SetMouseButton(0, false);
    world->RunFrames(2);
  }

  eng::InputSystem* input = nullptr;
  eng::UiSystem* ui = nullptr;
  eng::SceneObject* canvas = nullptr;
};

}  // namespace test
