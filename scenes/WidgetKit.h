#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/MathUtil.h"
#include "engine/ui/Text.h"

namespace eng {
class Button;
class SceneObject;
class Slider;
class World;
}  // namespace eng

// Widgets that the screens of every scene are made of, on the 1280 x 720 layout.
namespace scenes {

// Anchors: fractions of the parent's rectangle.
inline constexpr eng::Vec2 kBottomLeft{0, 0}, kTopLeft{0, 1}, kTopRight{1, 1}, kBottomRight{1, 0};
inline constexpr eng::Vec2 kCentre{0.5f, 0.5f}, kTopCentre{0.5f, 1}, kBottomCentre{0.5f, 0}, kLeftMiddle{0, 0.5f},
    kRightMiddle{1, 0.5f};
inline constexpr eng::Color kPanel{0.08f, 0.1f, 0.14f, 0.88f};
inline constexpr eng::Color kShade{0, 0, 0, 0.45f};
inline constexpr eng::Color kBlueButton{0.2f, 0.45f, 0.85f};
inline constexpr eng::Color kGreenButton{0.2f, 0.65f, 0.3f};
inline constexpr eng::Color kRedButton{0.8f, 0.25f, 0.2f};

/// A white text label on its own object.
eng::Text* Label(eng::World& world, eng::SceneObject* parent, std::string name, std::string text, eng::Vec2 pos,
                 eng::Vec2 size, float fontSize, eng::TextAlignment align = eng::TextAlignment::MiddleCenter,
                 eng::Vec2 anchor = {0, 0});
/// A hidden panel in the middle of the screen with a title along its top; while it shows, the
/// widgets behind it take no press anywhere on the screen.
eng::SceneObject* Panel(eng::World& world, std::string name, eng::SceneObject* parent, eng::Vec2 size,
                        std::string title);
/// A horizontal bar with a "Fill" child; with a handle it can be dragged, without one it only shows a value.
eng::Slider* AddSlider(eng::World& world, std::string name, eng::SceneObject* parent, eng::Vec2 pos, eng::Vec2 size,
                       eng::Color fill, bool handle, eng::Vec2 anchor = {0, 0});

/// The coin display at the top left: "CoinBar" with a coin icon, the balance in "CoinText" and an
/// "AddCoinButton" plus.
struct CoinBarParts {
  eng::SceneObject* bar = nullptr;
  eng::Text* text = nullptr;
  eng::Button* plus = nullptr;
};
CoinBarParts AddCoinBar(eng::World& world, eng::SceneObject* parent);

/// The hidden "WatchVideoPanel" offering a video for coins, with its "WatchVideoButton" and
/// "CloseButton"; opaque covers what lies below it.
struct VideoOfferParts {
  eng::SceneObject* panel = nullptr;
  eng::Button* watch = nullptr;
  eng::Button* close = nullptr;
};
VideoOfferParts AddVideoOffer(eng::World& world, eng::SceneObject* parent, bool opaque);

}  // namespace scenes
