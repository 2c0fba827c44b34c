/*
 * Swaps the touch controls for the tutorial panel after a delay; End brings the controls back and
 * stores the finished state. Fun touches neither, it only sets the time scale and plays a sound.
 */
#include "game/frontend/Tutorail.h"

#include "engine/core/Time.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Managers/SoundEffects.h"
#include "game/frontend/TouchControls.h"

using Vesk::Data;

void Tutorail::Setup_Tutorail(int _time) { StartRoutine(ShowPanelAfter(_time)); }

eng::Routine Tutorail::ShowPanelAfter(int _time) {
  // Game time does not advance at time scale 0, so a freeze also holds up this wait.
  co_await eng::WaitForSeconds{float(_time)};
  Vesk::ShowTouchControls(*this, false, "Tutorail::Setup_Tutorail");
  if (Vesk::RequireRef(*this, CompPanel, "Tutorail::Setup_Tutorail", "CompPanel")) CompPanel->SetActive(true);
}

void Tutorail::Fun(int time) {
  eng::Time::SetTimeScale(float(time));
  if (Vesk::SoundEffects* sounds = Vesk::SoundEffects::instance.Get()) sounds->PlaySound(sounds->pickup);
}

void Tutorail::End() {
  Vesk::ShowTouchControls(*this, true, "Tutorail::End");
  Data::SaveData("TutorailOnce", 5);
}
