/*
 * Picks a landing spot for a delivered piece: PutDown walks the rows in order, asks Waiting how
 * crowded each one is, and moves the piece there.
 */
#include "game/StoreSystem/DeliverySpots.h"

#include <limits>

#include "game/barbershop/Furniture.h"

namespace {

/// The pieces other than arriving that wait on the spot: within half a row of it on the floor.
int Waiting(const eng::Transform& point, const eng::SceneObject& arriving, eng::Vec3 spot) {
  int count = 0;
  for (int i = 0; i < point.childCount(); ++i) {
    eng::Transform* child = point.GetChild(i);
    // The arriving piece is already a child of the point and would otherwise count against its own
    // spot.
    if (!child || child->gameObject() == &arriving) continue;
    auto* piece = child->gameObject()->GetComponent<Furniture>();
    if (!piece || !piece->newChair) continue;
    const eng::Vec3 d = child->position() - spot;
    if (glm::length(eng::Vec2(d.x, d.z)) < DeliverySpots::kSpacing / 2) ++count;
  }
  return count;
}

}  // namespace

void DeliverySpots::PutDown(eng::Transform& point, eng::SceneObject& piece) {
  eng::Vec3 best = point.position();
  int fewest = std::numeric_limits<int>::max();
  for (int row : kRows) {
    const eng::Vec3 spot = point.position() + point.forward() * (kSpacing * float(row));
    const int waiting = Waiting(point, piece, spot);
    // Strictly fewer keeps the earliest row on a tie: counts of 2, 1, 1, 1 pick row -1, 1.2 behind
    // the point.
    if (waiting < fewest) {
      best = spot;
      fewest = waiting;
    }
    if (waiting == 0) break;
  }
  piece.transform()->SetPosition(best);
}
