#pragma once
#include "engine/core/Component.h"

/// Draws the cuttable hair pieces below its object as one mesh, in the mesh filter and renderer
/// of its own object: a kind's pieces are many small meshes, and each draw costs. After every
/// change in the number of pieces shown (one cut, a converter's new pieces) it gathers the shown
/// pieces again and switches their own renderers off.
class HairPieceBatch : public eng::Component {
 public:
  void OnLateFrame() override;

 private:
  void Rebuild();
  int shown = -1;
};
