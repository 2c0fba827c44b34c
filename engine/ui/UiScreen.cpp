/*
 * Holds one screen size shared by the whole process, raised to at least one pixel.
 */
#include "engine/ui/UiScreen.h"

#include <algorithm>

namespace eng {
namespace {
Vec2 gSize{1280, 720};
}

Vec2 UiScreen::size() { return gSize; }

void UiScreen::SetSize(Vec2 pixels) { gSize = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)}; }

}  // namespace eng
