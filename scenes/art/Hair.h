#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

// Hair as clumps of tapered strands rooted on the head's surface (People.h), combed along it.
// Everything is in head space round the head's middle (kHeadCentre): +y up, +z to the face.
namespace scenes::art {

/// Which way hair is combed from a root.
enum class HairFlow {
  Back,      ///< from the brow over the crown and down the back
  SidePart,  ///< away from a parting on one side, the fringe swept across
  Crown,     ///< out from a whorl on the crown, the fringe forward (a natural crop)
  Out,       ///< straight out from the skin (curls)
  Down,      ///< down the face (mustache and beard)
};

/// How one kind of hair lies.
struct HairLay {
  HairFlow flow = HairFlow::Back;
  float length = 0.06f;     ///< of a strand
  float thickness = 0.006f; ///< a strand's radius at its root
  float lift = 0.006f;      ///< how far the strands stand off the skin
  float hang = 0;           ///< 0 follows the head's shape to the tips, 1 falls away under its weight
  float curl = 0;           ///< 0 straight, 1 tightly wavy
  int strands = 3;          ///< per clump
  float spread = 0.012f;    ///< how far a clump's roots lie apart
  float parting = 0.35f;    ///< SidePart: the parting's x (of a unit direction), + to the right
};

/// One clump rooted where direction meets the head, combed as lay says. Vertex colours: colour
/// with a little variation per strand, darker at the roots, lighter at the tips.
eng::MeshPtr HairClump(eng::Vec3 direction, const HairLay& lay, eng::Color colour, uint32_t seed);

/// The head's surface lifted by lift where margin(direction) is 0 or more (its edge, the hairline,
/// follows margin's zero smoothly), mottled round colour: the short hair under long clumps, and
/// what a clipper leaves.
eng::MeshPtr HairShell(const std::function<float(eng::Vec3)>& margin, float lift, eng::Color colour, uint32_t seed);

}  // namespace scenes::art
