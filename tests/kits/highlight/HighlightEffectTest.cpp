/*
 * Checks which renderers a HighlightEffect offers for outlining as its flag, target and enabled
 * state change. The fixture builds a hydrant with a child cap, both with a mesh renderer, and
 * Outlined() asks the static ActiveTargets() afresh at each check. The first test runs no frame
 * between a change and its check, so the answer has to come from the present state, not from
 * something gathered once a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "kits/highlight/HighlightEffect.h"
#include "tests/support/WorldTest.h"

namespace {

using kit::HighlightEffect;

class HighlightEffectTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    effect = world->CreateObject("Highlight")->AddComponent<HighlightEffect>();
    effect->outlineColor = eng::Colors::Green;
    hydrant = world->CreateObject("Hydrant");
    body = hydrant->AddComponent<eng::MeshRenderer>();
    auto* cap = world->CreateObject("Cap");
    cap->transform()->SetParent(hydrant->transform());
    capRenderer = cap->AddComponent<eng::MeshRenderer>();
  }
  /// The renderers the renderer's query outlines now.
  static std::vector<eng::Renderer*> Outlined() {
    std::vector<eng::Renderer*> out;
    for (const kit::HighlightedRenderer& h : HighlightEffect::ActiveTargets()) {
      // Holds only while the effect keeps the green from SetUp; a test that sets another
      // outlineColor fails here, inside the helper.
      EXPECT_EQ(h.color, eng::Colors::Green);
      out.push_back(h.renderer);
    }
    return out;
  }
  HighlightEffect* effect = nullptr;
  eng::SceneObject* hydrant = nullptr;
  eng::MeshRenderer* body = nullptr;
  eng::MeshRenderer* capRenderer = nullptr;
};

TEST_F(HighlightEffectTest, OutlinesTheTargetsVisibleRenderersOnlyWhileHighlighted) {
  using Renderers = std::vector<eng::Renderer*>;
  effect->target = hydrant;
  EXPECT_TRUE(Outlined().empty()) << "flag off";

  effect->highlighted = true;
  // The vectors are compared in order, so the target's own renderer must come before its child's.
  EXPECT_EQ(Outlined(), (Renderers{body, capRenderer})) << "the target and its children";
  capRenderer->SetEnabled(false);
  EXPECT_EQ(Outlined(), (Renderers{body}));
  capRenderer->SetEnabled(true);
  capRenderer->gameObject()->SetActive(false);
  EXPECT_EQ(Outlined(), (Renderers{body}));

  effect->target = capRenderer->gameObject();
  EXPECT_TRUE(Outlined().empty()) << "an inactive target";
  effect->target = nullptr;
  EXPECT_TRUE(Outlined().empty()) << "highlighted without a target";
  effect->target = hydrant;
  effect->SetEnabled(false);
  EXPECT_TRUE(Outlined().empty()) << "a disabled effect";
}

TEST_F(HighlightEffectTest, DestroyedTargetReadsAsNone) {
  effect->highlighted = true;
  effect->target = hydrant;
  // Nothing resets effect->target here: the effect itself has to notice that the object went,
  // before the next frame runs.
  world->Destroy(hydrant);
  EXPECT_EQ(effect->Target(), nullptr);
  EXPECT_TRUE(Outlined().empty());
  world->RunFrames(1);  // the freed target must not be reached either
  EXPECT_TRUE(Outlined().empty());
  EXPECT_TRUE(effect->highlighted) << "the flag is the game's";
}

}  // namespace
