#include "app/render/TextLayout.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

namespace app {

namespace {

struct Broken {
  std::vector<TextLayout::Line> lines;
  bool wordsWhole = true;
};

Broken BreakLines(const std::string& text, const ImFont& font, float pixels, float wrapWidth) {
  Broken out;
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
      if (cut == p && p < end) {
        // A word wider than the box: at least one whole character a line.
        do ++cut;
        while (cut < end && (static_cast<unsigned char>(*cut) & 0xC0) == 0x80);
      }
      // A cut that is neither at a blank nor after one split a word.
      if (cut < end && *cut != ' ' && cut > p && cut[-1] != ' ') out.wordsWhole = false;
      out.lines.push_back({size_t(p - base), size_t(cut - base), 0});
      p = cut;
      while (p < end && *p == ' ') ++p;  // the space a line broke at starts no line
    } while (p < end);
    if (stop == text.size()) break;
    start = stop + 1;
  }
  return out;
}

}  // namespace

float TextLayout::Width(const ImFont& font, size_t begin, size_t end) const {
  return const_cast<ImFont&>(font).CalcTextSizeA(lineHeight, FLT_MAX, 0, text.c_str() + begin, text.c_str() + end).x;
}

TextLayout TextLayout::Of(const eng::UiDrawItem& item, const ImFont& font) {
  TextLayout layout;
  for (const eng::TextRun& r : item.runs) {
    layout.text += r.text;
    layout.runEnds.push_back(layout.text.size());
  }
  layout.lineHeight = item.fontPixels;
  // An icon is one glyph: it never wraps, whatever its box.
  const float wrap = item.face == eng::FontFace::Icon ? 0 : item.rect.max.x - item.rect.min.x;
  // While typing, the lines are those of the whole text, cut back to what is typed so far.
  const bool typing = !item.layoutText.empty();
  const std::string& whole = typing ? item.layoutText : layout.text;
  Broken broken = BreakLines(whole, font, item.fontPixels, wrap);
  layout.wordsWhole = broken.wordsWhole;
  TextLayout full;
  full.text = whole;
  full.lineHeight = item.fontPixels;
  for (Line& line : broken.lines) {
    line.width = full.Width(font, line.begin, line.end);
    if (typing) {
      line.begin = std::min(line.begin, layout.text.size());
      line.end = std::min(line.end, layout.text.size());
    }
    layout.lines.push_back(line);
  }
  return layout;
}

}  // namespace app
