/*
 * Checks what the renderer is handed: screen rectangles worked out from anchors and scales,
 * coloured runs cut from rich text, and the list of draw items built from the widget tree. The
 * layout and draw list tests build widgets through the shared fixture, change them, and read the
 * result straight from the rectangle or from BuildDrawList. Input-driven states such as a press
 * need a frame to run before the list is built, while plain property changes show in the next list
 * without one.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using eng::Color;
using eng::ScreenRect;
using eng::Vec2;

class LayoutTest : public test::UiTest {};

TEST_F(LayoutTest, RectanglesFollowAnchorsPivotScaleAndTheCanvasScale) {
  struct Case {
    const char* what;
    Vec2 screen;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    float parentScale;
    ScreenRect expected;
  };
  // The canvas scale is 1 at 1280 x 720 and 1.5 at 1920 x 1080. In the full HD case the screen
  // centre is (960, 540), the offset of 100 becomes 150 and the size 300 x 150, so the box is
  // centred on (1110, 540) and spans 960..1260 by 465..615.
  const Case cases[] = {
      {"centred box", {1280, 720}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, 1,
       {{540, 310}, {740, 410}}},
      {"top-right corner, pivot at its corner", {1280, 720}, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, 1,
       {{1170, 660}, {1270, 710}}},
      {"stretched with margins", {1280, 720}, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, 1,
       {{20, 10}, {1260, 710}}},
      {"bottom strip", {1280, 720}, {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 50}, 1, {{0, 5}, {1280, 55}}},
      {"full HD screen scales by 1.5", {1920, 1080}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0},
       {200, 100}, 1, {{960, 465}, {1260, 615}}},
      {"parent scaled 2 about its centre", {1280, 720}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0},
       {100, 100}, 2, {{640, 260}, {840, 460}}},
  };
  auto* parent = Widget("Parent", canvas, {0, 0}, {0, 0});
  parent->GetComponent<eng::UiRect>()->Stretch();
  // The parent scales about its pivot, so a centred one keeps the middle of the screen in place.
  // With scale 2 the child's offset of 50 becomes 100 and its size 200, which puts its centre at x
  // 740 and its edges at 640 and 840.
  parent->GetComponent<eng::UiRect>()->pivot = {0.5f, 0.5f};
  auto* child = Widget("Child", parent, {0, 0}, {0, 0});
  auto* r = child->GetComponent<eng::UiRect>();
  for (const Case& c : cases) {
    // The screen size is static and outlives the test's world; the fixture's TearDown puts 1280 x
    // 720 back for the tests that follow.
    eng::UiScreen::SetSize(c.screen);
    parent->transform()->SetLocalScale({c.parentScale, c.parentScale, 1});
    r->anchorMin = c.anchorMin;
    r->anchorMax = c.anchorMax;
    r->pivot = c.pivot;
    r->anchoredPosition = c.position;
    r->sizeDelta = c.size;
    ScreenRect got = r->screenRect();
    EXPECT_EQ(got.min, c.expected.min) << c.what;
    EXPECT_EQ(got.max, c.expected.max) << c.what;
  }
}

TEST(RichTextTest, ColourTagsBecomeRuns) {
  const Color base{1, 1, 1, 1};
  const Color red{1, 0, 0, 1};
  const Color half{0, 1, 0, 128 / 255.0f};
  const Color green{0x6f / 255.0f, 0xe3 / 255.0f, 0x9b / 255.0f, 1};
  struct Case {
    const char* text;
    std::vector<eng::TextRun> runs;
  };
  // A closing tag returns to the colour around it, and a colour left open runs to the end of the
  // text. A tag whose colour can't be read stays in the text as written, together with its closing
  // tag, and the text remains a single run in the base colour.
  const Case cases[] = {
      {"plain", {{"plain", base}}},
      {"a <color=#ff0000>b</color> c", {{"a ", base}, {"b", red}, {" c", base}}},
      {"<color=#00ff0080>x<color=red>y</color>z</color>", {{"x", half}, {"y", red}, {"z", half}}},
      {"<color=green>ok</color>", {{"ok", green}}},
      {"<color=\"red\">q</color>", {{"q", red}}},
      {"<color=nope>x</color> <b>", {{"<color=nope>x</color> <b>", base}}},
      {"<color=#ff00zz>x", {{"<color=#ff00zz>x", base}}},
      {"<color=red>open", {{"open", red}}},
      {"1 < 2", {{"1 < 2", base}}},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::ParseRichText(c.text, base), c.runs) << c.text;
}

class DrawListTest : public test::UiTest {};

TEST_F(DrawListTest, ItemsComeInDrawOrderWithGroupAlphaTintAndFill) {
  auto tex = std::make_shared<eng::Texture>(200, 100);
  auto sprite = std::make_shared<eng::Sprite>(eng::Sprite{"bar", tex, 100, 0, 100, 50});
  auto* panel = Widget("Panel", canvas, {0, 0}, {400, 200});
  panel->AddComponent<eng::Image>()->color = {0, 0, 1, 0.8f};
  panel->AddComponent<eng::CanvasGroup>()->alpha = 0.5f;
  auto* bar = AddWidget<eng::Image>("Bar", panel, {100, 100}, {200, 20});
  bar->sprite = sprite;
  bar->type = eng::ImageType::Filled;
  bar->fillAmount = 0.25f;
  bar->fillOrigin = eng::FillOrigin::Right;
  auto* label = AddWidget<eng::Text>("Label", panel, {0, 0}, {400, 50});
  label->text = "Coins: <color=#ff0000>5</color>";
  label->fontSize = 20;
  AddWidget<eng::Image>("Empty", panel, {0, 0}, {10, 10})->fillAmount = 0;
  AddWidget<eng::Image>("Hidden", panel, {0, 0}, {10, 10})->color = {1, 1, 1, 0};
  // Set after the widgets are made, yet the items below come out at scale 1.5: rectangles and font
  // sizes follow the screen size at the time the list is built.
  eng::UiScreen::SetSize({1920, 1080});

  auto items = ui->BuildDrawList();
  ASSERT_EQ(items.size(), 4u);  // the canvas itself has no graphic; "Hidden" has no alpha
  EXPECT_EQ(items[0].object->name, "Panel");
  // The image's alpha of 0.8 times the group's 0.5.
  EXPECT_EQ(items[0].color, (Color{0, 0, 1, 0.4f}));
  EXPECT_EQ(items[0].texture, nullptr);

  EXPECT_EQ(items[1].object->name, "Bar");
  EXPECT_EQ(items[1].rect.min, Vec2(375, 150));  // the right quarter of 150..450
  EXPECT_EQ(items[1].rect.max, Vec2(450, 180));
  EXPECT_EQ(items[1].texture, tex);
  // The sprite covers u 0.5 to 1 of the 200 pixel wide texture. Its right quarter starts at 0.5 +
  // 0.75 * 0.5 = 0.875, so the texture is cropped along with the rectangle and not squeezed into
  // it.
  EXPECT_EQ(items[1].uvMin, Vec2(0.875f, 0));
  EXPECT_EQ(items[1].uvMax, Vec2(1, 0.5f));

  EXPECT_EQ(items[2].kind, eng::UiDrawKind::Text);
  EXPECT_FLOAT_EQ(items[2].fontPixels, 30);
  ASSERT_EQ(items[2].runs.size(), 2u);
  // The tag sets the colour, but the group's alpha still applies to the run.
  EXPECT_EQ(items[2].runs[1], (eng::TextRun{"5", {1, 0, 0, 0.5f}}));
  EXPECT_EQ(items[2].caretIndex, -1);
  EXPECT_EQ(items[3].object->name, "Empty");  // an unfilled simple image draws whole
}

TEST_F(DrawListTest, WidgetStateTintsItsTargetGraphicAndAFocusedFieldShowsItsCaret) {
  auto* button = AddWidget<eng::Button>("B", canvas, {0, 0}, {100, 100});
  button->targetGraphic = button->gameObject()->AddComponent<eng::Image>();
  auto* field = AddWidget<eng::InputField>("F", canvas, {200, 0}, {100, 100});
  field->gameObject()->AddComponent<eng::Image>();
  field->textComponent = AddWidget<eng::Text>("FText", field->gameObject(), {0, 0}, {100, 100});
  field->SetText("ab");

  input->SetPointerPosition({50, 50});
  input->SetMouseButton(0, true);
  // The press reaches the button when the frame runs; without it the list would still show the
  // state from before.
  world->RunFrames(1);
  auto items = ui->BuildDrawList();
  EXPECT_EQ(items[0].state, eng::SelectableState::Pressed);
  EXPECT_EQ(items[0].color, button->colors.pressed);

  button->interactable = false;
  // No frame runs in between, and the button is still held: being disabled wins over being
  // pressed.
  EXPECT_EQ(ui->BuildDrawList()[0].color, button->colors.disabled);

  input->SetMouseButton(0, false);
  world->RunFrames(1);
  Click({250, 50});
  items = ui->BuildDrawList();
  ASSERT_EQ(items.size(), 3u);
  // Item 0 is the button's image, 1 the field's background and 2 its text, which carries the
  // caret. Index 2 puts it behind both characters of "ab".
  EXPECT_EQ(items[2].caretIndex, 2);
}

}  // namespace

namespace {

using DrawListRotationTest = test::UiTest;

TEST_F(DrawListRotationTest, AnImageCarriesItsObjectsOwnZAngle) {
  auto* arrow = AddWidget<eng::Image>("Arrow", canvas, {100, 100}, {40, 40});
  arrow->transform()->SetLocalEulerAngles({0, 0, -90});
  auto items = ui->BuildDrawList();
  ASSERT_EQ(items.size(), 1u);
  // The sign has to survive: 270 would be the same turn but would fail here.
  EXPECT_NEAR(items[0].rotation, -90, 1e-3);
}

}  // namespace
