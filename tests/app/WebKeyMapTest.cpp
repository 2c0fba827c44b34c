/*
 * Checks the two translations from browser input to the engine's: key code strings to
 * eng::KeyCode, and DOM button numbers to engine button numbers. Unknown input gives an empty
 * optional for a key and -1 for a button.
 */
#include "app/platform/web/WebKeyMap.h"

#include <gtest/gtest.h>

namespace {

TEST(WebKeyMapTest, KeysAreFoundByTheirPlaceOnTheKeyboard) {
  using K = eng::KeyCode;
  // Not one to one: Enter and NumpadEnter both give Return.
  const std::pair<const char*, K> known[] = {
      {"KeyA", K::A},          {"KeyW", K::W},          {"KeyZ", K::Z},          {"Digit0", K::Alpha0},
      {"Digit9", K::Alpha9},   {"F1", K::F1},           {"F12", K::F12},         {"ArrowUp", K::UpArrow},
      {"ArrowLeft", K::LeftArrow}, {"Space", K::Space}, {"Enter", K::Return},    {"NumpadEnter", K::Return},
      {"Escape", K::Escape},   {"Backspace", K::Backspace}, {"Tab", K::Tab},     {"ShiftLeft", K::LeftShift},
      {"ShiftRight", K::RightShift}, {"ControlLeft", K::LeftControl}, {"AltRight", K::RightAlt},
  };
  for (const auto& [code, key] : known) {
    // Fatal, so the optional is not dereferenced when empty.
    ASSERT_TRUE(app::KeyFromCode(code).has_value()) << code;
    EXPECT_EQ(*app::KeyFromCode(code), key) << code;
  }
  // Near misses: a known prefix is not enough. Letters must be one capital, digits a single
  // figure, and function keys 1 to 12 with nothing after.
  for (const char* code : {"", "Key", "Keya", "KeyAB", "Digit10", "Digit", "F0", "F13", "F1x", "Numpad5", "MetaLeft",
                           "Unidentified", "Digit-1"}) {
    EXPECT_FALSE(app::KeyFromCode(code).has_value()) << code;
  }
}

TEST(WebKeyMapTest, TheBrowsersMiddleAndRightButtonsSwapIntoTheEnginesOrder) {
  EXPECT_EQ(app::MouseButtonFromDom(0), 0);
  EXPECT_EQ(app::MouseButtonFromDom(1), 2);
  EXPECT_EQ(app::MouseButtonFromDom(2), 1);
  EXPECT_EQ(app::MouseButtonFromDom(3), -1);
  EXPECT_EQ(app::MouseButtonFromDom(-1), -1);
}

}  // namespace
