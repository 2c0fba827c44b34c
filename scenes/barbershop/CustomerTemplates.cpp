#include "scenes/barbershop/CustomerTemplates.h"

#include "engine/core/World.h"
#include "scenes/barbershop/CustomerParts.h"

namespace scenes::barbershop {

namespace {

HairStyle Head(float front, float side, float back, int pieces, bool skinned) {
  return {HairType::Head, {.shape = HairRegion::Shape::Cap, .front = front, .side = side, .back = back}, pieces,
          {0.03f, 0.018f, 0.03f}, skinned};
}

HairStyle Mustache(float halfWidth, float low, float high, int pieces, bool skinned) {
  return {HairType::Mustache, {.shape = HairRegion::Shape::Band, .low = low, .high = high, .halfWidth = halfWidth},
          pieces, {0.014f, 0.012f, 0.014f}, skinned};
}

HairStyle Beard(float halfWidth, float low, float high, bool sideburns, int pieces, bool skinned) {
  return {HairType::Beard,
          {.shape = HairRegion::Shape::Band, .low = low, .high = high, .halfWidth = halfWidth, .sideburns = sideburns},
          pieces, {0.022f, 0.016f, 0.022f}, skinned};
}

}  // namespace

const std::vector<CustomerLook>& CustomerLooks() {
  // Each kind is static on some looks and skinned on others, so both converters run in every shop.
  static const std::vector<CustomerLook> looks = {
      {"Alex", {0.96f, 0.8f, 0.68f}, {0.2f, 0.4f, 0.8f}, {0.22f, 0.22f, 0.25f}, {0.3f, 0.18f, 0.1f},
       {0.75f, 0.5f, 0.15f}, {0.38f, 0.22f, 0.1f},
       {Head(55, 95, 118, 160, false), Mustache(24, -31, -22, 30, false), Beard(78, -80, -38, true, 48, true)}},
      {"Ben", {0.45f, 0.3f, 0.2f}, {0.8f, 0.2f, 0.2f}, {0.8f, 0.72f, 0.55f}, {0.1f, 0.1f, 0.1f},
       {0.2f, 0.25f, 0.2f}, {0.06f, 0.05f, 0.05f},
       {Head(45, 85, 105, 130, true), Mustache(30, -33, -21, 36, true), Beard(26, -82, -40, false, 36, false)}},
      {"Carl", {0.85f, 0.65f, 0.5f}, {0.25f, 0.6f, 0.3f}, {0.15f, 0.2f, 0.4f}, {0.5f, 0.5f, 0.5f},
       {0.6f, 0.2f, 0.5f}, {0.9f, 0.78f, 0.4f},
       {Head(62, 100, 120, 180, false), Mustache(20, -30, -23, 24, true), Beard(85, -76, -50, true, 40, false)}},
      {"Dev", {0.7f, 0.52f, 0.38f}, {0.55f, 0.5f, 0.6f}, {0.3f, 0.25f, 0.2f}, {0.25f, 0.15f, 0.1f},
       {0.3f, 0.35f, 0.6f}, {0.7f, 0.7f, 0.72f},
       {Head(30, 90, 112, 120, true), Mustache(28, -32, -22, 32, false), Beard(80, -86, -36, false, 60, true)}},
  };
  return looks;
}

std::vector<SampleAi*> BuildCustomers(eng::World& world, eng::SceneObject* holder) {
  std::vector<SampleAi*> out;
  for (const CustomerLook& look : CustomerLooks()) {
    const customer::Body body = customer::BuildBody(world, holder, look);
    eng::SceneObject* root = body.root;
    root->tag = "Ai";
    auto* ai = customer::AddWalker<SampleAi>(root);
    ai->offDuringSittingState = {body.bag};
    for (const HairStyle& style : look.hair) ai->hairsMach.push_back(customer::BuildHair(world, body, *ai, style, look));
    out.push_back(ai);
  }
  return out;
}

}  // namespace scenes::barbershop
