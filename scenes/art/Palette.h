#pragma once
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/ui/Theme.h"

// The colours of docs/ART.md, the only place scene code takes them from.
namespace scenes::art {

/// The colour of an sRGB hex value 0xRRGGBB as materials and textures take it. The renderer shows
/// colour values as they are, so this is the hex value's channels over 255; should the renderer
/// light in linear space one day, this is the one place that converts.
constexpr eng::Color Hex(uint32_t rgb, float alpha = 1) {
  return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f, alpha};
}

/// The colour with its red, green and blue channels times factor (alpha kept): lighter above 1, darker below.
constexpr eng::Color Shade(eng::Color c, float factor) {
  auto clamp = [](float v) { return v < 0 ? 0.0f : v > 1 ? 1.0f : v; };
  return {clamp(c.r * factor), clamp(c.g * factor), clamp(c.b * factor), c.a};
}

/// The colour with another alpha.
constexpr eng::Color WithAlpha(eng::Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

namespace palette {

// Sky and sun
inline constexpr eng::Color kSkyZenith = Hex(0x5B8FD6);
inline constexpr eng::Color kSkyHorizon = Hex(0xF3D9B0);
inline constexpr eng::Color kSun = Hex(0xFFE7B8);

// Brick and plaster
inline constexpr eng::Color kBrick = Hex(0xB5573B);
inline constexpr eng::Color kBrickDark = Hex(0x8C3F2D);
inline constexpr eng::Color kPlaster = Hex(0xE8D8BF);
inline constexpr eng::Color kSand = Hex(0xD9B98C);
inline constexpr eng::Color kSage = Hex(0x9DB38A);
inline constexpr eng::Color kTealPlaster = Hex(0x6FA3A0);

// Wood
inline constexpr eng::Color kOak = Hex(0xC99A5E);
inline constexpr eng::Color kWalnut = Hex(0x7A4E2D);
inline constexpr eng::Color kTrim = Hex(0xF4EEE2);

// Street
inline constexpr eng::Color kAsphalt = Hex(0x3C3F44);
inline constexpr eng::Color kLanePaint = Hex(0xF2EFE6);
inline constexpr eng::Color kKerb = Hex(0xA7A39B);
inline constexpr eng::Color kPavement = Hex(0xC9C1B3);

// Shop
inline constexpr eng::Color kTileCream = Hex(0xEDE6D6);
inline constexpr eng::Color kTileCharcoal = Hex(0x2F3136);
inline constexpr eng::Color kLeatherRed = Hex(0xA3312B);
inline constexpr eng::Color kLeatherBlack = Hex(0x26262A);
inline constexpr eng::Color kChrome = Hex(0xC9CDD2);
inline constexpr eng::Color kMirror = Hex(0xAFC6D3);

// Greenery
inline constexpr eng::Color kLeaf = Hex(0x6E9B4A);
inline constexpr eng::Color kLeafDark = Hex(0x4C7436);
inline constexpr eng::Color kTrunk = Hex(0x6B4A32);

// Accents
inline constexpr eng::Color kBarberRed = Hex(0xD0342C);
inline constexpr eng::Color kBarberBlue = Hex(0x2D5DA8);
// (the four the interface shares are kept with its skin, engine/ui/Theme.h)
inline constexpr eng::Color kCoinGold = eng::ui::theme::kGold;
inline constexpr eng::Color kSignalGreen = eng::ui::theme::kGreen;
inline constexpr eng::Color kWarningAmber = eng::ui::theme::kAmber;
inline constexpr eng::Color kAlertRed = eng::ui::theme::kRed;

// Skin tones, light to dark
inline constexpr eng::Color kSkin[] = {Hex(0xF3D2B3), Hex(0xE4B48C), Hex(0xC98E63), Hex(0x9C6640), Hex(0x6B4429)};

// Hair
inline constexpr eng::Color kHairBlack = Hex(0x1E1A18);
inline constexpr eng::Color kHairDarkBrown = Hex(0x3B2617);
inline constexpr eng::Color kHairChestnut = Hex(0x6E4326);
inline constexpr eng::Color kHairAuburn = Hex(0x8E3F22);
inline constexpr eng::Color kHairBlond = Hex(0xC9A25E);
inline constexpr eng::Color kHairGrey = Hex(0x9C9894);

// Interface: kept with the skin (engine/ui/Theme.h), where the widget builder takes them; named here
// for scene art that shows the interface's colours. Primary, secondary and danger are the accents:
// the skin's button fills are deeper, so that white text reads on them.
inline constexpr eng::Color kPanel = eng::ui::theme::kPanel;
inline constexpr eng::Color kPanelRaised = eng::ui::theme::kPanelRaised;
inline constexpr eng::Color kText = eng::ui::theme::kText;
inline constexpr eng::Color kTextMuted = eng::ui::theme::kTextMuted;
inline constexpr eng::Color kPrimary = eng::ui::theme::kGreen;
inline constexpr eng::Color kSecondary = eng::ui::theme::kBlue;
inline constexpr eng::Color kDanger = eng::ui::theme::kRed;
inline constexpr eng::Color kDisabled = eng::ui::theme::kDisabled;

}  // namespace palette
}  // namespace scenes::art
