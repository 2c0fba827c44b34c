#include "engine/io/PrefsAutoSave.h"

#include "engine/io/PrefStore.h"

namespace eng {

void PrefsAutoSave::OnSceneLoaded(int) { Prefs::Save(); }
void PrefsAutoSave::OnAppPause(bool paused) {
  if (paused) Prefs::Save();
}
void PrefsAutoSave::OnQuit() { Prefs::Save(); }

}  // namespace eng
