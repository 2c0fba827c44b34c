#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"

namespace eng {

enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

/// The interface's faces of type; Icon is the icon font (its glyphs are icons),
/// Logo the display face of the logo and the shop sign.
enum class FontFace { Regular, Medium, SemiBold, Bold, Logo, Icon };

/// A piece of text in one colour.
struct TextRun {
  std::string text;
  Color color;
  bool operator==(const TextRun&) const = default;
};

/// A text label. With rich text on, <color=#rrggbb>, <color=#rrggbbaa> and
/// <color=name> ... </color> colour parts of it (tags nest); other tags are shown
/// as written. The names are the usual web colours, but green is a light green,
/// which reads on the interface's dark panels.
/// Lines break at "\n"; the renderer wraps at the rectangle's width.
class Text final : public Graphic {
 public:
  UiRole role() const override { return UiRole::Text; }

  std::string text;
  float fontSize = 14;  ///< canvas units
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool richText = true;
  FontFace face = FontFace::Regular;
  /// The whole text that typing is revealing (markup included), or empty. While
  /// the text shown is the start of it, lines break and align as for the whole
  /// text, so a text being typed never rewraps or slides as it grows.
  std::string layoutText;

  /// The text as coloured runs (rich text parsed when on); empty runs are left out.
  std::vector<TextRun> Runs() const;
};

/// Splits rich text into runs; text outside colour tags takes the base colour.
/// An unknown colour or an unmatched </color> stays as text; an unclosed tag
/// colours the rest.
std::vector<TextRun> ParseRichText(std::string_view text, Color base);

}  // namespace eng
