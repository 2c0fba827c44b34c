#include "game/Scripts/Managers/TypeText.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace Vesk {

eng::TweenRef TypeText(eng::Text& widget, std::string value, float duration, bool richText) {
  // While it types, the widget lays its lines out as for the whole value, so that a word
  // never jumps to the next line as it grows; once all is typed it lays out as usual again.
  // The tween calls back only while its target lives, so the reference stays good.
  auto setter = [&widget, whole = value](const std::string& typed) {
    widget.text = typed;
    widget.layoutText = typed == whole ? std::string() : whole;
  };
  return eng::Tweens::Text(eng::Ref<eng::Object>(&widget), [&widget] { return widget.text; }, std::move(setter),
                           std::move(value), duration, richText);
}

}  // namespace Vesk
