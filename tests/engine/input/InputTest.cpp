/*
 * Feeds raw device events to an InputSystem and reads the result back through the static Input
 * queries. Fed events take effect when the next frame runs, so each test feeds, runs frames and
 * then checks. Down, up, touch phases, mouse motion and typed text describe one frame, while held
 * keys and axes carry over from frame to frame.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/WorldTest.h"

namespace {

using eng::Input;
using eng::KeyCode;
using eng::TouchPhase;
using eng::Vec2;

class InputTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    input = world->AddSystem<eng::InputSystem>();
  }
  eng::InputSystem* input = nullptr;
};

TEST_F(InputTest, KeyDownAndUpLastOneFrameAndAQuickTapSpansTwo) {
  input->SetKey(KeyCode::F, true);
  world->RunFrames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::F));
  EXPECT_TRUE(Input::GetKey(KeyCode::F));
  world->RunFrames(1);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::F));
  EXPECT_TRUE(Input::GetKey(KeyCode::F));
  input->SetKey(KeyCode::F, false);
  world->RunFrames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::F));
  EXPECT_FALSE(Input::GetKey(KeyCode::F));
  world->RunFrames(1);
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::F));

  // Down and up fed between the same two frames: each is seen, one frame apart,
  // and what was fed after the release waits with it.
  input->SetKey(KeyCode::Space, true);
  input->SetKey(KeyCode::Space, false);
  input->SetKey(KeyCode::E, true);
  world->RunFrames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  // E waits although nothing else was fed for it; applied now, it would come before the release of
  // Space that it was fed after.
  EXPECT_FALSE(Input::GetKey(KeyCode::E));
  world->RunFrames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));
}

TEST_F(InputTest, ThePointerIsTouchZeroWhileHeld) {
  input->SetPointerPosition({10, 20});
  world->RunFrames(1);
  // Moving the pointer without a button held makes no touch.
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::mousePosition(), Vec2(10, 20));

  // One frame of a held pointer: the position fed before it, then the phase and delta that touch 0
  // must report after it.
  struct Step {
    Vec2 moveTo;
    TouchPhase phase;
    Vec2 delta;
  };
  input->SetMouseButton(0, true);
  input->TouchDown(3, {500, 500});  // a real finger comes after the pointer
  world->RunFrames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // Index and id are separate: the pointer takes index 0 with id 0, and the finger sits at index 1
  // with its own id 3.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
  // Deltas are measured from the previous frame: 10,20 to 15,30 gives 5,10, and feeding 15,30
  // again gives 0,0 and Stationary.
  const Step steps[] = {
      {{10, 20}, TouchPhase::Stationary, {0, 0}},
      {{15, 30}, TouchPhase::Moved, {5, 10}},
      {{15, 30}, TouchPhase::Stationary, {0, 0}},
  };
  for (const Step& s : steps) {
    input->SetPointerPosition(s.moveTo);
    world->RunFrames(1);
    eng::Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, s.phase);
    EXPECT_EQ(t.deltaPosition, s.delta);
    EXPECT_EQ(t.position, s.moveTo);
  }
  input->SetMouseButton(0, false);
  input->TouchUp(3);
  world->RunFrames(1);
  // Ended touches are still listed for the frame of their release and are gone in the next.
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
  world->RunFrames(1);
  EXPECT_EQ(Input::touchCount(), 0);

  test::TestLog::ExpectError("Input::GetTouch: index out of range, 0");
  // A bad index is logged and gives a touch whose id is 0, the same id as the pointer's, so the id
  // alone does not prove a touch; check touchCount first.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

/// Records, per frame, whether the frame had a tap: the pointer button went down
/// in it, or the first touch began in it.
struct TapProbe : eng::Component {
  std::vector<bool> taps;
  void OnFrame() override {
    // The count is tested first because GetTouch(0) logs an error when there are no touches.
    bool touchBegan = Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began;
    taps.push_back(Input::GetMouseButtonDown(0) || touchBegan);
  }
};

TEST_F(InputTest, ATapIsSeenInTheFrameItHappenedOnly) {
  auto* probe = world->CreateObject("probe")->AddComponent<TapProbe>();
  world->RunFrames(1);
  input->SetMouseButton(0, true);  // pointer tap
  input->SetMouseButton(0, false);
  world->RunFrames(3);
  input->TouchDown(7, {100, 100});  // finger tap, no pointer
  input->TouchUp(7);
  world->RunFrames(3);
  // One idle frame, then three for the pointer and three for the finger. Each tap shows in the
  // first frame after it was fed, at indexes 1 and 4; the release falls in the frame after that
  // and does not count.
  EXPECT_EQ(probe->taps, (std::vector<bool>{false, true, false, false, true, false, false}));
}

TEST_F(InputTest, KeyboardAxesRampAndMouseAxesScaleTheMotion) {
  const float dt = world->settings().fixedFrameTime;
  input->SetKey(KeyCode::D, true);
  world->RunFrames(1);
  // The axis climbs by 3 per second, so one frame gives 3 * dt, while the raw axis is at 1 at
  // once.
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 3 * dt);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1);
  // With the first frame this makes 31, enough to reach 1 for any frame of at least 1/93 s. The
  // exact comparison shows that the axis stops at 1.
  world->RunFrames(30);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1);

  input->SetKey(KeyCode::D, false);
  input->SetKey(KeyCode::LeftArrow, true);  // reversing snaps through 0
  world->RunFrames(1);
  // From 1, a plain ramp would give 1 - 3 * dt here; the snap to 0 comes first and leaves -3 * dt.
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -3 * dt);
  input->SetKey(KeyCode::LeftArrow, false);
  world->RunFrames(1);
  // Falling back ends exactly at 0 and does not overshoot to the other side.
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0);

  input->SetKey(KeyCode::Space, true);
  input->SetKey(KeyCode::LeftShift, true);
  input->SetKey(KeyCode::W, true);
  input->SetKey(KeyCode::S, true);  // both directions: 0
  input->AddMouseMotion({30, -10});
  input->AddMouseMotion({10, 0});
  world->RunFrames(1);
  // Unlike Horizontal, these two are at full value in their first frame.
  EXPECT_EQ(Input::GetAxis("Jump"), 1);
  EXPECT_EQ(Input::GetAxis("Sprint"), 1);
  EXPECT_EQ(Input::GetAxis("Vertical"), 0);
  // Motions fed before one frame add up, then scale by 0.1: 30 + 10 = 40 gives 4, and -10 + 0
  // gives -1.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 4);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), -1);
  world->RunFrames(1);
  // With no new motion the axis is back at 0, without a ramp.
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0);

  test::TestLog::ExpectError("Input::GetAxis: unknown axis, Fire1");
  EXPECT_EQ(Input::GetAxis("Fire1"), 0);
}

TEST_F(InputTest, TypedTextIsTheFramesOnly) {
  input->AddText("ab");
  input->AddText("\b");
  world->RunFrames(1);
  // Pieces are joined in the order fed, and a backspace stays in the text as a character for the
  // reader to handle.
  EXPECT_EQ(Input::inputString(), "ab\b");
  world->RunFrames(1);
  EXPECT_EQ(Input::inputString(), "");
}

TEST(KeyCodeTest, NamesRoundTrip) {
  // Walks the codes from None up to Count; two codes sharing a name would fail, since the name can
  // lead back to just one of them.
  for (int k = int(KeyCode::None); k < int(KeyCode::Count); ++k) {
    auto name = eng::KeyCodeName(KeyCode(k));
    EXPECT_EQ(eng::KeyCodeFromName(name), KeyCode(k)) << name;
  }
  EXPECT_EQ(eng::KeyCodeName(KeyCode::Alpha7), "Alpha7");
  EXPECT_EQ(eng::KeyCodeName(KeyCode::F12), "F12");
  // An unknown name gives no value rather than KeyCode::None, so the two can be told apart.
  EXPECT_EQ(eng::KeyCodeFromName("space"), std::nullopt);
}

}  // namespace
