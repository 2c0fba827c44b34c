/*
 * Checks how a player name is cleaned, entered, stored and shown. The first test feeds raw bytes
 * to the static cleaning function and needs no world. The others load the menu rig, type into the
 * input field, press the panel's buttons or call the save method, and look at the panel, the
 * preferences and the typed text. A second load within a test shows what survives to the next
 * start.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/io/JsonFile.h"
#include "engine/io/PrefStore.h"
#include "game/Scripts/Managers/Data.h"
#include "tests/game/frontend/MenuRig.h"

namespace {

using Vesk::Data;

class SetProfileNameTest : public test::MenuTest {
 protected:
  // Reads the preference file itself rather than the store in memory, so it proves that the name
  // was written out. A missing name gives an empty string.
  std::string StoredOnDisk() {
    const auto read = eng::JsonFile::Read(eng::Prefs::Store().File());
    return read.value["string"].value("PlayerName", "");
  }
};

// The limit counts characters, not bytes: 17 three-byte characters are cut to 16, which is 48
// bytes. Trimming also follows the cut: "fifteen letters  x" is cut to 16 characters ending in a
// space, and 15 remain. Invalid bytes become one replacement character each. Literals are split
// after some hex escapes because a following "b" or "c" would be read as another hex digit.
TEST(SetProfileNameRules, ANameIsTrimmedValidUtf8WithoutControlsAndCutToItsLimit) {
  struct Case {
    const char* raw;
    const char* clean;
  } cases[] = {
      {"  Bob \t", "Bob"},
      {"<b>Al</b>", "<b>Al</b>"},
      {"Zo\xC3\xAB \xE5\x90\x8D", "Zo\xC3\xAB \xE5\x90\x8D"},
      {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // an overlong slash
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
      {"\xE5\x90", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // cut short
      {"a\x01" "b\x7F" "c\nd", "abc\nd"},
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnop"},
      {"\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D"
       "\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D",
       "\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D"
       "\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D"},
      {"fifteen letters  x", "fifteen letters"},
      {" \t ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SetProfileName::CleanName(c.raw), c.clean) << c.raw;
}

TEST_F(SetProfileNameTest, TheNamePanelOpensByItselfOnceWithOkOnlyForANonBlankName) {
  rig().Load();
  EXPECT_TRUE(rig().names->profilePanel->activeSelf());
  EXPECT_EQ(Data::LoadData("Once_SetProfileName"), 1);
  EXPECT_FALSE(rig().names->okButton->interactable);
  // Spaces and tabs clean to nothing, so Ok stays disabled, while " Al" below leaves two letters
  // and enables it.
  rig().names->nameInputField->SetText(" \t ");
  EXPECT_FALSE(rig().names->okButton->interactable);
  rig().names->nameInputField->SetText(" Al");
  EXPECT_TRUE(rig().names->okButton->interactable);
  EXPECT_EQ(rig().names->nameInputField->characterLimit, SetProfileName::kMaxNameLength);

  rig().Load();
  EXPECT_FALSE(rig().names->profilePanel->activeSelf()) << "shown by itself once in the app's life";
  Press(rig().names->profileBtn);
  EXPECT_TRUE(rig().names->profilePanel->activeSelf());
}

TEST_F(SetProfileNameTest, OkStoresTheTrimmedNameOnDiskAtOnceAndTypesItWithItsTagsWhole) {
  rig().Load();
  Press(rig().names->profileBtn);
  // Opening played the first click, so the second click seen after Ok must come from Ok.
  ASSERT_EQ(rig().audio->source->clip(), rig().audio->button1);
  rig().names->nameInputField->SetText("  <color=red>Ann ");
  Press(rig().names->okButton);
  EXPECT_EQ(eng::Prefs::GetString("PlayerName"), "<color=red>Ann");
  EXPECT_EQ(StoredOnDisk(), "<color=red>Ann") << "written at once";
  EXPECT_FALSE(rig().names->profilePanel->activeSelf());
  EXPECT_EQ(rig().audio->source->clip(), rig().audio->button2);
  eng::Text* shown = rig().names->myName.Get();
  const std::vector<eng::TextRun> full{{"Ann", eng::Color(1, 0, 0, 1)}};
  // Half way through the typing the visible run must already be red but hold fewer than three
  // letters. A tag typed letter by letter would show up as plain text here. At 1.1 s the name is
  // complete.
  world->RunSeconds(0.5f);
  ASSERT_EQ(shown->Runs().size(), 1u) << shown->text;
  EXPECT_EQ(shown->Runs()[0].color, full[0].color) << "the tag comes out whole: " << shown->text;
  EXPECT_LT(shown->Runs()[0].text.size(), 3u) << "typed over a second";
  world->RunSeconds(0.6f);
  EXPECT_EQ(shown->text, "<color=red>Ann");
  EXPECT_EQ(shown->Runs(), full);

  rig().Load();
  EXPECT_EQ(rig().names->myName->text, "<color=red>Ann") << "shown at the next start";
}

TEST_F(SetProfileNameTest, ABlankNameIsNotSaved) {
  rig().Load();
  rig().names->nameInputField->SetText("   ");
  // Called directly, so the method's own refusal is tested and not the disabled button. The panel
  // opened by itself on this first load and has to stay open.
  rig().names->SaveName();
  EXPECT_FALSE(eng::Prefs::HasKey("PlayerName"));
  EXPECT_TRUE(rig().names->profilePanel->activeSelf());
}

}  // namespace
