#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/MathUtil.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace eng {
class Button;
class SceneObject;
class Slider;
class World;
}  // namespace eng

// Widgets that the screens of the game's scenes share, on the 1280 x 720 layout.
namespace scenes {

using eng::ui::kBottomCentre;
using eng::ui::kBottomLeft;
using eng::ui::kBottomRight;
using eng::ui::kCentre;
using eng::ui::kLeftMiddle;
using eng::ui::kRightMiddle;
using eng::ui::kTopCentre;
using eng::ui::kTopLeft;
using eng::ui::kTopRight;
using eng::ui::AddSlider;
using eng::ui::AddToggle;
using eng::ui::Icon;
using eng::ui::IconButton;
using eng::ui::Label;
using eng::ui::Panel;
using eng::ui::SetIcon;
namespace theme = eng::ui::theme;
namespace icons = eng::ui::icons;

/// A dark translucent strip behind HUD items (coin bar, tool bar).
inline constexpr eng::Color kShade = eng::ui::theme::kPanel;

/// The coin display at the top left: "CoinBar" with a coin icon, the balance in "CoinText" and an
/// "AddCoinButton" plus.
struct CoinBarParts {
  eng::SceneObject* bar = nullptr;
  eng::Text* text = nullptr;
  eng::Button* plus = nullptr;
};
CoinBarParts AddCoinBar(eng::World& world, eng::SceneObject* parent);

/// What a video offer says and what its widgets are called.
struct VideoOffer {
  const char* panel = "WatchVideoPanel";
  const char* watch = "WatchVideoButton";
  const char* close = "CloseButton";
  const char* title = "Free coins";
  const char* closeLabel = "No thanks";
  /// Covers what lies below it; else it lets a little of it through.
  bool opaque = true;
};
/// A hidden modal panel offering a short video for 500 coins, with its watch and close buttons.
struct VideoOfferParts {
  eng::SceneObject* panel = nullptr;
  eng::Button* watch = nullptr;
  eng::Button* close = nullptr;
};
VideoOfferParts AddVideoOffer(eng::World& world, eng::SceneObject* parent, const VideoOffer& offer = {});

}  // namespace scenes
