#include "game/Scripts/Managers/TypeText.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace Vesk {

eng::TweenRef TypeText(eng::Text& widget, std::string value, float duration, bool richText) {
  // The tween calls back only while its target lives, so the reference stays good.
  return eng::Tweens::Text(
      eng::Ref<eng::Object>(&widget), [&widget] { return widget.text; },
      [&widget](const std::string& typed) { widget.text = typed; }, std::move(value), duration, richText);
}

}  // namespace Vesk
