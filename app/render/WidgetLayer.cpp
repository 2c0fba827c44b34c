#include "app/render/WidgetLayer.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <glm/glm.hpp>
#include <string>

#include "app/render/UiPainter.h"

namespace app {

namespace {

ImU32 ToU32(const eng::Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

struct Line {
  size_t begin, end;  ///< bytes of the joined text
};

/// Byte offset of the character index in UTF-8 text (the end when past it).
size_t ByteOfCharacter(const std::string& text, int index) {
  int seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (seen++ == index) return i;
  }
  return text.size();
}

std::vector<Line> BreakLines(const std::string& text, const ImFont& font, float pixels, float wrapWidth) {
  std::vector<Line> lines;
  const char* base = text.c_str();
  const float scale = pixels / font.FontSize;
  size_t start = 0;
  while (true) {
    size_t stop = text.find('\n', start);
    if (stop == std::string::npos) stop = text.size();
    const char* p = base + start;
    const char* end = base + stop;
    do {
      const char* cut = wrapWidth > 0 ? font.CalcWordWrapPositionA(scale, p, end, wrapWidth) : end;
      if (cut == p && p < end) ++cut;  // a word wider than the box: at least one character a line
      lines.push_back({size_t(p - base), size_t(cut - base)});
      p = cut;
      while (p < end && *p == ' ') ++p;  // the space a line broke at starts no line
    } while (p < end);
    if (stop == text.size()) break;
    start = stop + 1;
  }
  return lines;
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
  list.AddImageQuad(painter.TextureId(item.texture, cache), p1, p2, p3, p4, ImVec2(item.uvMin.x, item.uvMax.y),
                    ImVec2(item.uvMax.x, item.uvMax.y), ImVec2(item.uvMax.x, item.uvMin.y),
                    ImVec2(item.uvMin.x, item.uvMin.y), ToU32(item.color));
}

void DrawText(ImDrawList& list, const eng::UiDrawItem& item, const UiPainter& painter, int screenHeight) {
  if (item.fontPixels <= 0) return;
  ImFont* font = painter.FontFor(item.fontPixels);
  std::string text;
  std::vector<size_t> runEnds;
  for (const eng::TextRun& r : item.runs) {
    text += r.text;
    runEnds.push_back(text.size());
  }
  const float px = item.fontPixels;
  const float left = item.rect.min.x, right = item.rect.max.x;
  const float top = float(screenHeight) - item.rect.max.y, bottom = float(screenHeight) - item.rect.min.y;
  const std::vector<Line> lines = BreakLines(text, *font, px, right - left);
  auto width = [&](size_t b, size_t e) {
    return font->CalcTextSizeA(px, FLT_MAX, 0, text.c_str() + b, text.c_str() + e).x;
  };
  const int column = int(item.alignment) % 3, row = int(item.alignment) / 3;
  const float total = px * float(lines.size());
  float y = row == 0 ? top : row == 1 ? top + (bottom - top - total) * 0.5f : bottom - total;
  const size_t caret = item.caretIndex >= 0 ? ByteOfCharacter(text, item.caretIndex) : std::string::npos;
  bool caretDrawn = false;
  for (const Line& line : lines) {
    const float w = width(line.begin, line.end);
    const float x0 = column == 0 ? left : column == 1 ? (left + right - w) * 0.5f : right - w;
    float x = x0;
    size_t runBegin = 0;
    for (size_t r = 0; r < item.runs.size(); ++r) {
      const size_t b = std::max(runBegin, line.begin), e = std::min(runEnds[r], line.end);
      runBegin = runEnds[r];
      if (b >= e) continue;
      list.AddText(font, px, ImVec2(x, y), ToU32(item.runs[r].color), text.c_str() + b, text.c_str() + e);
      x += width(b, e);
    }
    if (!caretDrawn && caret >= line.begin && caret <= line.end) {
      const float cx = x0 + width(line.begin, caret);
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
    if (item.rotation != 0) {
      DrawRotatedImage(list, item, painter, cache, topLeft, bottomRight);
    } else if (!item.texture) {
      list.AddRectFilled(topLeft, bottomRight, ToU32(item.color));
    } else {
      // Engine uvs start at the bottom like GL's; ImGui's corners are top left and bottom right.
      list.AddImage(painter.TextureId(item.texture, cache), topLeft, bottomRight, ImVec2(item.uvMin.x, item.uvMax.y),
                    ImVec2(item.uvMax.x, item.uvMin.y), ToU32(item.color));
    }
  }
}

}  // namespace app
