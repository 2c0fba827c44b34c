#pragma once
#include "engine/core/MathUtil.h"
#include "game/EngineTypes.h"
#include "kits/meshcut/CutterBase.h"

/// The mesh-cutting kit's cutter as the game uses it: every piece a cut creates is
/// also recorded in GameManager.createdObj (when a game manager exists); the pieces'
/// targets carry the cut target's isCutting through the kit. Base of the scissors and
/// of the drag-to-cut inputs.
class GameCutterBase : public kit::CutterBase {
 protected:
  kit::CreatedData CreatePieces(const kit::CutInfo& info, const kit::SliceResult& result) override;

  /// The world point under a screen position, just beyond the camera's near plane.
  static eng::Vec3 NearPoint(const eng::Camera& camera, eng::Vec2 screen);
  /// Asks the kit to cut every target of the active scene on an active object (only
  /// those with isCutting when asked) by the plane through from, to and the eye, with
  /// OnCreated as creation callback. Targets are gathered first, so pieces made on the
  /// way are not cut again; the kit refuses a zero normal (a drag of no length).
  void CutActiveTargets(eng::Vec3 from, eng::Vec3 to, eng::Vec3 eye, bool onlyCutting);
  /// Pushes the pieces of one cut apart by the separation distance.
  void OnCreated(const kit::CutInfo& info, const kit::CreatedData& cData);
};
