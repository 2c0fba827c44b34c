#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFrame.h"

namespace eng {

enum class UiDrawKind { Image, Text };

/// One visible graphic, ready to draw: the renderer draws the items of a list in
/// order (later ones on top). Coordinates are screen pixels, origin bottom left.
struct UiDrawItem {
  UiDrawKind kind = UiDrawKind::Image;
  /// Images: the visible (filled) part. Texts: the box the text is aligned in.
  ScreenRect rect;
  /// Graphic colour times its widget's state tint, alpha times the canvas groups' alpha.
  Color color;

  /// Images: the sprite's texture, null for a plain colour rectangle.
  TexturePtr texture;
  /// Images: the skin's shape, in screen pixels.
  ImageShape shape;
  /// Images: texture coordinates (0..1, origin bottom left) at rect.min and rect.max.
  Vec2 uvMin{0, 0}, uvMax{1, 1};

  /// Texts: the runs with their final colours (tint and alpha applied).
  std::vector<TextRun> runs;
  /// Texts: the font size in screen pixels.
  float fontPixels = 0;
  TextAlignment alignment = TextAlignment::UpperLeft;
  FontFace face = FontFace::Regular;
  /// Texts: the whole text being typed, without markup, when the runs are the start of it (else empty).
  std::string layoutText;
  /// Texts of a focused input field: the caret stands before this character
  /// (counted over the runs' text, in characters); -1 otherwise.
  int caretIndex = -1;

  /// Images: turn about the rect's centre in degrees, counter-clockwise (the widget
  /// object's own local z angle; hit-testing ignores it).
  float rotation = 0;

  /// The state of the widget whose target graphic this is (Normal for plain graphics).
  SelectableState state = SelectableState::Normal;
  Ref<SceneObject> object;
};

}  // namespace eng
