#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/MathUtil.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Slider;
class Toggle;
class World;
}  // namespace eng

// Builds widgets in the interface's skin (engine/ui/Theme.h); scenes and kits alike make
// their screens of these. Positions and sizes are canvas units.
namespace eng::ui {

// Anchors: fractions of the parent's rectangle.
inline constexpr Vec2 kBottomLeft{0, 0}, kTopLeft{0, 1}, kTopRight{1, 1}, kBottomRight{1, 0};
inline constexpr Vec2 kCentre{0.5f, 0.5f}, kTopCentre{0.5f, 1}, kBottomCentre{0.5f, 0}, kLeftMiddle{0, 0.5f},
    kRightMiddle{1, 0.5f};

/// A root object with a screen canvas of this sort order (later ones on top).
SceneObject* CanvasRoot(World& world, std::string name, int sortOrder);
/// A widget object of the given size under parent. Its pivot is the anchor point, a fraction
/// of the parent's rectangle ({0, 0} bottom left, {1, 1} top right), and pos moves the pivot
/// from there.
SceneObject* UiObject(World& world, std::string name, SceneObject* parent, Vec2 pos, Vec2 size, Vec2 anchor = {0, 0});
/// A widget object stretched over its parent.
SceneObject* Stretched(World& world, std::string name, SceneObject* parent);
/// A plain coloured rectangle (or sprite) on the object.
Image* AddImage(SceneObject* object, Color color);
/// A box in the skin: rounded corners, a soft shadow and a lighter top edge.
Image* AddSurface(SceneObject* object, Color color, float radius = theme::kPanelRadius,
                  float shadow = theme::kPanelShadow);
/// A text that the pointer passes through.
Text* AddText(SceneObject* object, std::string text, float size, Color color,
              TextAlignment align = TextAlignment::MiddleCenter, FontFace face = FontFace::Regular);
/// A text label on its own object, in the text colour.
Text* Label(World& world, SceneObject* parent, std::string name, std::string text, Vec2 pos, Vec2 size,
            float fontSize, TextAlignment align = TextAlignment::MiddleCenter, Vec2 anchor = {0, 0},
            FontFace face = FontFace::Regular);
/// An icon glyph (engine/ui/Theme.h) centred in a box of the given size.
Text* Icon(World& world, SceneObject* parent, std::string name, const char* glyph, Vec2 pos, float size,
           Vec2 anchor = {0, 0}, Color color = theme::kText);
/// A button in the skin: a rounded fill that darkens when pressed and greys out when disabled,
/// and a centred label child "Label" when the label is not empty.
Button* AddButton(World& world, std::string name, SceneObject* parent, Vec2 pos, Vec2 size, Color color,
                  std::string label, Vec2 anchor = {0, 0});
/// Puts an icon child "Icon" on a button: centred without a label, else before the label, which moves right.
Text* SetIcon(World& world, Button& button, const char* glyph);
/// A round button showing only an icon.
Button* IconButton(World& world, std::string name, SceneObject* parent, Vec2 pos, float size, Color color,
                   const char* glyph, Vec2 anchor = {0, 0});
/// A hidden modal panel in the middle of the screen with a title along its top: while it
/// shows, the screen behind it is dimmed and takes no press, and it draws above its canvas.
SceneObject* Panel(World& world, std::string name, SceneObject* parent, Vec2 size, std::string title);
/// A horizontal bar with a "Fill" child; with a handle it can be dragged, without one it only
/// shows a value.
Slider* AddSlider(World& world, std::string name, SceneObject* parent, Vec2 pos, Vec2 size, Color fill, bool handle,
                  Vec2 anchor = {0, 0});
/// A box with a check mark ("Box", "Checkmark") and a label on its right.
Toggle* AddToggle(World& world, std::string name, SceneObject* parent, Vec2 pos, float boxSize, std::string label,
                  float labelWidth, bool on, Vec2 anchor = {0, 0});

}  // namespace eng::ui
