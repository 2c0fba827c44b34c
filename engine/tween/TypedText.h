#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// A text split into what typing reveals one at a time: glyphs (whole UTF-8 code
/// points; a malformed byte counts as one) and, with rich text, markup tags
/// (<name>, <name=value>, </name>) that come out whole and are never counted.
class TypedText {
 public:
  TypedText() = default;
  TypedText(std::string text, bool richText);

  int GlyphCount() const { return glyphs; }
  /// The first n glyphs with the tags up to the n-th one; tags still open are
  /// closed at the end, so the markup is valid. All glyphs: the text unchanged.
  std::string Typed(int n) const;
  /// The glyphs from index n on, without tags.
  std::string Rest(int n) const;

 private:
  enum class Kind { Glyph, Open, Close };
  struct Token {
    Kind kind;
    size_t begin, size;
    size_t nameBegin = 0, nameSize = 0;  ///< offsets, so copies of the text stay right
  };
  std::string_view Span(const Token& t) const { return std::string_view(text).substr(t.begin, t.size); }
  std::string_view Name(const Token& t) const { return std::string_view(text).substr(t.nameBegin, t.nameSize); }

  std::string text;
  std::vector<Token> tokens;
  int glyphs = 0;
};

}  // namespace eng
