/*
 * Turns UI items into ImGui draw commands in list order, so later items cover earlier ones. Draw
 * flips an item's box to a top-left origin and picks one path: text, a rotated quad, a plain
 * surface with its shadow, or a rounded image. The commands wait in the painter's list until its
 * End draws them, so Draw has to run between the painter's Begin and End.
 */
#include "app/render/WidgetLayer.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <glm/glm.hpp>
#include <string>

#include "app/render/TextLayout.h"
#include "app/render/UiPainter.h"

namespace app {

namespace {

ImU32 ToU32(const eng::Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

/// Byte offset of the character index in UTF-8 text (the end when past it).
size_t ByteOfCharacter(const std::string& text, int index) {
  int seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted: in "éa", index 1 skips
    // both bytes of é and gives offset 2.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (seen++ == index) return i;
  }
  return text.size();
}

/// The skin's box: a soft shadow (stacked translucent rounded boxes, widening and fading),
/// the fill, and a lighter line along the top edge.
void DrawSurface(ImDrawList& list, const eng::UiDrawItem& item, ImVec2 a, ImVec2 b) {
  const eng::ImageShape& shape = item.shape;
  // Capped at half the shorter side: a 40 x 20 box asking for 16 gets 10.
  const float radius = std::min(shape.cornerRadius, std::min(b.x - a.x, b.y - a.y) * 0.5f);
  if (shape.shadow > 0) {
    constexpr int kLayers = 5;
    const float alpha = 0.28f * item.color.a;
    // Outermost layer first: a shadow of 10 grows the box by 10, 8, 6, 4 and 2, each shifted down
    // 4.5. All five overlap near the box and only one reaches the rim, which makes the fade.
    for (int i = kLayers; i >= 1; --i) {
      const float grow = shape.shadow * float(i) / kLayers;
      const float drop = shape.shadow * 0.45f;
      list.AddRectFilled(ImVec2(a.x - grow, a.y - grow + drop), ImVec2(b.x + grow, b.y + grow + drop),
                         ToU32({0, 0, 0, alpha / kLayers}), radius + grow);
    }
  }
  list.AddRectFilled(a, b, ToU32(item.color), radius);
  // The line needs a straight stretch between the two rounded corners.
  if (shape.topEdge && b.x - a.x > 2 * radius) {
    const eng::Color edge{std::min(1.0f, item.color.r + 0.12f), std::min(1.0f, item.color.g + 0.12f),
                          std::min(1.0f, item.color.b + 0.12f), item.color.a};
    const float inset = std::max(radius * 0.7f, 1.0f);
    list.AddLine(ImVec2(a.x + inset, a.y + 0.5f), ImVec2(b.x - inset, a.y + 0.5f), ToU32(edge), 1);
  }
}

/// An image turned about its centre: screen y points down here, so the engine's
/// counter-clockwise angle turns the other way.
void DrawRotatedImage(ImDrawList& list, const eng::UiDrawItem& item, UiPainter& painter, GpuCache& cache,
                      ImVec2 topLeft, ImVec2 bottomRight) {
  const ImVec2 c((topLeft.x + bottomRight.x) * 0.5f, (topLeft.y + bottomRight.y) * 0.5f);
  const float hx = (bottomRight.x - topLeft.x) * 0.5f, hy = (bottomRight.y - topLeft.y) * 0.5f;
  const float a = -glm::radians(item.rotation), ca = std::cos(a), sa = std::sin(a);
  auto at = [&](float x, float y) { return ImVec2(c.x + x * ca - y * sa, c.y + x * sa + y * ca); };
  const ImVec2 p1 = at(-hx, -hy), p2 = at(hx, -hy), p3 = at(hx, hy), p4 = at(-hx, hy);
  if (!item.texture) {
    list.AddQuadFilled(p1, p2, p3, p4, ToU32(item.color));
    return;
  }
  // The uvs follow the corners, so the picture turns with the quad; p1, the top left before
  // turning, takes the image's top, uvMax.y.
  list.AddImageQuad(painter.TextureId(item.texture, cache), p1, p2, p3, p4, ImVec2(item.uvMin.x, item.uvMax.y),
                    ImVec2(item.uvMax.x, item.uvMax.y), ImVec2(item.uvMax.x, item.uvMin.y),
                    ImVec2(item.uvMin.x, item.uvMin.y), ToU32(item.color));
}

void DrawText(ImDrawList& list, const eng::UiDrawItem& item, const UiPainter& painter, int screenHeight) {
  if (item.fontPixels <= 0) return;
  ImFont* font = painter.FontFor(item.face, item.fontPixels);
  if (!font) return;
  const TextLayout layout = TextLayout::Of(item, *font);
  const std::string& text = layout.text;
  const float px = item.fontPixels;
  const float left = item.rect.min.x, right = item.rect.max.x;
  const float top = float(screenHeight) - item.rect.max.y, bottom = float(screenHeight) - item.rect.min.y;
  // The alignment counts row by row from the top left: 5 gives column 2 (right) and row 1
  // (middle).
  const int column = int(item.alignment) % 3, row = int(item.alignment) / 3;
  const float total = px * float(layout.lines.size());
  // Three lines of 20 in a box 100 high start 20 below its top when centred; text taller than the
  // box sticks out equally above and below.
  float y = row == 0 ? top : row == 1 ? top + (bottom - top - total) * 0.5f : bottom - total;
  // npos lies past the end of any line, so no line draws a caret.
  const size_t caret = item.caretIndex >= 0 ? ByteOfCharacter(text, item.caretIndex) : std::string::npos;
  bool caretDrawn = false;
  for (const TextLayout::Line& line : layout.lines) {
    const float w = line.width;
    // While typing, the width is that of the finished line, so centred or right-aligned text does
    // not shift as characters appear.
    const float x0 = column == 0 ? left : column == 1 ? (left + right - w) * 0.5f : right - w;
    float x = x0;
    size_t runBegin = 0;
    for (size_t r = 0; r < item.runs.size(); ++r) {
      // The part of the run that lies on this line: with runs ending at 5 and 12, a line of bytes
      // 3 to 9 draws 3 to 5 in the first colour and 5 to 9 in the second.
      const size_t b = std::max(runBegin, line.begin), e = std::min(layout.runEnds[r], line.end);
      runBegin = layout.runEnds[r];
      if (b >= e) continue;
      list.AddText(font, px, ImVec2(x, y), ToU32(item.runs[r].color), text.c_str() + b, text.c_str() + e);
      x += layout.Width(*font, b, e);
    }
    // Where a word was split, one line's end is the next one's begin; caretDrawn keeps the caret
    // on the earlier line only. Empty text still has one empty line, so its caret shows.
    if (!caretDrawn && caret >= line.begin && caret <= line.end) {
      const float cx = x0 + layout.Width(*font, line.begin, caret);
      const eng::Color c = item.runs.empty() ? item.color : item.runs.front().color;
      list.AddRectFilled(ImVec2(cx, y), ImVec2(cx + std::max(1.0f, px / 16), y + px), ToU32(c));
      caretDrawn = true;
    }
    y += px;
  }
}

}  // namespace

void WidgetLayer::Draw(const std::vector<eng::UiDrawItem>& items, UiPainter& painter, GpuCache& cache,
                       int screenHeight) {
  ImDrawList& list = painter.List();
  for (const eng::UiDrawItem& item : items) {
    if (item.kind == eng::UiDrawKind::Text) {
      DrawText(list, item, painter, screenHeight);
      continue;
    }
    const ImVec2 topLeft(item.rect.min.x, float(screenHeight) - item.rect.max.y);
    const ImVec2 bottomRight(item.rect.max.x, float(screenHeight) - item.rect.min.y);
    // Added before the item itself, so what was drawn earlier darkens and this item does not.
    if (item.shape.dimBehind > 0) {
      // The painter's clip rectangle is the screen.
      list.AddRectFilled(ImVec2(-1, -1), ImVec2(1e5f, 1e5f), ToU32({0, 0, 0, item.shape.dimBehind}));
    }
    // The rotated path draws a bare quad, without shadow, top edge or rounded corners.
    if (item.rotation != 0) {
      DrawRotatedImage(list, item, painter, cache, topLeft, bottomRight);
    } else if (!item.texture) {
      DrawSurface(list, item, topLeft, bottomRight);
    } else {
      // Engine uvs start at the bottom like GL's; ImGui's corners are top left and bottom right.
      list.AddImageRounded(painter.TextureId(item.texture, cache), topLeft, bottomRight,
                           ImVec2(item.uvMin.x, item.uvMax.y), ImVec2(item.uvMax.x, item.uvMin.y), ToU32(item.color),
                           item.shape.cornerRadius);
    }
  }
}

}  // namespace app
