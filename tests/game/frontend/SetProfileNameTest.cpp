#include <gtest/gtest.h>

#include "engine/io/JsonFile.h"
#include "engine/io/PrefStore.h"
#include "game/Scripts/Managers/Data.h"
#include "tests/game/frontend/MenuRig.h"

namespace {

using Vesk::Data;

class SetProfileNameTest : public test::MenuTest {
 protected:
  std::string StoredOnDisk() {
    const auto read = eng::JsonFile::Read(eng::Prefs::Store().File());
    return read.value["string"].value("PlayerName", "");
  }
};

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

TEST_F(SetProfileNameTest, OkStoresTheTrimmedNameOnDiskAtOnceAndTypesItAsPlainText) {
  rig().Load();
  rig().names->nameInputField->SetText("  <i>Ann</i> ");
  Press(rig().names->okButton);
  EXPECT_EQ(eng::Prefs::GetString("PlayerName"), "<i>Ann</i>");
  EXPECT_EQ(StoredOnDisk(), "<i>Ann</i>") << "written at once";
  EXPECT_FALSE(rig().names->profilePanel->activeSelf());
  eng::Text* shown = rig().names->myName.Get();
  EXPECT_FALSE(shown->richText);
  world->RunSeconds(0.5f);
  EXPECT_GT(shown->text.size(), 0u);
  EXPECT_LT(shown->text.size(), std::string("<i>Ann</i>").size()) << "typed over a second";
  world->RunSeconds(0.6f);
  EXPECT_EQ(shown->text, "<i>Ann</i>");
  ASSERT_EQ(shown->Runs().size(), 1u) << "markup is shown, not interpreted";

  rig().Load();
  EXPECT_EQ(rig().names->myName->text, "<i>Ann</i>") << "shown at the next start";
}

TEST_F(SetProfileNameTest, ABlankNameIsNotSaved) {
  rig().Load();
  rig().names->nameInputField->SetText("   ");
  rig().names->SaveName();
  EXPECT_FALSE(eng::Prefs::HasKey("PlayerName"));
  EXPECT_TRUE(rig().names->profilePanel->activeSelf());
}

}  // namespace
