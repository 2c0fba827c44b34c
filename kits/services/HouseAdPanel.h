#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "kits/services/AdTypes.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace kit {

/// The screen of a full-screen house ad: a backdrop that takes every press and, on it, an ad
/// card for one of the game's products (HouseAdCreatives): its picture, the "Ad" label, a
/// headline, a line of text, a call-to-action button ("HouseAdAction"), the close button
/// ("HouseAdClose") in the card's top right corner, which lies clear of every control of the
/// screens below it, and, for the rewarded kinds, a countdown ("HouseAdCountdown") of real
/// time with its bar, after which the reward is earned.
class HouseAdPanel final : public eng::Component {
 public:
  /// The card's size in canvas units (1280 x 720 reference).
  static constexpr eng::Vec2 kCardSize{720, 440};

  /// Builds the panel in an overlay kept across loads; onClose runs when the close button is
  /// pressed, onWatched when a rewarded countdown reaches 0, onAction when the call to action is.
  static HouseAdPanel* Open(AdFormat format, double watchSeconds, std::function<void()> onClose,
                            std::function<void()> onWatched, std::function<void()> onAction = {});
  /// Removes the panel's overlay.
  void Close();

  void OnFrame() override;

 private:
  std::function<void()> onClose, onWatched;
  double remaining = 0, total = 0;
  bool counting = false;
  eng::Ref<eng::Text> countdown;
  eng::Ref<eng::Image> bar;
};

}  // namespace kit
