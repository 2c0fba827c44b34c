#pragma once
#include <string>
#include <vector>

#include "engine/ui/UiDrawList.h"

struct ImFont;

namespace app {

/// A text item broken into lines for its box: the words wrap at the box's width, and a
/// text being typed is broken as its whole text is (UiDrawItem::layoutText).
struct TextLayout {
  struct Line {
    size_t begin, end;  ///< bytes of text
    float width;        ///< pixels of the whole line (of the whole text, while typing)
  };
  std::string text;     ///< the runs' text, joined
  std::vector<size_t> runEnds;
  std::vector<Line> lines;
  float lineHeight = 0;
  /// False when a word had to be split because it is wider than the box.
  bool wordsWhole = true;

  /// Lays the item out with the font.
  static TextLayout Of(const eng::UiDrawItem& item, const ImFont& font);
  /// Width in pixels of bytes [begin, end) of text.
  float Width(const ImFont& font, size_t begin, size_t end) const;
};

}  // namespace app
