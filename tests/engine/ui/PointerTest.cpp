/*
 * Drives the pointer through whole frames and checks which widget reacts. The tests place buttons
 * that count their clicks, cover them with panels, groups and canvases, then click at screen
 * points and compare the counters. One test drags a slider, and the last one reaches widgets by
 * name, without the pointer. Counters run on through a test, so an expected value includes the
 * clicks that landed earlier in it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using eng::Vec2;

class PointerTest : public test::UiTest {
 protected:
  /// A button with an image, at (100,100)-(300,200) unless told, counting its clicks.
  eng::Button* CountingButton(const std::string& name, eng::SceneObject* parent, int& clicks, Vec2 pos = {100, 100},
                              Vec2 size = {200, 100}) {
    auto* o = Widget(name, parent, pos, size);
    o->AddComponent<eng::Image>();
    auto* b = o->AddComponent<eng::Button>();
    // The listener holds a reference to the caller's counter, so the counter has to live for as
    // long as the button can be clicked.
    b->onClick.AddListener([&clicks] { ++clicks; });
    return b;
  }
};

TEST_F(PointerTest, TheTopMostGraphicTakesTheClick) {
  int below = 0, above = 0;
  CountingButton("Below", canvas, below);
  auto* panel = Widget("Panel", canvas, {0, 0}, {640, 360});  // a later sibling draws on top
  panel->AddComponent<eng::Image>();
  Click({150, 150});
  EXPECT_EQ(below, 0) << "a plain panel on top takes the press";
  EXPECT_TRUE(ui->IsPointerOverUi());

  // The panel stays active and is still drawn; the group just takes it out of the hit test, and
  // the button beneath gets the press.
  panel->AddComponent<eng::CanvasGroup>()->blocksRaycasts = false;
  Click({150, 150});
  EXPECT_EQ(below, 1) << "a group that does not block lets the click through";

  // A canvas with a higher sort order draws above, even when made earlier.
  auto* overlay = world->CreateObject("Overlay");
  overlay->AddComponent<eng::Canvas>()->sortOrder = 5;
  CountingButton("Above", overlay, above);
  // Sort order counts as it stands at the time of the click. At 10 this canvas beats the overlay's
  // 5 and Below gets the click; back at 0 it loses, and the same point hits Above.
  canvas->GetComponent<eng::Canvas>()->sortOrder = 10;
  Click({150, 150});
  EXPECT_EQ(above, 0);
  EXPECT_EQ(below, 2);
  canvas->GetComponent<eng::Canvas>()->sortOrder = 0;
  Click({150, 150});
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 2);

  // Outside the panel, which ends at (640, 360), and outside both buttons.
  Click({900, 600});
  EXPECT_FALSE(ui->IsPointerOverUi());
}

TEST_F(PointerTest, AScreenBlockingPanelHoldsTheWholeScreenButNotWhatIsDrawnAfterIt) {
  int below = 0, onPanel = 0, lowerCanvas = 0, above = 0;
  auto* controls = world->CreateObject("Controls");
  controls->AddComponent<eng::Canvas>()->sortOrder = -1;
  CountingButton("OnLowerCanvas", controls, lowerCanvas);
  CountingButton("Below", canvas, below, {700, 100});
  // A small dialog in the middle, nowhere near the buttons below it.
  auto* panel = Widget("Dialog", canvas, {400, 300}, {300, 200});
  panel->AddComponent<eng::Image>();
  auto* group = panel->AddComponent<eng::CanvasGroup>();
  // This makes the group hold presses far outside its own rectangle, which covers just (400, 300)
  // to (700, 500).
  group->blocksScreen = true;
  CountingButton("OnPanel", panel, onPanel, {10, 10}, {100, 50});
  auto* top = world->CreateObject("Top");
  top->AddComponent<eng::Canvas>()->sortOrder = 1;
  CountingButton("Above", top, above, {1000, 500}, {100, 100});  // a higher canvas draws on top of the dialog

  const struct {
    Vec2 at;
    const char* what;
  } elsewhere[] = {{{150, 150}, "a lower canvas"}, {{750, 150}, "the same canvas"}, {{50, 650}, "bare screen"}};
  // The first two points lie on buttons that would otherwise count a click, the third on no widget
  // at all. The pointer still counts as over the UI at each of them, so a game that asks
  // IsPointerOverUi leaves these presses alone too.
  for (const auto& c : elsewhere) {
    Click(c.at);
    EXPECT_TRUE(ui->IsPointerOverUi()) << c.what;
  }
  EXPECT_EQ(below + lowerCanvas, 0);
  // OnPanel sits at (10, 10) inside the dialog, so on screen it covers (410, 310) to (510, 360).
  Click({450, 330});
  EXPECT_EQ(onPanel, 1) << "the dialog's own widgets work";
  Click({1050, 550});
  EXPECT_EQ(above, 1) << "what is drawn after the dialog is above it";

  group->blocksRaycasts = false;
  Click({750, 150});
  EXPECT_EQ(below, 1) << "a group that lets raycasts through blocks nothing";
  // Restored before the dialog is hidden, so that the clicks below get through because it is
  // inactive and for no other reason.
  group->blocksRaycasts = true;
  panel->SetActive(false);
  Click({150, 150});
  Click({750, 150});
  EXPECT_EQ(lowerCanvas, 1) << "a hidden dialog holds nothing";
  EXPECT_EQ(below, 2);
}

TEST_F(PointerTest, OnlyInteractableWidgetsReactAndANonInteractableOneStillBlocks) {
  int below = 0, top = 0;
  CountingButton("Below", canvas, below);
  auto* button = CountingButton("Top", canvas, top);
  button->interactable = false;
  Click({150, 150});
  // The sum shows two things at once: the disabled button does not fire, and the press does not
  // fall through to the one beneath.
  EXPECT_EQ(top + below, 0);

  button->interactable = true;
  auto* group = button->gameObject()->AddComponent<eng::CanvasGroup>();
  group->interactable = false;
  Click({150, 150});
  EXPECT_EQ(top + below, 0) << "a non-interactable group locks the widgets below it";

  // Each lock is lifted before the next is tried, so every click tests a single setting.
  group->interactable = true;
  button->gameObject()->GetComponent<eng::Image>()->raycastTarget = false;
  Click({150, 150});
  EXPECT_EQ(below, 1) << "a graphic without raycast target is not hit";

  // With the image hit-testable again, it is the inactive object that lets this click through to
  // Below.
  button->gameObject()->GetComponent<eng::Image>()->raycastTarget = true;
  button->gameObject()->SetActive(false);
  Click({150, 150});
  EXPECT_EQ(below, 2);
  EXPECT_EQ(top, 0);
}

TEST_F(PointerTest, PressOnDownClickOnReleaseOverTheSameWidget) {
  int clicks = 0;
  auto* b = CountingButton("B", canvas, clicks);
  input->SetPointerPosition({150, 150});
  input->SetMouseButton(0, true);
  // The press needs a frame of its own here, because Click would run the release as well and the
  // pressed state could not be seen.
  world->RunFrames(1);
  EXPECT_TRUE(b->IsPressed());
  EXPECT_EQ(b->state(), eng::SelectableState::Pressed);
  EXPECT_EQ(clicks, 0);

  input->SetPointerPosition({600, 600});  // dragged off before release
  // Move and release arrive in the same frame. The release is judged at the new position, away
  // from the button, so the press ends without a click.
  input->SetMouseButton(0, false);
  world->RunFrames(1);
  EXPECT_FALSE(b->IsPressed());
  EXPECT_EQ(clicks, 0);

  // Pressed elsewhere, released over it: no click either.
  input->SetMouseButton(0, true);
  world->RunFrames(1);
  input->SetPointerPosition({150, 150});
  input->SetMouseButton(0, false);
  world->RunFrames(1);
  EXPECT_EQ(clicks, 0);
  // The pointer now rests on the button with nothing held, so it is highlighted even though the
  // release did not count as a click.
  EXPECT_EQ(b->state(), eng::SelectableState::Highlighted);

  Click({150, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, DraggingASliderSetsItsValueAcrossTheFillArea) {
  auto* slider = AddWidget<eng::Slider>("Slider", canvas, {100, 100}, {400, 40});
  slider->gameObject()->AddComponent<eng::Image>();
  // The value is measured across the fill's parent and not across the slider, which spans x
  // 100..500. At x 250 that gives (250 - 200) / 200 * 10 = 2.5.
  auto* area = Widget("Fill Area", slider->gameObject(), {100, 0}, {200, 40});  // x 200..400 on screen
  auto* fill = Widget("Fill", area, {0, 0}, {0, 0});
  fill->AddComponent<eng::Image>();
  slider->fillRect = fill->GetComponent<eng::UiRect>();
  slider->SetMaxValue(10);
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

  input->SetPointerPosition({250, 120});
  input->SetMouseButton(0, true);
  world->RunFrames(1);
  input->SetPointerPosition({350, 120});
  world->RunFrames(1);
  world->RunFrames(1);  // no movement, no change
  // Past the slider's right edge. The drag goes on, since the press began on the slider, and the
  // value is held at the maximum of 10.
  input->SetPointerPosition({900, 120});
  world->RunFrames(1);
  EXPECT_EQ(seen, (std::vector<float>{2.5f, 7.5f, 10.0f}));
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1.0f);
}

TEST_F(PointerTest, ScriptHelpersFindPressAndSetWidgetsByName) {
  int clicks = 0;
  CountingButton("Play", canvas, clicks);
  auto* slider = AddWidget<eng::Slider>("Zoom", canvas, {0, 400}, {200, 20});
  auto* panel = Widget("Panel", canvas, {0, 0}, {1280, 720});
  panel->AddComponent<eng::Image>();

  EXPECT_EQ(ui->FindWidget("Zoom"), slider->gameObject());
  // Rows of a list share their widgets' names: a path names the parents.
  auto* rowA = Widget("RowA", canvas, {0, 600}, {100, 40});
  auto* rowB = Widget("RowB", rowA, {0, 0}, {100, 40});
  auto* buyA = Widget("Buy", rowA, {0, 0}, {10, 10});
  auto* buyB = Widget("Buy", rowB, {0, 0}, {10, 10});
  EXPECT_EQ(ui->FindWidget("RowA/Buy"), buyA);
  EXPECT_EQ(ui->FindWidget("RowA/RowB/Buy"), buyB);
  // A path may start at any depth, but each step has to be a direct child of the one before.
  // RowB's parent is RowA, which is why the path that starts at Canvas finds nothing.
  EXPECT_EQ(ui->FindWidget("RowB/Buy"), buyB);
  EXPECT_EQ(ui->FindWidget("Canvas/RowB/Buy"), nullptr) << "only direct parents";
  EXPECT_TRUE(ui->PressWidget("Play")) << "presses by name ignore what covers the widget";
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(ui->SetSlider("Zoom", 0.25f));
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);

  ui->FindWidget<eng::Button>("Play")->interactable = false;
  EXPECT_FALSE(ui->PressWidget("Play"));
  // A widget that is found but locked gives a warning, whereas a name that finds nothing gives an
  // error.
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning, "UiSystem::PressWidget: not interactable, Play"));

  canvas->SetActive(false);
  // The expected error is announced before the call that logs it.
  test::TestLog::ExpectError("UiSystem::PressWidget: no widget, Play");
  EXPECT_FALSE(ui->PressWidget("Play")) << "only active UI objects are found";
  EXPECT_EQ(clicks, 1);
}

}  // namespace
