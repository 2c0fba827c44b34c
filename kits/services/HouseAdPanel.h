#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "kits/services/AdTypes.h"

namespace eng {
class Text;
}

namespace kit {

/// The screen of a full-screen house ad: a backdrop that takes every press, a
/// title, a close button ("HouseAdClose") and, for the rewarded kinds, a countdown
/// ("HouseAdCountdown") of real time after which the reward is earned.
class HouseAdPanel final : public eng::Component {
 public:
  /// Builds the panel in an overlay kept across loads; onClose runs when the close
  /// button is pressed, onWatched when a rewarded countdown reaches 0.
  static HouseAdPanel* Open(AdFormat format, double watchSeconds, std::function<void()> onClose,
                            std::function<void()> onWatched);
  /// Removes the panel's overlay.
  void Close();

  void OnFrame() override;

 private:
  std::function<void()> onClose, onWatched;
  double remaining = 0;
  bool counting = false;
  eng::Ref<eng::Text> countdown;
};

}  // namespace kit
