#pragma once
#include "engine/core/Color.h"

// The interface's skin in one place: palette, type scale, corner radii and icon glyphs
// (docs/ART.md). Sizes are canvas units at the 720-unit reference height.
namespace eng::ui::theme {

constexpr Color Hex(unsigned rgb, float alpha = 1) {
  return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f, alpha};
}

inline constexpr Color kPanel = Hex(0x1F2430, 0.92f);
inline constexpr Color kPanelSolid = Hex(0x1F2430);
inline constexpr Color kPanelRaised = Hex(0x2A3142);
inline constexpr Color kText = Hex(0xF6F3EC);
inline constexpr Color kTextMuted = Hex(0xB9BFCC);
// Button fills: the accents deepened until the text on them reads at 4.5:1.
inline constexpr Color kPrimary = Hex(0x1C7C44);
inline constexpr Color kSecondary = Hex(0x3461BF);
inline constexpr Color kDanger = Hex(0xC0392B);
inline constexpr Color kNeutral = Hex(0x3A4256);
inline constexpr Color kDisabled = Hex(0x5A6070);
/// A mid grey under either label colour, white or dark (the quality buttons).
inline constexpr Color kQuiet = Hex(0x6F7585);
// Grounds: the front end's backdrop, tracks of bars and sliders, the veil behind full-screen ads.
inline constexpr Color kBackdrop = Hex(0x161B26);
inline constexpr Color kTrack = Hex(0x141821);
inline constexpr Color kVeil = Hex(0x0B0E14);
// Accents for bars, marks and icons (not behind text).
inline constexpr Color kGreen = Hex(0x3DBB6A);
inline constexpr Color kBlue = Hex(0x4A78D4);
inline constexpr Color kRed = Hex(0xE0483E);
inline constexpr Color kGold = Hex(0xF2B632);
inline constexpr Color kAmber = Hex(0xF29A32);
// Light variants of the accents for coloured text on dark panels.
inline constexpr Color kTextGreen = Hex(0x6FE39B);
inline constexpr Color kTextGold = Hex(0xFFD86B);
constexpr Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

/// The veil behind a modal panel.
inline constexpr float kDim = 0.55f;

// Type scale.
inline constexpr float kLogoSize = 44;
inline constexpr float kTitleSize = 30;
inline constexpr float kHeadingSize = 22;
inline constexpr float kBodySize = 18;
inline constexpr float kCaptionSize = 14;

inline constexpr float kPanelRadius = 12;
inline constexpr float kButtonRadius = 10;
inline constexpr float kPanelShadow = 10;
inline constexpr float kButtonShadow = 4;
/// Icons fill this share of their button's height.
inline constexpr float kIconShare = 0.6f;

}  // namespace eng::ui::theme

// Glyphs of the icon font (Material Design icons), drawn with FontFace::Icon.
namespace eng::ui::icons {

inline constexpr const char* kPhone = "\uF3F2";
inline constexpr const char* kPause = "\uF3E4";
inline constexpr const char* kStore = "\uF4DC";
inline constexpr const char* kHand = "\uF2C7";
inline constexpr const char* kScissors = "\uF190";
inline constexpr const char* kHammer = "\uF29B";  // a gavel: the font has no hammer
inline constexpr const char* kWrench = "\uF5B7";
inline constexpr const char* kTrash = "\uF1C0";
inline constexpr const char* kClose = "\uF156";
inline constexpr const char* kPlus = "\uF415";
inline constexpr const char* kVideo = "\uF567";
inline constexpr const char* kPlay = "\uF40A";
inline constexpr const char* kSettings = "\uF493";
inline constexpr const char* kHome = "\uF2DC";
inline constexpr const char* kReplay = "\uF459";
inline constexpr const char* kCheck = "\uF12C";
inline constexpr const char* kAccount = "\uF004";
inline constexpr const char* kSofa = "\uF4B9";
inline constexpr const char* kPaint = "\uF27C";
inline constexpr const char* kDomain = "\uF1D7";
inline constexpr const char* kStar = "\uF4CE";
inline constexpr const char* kGift = "\uF2A1";
inline constexpr const char* kFace = "\uF643";
inline constexpr const char* kWifiOff = "\uF5AA";
inline constexpr const char* kLock = "\uF33E";
inline constexpr const char* kTimer = "\uF51B";
inline constexpr const char* kVolume = "\uF57E";
inline constexpr const char* kCart = "\uF110";

/// Every glyph above: the ones the interface bakes.
inline constexpr const char* kAll[] = {
    kPhone, kPause, kStore, kHand, kScissors, kHammer, kWrench, kTrash, kClose, kPlus, kVideo, kPlay,
    kSettings, kHome, kReplay, kCheck, kAccount, kSofa, kPaint, kDomain, kStar, kGift, kFace, kWifiOff, kLock,
    kTimer, kVolume, kCart};

}  // namespace eng::ui::icons
