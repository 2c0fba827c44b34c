/*
 * Checks that InputFeed turns platform events into engine input. Events are fed first and become
 * visible through eng::Input after the world runs a frame, so each check follows a RunFrames call.
 */
#include "app/platform/InputFeed.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/WorldTest.h"

namespace {

class InputFeedTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The world owns the system; the tests only borrow the pointer.
    input = world->AddSystem<eng::InputSystem>();
  }
  /// The engine's finger ids now, in touch order.
  std::vector<int> Fingers() {
    std::vector<int> ids;
    for (int i = 0; i < eng::Input::touchCount(); ++i) ids.push_back(eng::Input::GetTouch(i).fingerId);
    return ids;
  }
  eng::InputSystem* input = nullptr;
};

// Platform ids may be large or negative; only their identity matters.
TEST_F(InputFeedTest, FingersTakeTheLowestFreeIdFromOneWhateverThePlatformCallsThem) {
  app::InputFeed feed(input);
  feed.FingerDown(7001, {10, 10});
  feed.FingerDown(42, {20, 20});
  feed.FingerDown(-3, {30, 30});
  world->RunFrames(1);
  EXPECT_EQ(Fingers(), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(eng::Input::touchSupported());

  // The second lifts, then a new finger comes: it takes 2 again, as on a phone.
  feed.FingerUp(42);
  // Two frames: a lifted finger is still listed in the first, and its id is free once it has gone.
  world->RunFrames(2);
  feed.FingerDown(9, {40, 40});
  feed.FingerMove(-3, {35, 30});
  feed.FingerUp(12345);  // never down: ignored
  world->RunFrames(1);
  // The new finger reuses id 2 but comes last, as the list follows touch order and not ids.
  EXPECT_EQ(Fingers(), (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(eng::Input::GetTouch(1).position, eng::Vec2(35, 30));
}

TEST_F(InputFeedTest, ReleaseAllLetsGoOfKeysButtonsAndFingersWhoseReleasesWillNotCome) {
  app::InputFeed feed(input);
  feed.Key(eng::KeyCode::W, true);
  feed.MouseButton(1, true, {5, 5});
  feed.FingerDown(1, {10, 10});
  feed.FingerDown(2, {20, 20});
  world->RunFrames(1);
  ASSERT_TRUE(eng::Input::GetKey(eng::KeyCode::W));
  ASSERT_TRUE(eng::Input::GetMouseButton(1));
  feed.FingerCancel(2);
  world->RunFrames(1);
  EXPECT_EQ(eng::Input::GetTouch(1).phase, eng::TouchPhase::Canceled);

  feed.ReleaseAll();
  world->RunFrames(1);
  EXPECT_FALSE(eng::Input::GetKey(eng::KeyCode::W));
  EXPECT_FALSE(eng::Input::GetMouseButton(1));
  // Finger 2, cancelled earlier, has left the list by now, so index 0 is finger 1. It is
  // cancelled, not ended, and disappears a frame later.
  EXPECT_EQ(eng::Input::GetTouch(0).phase, eng::TouchPhase::Canceled);
  world->RunFrames(1);
  EXPECT_EQ(eng::Input::touchCount(), 0);

  // With no input system, each call must simply return.
  app::InputFeed none(nullptr);  // events that only pause: nothing to feed
  none.FingerDown(1, {0, 0});
  none.Key(eng::KeyCode::A, true);
  none.ReleaseAll();
}

}  // namespace
