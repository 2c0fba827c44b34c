#include "app/render/FontSet.h"

#include <imgui.h>

#include <filesystem>

#include "app/render/FontFiles.h"
#include "engine/core/Log.h"

namespace app {

namespace {

// Baked sizes: small labels and large titles both stay sharp.
constexpr float kTextSizes[] = {16, 32, 64};
constexpr float kIconSizes[] = {32, 64};

// The icon font's glyphs that the interface uses live in this block of the private use area.
constexpr ImWchar kIconRange[] = {0xF000, 0xF6FF, 0};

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
                                                              icon ? kIconRange : nullptr)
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
