#include "app/render/FontSet.h"

#include <imgui.h>

#include <filesystem>
#include <vector>

#include "app/render/FontFiles.h"
#include "engine/core/Log.h"
#include "engine/ui/Theme.h"

namespace app {

namespace {

// Baked sizes: small labels and large titles both stay sharp; icons go larger, on ad cards.
constexpr float kTextSizes[] = {16, 32, 64};
constexpr float kIconSizes[] = {32, 64, 128};

/// The code point of a glyph given as one UTF-8 character (three bytes in the private use area).
ImWchar CodePoint(const char* glyph) {
  const auto* b = reinterpret_cast<const unsigned char*>(glyph);
  if (b[0] < 0x80) return b[0];
  if ((b[0] >> 5) == 0x6) return ImWchar(((b[0] & 0x1F) << 6) | (b[1] & 0x3F));
  return ImWchar(((b[0] & 0x0F) << 12) | ((b[1] & 0x3F) << 6) | (b[2] & 0x3F));
}

/// Only the icons the interface uses are baked: the whole font at the large sizes would fill a
/// huge atlas. Ranges of one glyph each, ended by 0, as the atlas takes them.
const ImWchar* IconRanges() {
  static const std::vector<ImWchar> ranges = [] {
    std::vector<ImWchar> out;
    for (const char* glyph : eng::ui::icons::kAll) {
      const ImWchar c = CodePoint(glyph);
      out.push_back(c);
      out.push_back(c);
    }
    out.push_back(0);
    return out;
  }();
  return ranges.data();
}

const char* FileOf(eng::FontFace face) {
  for (const auto& f : fonts::kFiles) {
    if (f.face == face) return f.path;
  }
  return fonts::kFallback;
}

}  // namespace

bool FontSet::Build(ImFontAtlas& atlas) {
  for (const auto& file : fonts::kFiles) {
    const eng::FontFace face = file.face;
    const bool icon = face == eng::FontFace::Icon;
    std::string path = FileOf(face);
    if (!std::filesystem::exists(path)) {
      const bool bold = face == eng::FontFace::Bold || face == eng::FontFace::Logo || face == eng::FontFace::SemiBold;
      const std::string fallback = bold ? fonts::kFallbackBold : fonts::kFallback;
      eng::Log::Warning("FontSet::Build: font missing, using " + fallback + ", " + path);
      path = std::filesystem::exists(fallback) ? fallback : std::string();
    }
    Baked& baked = faces[size_t(face)];
    const float* sizes = icon ? kIconSizes : kTextSizes;
    const size_t count = icon ? std::size(kIconSizes) : std::size(kTextSizes);
    for (size_t i = 0; i < count; ++i) {
      ImFontConfig config;
      config.OversampleH = sizes[i] > 32 ? 1 : 2;
      ImFont* font = !path.empty() ? atlas.AddFontFromFileTTF(path.c_str(), sizes[i], &config,
                                                              icon ? IconRanges() : nullptr)
                                   : atlas.AddFontDefault(&config);
      if (!font) return false;
      baked.fonts.push_back(font);
      baked.sizes.push_back(path.empty() ? 13 : sizes[i]);
    }
  }
  return atlas.Build();
}

ImFont* FontSet::For(eng::FontFace face, float pixelSize) const {
  const Baked& baked = faces[size_t(face)];
  if (baked.fonts.empty()) return nullptr;
  for (size_t i = 0; i < baked.fonts.size(); ++i) {
    if (baked.sizes[i] >= pixelSize) return baked.fonts[i];
  }
  return baked.fonts.back();
}

}  // namespace app
