#pragma once

namespace Vesk::CustomEditor {

/// A marker type with no members; nothing carries it.
class CustomEditorAttribute {
 public:
  CustomEditorAttribute() = default;
};

}  // namespace Vesk::CustomEditor
