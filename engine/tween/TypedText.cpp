/*
 * Cuts a text once into tokens that together cover every byte, then rebuilds partial strings from
 * them. For one n, Typed takes the glyphs before it and Rest those from it on, so a caller can
 * join the typed part of one text to the tail of another.
 */
#include "engine/tween/TypedText.h"

#include <algorithm>
#include <cctype>

namespace eng {

namespace {
// Returns 1 for a stray, cut-off or malformed sequence, so the constructor's scan always moves on:
// 0xE2 0x82 at the end of a text makes two glyphs.
size_t CodePointSize(std::string_view s, size_t i) {
  unsigned char lead = static_cast<unsigned char>(s[i]);
  size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  if (i + n > s.size()) return 1;
  for (size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  }
  return n;
}

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

/// Size of the tag at i ("<b>", "<color=red>", "</size>") and its name; 0 when none.
size_t TagSize(std::string_view s, size_t i, bool& closing, std::string_view& name) {
  size_t j = i + 1;
  closing = j < s.size() && s[j] == '/';
  if (closing) ++j;
  size_t nameBegin = j;
  while (j < s.size() && IsLetter(s[j])) ++j;
  // A '<' before a digit or a space is plain text, and so is a name with a digit in it, since
  // names hold letters only.
  if (j == nameBegin || j >= s.size()) return 0;
  name = s.substr(nameBegin, j - nameBegin);
  if (!closing && s[j] == '=') {
    while (j < s.size() && s[j] != '>' && s[j] != '<') ++j;
    if (j >= s.size()) return 0;
  }
  return s[j] == '>' ? j + 1 - i : 0;
}
}  // namespace

TypedText::TypedText(std::string textIn, bool richText) : text(std::move(textIn)) {
  std::string_view s = text;
  for (size_t i = 0; i < s.size();) {
    bool closing = false;
    std::string_view name;
    size_t tag = richText && s[i] == '<' ? TagSize(s, i, closing, name) : 0;
    if (tag > 0) {
      tokens.push_back({closing ? Kind::Close : Kind::Open, i, tag, size_t(name.data() - s.data()), name.size()});
      i += tag;
      continue;
    }
    size_t n = CodePointSize(s, i);
    tokens.push_back({Kind::Glyph, i, n});
    ++glyphs;
    i += n;
  }
}

std::string TypedText::Typed(int n) const {
  // Returned whole, with trailing tags and any the text itself leaves open.
  if (n >= glyphs) return text;
  std::string out;
  std::vector<std::string_view> open;
  int typed = 0;
  for (const Token& t : tokens) {
    // Tags after the last typed glyph wait for the glyph they precede.
    if (typed == n) break;
    if (t.kind == Kind::Glyph) ++typed;
    if (t.kind == Kind::Open) open.push_back(Name(t));
    if (t.kind == Kind::Close) {
      auto it = std::find(open.rbegin(), open.rend(), Name(t));
      // Drops the matched tag and those opened after it; next(it).base() is the forward iterator
      // to the same element.
      if (it != open.rend()) open.erase(std::next(it).base(), open.end());
    }
    out += Span(t);
  }
  // Innermost first: with b opened and then i, the i tag is closed before the b tag.
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    out += "</";
    out += *it;
    out += '>';
  }
  return out;
}

std::string TypedText::Rest(int n) const {
  std::string out;
  int seen = 0;
  for (const Token& t : tokens) {
    if (t.kind != Kind::Glyph) continue;
    if (seen++ >= n) out += Span(t);
  }
  return out;
}

}  // namespace eng
