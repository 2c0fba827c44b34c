#pragma once
#include "engine/ui/Text.h"

// The font files of the interface, by face, as Debian installs them (fonts-inter,
// fonts-comfortaa, fonts-materialdesignicons-webfont; DejaVu from fonts-dejavu-core as the
// fallback). Every path the app reads a font from is here, so that a build that packs the
// files elsewhere maps them in one place.
namespace app::fonts {

struct FontFile {
  eng::FontFace face;
  const char* path;
};

inline constexpr FontFile kFiles[] = {
    {eng::FontFace::Regular, "/usr/share/fonts/opentype/inter/Inter-Regular.otf"},
    {eng::FontFace::Medium, "/usr/share/fonts/opentype/inter/Inter-Medium.otf"},
    {eng::FontFace::SemiBold, "/usr/share/fonts/opentype/inter/Inter-SemiBold.otf"},
    {eng::FontFace::Bold, "/usr/share/fonts/opentype/inter/Inter-Bold.otf"},
    {eng::FontFace::Logo, "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"},
    {eng::FontFace::Icon, "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf"},
};

/// Stands in for any text face whose file is missing.
inline constexpr const char* kFallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kFallbackBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace app::fonts
