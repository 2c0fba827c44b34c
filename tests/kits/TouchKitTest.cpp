#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "kits/fpsinput/FirstPersonInputState.h"
#include "kits/touch/Joystick.h"
#include "kits/touch/TouchButton.h"
#include "kits/touch/TouchInput.h"
#include "kits/touch/Touchpad.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using eng::KeyCode;
using eng::Vec2;
using kit::TouchInput;

/// A rig like the game's: a joystick bottom left, a look pad on the right half,
/// a tool button (F) and a jump button (Space, "Jump").
class TouchKitTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    rig = Widget("Controls", canvas, {0, 0}, {1280, 720});
    pad = AddWidget<kit::Touchpad>("Look", rig, {640, 0}, {640, 720});
    pad->gameObject()->AddComponent<eng::Image>();
    stick = AddWidget<kit::Joystick>("Stick", rig, {50, 50}, {200, 200});  // centre (150, 150)
    stick->gameObject()->AddComponent<eng::Image>();
    stick->knob = Widget("Knob", stick->gameObject(), {0, 0}, {0, 0})->GetComponent<eng::UiRect>();
    tool = AddWidget<kit::TouchButton>("Tool", rig, {1100, 100}, {100, 100});
    tool->gameObject()->AddComponent<eng::Image>();
    tool->key = KeyCode::F;
    auto* jump = AddWidget<kit::TouchButton>("JumpButton", rig, {1100, 300}, {100, 100});
    jump->gameObject()->AddComponent<eng::Image>();
    jump->key = KeyCode::Space;
    jump->axisName = "Jump";
  }
  eng::SceneObject* rig = nullptr;
  kit::Touchpad* pad = nullptr;
  kit::Joystick* stick = nullptr;
  kit::TouchButton* tool = nullptr;
};

TEST_F(TouchKitTest, AxesFallBackToTheKeyboardWhenTheRigGivesNothing) {
  input->SetKey(KeyCode::W, true);
  world->RunFrames(1);
  EXPECT_TRUE(TouchInput::RigActive());
  EXPECT_EQ(TouchInput::GetAxis("Vertical"), eng::Input::GetAxis("Vertical"));
  EXPECT_GT(TouchInput::GetAxis("Vertical"), 0);

  input->TouchDown(1, {150, 50});  // stick pulled fully down
  world->RunFrames(1);
  EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), -1) << "a non-zero rig value wins";

  input->TouchUp(1);
  world->RunFrames(1);
  EXPECT_GT(TouchInput::GetAxis("Vertical"), 0) << "the stick shown and at rest: the keyboard again";

  input->SetKey(KeyCode::F, true);
  world->RunFrames(1);
  EXPECT_TRUE(TouchInput::GetKey(KeyCode::F)) << "the keyboard holds keys without a rig";
}

TEST_F(TouchKitTest, KeysAndMouseActOnlyThroughControlsThatAreShown) {
  auto* state = world->CreateObject("Player")->AddComponent<kit::FirstPersonInputState>();
  auto hold = [&] {
    input->SetKey(KeyCode::W, true);
    input->SetKey(KeyCode::Space, true);
    input->AddMouseMotion({30, 0});
    world->RunFrames(1);
  };
  rig->SetActive(false);  // a panel hides the controls' canvas
  hold();
  EXPECT_FALSE(TouchInput::RigActive());
  EXPECT_GT(eng::Input::GetAxis("Vertical"), 0);
  EXPECT_EQ(TouchInput::GetAxis("Vertical"), 0) << "the stick is hidden: W moves nothing";
  EXPECT_EQ(TouchInput::GetAxis("Jump"), 0);
  EXPECT_EQ(TouchInput::GetAxis("Mouse X"), 0) << "the look pad is hidden";
  EXPECT_EQ(state->move, Vec2(0, 0));
  EXPECT_FALSE(state->jump);

  rig->SetActive(true);
  stick->gameObject()->SetActive(false);  // barber mode: the movement controls go, the look pad stays
  hold();
  EXPECT_EQ(TouchInput::GetAxis("Vertical"), 0);
  EXPECT_FLOAT_EQ(TouchInput::GetAxis("Mouse X"), 3) << "the mouse stands for the shown look pad";
  EXPECT_FLOAT_EQ(TouchInput::GetAxis("Jump"), 1) << "Space stands for the shown jump button";

  eng::Destroy(rig);  // a scene without touch controls: the keyboard and mouse count as they are
  hold();
  EXPECT_GT(TouchInput::GetAxis("Vertical"), 0);
  EXPECT_FLOAT_EQ(TouchInput::GetAxis("Mouse X"), 3);
}

TEST_F(TouchKitTest, LookAxesAreRatesSoOneDragReadsTheSameAtAnyFrameRate) {
  // The look pad and the mouse, each dragged 90 pixels over half a second: what the game turns
  // by, the axis times the frame time, adds up to 9 units over 1/60 s, at 20 and 200 frames a second.
  for (bool touch : {true, false}) {
    for (int fps : {20, 200}) {
      SCOPED_TRACE(std::string(touch ? "touch " : "mouse ") + std::to_string(fps));
      const int frames = fps / 2;
      const float step = 90.0f / float(frames);
      if (touch) {
        input->TouchDown(2, {700, 300});
        world->Frame(1.0f / float(fps));
      }
      float turned = 0;
      for (int i = 1; i <= frames; ++i) {
        if (touch) {
          input->TouchMove(2, {700 + step * float(i), 300});
        } else {
          input->AddMouseMotion({step, 0});
        }
        world->Frame(1.0f / float(fps));
        turned += TouchInput::GetAxis("Mouse X") * eng::Time::DeltaTime();
      }
      if (touch) input->TouchUp(2);
      world->RunFrames(2);
      EXPECT_NEAR(turned, 9.0f / 60.0f, 1e-4f);
    }
  }
}

TEST_F(TouchKitTest, EachControlFollowsItsOwnFinger) {
  eng::UiScreen::SetSize({1920, 1080});  // 1.5 pixels per canvas unit: stick centre at (225, 225)
  input->TouchDown(1, {225 + 75, 225});  // half the movement range to the right
  input->TouchDown(2, {1500, 500});      // on the look pad
  world->RunFrames(1);
  EXPECT_FLOAT_EQ(TouchInput::GetAxis("Horizontal"), 0.5f);
  EXPECT_FLOAT_EQ(stick->knob->anchoredPosition.x, 50);

  input->TouchMove(1, {225, 225 + 300});  // beyond the range: held on the unit circle
  input->TouchMove(2, {1520, 490});
  world->RunFrames(1);
  EXPECT_FLOAT_EQ(TouchInput::GetAxis("Horizontal"), 0);
  EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 1);
  EXPECT_FLOAT_EQ(TouchInput::GetAxis("Mouse X"), 2);
  EXPECT_FLOAT_EQ(TouchInput::GetAxis("Mouse Y"), -1);

  input->TouchDown(3, {225, 225});  // a second finger on the stick is ignored
  world->RunFrames(1);
  EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 1);
  EXPECT_EQ(TouchInput::GetAxis("Mouse X"), 0) << "a resting finger turns nothing";

  input->TouchDown(4, {1150 * 1.5f, 150 * 1.5f});  // the tool button
  input->TouchUp(1);
  world->RunFrames(1);
  EXPECT_EQ(stick->value(), Vec2(0, 0));
  EXPECT_EQ(stick->knob->anchoredPosition, Vec2(0, 0));
  EXPECT_TRUE(TouchInput::GetKey(KeyCode::F));
  EXPECT_FALSE(eng::Input::GetKey(KeyCode::F));
  input->TouchUp(4);
  world->RunFrames(1);
  EXPECT_FALSE(TouchInput::GetKey(KeyCode::F));
}

TEST_F(TouchKitTest, TheInputStateIsFedFromTheRig) {
  auto* state = world->CreateObject("Player")->AddComponent<kit::FirstPersonInputState>();
  input->TouchDown(1, {150, 150 + 100});
  input->TouchDown(2, {1150, 350});  // the jump button
  world->RunFrames(1);
  EXPECT_EQ(state->move, Vec2(0, 1));
  EXPECT_TRUE(state->jump);
  EXPECT_FALSE(state->sprint);

  state->feedFromTouchInput = false;
  state->move = {0.3f, 0};
  world->RunFrames(1);
  EXPECT_EQ(state->move, Vec2(0.3f, 0));
}

TEST_F(TouchKitTest, AScriptedAxisWinsUntilItIsLetGo) {
  auto* state = world->CreateObject("Player")->AddComponent<kit::FirstPersonInputState>();
  input->TouchDown(1, {150, 50});  // stick pulled fully down
  TouchInput::SetScriptedAxis("Vertical", 0.25f);
  TouchInput::SetScriptedAxis("Sprint", 1);
  world->RunFrames(1);
  EXPECT_EQ(state->move, Vec2(0, 0.25f));
  EXPECT_TRUE(state->sprint);

  TouchInput::SetScriptedAxis("Vertical", 0);
  world->RunFrames(1);
  EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), -1) << "let go: the rig is read again";
  TouchInput::ClearScriptedAxes();
  EXPECT_EQ(TouchInput::GetAxis("Sprint"), 0);
}

}  // namespace
