#pragma once

namespace eng {
class World;
}

namespace scenes {

/// The mesh slicing tools' own scenes (nothing in the game leads to them; reach them
/// with --scene): "MeshSlicer" (a dragged line slices the shapes, the background
/// cycles), "ClickCut" (a click slices the shape under it) and "KitCut" (drags cut
/// on the mesh-cutting kit, on its worker threads).
inline constexpr const char* kMeshSlicerScene = "MeshSlicer";
inline constexpr const char* kClickCutScene = "ClickCut";
inline constexpr const char* kKitCutScene = "KitCut";
void RegisterMeshCutterScenes(eng::World& world);

}  // namespace scenes
