#pragma once
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace kit {

/// Registers its object's mesh for cutting: the mesh filter's mesh, or the skinned
/// renderer's mesh baked in its current pose. Pieces made by a cut get a target of
/// their own with the same flags.
class CutTarget : public eng::Component {
 public:
  /// Pieces of this target may be pushed apart after a cut (CutterBase::SeparatePieces).
  bool separateOnCut = true;
  /// Fill the section of each cut, so that closed meshes stay closed.
  bool capCut = true;
  /// The game's flag: the targets its scissors may cut. Passed on to the pieces.
  bool isCutting = false;
  /// Held at anchor (a point in the object's space): when a cutter drops its pieces, the piece on
  /// the anchor's side of the cut stays as the target was, held there too, and only the others fall.
  bool anchored = false;
  eng::Vec3 anchor{0, 0, 0};

  /// A cut of this target waits for a worker; further cuts are refused until it is handed back.
  bool cutPending() const { return pending; }
  /// The mesh to cut in the object's own space (baked for a skinned renderer), null without one.
  /// The copy is the target's snapshot: the caller owns it and may hand it to another thread.
  eng::MeshPtr SnapshotMesh() const;
  /// Whether the mesh is baked from a skinned renderer (its space then has no scale).
  bool Skinned() const;

 private:
  friend class CutterBase;
  bool pending = false;
};

}  // namespace kit
