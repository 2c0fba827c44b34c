// The skin's rules in the widget layer: modal panels above their canvas, lists that follow
// the wheel and a dragging finger, text sized by the smaller scale, typed text laid out whole.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class SkinTest : public test::UiTest {
 protected:
  /// The index of the object's item in the draw list, -1 when it is not drawn.
  int DrawIndex(const eng::SceneObject* o) const {
    // The list is built afresh on each call, so the index reflects the tree as it is now. Indices
    // from two calls can be compared as long as nothing changes in between.
    const auto items = ui->BuildDrawList();
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i].object.Get() == o) return int(i);
    }
    return -1;
  }
};

TEST_F(SkinTest, AModalPanelDrawsAboveAndTakesThePressesOfWhatItCoversWhereverItWasMade) {
  // The panel is made first, its sibling button after it: by child order the button would be on top.
  auto* panel = Widget("Panel", canvas, {300, 200}, {500, 300});
  panel->AddComponent<eng::Image>();
  // Holding the screen also lifts the panel, with its children, above siblings made later. Without
  // that lift Play would be drawn over the dialog that is meant to cover it.
  panel->AddComponent<eng::CanvasGroup>()->blocksScreen = true;
  auto* watch = AddWidget<eng::Button>("Watch", panel, {20, 20}, {200, 60});
  watch->gameObject()->AddComponent<eng::Image>();
  auto* play = AddWidget<eng::Button>("Play", canvas, {320, 210}, {300, 90});
  play->gameObject()->AddComponent<eng::Image>();
  int watched = 0, played = 0;
  watch->onClick.AddListener([&] { ++watched; });
  play->onClick.AddListener([&] { ++played; });
  world->RunFrames(1);

  EXPECT_GT(DrawIndex(panel), DrawIndex(play->gameObject()));
  EXPECT_GT(DrawIndex(watch->gameObject()), DrawIndex(play->gameObject()));
  // Watch covers (320, 220) to (520, 280) on screen and Play (320, 210) to (620, 300), so this
  // point is inside both and the draw order decides who gets the press.
  Click({420, 250});  // where Watch and Play overlap
  EXPECT_EQ(watched, 1);
  EXPECT_EQ(played, 0);
  panel->SetActive(false);
  Click({420, 250});
  EXPECT_EQ(played, 1) << "with the panel gone the button below works again";
}

// A list at its top, with ten rows of 100 in a viewport of 300. That leaves 700 units to scroll,
// so moving the rows by one unit changes the scrollbar's value by 1/700, the figure the tests
// below reckon with.
class ListTest : public SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    auto* area = Widget("Scrollbar", canvas, {700, 100}, {20, 300});
    bar = area->AddComponent<eng::Scrollbar>();
    bar->direction = eng::ScrollbarDirection::BottomToTop;
    auto* handle = Widget("Handle", area, {0, 0}, {0, 0});
    bar->handleRect = eng::Ref<eng::UiRect>(handle->GetComponent<eng::UiRect>());
    // With a bar that runs from bottom to top, 1 is the top of the list and 0 its end.
    bar->SetValue(1);
    auto* content = Widget("List", canvas, {100, 100}, {580, 300});
    // Nearly invisible but not wholly: a graphic with no alpha at all is left out of the draw
    // list.
    content->AddComponent<eng::Image>()->color = {0, 0, 0, 0.01f};
    list = content->AddComponent<eng::ScrollList>();
    list->scrollbar = eng::Ref<eng::Scrollbar>(bar);
    list->viewportHeight = 300;
    list->spacing = 0;
    for (int i = 0; i < 10; ++i) {
      auto* row = AddWidget<eng::Button>("Row" + std::to_string(i), content, {0, 0}, {580, 100});
      row->gameObject()->AddComponent<eng::Image>();
      // All rows share one counter, so zero means that no row was clicked, whichever one the
      // finger was on.
      row->onClick.AddListener([this] { ++clicks; });
    }
    // The rows are all made at (0, 0); this frame lets the list stack them before a test points at
    // one.
    world->RunFrames(1);
  }
  eng::Scrollbar* bar = nullptr;
  eng::ScrollList* list = nullptr;
  int clicks = 0;
};

TEST_F(ListTest, TheWheelOverTheListScrollsIt) {
  input->SetPointerPosition({300, 250});
  input->AddMouseScroll({0, -2});  // towards the user: down the list
  world->RunFrames(1);
  // Each notch moves the rows by kWheelStep units out of the 700. Scrolling down lowers the value,
  // since the top is 1.
  EXPECT_NEAR(bar->value(), 1 - 2 * eng::UiSystem::kWheelStep / 700.0f, 1e-4f);
  input->AddMouseScroll({0, 5});
  world->RunFrames(1);
  EXPECT_EQ(bar->value(), 1) << "held at the top";
  // Right of both the list, which ends at x 680, and the scrollbar, which ends at 720.
  input->SetPointerPosition({900, 250});
  input->AddMouseScroll({0, -2});
  world->RunFrames(1);
  EXPECT_EQ(bar->value(), 1) << "the wheel elsewhere leaves the list alone";
}

TEST_F(ListTest, DraggingTheListMovesItsRowsWithTheFingerAndClicksNothing) {
  input->TouchDown(1, {300, 150});
  world->RunFrames(1);
  input->TouchMove(1, {300, 155});  // under the threshold: still a press on the row
  world->RunFrames(1);
  EXPECT_EQ(bar->value(), 1);
  input->TouchMove(1, {300, 290});  // 140 pixels up: the rows follow
  world->RunFrames(1);
  // The distance counts from where the finger went down, not from where the drag was recognised:
  // 290 - 150 = 140, so the value drops by 0.2 to 0.8. The 5 pixels below the threshold are not
  // lost.
  EXPECT_NEAR(bar->value(), 1 - 140 / 700.0f, 1e-4f);
  input->TouchUp(1);
  world->RunFrames(1);
  // Once the touch has become a drag, lifting the finger must not count as a click on a row.
  EXPECT_EQ(clicks, 0);
  Click({300, 150});
  EXPECT_EQ(clicks, 1) << "a plain tap still presses a row";
}

TEST_F(SkinTest, TextInASqueezedBoxTakesTheSmallerScaleAndTypedTextTheWholeTextsLayout) {
  auto* label = Widget("Label", canvas, {0, 0}, {200, 50});
  auto* text = label->AddComponent<eng::Text>();
  text->fontSize = 20;
  text->text = "Sam Pl";
  // The visible text is the start of this one, so the item carries the whole text for layout, and
  // words already typed need not move as more appear.
  text->layoutText = "Sam Player";
  label->transform()->SetLocalScale({0.5f, 1.2f, 1});
  auto items = ui->BuildDrawList();
  ASSERT_EQ(items.size(), 1u);
  // The smaller factor wins: 20 * 0.5 = 10, where the vertical scale would have given 24.
  EXPECT_FLOAT_EQ(items[0].fontPixels, 10);
  EXPECT_EQ(items[0].layoutText, "Sam Player");
  text->text = "Other";
  EXPECT_EQ(ui->BuildDrawList()[0].layoutText, "") << "a text that is not the start of the whole one lays out alone";
}

TEST_F(SkinTest, ADisabledButtonGreysOutAndNamedColoursReadOnDarkPanels) {
  auto* button = AddWidget<eng::Button>("Buy", canvas, {0, 0}, {100, 50});
  auto* image = button->gameObject()->AddComponent<eng::Image>();
  image->color = {0.1f, 0.5f, 0.2f, 1};
  button->targetGraphic = eng::Ref<eng::Graphic>(image);
  // The disabled fill takes the place of the image's own colour and is not multiplied with it, so
  // the green set above leaves no trace in the item.
  button->colors.disabledFill = {0.35f, 0.38f, 0.44f, 1};
  button->interactable = false;
  const auto items = ui->BuildDrawList();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].color, eng::Color(0.35f, 0.38f, 0.44f, 1));
  const auto runs = eng::ParseRichText("<color=green>30</color>", eng::Colors::White);
  ASSERT_EQ(runs.size(), 1u);
  // The named green has a green part of 0xe3 / 255, about 0.89.
  EXPECT_GT(runs[0].color.g, 0.8f) << "light green, not the web's dark one";
}

TEST_F(SkinTest, AButtonsIconStandsBeforeItsLabelWhichCentresInTheRoomLeft) {
  auto* button = eng::ui::AddButton(*world, "Video", canvas, {100, 100}, {148, 52}, eng::ui::theme::kPrimary, "Video");
  // The icon goes onto a finished button, because its label has to exist to be narrowed. The
  // checks below find both children by the names Icon and Label.
  eng::ui::SetIcon(*world, *button, eng::ui::icons::kVideo);
  const eng::ScreenRect whole = button->gameObject()->GetComponent<eng::UiRect>()->screenRect();
  const eng::ScreenRect icon = eng::UiRect::ScreenRectOf(*button->transform()->Find("Icon")->gameObject());
  const eng::ScreenRect label = eng::UiRect::ScreenRectOf(*button->transform()->Find("Label")->gameObject());
  EXPECT_GT(icon.min.x, whole.min.x);
  EXPECT_GE(label.min.x, icon.max.x) << "the label's box starts after the icon";
  // The margin is the gap between the button's left edge and the icon. With a gap of 12, for
  // example, the label's box would end 6 units before the right edge.
  EXPECT_NEAR(label.max.x, whole.max.x - (icon.min.x - whole.min.x) * 0.5f, 1) << "and keeps half a margin at the end";
  EXPECT_NEAR(label.center().y, whole.center().y, 0.01f);
}

}  // namespace
