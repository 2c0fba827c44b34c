/*
 * Checks how a text is revealed glyph by glyph. A table pairs a source string and a count with the
 * glyph total and the exact prefix expected; a second test reads what is left from a glyph index
 * on. With rich text on, tags add nothing to the count and a prefix short of the whole closes the
 * tags it leaves open; with it off, their characters count like others.
 */
#include "engine/tween/TypedText.h"

#include <gtest/gtest.h>

namespace {

TEST(TypedTextTest, TypesGlyphsAndKeepsTagsWholeAndBalanced) {
  struct Case {
    const char* text;
    bool richText;
    int glyphs, n;
    const char* typed;
  };
  const Case cases[] = {
      {"<color=green>ab</color>c", true, 3, 0, ""},
      {"<color=green>ab</color>c", true, 3, 1, "<color=green>a</color>"},
      {"<color=green>ab</color>c", true, 3, 2, "<color=green>ab</color>"},
      {"<color=green>ab</color>c", true, 3, 3, "<color=green>ab</color>c"},
      {"<b>x<size=20>yz</size></b>", true, 3, 2, "<b>x<size=20>y</size></b>"},
      {"<color=#FF0000>é</color>ü", true, 2, 1, "<color=#FF0000>é</color>"},
      {"<b>unclosed", true, 8, 3, "<b>unc</b>"},
      {"<b>unclosed", true, 8, 8, "<b>unclosed"},  // the whole text stays as written
      {"a <3 b <c", true, 9, 4, "a <3"},           // not tags
      {"<b>x", false, 4, 2, "<b"},
      {"a\xE2\x82", true, 3, 2, "a\xE2"},  // a cut-off code point counts byte by byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.n));
    eng::TypedText t(c.text, c.richText);
    EXPECT_EQ(t.GlyphCount(), c.glyphs);
    EXPECT_EQ(t.Typed(c.n), c.typed);
  }
}

TEST(TypedTextTest, RestIsTheGlyphsFromAnIndexWithoutTags) {
  EXPECT_EQ(eng::TypedText("1500", true).Rest(1), "500");
  // Glyph 0 is the 1, so the rest begins at ë, and the closing tag drops out.
  EXPECT_EQ(eng::TypedText("<b>1ë</b>00", true).Rest(1), "ë00");
  EXPECT_EQ(eng::TypedText("<b>15", false).Rest(3), "15");
}

}  // namespace
