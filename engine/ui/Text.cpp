/*
 * Splits marked-up text into runs of one colour by scanning from one "<" to the next with a stack
 * of colours. A readable opening tag pushes a colour and a closing tag pops it; anything else that
 * starts with "<" is kept as text.
 */
#include "engine/ui/Text.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace eng {
namespace {

struct NamedColor {
  std::string_view name;
  uint32_t rgba;
};

// The usual web colour names; green is the light variant of the
// interface's accent, so that a green word keeps its contrast on a dark panel.
constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffffff},   {"black", 0x000000ff},  {"blue", 0x0000ffff},     {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},   {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff}, {"green", 0x6fe39bff},
    {"grey", 0x808080ff},   {"gray", 0x808080ff},   {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff}, {"navy", 0x000080ff},    {"olive", 0x808000ff},
    {"orange", 0xffa500ff}, {"purple", 0x800080ff}, {"red", 0xff0000ff},      {"silver", 0xc0c0c0ff},
    {"teal", 0x008080ff},   {"white", 0xffffffff},  {"yellow", 0xffff00ff},
};

// Red sits in the top byte and alpha in the lowest: 0xff0000ff is opaque red.
Color FromRgba(uint32_t v) {
  return {float((v >> 24) & 0xff) / 255.0f, float((v >> 16) & 0xff) / 255.0f, float((v >> 8) & 0xff) / 255.0f,
          float(v & 0xff) / 255.0f};
}

std::optional<Color> ParseColorValue(std::string_view v) {
  if (!v.empty() && v[0] == '#') {
    std::string_view hex = v.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    uint32_t value = 0;
    auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // from_chars stops without an error at the first character that is no hex digit, so the end is
    // checked too: "12zz56" would otherwise pass as 0x12.
    if (error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    // Six digits move up a byte to make room for full alpha: ff8000 becomes 0xff8000ff.
    return FromRgba(hex.size() == 6 ? (value << 8) | 0xff : value);
  }
  for (const auto& n : kNamedColors) {
    // The match is exact, so "Red" is not found and its tag stays visible.
    if (n.name == v) return FromRgba(n.rgba);
  }
  return std::nullopt;
}

void Append(std::vector<TextRun>& runs, std::string_view text, Color color) {
  if (text.empty()) return;
  // Plain text can arrive in pieces: "a<b" comes as "a", "<" and "b", and joining equal colours
  // leaves one run.
  if (!runs.empty() && runs.back().color == color) {
    runs.back().text += text;
  } else {
    runs.push_back({std::string(text), color});
  }
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color base) {
  constexpr std::string_view kOpen = "<color=";
  constexpr std::string_view kClose = "</color>";
  std::vector<TextRun> runs;
  // The base colour is never popped, since a closing tag needs more than one entry; back()
  // therefore always has a colour to give.
  std::vector<Color> stack{base};
  size_t i = 0;
  while (i < text.size()) {
    size_t lt = text.find('<', i);
    if (lt == std::string_view::npos) {
      Append(runs, text.substr(i), stack.back());
      break;
    }
    Append(runs, text.substr(i, lt - i), stack.back());
    std::string_view rest = text.substr(lt);
    size_t gt = rest.find('>');
    if (gt != std::string_view::npos && rest.starts_with(kOpen)) {
      std::string_view value = rest.substr(kOpen.size(), gt - kOpen.size());
      // Double quotes around the value are optional. The length test keeps a single quote mark
      // from counting as both ends.
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
      if (auto c = ParseColorValue(value)) {
        stack.push_back(*c);
        i = lt + gt + 1;
        continue;
      }
    } else if (rest.starts_with(kClose) && stack.size() > 1) {
      stack.pop_back();
      i = lt + kClose.size();
      continue;
    }
    // Only the bracket is taken as text and the scan resumes right after it, so a valid tag
    // further inside the rejected piece is still found.
    Append(runs, "<", stack.back());
    i = lt + 1;
  }
  return runs;
}

std::vector<TextRun> Text::Runs() const {
  if (richText) return ParseRichText(text, color);
  std::vector<TextRun> runs;
  Append(runs, text, color);
  return runs;
}

}  // namespace eng
