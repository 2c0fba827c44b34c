#pragma once
#include <string>

#include "engine/tween/TweenRef.h"

namespace eng {
class Text;
}

namespace Vesk {

/// Types value into the text widget over duration seconds, over whatever the widget
/// shows when the typing starts (with richText, tags come out whole); the tween dies with the widget.
eng::TweenRef TypeText(eng::Text& widget, std::string value, float duration, bool richText = true);

}  // namespace Vesk
