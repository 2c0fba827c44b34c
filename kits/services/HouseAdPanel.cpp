/*
 * Builds a full-screen house ad and reports what the player does with it through callbacks. Open
 * takes the next creative, lays out the card and puts the panel component on the overlay's root.
 * For rewarded formats it also starts a countdown, which OnFrame runs down until the reward is
 * due. The close button removes the overlay and then tells the caller; pressing the action button
 * leaves the panel open.
 */
#include "kits/services/HouseAdPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "kits/services/HouseAdCreative.h"

namespace kit {

namespace {

namespace ui = eng::ui;
namespace theme = eng::ui::theme;

constexpr int kFullScreenSortOrder = 1000;
constexpr float kPad = 12;
constexpr float kPictureWidth = 300;
constexpr float kCloseSize = 48;

// Rounds up, so 4.2 seconds left reads "Reward in 5" and 0 is not shown while time remains.
std::string CountdownText(double seconds) { return "Reward in " + std::to_string(int(std::ceil(seconds))); }

/// The picture side of the card: the creative's sprite or icon on its tint, with the "Ad" label.
void Picture(eng::World& world, eng::SceneObject* card, const HouseAdCreative& creative) {
  const eng::Vec2 size{kPictureWidth, HouseAdPanel::kCardSize.y - 2 * kPad};
  auto* frame = ui::UiObject(world, "HouseAdPicture", card, {kPad, kPad}, size);
  // The decoration takes no pointer input; that is left to the backdrop and the buttons.
  ui::AddSurface(frame, creative.tint, theme::kButtonRadius, 0)->raycastTarget = false;
  if (creative.picture) {
    auto* image = ui::AddImage(ui::UiObject(world, "Picture", frame, {0, 0}, {260, 260}, ui::kCentre),
                               eng::Colors::White);
    image->sprite = creative.picture;
    image->raycastTarget = false;
  } else {
    ui::Icon(world, frame, "Picture", creative.icon.c_str(), {0, 0}, 180, ui::kCentre);
  }
  auto* chip = ui::UiObject(world, "HouseAdLabel", frame, {10, -10}, {44, 26}, ui::kTopLeft);
  ui::AddSurface(chip, theme::kGold, 6, 0)->raycastTarget = false;
  ui::AddText(ui::Stretched(world, "Text", chip), "Ad", theme::kCaptionSize, theme::kPanelSolid,
              eng::TextAlignment::MiddleCenter, eng::FontFace::Bold);
}

}  // namespace

HouseAdPanel* HouseAdPanel::Open(AdFormat format, double watchSeconds, std::function<void()> onClose,
                                 std::function<void()> onWatched, std::function<void()> onAction) {
  eng::World& world = eng::World::Current();
  eng::SceneObject* root = ui::CanvasRoot(world, "HouseAd", kFullScreenSortOrder);
  world.KeepAcrossLoads(root);
  eng::SceneObject* back = ui::Stretched(world, "HouseAdBackground", root);
  ui::AddImage(back, theme::WithAlpha(theme::kVeil, 0.94f));
  // Taken once per panel, so each opening moves the shared rotation on by one.
  const HouseAdCreative creative = HouseAdCreatives::Next();
  auto* card = ui::UiObject(world, "HouseAdCard", back, {0, 0}, kCardSize, ui::kCentre);
  ui::AddSurface(card, theme::kPanelSolid);
  Picture(world, card, creative);

  // With the card 720 wide and a padding of 12, the text column is 720 - 300 - 48 = 372 wide and
  // starts at 330, which leaves 18 free on the right.
  const float column = kCardSize.x - kPictureWidth - 4 * kPad;
  const float left = kPictureWidth + 2.5f * kPad;
  // The title is narrower than the column by the close button's size, 372 - 48 = 324, so that it
  // ends before the button in the top right corner.
  ui::Label(world, card, "HouseAdTitle", creative.headline, {left, -56}, {column - kCloseSize, 96}, theme::kTitleSize,
            eng::TextAlignment::UpperLeft, ui::kTopLeft, eng::FontFace::Bold);
  ui::Label(world, card, "HouseAdBody", creative.body, {left, -160}, {column, 84}, theme::kBodySize,
            eng::TextAlignment::UpperLeft, ui::kTopLeft)
      ->color = theme::kTextMuted;
  auto* action = ui::AddButton(world, "HouseAdAction", card, {left, 2.5f * kPad}, {220, 56}, theme::kPrimary,
                               creative.action, ui::kBottomLeft);
  // The action callback is optional, hence the test before the call.
  action->onClick.AddBound([onAction = std::move(onAction)] {
    if (onAction) onAction();
  });

  auto* panel = root->AddComponent<HouseAdPanel>();
  panel->onClose = std::move(onClose);
  // Other formats leave counting false and their onWatched unused, so OnFrame returns at once for
  // them.
  if (format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial) {
    panel->onWatched = std::move(onWatched);
    panel->remaining = panel->total = watchSeconds;
    panel->counting = true;
    panel->countdown = ui::Label(world, card, "HouseAdCountdown", CountdownText(watchSeconds),
                                 {-2 * kPad, 2.5f * kPad + 14}, {150, 28}, theme::kBodySize,
                                 eng::TextAlignment::MiddleRight, ui::kBottomRight, eng::FontFace::SemiBold);
    panel->countdown->color = theme::kTextGold;
    auto* track = ui::UiObject(world, "HouseAdProgress", card, {left, kPad - 4}, {column, 6}, ui::kBottomLeft);
    ui::AddSurface(track, theme::kTrack, 3, 0)->raycastTarget = false;
    auto* fill = ui::AddSurface(ui::Stretched(world, "Fill", track), theme::kGold, 3, 0);
    fill->raycastTarget = false;
    fill->type = eng::ImageType::Filled;
    fill->fillAmount = 0;
    panel->bar = fill;
  }
  // The button's handler holds a Ref and checks it on each press, so a press after the panel has
  // gone does nothing.
  eng::Ref<HouseAdPanel> self(panel);
  auto* close = ui::IconButton(world, "HouseAdClose", card, {-kPad, -kPad}, kCloseSize, theme::kNeutral,
                               ui::icons::kClose, ui::kTopRight);
  close->onClick.AddBound([self] {
    if (auto* p = self.Get()) {
      // Close destroys the object that owns onClose, so the callback is copied out first and run
      // from the copy. Closing before the countdown ends runs onClose without onWatched.
      auto onClosed = p->onClose;
      p->Close();
      if (onClosed) onClosed();
    }
  });
  return panel;
}

// The component sits on the overlay's root, so destroying its object takes the whole card along.
void HouseAdPanel::Close() { eng::Destroy(gameObject()); }

void HouseAdPanel::OnFrame() {
  if (!counting) return;
  // Real time: the panel holds the time scale at 0 while it is up.
  remaining -= eng::Time::UnscaledDeltaTime();
  if (auto* t = countdown.Get()) t->text = remaining > 0 ? CountdownText(remaining) : "Reward earned";
  // With a total of 5 and 2 seconds remaining the bar is 0.6 full. The clamp covers the last
  // frame, which can take remaining below 0, and the test on total avoids dividing by zero.
  if (auto* b = bar.Get(); b && total > 0) b->fillAmount = float(std::clamp(1 - remaining / total, 0.0, 1.0));
  if (remaining > 0) return;
  // Cleared before the callback, so later frames return early and the reward is reported once.
  counting = false;
  if (onWatched) onWatched();
}

}  // namespace kit
