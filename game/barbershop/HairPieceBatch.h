#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Hair;

/// Draws the cuttable hair pieces below its object as one mesh, in the mesh filter and renderer
/// of its own object: a kind's pieces are many small meshes, and each draw costs. It gathers the
/// pieces when it first runs (the converters have made them by then: they run at the customer's
/// start) and switches their own renderers off; after every change in the number of pieces shown
/// (a cut hides one, and a hidden piece never comes back) it builds the mesh again.
class HairPieceBatch : public eng::Component {
 public:
  void OnLateFrame() override;

 private:
  void Rebuild();
  std::vector<eng::Ref<Hair>> pieces;
  int shown = -1;
};
