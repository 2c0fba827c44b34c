#pragma once
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/Scripts/Interaction/TapSystem.h"
#include "kits/minimap/MinimapRoute.h"
#include "tests/game/barbershop/ShopTest.h"

namespace test {

/// The shop's hub with what the town jobs need of the player: a pipe pick point under the
/// camera and a bin place; and helpers to answer the phone and tap the tap game.
class TownJobsTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    player->pickedPoint = Child(playerCamera->gameObject(), "PipePoint", {0.2f, -0.3f, 0.8f})->transform();
    player->binPlace = Child(player->gameObject(), "BinPlace", {0.4f, 0.7f, 0.6f})->transform();
    auto clip = [](const char* name) { return eng::AudioSynth::Tone({.name = name, .duration = 0.3f}); };
    sounds->closeBinLit = clip("closeBinLit");
    sounds->recievePhoneCall = clip("recievePhoneCall");
    sounds->upgrade = clip("upgrade");
  }

  /// Builds the site inactive (so its creation step finds its references set), then shows it
  /// and lets its interactables find the game manager.
  template <class T, class Wire>
  T* Site(const std::string& name, Wire wire, eng::Vec3 at = {0, 0, 5}) {
    eng::SceneObject* o = Object(name, at);
    o->SetActive(false);
    auto* job = o->AddComponent<T>();
    wire(*job, *o);
    o->SetActive(true);
    Step(55);
    return job;
  }

  bool Ringing() const { return Shown(ui->phoneAlert.Get()); }
  /// Answers the ringing phone, lets the text type out and ends the call.
  void ReadCall() {
    ui->phoneAlert->onClick.Invoke();
    Step(130);
    ui->doneBTN->onClick.Invoke();
  }
  /// One tap of the tap game: the pointer down for one step, up for the next.
  void Tap() {
    Input().SetMouseButton(0, true);
    Step();
    Input().SetMouseButton(0, false);
    Step();
  }
  /// Taps every 0.2 s until the tap game is over (or after 60 taps); the taps made.
  int TapUntilDone() {
    int taps = 0;
    while (TapRunning() && taps < 60) {
      Tap();
      ++taps;
      Step(8);
    }
    return taps;
  }
  bool TapRunning() const { return Shown(ui->tapSystem->tapPanel.Get()); }
  bool Ticked(int entry) const { return ui->minitaskToggleBTNs[size_t(entry)]->isOn(); }
  bool TaskPanelShown() const { return Shown(ui->miniGamesPanel.Get()); }
  /// Where the game manager last sent the minimap route; null once it hid it.
  const eng::Transform* RouteTo() const { return gm->minimapRoutes->destinationPoint.Get(); }
  static float Seconds(int steps) { return 0.02f * float(steps); }
};

}  // namespace test
