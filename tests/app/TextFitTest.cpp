// Every text of the menu, the HUD, its dialogs and the store, laid out with the game's own fonts
// at the window sizes the game supports: it fits its box without splitting a word, and reads at
// 4.5:1 or better against the panel behind it.
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/render/FontSet.h"
#include "app/render/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/TypeText.h"
#include "game/Scripts/Managers/UiManager.h"
#include "game/StoreSystem/ComputerSystem.h"
#include "game/StoreSystem/E_Commerce.h"
#include "tests/support/Contrast.h"
#include "tests/support/SceneTest.h"

namespace {

using Vesk::Data;

using test::Contrast;

// A scene test with the game's fonts baked into an ImGui atlas, so texts can be measured without
// drawing them. Nothing here renders: the checks compare the UI system's draw list with the layout
// made from it.
class TextFitTest : public test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The atlas that fonts builds into belongs to this context, so the context comes first, and
    // the ImFont pointers from fonts are valid only until TearDown destroys it.
    context = ImGui::CreateContext();
    ASSERT_TRUE(fonts.Build(*ImGui::GetIO().Fonts));
  }
  void TearDown() override {
    ImGui::DestroyContext(context);
    SceneTest::TearDown();
  }
  /// Every text drawn now fits and reads, at each window size.
  void ExpectTextsFit(const std::string& what) {
    // The draw list is built anew after each change of size, since it is laid out for the current
    // screen. The last size, 1920 x 1080, stays set when the call returns.
    for (eng::Vec2 screen : {eng::Vec2{800, 600}, eng::Vec2{1280, 720}, eng::Vec2{1920, 1080}}) {
      eng::UiScreen::SetSize(screen);
      const auto items = world->GetSystem<eng::UiSystem>()->BuildDrawList();
      for (size_t i = 0; i < items.size(); ++i) {
        const eng::UiDrawItem& item = items[i];
        // Icon glyphs are pictures, so the rules on words and contrast do not apply to them.
        if (item.kind != eng::UiDrawKind::Text || item.face == eng::FontFace::Icon) continue;
        SCOPED_TRACE(what + " at " + std::to_string(int(screen.x)) + ": " + item.object->name);
        ImFont* font = fonts.For(item.face, item.fontPixels);
        const app::TextLayout layout = app::TextLayout::Of(item, *font);
        const eng::Vec2 box = item.rect.size();
        EXPECT_TRUE(layout.wordsWhole) << layout.text;
        // One pixel of slack absorbs rounding in the glyph widths.
        for (const auto& line : layout.lines) EXPECT_LE(line.width, box.x + 1) << layout.text;
        // Height is the line count times the font size, with 5% and one pixel to spare. A box 40
        // high allows 43: two lines at 20 pixels pass, two at 22 do not.
        EXPECT_LE(item.fontPixels * float(layout.lines.size()), box.y * 1.05f + 1) << layout.text;
        // The panel behind: the last opaque enough image drawn before the text under its centre.
        for (size_t j = i; j-- > 0;) {
          // j runs from i - 1 down to 0, so the first match is the topmost panel under the text. A
          // text with no match gets no contrast check.
          const eng::UiDrawItem& back = items[j];
          // A textured image is passed over because its colour alone does not tell what is seen
          // behind the text.
          if (back.kind != eng::UiDrawKind::Image || back.texture || back.color.a < 0.8f) continue;
          if (!back.rect.Contains(item.rect.center())) continue;
          // Runs can differ in colour, so each must be readable by itself.
          for (const auto& run : item.runs) {
            EXPECT_GE(Contrast(run.color, back.color), 4.5f) << run.text << " on " << back.object->name;
          }
          break;
        }
      }
    }
  }
  ImGuiContext* context = nullptr;
  app::FontSet fonts;
};

TEST_F(TextFitTest, MenuHudDialogsAndStoreTextsFitTheirBoxesAndReadOnTheirPanels) {
  ASSERT_TRUE(world->LoadScene(Data::SceneMainMenu));
  world->RunFrames(2);
  auto* widgets = world->GetSystem<eng::UiSystem>();
  ExpectTextsFit("menu with the name panel");
  widgets->PressWidget("CloseProfileButton");
  widgets->PressWidget("SettingsButton");
  ExpectTextsFit("settings");

  ASSERT_TRUE(world->LoadScene(Data::SceneGamePlay));
  world->RunFrames(3);
  Vesk::UiManager& hud = *Vesk::GameManager::instance->UI.Get();
  hud.hairTypeBar->SetActive(true);
  // Switched on so that their texts join the draw list and are checked too.
  for (auto& b : hud.hairTypeBTN) b->gameObject()->SetActive(true);
  hud.inventryBar->SetActive(true);
  hud.InstantDialogue("You have successfully purchased Three-Seat Couch !");
  world->RunSeconds(0.5f);  // half typed: laid out as the whole message
  ExpectTextsFit("HUD");
  const struct {
    const char* what;
    eng::SceneObject* panel;
  } dialogs[] = {{"task panel", hud.miniGamesPanel.Get()}, {"pause", hud.pausePanel.Get()},
                 {"video offer", hud.watchVideoPanel.Get()}, {"phone", hud.phonePanel.Get()},
                 {"sale", hud.selllingGarbage.Get()}};
  hud.middleText->text = "You can sell this garbage \n for <color=green>30</color> coins";
  hud.Instruction->text = "The fire hydrant by the bakery is leaking. Take the wrench and fix it before the street floods!";
  for (const auto& d : dialogs) {
    d.panel->SetActive(true);
    ExpectTextsFit(d.what);
    // Hidden again before the next one opens, so each dialog is measured over the HUD alone and
    // never over another dialog.
    d.panel->SetActive(false);
  }

  // The store, each tab with its rows, and its dialogs.
  E_Commerce& store = *world->FindObject("ComputerStore")->GetComponent<E_Commerce>();
  store.computerSystem->computerCnvs->SetActive(true);
  for (int k = 0; k < 4; ++k) {
    store.SelectItemType(ItemTypes(k));
    // Lets the world run a frame with the chosen tab before its rows are measured.
    world->RunFrames(1);
    ExpectTextsFit(std::string("store, ") + ItemTypesName(ItemTypes(k)));
  }
  for (eng::SceneObject* panel : {store.insufficientPanel.Get(), store.computerSystem->RewardedAdPanel.Get()}) {
    panel->SetActive(true);
    ExpectTextsFit(panel->name);
    panel->SetActive(false);
  }
}

// Takes the layout of the complete message as the reference, then types the same message into the
// same label and compares the lines at each step.
TEST_F(TextFitTest, ATypedMessageKeepsTheLinesOfTheWholeMessageAtEveryStep) {
  eng::UiScreen::SetSize({1280, 720});
  auto* canvas = eng::ui::CanvasRoot(*world, "Canvas", 0);
  const std::string message = "Answer the phone: the <color=green>fire hydrant</color> by the bakery is leaking again";
  eng::Text* text = eng::ui::Label(*world, canvas, "Message", "", {0, 0}, {240, 140}, 22,
                                   eng::TextAlignment::UpperLeft, eng::ui::kCentre);
  // Lays out the label as it would be drawn now, finding its draw item by its object. With no such
  // item the layout is empty; the line count asserted for the whole message catches that for the
  // reference.
  auto layoutNow = [&] {
    for (const auto& item : world->GetSystem<eng::UiSystem>()->BuildDrawList()) {
      if (item.object.Get() == text->gameObject()) return app::TextLayout::Of(item, *fonts.For(item.face, item.fontPixels));
    }
    return app::TextLayout{};
  };
  text->text = message;
  const app::TextLayout whole = layoutNow();
  // With fewer lines there would be little wrapping to compare.
  ASSERT_GE(whole.lines.size(), 3u);

  text->text.clear();
  Vesk::TypeText(*text, message, 1);
  // Twelve steps of 0.1 s make 1.2 s, by which time the typing must have finished: the checks
  // after the loop expect the full message.
  for (int step = 0; step < 12; ++step) {
    world->RunSeconds(0.1f);
    const app::TextLayout typed = layoutNow();
    SCOPED_TRACE(typed.text);
    // Fatal, because the loop below indexes whole.lines with the typed line's number.
    ASSERT_LE(typed.lines.size(), whole.lines.size());
    // Each line starts where the whole message's does; only the last typed one may end early.
    for (size_t i = 0; i < typed.lines.size(); ++i) {
      // A line with no characters yet has no start or width worth comparing.
      if (typed.lines[i].begin == typed.lines[i].end) continue;
      EXPECT_EQ(typed.lines[i].begin, whole.lines[i].begin) << "line " << i;
      // Holds for a half-typed line as well: its width is already that of the finished line, so
      // aligning by width does not shift it as letters arrive.
      EXPECT_FLOAT_EQ(typed.lines[i].width, whole.lines[i].width) << "line " << i << " slides as it grows";
    }
  }
  EXPECT_EQ(text->text, message);
  EXPECT_TRUE(text->layoutText.empty()) << "a typed text lays out on its own again";
}

TEST_F(TextFitTest, EveryIconOfTheSkinIsBakedSharpAtLargeSizes) {
  ImFont* icons = fonts.For(eng::FontFace::Icon, 120);
  ASSERT_NE(icons, nullptr);
  EXPECT_GE(icons->FontSize, 120) << "an ad card's picture is drawn from a bake at least as large";
  for (const char* glyph : eng::ui::icons::kAll) {
    const auto* b = reinterpret_cast<const unsigned char*>(glyph);  // three bytes: the private use area
    // Decodes three-byte UTF-8: four bits from the first byte and six from each of the others. The
    // bytes EF 80 81 give F000 | 0 | 1 = F001. A glyph string of another length would decode to a
    // wrong code point.
    const unsigned c = ((b[0] & 0x0Fu) << 12) | ((b[1] & 0x3Fu) << 6) | (b[2] & 0x3Fu);
    // The plain FindGlyph would return the fallback glyph for a missing icon and hide the gap.
    EXPECT_NE(icons->FindGlyphNoFallback(ImWchar(c)), nullptr) << std::hex << c;
  }
}

}  // namespace
