/*
 * Checks the behaviour of single widgets: sliders, button listeners, toggles, scrollbars, scroll
 * lists and input fields. Most tests collect what the listeners report in a vector and compare the
 * whole sequence at the end, so a missing report, an extra one or a wrong order all fail. Values
 * are set by code, or through the fixture's clicks and typed text, which take effect as frames
 * run. Handles, fills and rows are checked through the anchors and positions their widgets write.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using eng::Vec2;

class WidgetTest : public test::UiTest {};

TEST_F(WidgetTest, SliderClampsAndReportsOnlyRealChanges) {
  auto* slider = AddWidget<eng::Slider>("S", canvas, {0, 0}, {100, 20});
  auto* handle = Widget("Handle", slider->gameObject(), {0, 0}, {10, 20})->GetComponent<eng::UiRect>();
  slider->handleRect = handle;
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

  slider->SetValue(0);  // its own value: no report
  slider->SetValue(5);  // clamped to the maximum 1
  slider->SetValue(1);
  // A wider range leaves the value at 1, so nothing is reported here.
  slider->SetMaxValue(100);
  slider->SetValue(40);
  slider->SetValue(40);
  EXPECT_EQ(seen, (std::vector<float>{1, 40}));
  // The slider places its handle by anchors, as a share of the range: 40 of 0..100 is 0.4.
  EXPECT_FLOAT_EQ(handle->anchorMin.x, 0.4f);

  seen.clear();
  slider->SetMaxValue(20);  // the new range clamps the value, which reports
  // The value is already the whole number 20, so the switch itself reports nothing.
  slider->SetWholeNumbers(true);
  slider->SetValue(12.5f);  // halves round to even
  // This rounds to 12 as well, which is the current value, and so gives no second report.
  slider->SetValue(12.4f);
  slider->SetValueWithoutNotify(3);
  // The silent 3 lies below the new minimum, so the value is lifted to 5. That change does report,
  // although the one before it did not, and 5 is now the bottom of the range, hence the normalised
  // 0.
  slider->SetMinValue(5);
  EXPECT_EQ(seen, (std::vector<float>{20, 12, 5}));
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.0f);
}

TEST_F(WidgetTest, SliderWithAFilledImageFillsItInsteadOfStretching) {
  auto* slider = AddWidget<eng::Slider>("S", canvas, {0, 0}, {100, 20});
  auto* fill = Widget("Fill", slider->gameObject(), {0, 0}, {100, 20});
  auto* image = fill->AddComponent<eng::Image>();
  image->type = eng::ImageType::Filled;
  slider->fillRect = fill->GetComponent<eng::UiRect>();
  slider->SetMaxValue(100);
  slider->SetValue(35);
  EXPECT_FLOAT_EQ(image->fillAmount, 0.35f);
  // The anchor keeps the 0 that Widget gave it. If the slider moved it as well, the image would be
  // shrunk twice, once by its fill and once by its rectangle.
  EXPECT_FLOAT_EQ(fill->GetComponent<eng::UiRect>()->anchorMax.x, 0.0f);
}

TEST_F(WidgetTest, ButtonListenersAddedByCodeGoButSceneBoundOnesStayAndAreCloned) {
  std::vector<std::string> calls;
  auto* b = AddWidget<eng::Button>("B", canvas, {0, 0}, {100, 50});
  b->gameObject()->AddComponent<eng::Image>();
  b->onClick.AddBound([&] { calls.push_back("scene"); });
  b->onClick.AddListener([&] { calls.push_back("first"); });
  // This drops "first" but not the bound call. "second" is added afterwards and so survives,
  // running after the bound one.
  b->onClick.RemoveAllListeners();
  b->onClick.AddListener([&] { calls.push_back("second"); });
  Click({50, 25});
  EXPECT_EQ(calls, (std::vector<std::string>{"scene", "second"}));

  calls.clear();
  auto* copy = eng::Clone(*b->gameObject(), {canvas->transform()});
  // Moved away from the original, which covers x 0..100, so the click below reaches the copy
  // alone.
  copy->GetComponent<eng::UiRect>()->anchoredPosition = {500, 0};
  Click({550, 25});
  // The copy has the bound call but not "second": listeners added by code stay with the object
  // they were added to.
  EXPECT_EQ(calls, (std::vector<std::string>{"scene"}));
}

TEST_F(WidgetTest, ToggleShowsItsMarkAndAGroupKeepsOneOn) {
  auto* group = canvas->AddComponent<eng::ToggleGroup>();
  std::vector<std::string> calls;
  auto make = [&](const std::string& name, float x) {
    auto* t = AddWidget<eng::Toggle>(name, canvas, {x, 0}, {50, 50});
    t->gameObject()->AddComponent<eng::Image>();
    t->graphic = Widget(name + " mark", t->gameObject(), {0, 0}, {50, 50})->AddComponent<eng::Image>();
    t->group = group;
    // The name is captured by value because it is a parameter of make and gone once make returns;
    // calls lives until the test ends and can be shared by reference.
    t->onValueChanged.AddListener([&calls, name](bool on) { calls.push_back(name + (on ? " on" : " off")); });
    return t;
  };
  auto* a = make("a", 0);
  auto* b = make("b", 100);
  world->RunFrames(1);
  // A toggle starts switched off, and the frame has hidden its mark to match.
  EXPECT_FALSE(a->graphic->enabled());

  Click({25, 25});
  Click({125, 25});
  Click({125, 25});  // the group does not allow switching off by a click
  // Switching b on makes the group switch a off, and a reports before b does. The second click on
  // b changes nothing and reports nothing.
  EXPECT_EQ(calls, (std::vector<std::string>{"a on", "a off", "b on"}));
  EXPECT_TRUE(b->isOn());
  EXPECT_TRUE(b->graphic->enabled());
  EXPECT_FALSE(a->graphic->enabled());

  group->allowSwitchOff = true;
  Click({125, 25});
  EXPECT_FALSE(b->isOn());
}

TEST_F(WidgetTest, ScrollbarPlacesItsHandleAndFollowsThePointer) {
  auto* bar = AddWidget<eng::Scrollbar>("Bar", canvas, {0, 0}, {40, 400});
  bar->gameObject()->AddComponent<eng::Image>();
  bar->direction = eng::ScrollbarDirection::BottomToTop;
  auto* handle = Widget("Handle", bar->gameObject(), {0, 0}, {0, 0})->GetComponent<eng::UiRect>();
  // Stretches the handle over the bar's width. The vertical anchors are left to the scrollbar.
  handle->anchorMax = {1, 0};
  bar->handleRect = handle;
  bar->SetSize(0.25f);
  std::vector<float> seen;
  bar->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  bar->SetValue(2);
  // The value 2 is held at 1. A handle of size 0.25 has 0.75 of the bar left to travel, so at the
  // top it spans 0.75 to 1.
  EXPECT_FLOAT_EQ(handle->anchorMin.y, 0.75f);
  EXPECT_FLOAT_EQ(handle->anchorMax.y, 1.0f);
  // Centred on the middle, the handle spans 0.375 to 0.625, and 0.375 / 0.75 gives a value of 0.5.
  // Setting 0.5 again afterwards therefore reports nothing.
  Click({20, 200});  // centre of the bar: the handle centres on it
  bar->SetValue(0.5f);
  EXPECT_EQ(seen, (std::vector<float>{1, 0.5f}));
}

TEST_F(WidgetTest, ScrollListStacksItsRowsAndShowsOnlyThoseInItsViewport) {
  auto* viewport = Widget("Viewport", canvas, {0, 0}, {300, 200});
  auto* content = Widget("Content", viewport, {0, 0}, {300, 200});
  auto* bar = AddWidget<eng::Scrollbar>("Bar", canvas, {300, 0}, {20, 200});
  auto* list = content->AddComponent<eng::ScrollList>();
  list->scrollbar = bar;
  list->viewportHeight = 200;
  list->spacing = 10;
  std::vector<eng::UiRect*> rows;
  for (int i = 0; i < 4; ++i) rows.push_back(Widget("Row", content, {0, 0}, {300, 60})->GetComponent<eng::UiRect>());
  // An inactive child takes no room: counted in, it would make the content 340 units high and not
  // 270.
  Widget("Hidden", content, {0, 0}, {300, 60})->SetActive(false);
  auto shown = [&] {
    std::string out;
    // Rows are hidden through the alpha of a CanvasGroup that Layout puts on them, as the test
    // never adds one. Call this only after a Layout.
    for (auto* row : rows) out += row->gameObject()->GetComponent<eng::CanvasGroup>()->alpha > 0 ? "x" : ".";
    return out;
  };

  // 4 rows of 60 and 3 gaps of 10: 270 units, 70 more than fit.
  bar->SetValue(1);
  list->Layout();
  EXPECT_FLOAT_EQ(bar->size(), 200.0f / 270);
  EXPECT_EQ((std::vector<float>{rows[0]->anchoredPosition.y, rows[1]->anchoredPosition.y, rows[3]->anchoredPosition.y}),
            (std::vector<float>{0, -70, -210}));
  // Row 2 spans 140..200 from the top and just fits the viewport; row 3 starts at 210 and is
  // hidden.
  EXPECT_EQ(shown(), "xxx.");
  // A row outside the viewport must also let presses through, or it would take clicks meant for
  // whatever lies there.
  EXPECT_FALSE(rows[3]->gameObject()->GetComponent<eng::CanvasGroup>()->blocksRaycasts);
  bar->SetValue(0);
  list->Layout();
  // At value 0 the rows move up by the 70 units that do not fit. Row 0 leaves the viewport and row
  // 3 now ends exactly at its lower edge.
  EXPECT_FLOAT_EQ(rows[0]->anchoredPosition.y, 70);
  EXPECT_EQ(shown(), ".xxx");
}

class InputFieldTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    field = AddWidget<eng::InputField>("Name", canvas, {0, 0}, {300, 40});
    field->gameObject()->AddComponent<eng::Image>();
    field->textComponent = Widget("Text", field->gameObject(), {0, 0}, {300, 40})->AddComponent<eng::Text>();
    field->placeholder = Widget("Hint", field->gameObject(), {0, 0}, {300, 40})->AddComponent<eng::Text>();
    field->characterLimit = 5;
    field->onValueChanged.AddListener([this](std::string t) { changes.push_back(t); });
    field->onEndEdit.AddListener([this](std::string t) { ends.push_back(t); });
    // Something to press that is not the field, for the test that ends editing by a press
    // elsewhere.
    auto* other = Widget("Elsewhere", canvas, {600, 0}, {100, 100});
    other->AddComponent<eng::Image>();
  }
  void Type(const std::string& text) {
    // Text is queued and read in the frame that follows. Backspace and Enter travel the same way,
    // as \b and \n.
    input->AddText(text);
    world->RunFrames(1);
  }
  eng::InputField* field = nullptr;
  std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TypedTextGoesInUpToTheLimitWhileFocused) {
  Type("ignored");
  // Text typed without focus is dropped and not kept for later: it does not turn up after the
  // click below either.
  EXPECT_EQ(field->text(), "");
  Click({10, 10});
  EXPECT_TRUE(field->isFocused());
  Type("h\xc3\xa9llo!!");  // five characters fit, one of them two bytes long
  EXPECT_EQ(field->text(), "h\xc3\xa9llo");
  // The caret counts characters, so it stands at 5 although the text is six bytes long.
  EXPECT_EQ(field->caretPosition(), 5);
  Type("\b\b");
  EXPECT_EQ(field->text(), "h\xc3\xa9l");
  EXPECT_FALSE(field->placeholder->enabled());
  EXPECT_EQ(field->textComponent->text, "h\xc3\xa9l");
  // The line break ends editing at once, so "more" is lost even though it arrives in the same
  // frame.
  Type("p\nmore");
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(field->text(), "h\xc3\xa9lp");
  // Each character typed or erased reports by itself: five going in, two backspaces, then the p.
  // The two that went over the limit report nothing.
  EXPECT_EQ(changes, (std::vector<std::string>{"h", "h\xc3\xa9", "h\xc3\xa9l", "h\xc3\xa9ll", "h\xc3\xa9llo",
                                                "h\xc3\xa9ll", "h\xc3\xa9l", "h\xc3\xa9lp"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"h\xc3\xa9lp"}));
}

TEST_F(InputFieldTest, APressElsewhereEndsEditingAndCodeSetTextIsCut) {
  Click({10, 10});
  Type("ab");
  Click({650, 50});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"ab"}));

  // Typing "ab" has already left reports here, which would mix with those from SetText.
  changes.clear();
  field->SetText("abcdefgh");
  // The first call was cut to these same five characters, so this one changes nothing and does not
  // report.
  field->SetText("abcde");
  EXPECT_EQ(changes, (std::vector<std::string>{"abcde"}));
  field->SetText("");
  EXPECT_TRUE(field->placeholder->enabled());
}

}  // namespace
