/*
 * Describes the five customers and five pedestrians as plain data, and turns the customer looks
 * into scene objects with walking, collision and cuttable hair. Small helpers fill the nested look
 * structures, and each table is built on first use and then shared by reference. BuildCustomers
 * runs every customer look through a fixed sequence: the body, then the walker on its root, then
 * each kind of hair, which needs both. Pedestrian looks stay data here.
 */
#include "scenes/barbershop/CustomerTemplates.h"

#include "engine/core/World.h"
#include "scenes/art/Palette.h"
#include "scenes/barbershop/CustomerParts.h"

namespace scenes::barbershop {

namespace {

namespace palette = art::palette;
using art::HairFlow;
using art::HairLay;

// The defaults suit head hair that neither hangs nor curls, with three strands to a clump.
// Designated initializers must follow the order in which HairLay declares its fields, so moving a
// field there means moving it here.
HairLay Lay(HairFlow flow, float length, float thickness, float lift, float hang = 0, float curl = 0, int strands = 3,
            float spread = 0.012f) {
  return {.flow = flow, .length = length, .thickness = thickness, .lift = lift, .hang = hang, .curl = curl,
          .strands = strands, .spread = spread};
}

// The style is filled by position, so this and the two helpers below depend on the field order of
// HairStyle. The piece count also feeds the seed in HairClumps: changing it reshuffles every clump
// of the style, not just the added ones.
HairStyle Head(float front, float side, float back, int pieces, HairLay lay, bool skinned) {
  return {HairType::Head, {.shape = HairRegion::Shape::Cap, .front = front, .side = side, .back = back}, pieces, lay,
          skinned};
}

// Only the strand length varies between mustaches; the rest of the lay is fixed here, so a change
// reaches every look that has one.
HairStyle Mustache(float halfWidth, float low, float high, int pieces, float length, bool skinned) {
  return {HairType::Mustache,
          {.shape = HairRegion::Shape::Band, .low = low, .high = high, .halfWidth = halfWidth},
          pieces,
          Lay(HairFlow::Down, length, 0.005f, 0.007f, 0.2f, 0, 4, 0.016f),
          skinned};
}

// Like a mustache but with thicker strands that hang more and curl slightly, and with the option
// of sideburns.
HairStyle Beard(float halfWidth, float low, float high, bool sideburns, int pieces, float length, bool skinned) {
  return {HairType::Beard,
          {.shape = HairRegion::Shape::Band, .low = low, .high = high, .halfWidth = halfWidth, .sideburns = sideburns},
          pieces,
          Lay(HairFlow::Down, length, 0.006f, 0.005f, 0.35f, 0.15f, 4, 0.016f),
          skinned};
}

// All the colours share one type, so swapping two arguments compiles without complaint; note that
// hair comes second here. Jacket, skirt and short sleeves keep their defaults, and a look that
// wants them sets them afterwards.
art::BodyLook Body(eng::Color skin, eng::Color hair, eng::Color shirt, eng::Color trousers, eng::Color shoes,
                   float build) {
  return {.skin = skin, .shirt = shirt, .trousers = trousers, .shoes = shoes, .hair = hair, .build = build};
}

}  // namespace

// The three styles of a look must stay in the order head, mustache, beard, and none may be left
// out, since BuildCustomers builds all three without checking for None.
const std::vector<CustomerLook>& CustomerLooks() {
  // Each kind is static on some looks and skinned on others, so both converters run in every shop.
  static const std::vector<CustomerLook> looks = [] {
    std::vector<CustomerLook> out;
    out.push_back({"Alex",
                   Body(palette::kSkin[0], palette::kHairChestnut, palette::kBarberBlue, palette::kTileCharcoal,
                        palette::kWalnut, 0.4f),
                   palette::kSage,
                   {Head(52, 96, 132, 165, Lay(HairFlow::SidePart, 0.075f, 0.0065f, 0.007f, 0.1f), false),
                    Mustache(25, -31, -21, 24, 0.022f, false), Beard(80, -62, -40, true, 44, 0.03f, true)}});
    // HairFlow::Out on the head also changes the short layer: HairLayer raises it by 0.011 instead
    // of 0.0025, so these curls stand on a thicker base.
    out.push_back({"Ben",
                   Body(palette::kSkin[4], palette::kHairBlack, palette::kBarberRed, palette::kSand,
                        palette::kLeatherBlack, 0.7f),
                   art::Shade(palette::kSage, 0.6f),
                   {Head(46, 90, 130, 155, Lay(HairFlow::Out, 0.024f, 0.0105f, 0.006f, 0, 1.0f, 4, 0.016f), true),
                    Mustache(30, -32, -21, 28, 0.02f, true), Beard(30, -62, -42, false, 36, 0.035f, false)}});
    CustomerLook carl{"Carl",
                      Body(palette::kSkin[1], palette::kHairBlond, palette::kTrim, palette::kBarberBlue,
                           palette::kWalnut, 0.5f),
                      art::Shade(palette::kBrick, 0.9f),
                      {Head(58, 98, 132, 185, Lay(HairFlow::Back, 0.09f, 0.0065f, 0.008f, 0.05f), false),
                       Mustache(22, -30, -22, 24, 0.024f, true), Beard(84, -62, -46, true, 44, 0.028f, false)}};
    // The jacket has to be set before the push_back, which stores a copy.
    carl.body.jacket = art::Shade(palette::kTealPlaster, 0.8f);
    out.push_back(carl);
    CustomerLook dev{"Dev",
                     Body(palette::kSkin[3], palette::kHairGrey, palette::kWarningAmber, palette::kWalnut,
                          palette::kLeatherBlack, 0.8f),
                     art::Shade(palette::kBarberBlue, 0.8f),
                     {Head(34, 90, 130, 135, Lay(HairFlow::Crown, 0.045f, 0.0065f, 0.0065f), true),
                      Mustache(28, -32, -22, 30, 0.026f, false), Beard(80, -62, -36, false, 56, 0.05f, true)}};
    dev.body.shortSleeves = true;
    out.push_back(dev);
    out.push_back({"Eli",
                   Body(palette::kSkin[2], palette::kHairAuburn, palette::kSage, palette::kTileCharcoal,
                        palette::kOak, 0.3f),
                   palette::kWarningAmber,
                   {Head(50, 96, 132, 175, Lay(HairFlow::Crown, 0.085f, 0.0065f, 0.008f, 0.25f, 0.35f), true),
                    Mustache(26, -31, -22, 26, 0.02f, false), Beard(36, -62, -44, false, 40, 0.032f, true)}});
    return out;
  }();
  return looks;
}

// Head hair here uses 60 to 64 pieces, against 135 to 185 for customers, with a wider spread of
// strands in each clump. The skinned flag has no effect when HairMesh merges the clumps, as it
// never reads it.
const std::vector<CustomerLook>& PedestrianLooks() {
  static const std::vector<CustomerLook> looks = [] {
    // Its kind stays None, which makes BuildBody skip the slot, so neither a short layer nor
    // clumps are added for the face.
    const HairStyle none;
    auto person = [&](const char* name, art::BodyLook body, eng::Color bag, HairStyle head) {
      return CustomerLook{name, body, bag, {head, none, none}};
    };
    std::vector<CustomerLook> out;
    art::BodyLook ana = Body(palette::kSkin[1], palette::kHairDarkBrown, palette::kTrim, art::Shade(palette::kBarberRed, 0.85f),
                             palette::kWalnut, 0.1f);
    ana.skirt = true;
    out.push_back(person("Ana", ana, palette::kTealPlaster,
                         Head(48, 100, 150, 64, Lay(HairFlow::Back, 0.17f, 0.009f, 0.01f, 0.75f, 0.1f, 3, 0.018f), false)));
    art::BodyLook omar = Body(palette::kSkin[3], palette::kHairBlack, palette::kSand, palette::kTileCharcoal,
                              palette::kLeatherBlack, 0.6f);
    omar.jacket = art::Shade(palette::kBarberBlue, 0.75f);
    out.push_back(person("Omar", omar, art::Shade(palette::kBrick, 0.8f),
                         Head(44, 92, 128, 60, Lay(HairFlow::Crown, 0.035f, 0.008f, 0.005f, 0, 0, 3, 0.018f), false)));
    art::BodyLook lena = Body(palette::kSkin[0], palette::kHairBlond, palette::kSage, palette::kSand, palette::kOak, 0.2f);
    lena.shortSleeves = true;
    out.push_back(person("Lena", lena, art::Shade(palette::kBarberBlue, 0.9f),
                         Head(46, 98, 140, 64, Lay(HairFlow::SidePart, 0.13f, 0.0085f, 0.009f, 0.6f, 0, 3, 0.018f), false)));
    art::BodyLook sam = Body(palette::kSkin[4], palette::kHairBlack, palette::kWarningAmber, art::Shade(palette::kBarberBlue, 0.6f),
                             palette::kTrim, 0.7f);
    sam.shortSleeves = true;
    out.push_back(person("Sam", sam, palette::kSage,
                         Head(40, 88, 126, 60, Lay(HairFlow::Out, 0.022f, 0.012f, 0.006f, 0, 1.0f, 4, 0.02f), false)));
    art::BodyLook theo = Body(palette::kSkin[2], palette::kHairGrey, art::Shade(palette::kTealPlaster, 0.9f),
                              palette::kWalnut, palette::kLeatherBlack, 0.9f);
    theo.jacket = art::Shade(palette::kWalnut, 1.1f);
    out.push_back(person("Theo", theo, palette::kSand,
                         Head(64, 98, 128, 60, Lay(HairFlow::Back, 0.055f, 0.008f, 0.006f, 0, 0, 3, 0.018f), false)));
    return out;
  }();
  return looks;
}

// The result follows the order of CustomerLooks, so the first entry is Alex, under a root called
// "CustomerAlex". The pointers refer to components on objects under holder; the vector does not
// own them.
std::vector<SampleAi*> BuildCustomers(eng::World& world, eng::SceneObject* holder) {
  std::vector<SampleAi*> out;
  for (const CustomerLook& look : CustomerLooks()) {
    // Passing false leaves only the short layer in the body mesh. With true, a second copy of the
    // hair would be part of the skinned body and remain after the pieces are cut.
    const customer::Body body = customer::BuildBody(world, holder, look, false);
    eng::SceneObject* root = body.root;
    root->tag = "Ai";
    // The walker must exist before the hair, because each converter made by BuildHair keeps a
    // pointer to it.
    auto* ai = customer::AddWalker<SampleAi>(root);
    ai->offDuringSittingState = {body.bag};
    // Adds one record per kind, in the order of the look's array. For Alex, the head and mustache
    // put two ApplyCollideraAndScript components on the root, while the skinned beard gets a
    // SkinnedToMeshRenderer on a child object.
    for (const HairStyle& style : look.hair) ai->hairsMach.push_back(customer::BuildHair(world, body, *ai, style, look));
    out.push_back(ai);
  }
  return out;
}

}  // namespace scenes::barbershop
