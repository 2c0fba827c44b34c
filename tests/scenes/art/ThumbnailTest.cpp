/*
 * Renders meshes into small square pictures and checks their pixels, then checks how drawable
 * parts are gathered from a tree of scene objects. The picture tests boil the alpha channel down
 * to a bounding box and a count of partly covered pixels, so fit, centring and smoothing are
 * judged with tolerances and not against stored images. The gathering test builds its tree in a
 * world through a fixture and reads the placements that come back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/art/Thumbnail.h"
#include "tests/support/WorldTest.h"

namespace {

using scenes::art::PartsOf;
using scenes::art::RenderThumbnail;
using scenes::art::ThumbnailPart;

constexpr int kSide = 64;

eng::MaterialPtr Matte(eng::Color c) {
  auto m = std::make_shared<eng::Material>();
  m->color = c;
  return m;
}

float Brightness(eng::Color c) { return c.r + c.g + c.b; }

// The extremes start inverted, so the first solid pixel replaces all four. A picture without one
// keeps left at 64 and right at -1, a width that cannot pass the fit check.
struct Silhouette {
  int left = kSide, right = -1, bottom = kSide, top = -1, partial = 0;
};
Silhouette SilhouetteOf(const eng::Texture& t) {
  Silhouette s;
  for (int y = 0; y < t.height(); ++y) {
    for (int x = 0; x < t.width(); ++x) {
      const float a = t.GetPixel(x, y).a;
      // Counted before the half-alpha cut below, so faint edge pixels count as smoothing without
      // widening the box.
      if (a > 0 && a < 1) ++s.partial;
      if (a < 0.5f) continue;
      s.left = std::min(s.left, x), s.right = std::max(s.right, x);
      s.bottom = std::min(s.bottom, y), s.top = std::max(s.top, y);
    }
  }
  return s;
}

TEST(ThumbnailTest, ABoxFillsTheFrameLitFromAboveInItsOwnColoursWithSmoothEdges) {
  auto tinted = eng::MeshFactory::Box();
  // One colour per vertex; this case's material is white, so the blue can come only from the mesh.
  tinted->colors.assign(tinted->vertices.size(), eng::Color(0.2f, 0.3f, 1, 1));
  const struct {
    const char* what;
    eng::MeshPtr mesh;
    eng::Color material;
    int channel;  // the strongest one
  } cases[] = {{"red material", eng::MeshFactory::Box(), {0.9f, 0.1f, 0.1f, 1}, 0},
               {"blue vertex colours", tinted, eng::Colors::White, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto picture = RenderThumbnail({{c.mesh, {Matte(c.material)}, glm::scale(eng::Mat4(1), {2, 1, 1})}}, kSide, "Box");
    ASSERT_EQ(picture->width(), kSide);
    const Silhouette s = SilhouetteOf(*picture);
    EXPECT_EQ(picture->GetPixel(0, 0).a, 0) << "clear ground";
    // Both extremes are inclusive, hence the + 1; the longer side must cover at least int(64 *
    // 0.85) = 54 pixels.
    EXPECT_GE(std::max(s.right - s.left, s.top - s.bottom) + 1, int(kSide * 0.85f)) << "fitted to the frame";
    EXPECT_NEAR((s.left + s.right) * 0.5f, kSide / 2.0f, 2);
    EXPECT_NEAR((s.bottom + s.top) * 0.5f, kSide / 2.0f, 2);
    EXPECT_GT(s.partial, 10) << "smoothed edges";
    const eng::Color middle = picture->GetPixel(kSide / 2, kSide / 2);
    const float channels[] = {middle.r, middle.g, middle.b};
    EXPECT_EQ(std::max_element(channels, channels + 3) - channels, c.channel);
    // Seen from above: the lid at the top takes the sun, the front below on the right faces away from it.
    const eng::Color lid = picture->GetPixel(kSide / 2, s.top - 3);
    const int row = s.bottom + (s.top - s.bottom) / 3;
    // Walks in from the right to the first fully opaque pixel, so the front is sampled clear of
    // the blended edge. The lower bound ends the walk on a row that has none.
    int edge = s.right;
    while (edge > 0 && picture->GetPixel(edge, row).a < 1) --edge;
    const eng::Color front = picture->GetPixel(edge - 4, row);
    ASSERT_EQ(lid.a, 1);
    ASSERT_EQ(front.a, 1);
    EXPECT_GT(Brightness(lid), Brightness(front) * 1.2f);
  }
}

TEST(ThumbnailTest, NothingToDrawGivesAClearPictureAndTheSamePartsTheSamePicture) {
  // Two ways to have nothing to draw: a part without a mesh, and a mesh without materials.
  const auto empty = RenderThumbnail({{nullptr, {}, eng::Mat4(1)}, {eng::MeshFactory::Box(), {}, eng::Mat4(1)}}, 16, "");
  for (int i = 0; i < 16 * 16; ++i) EXPECT_EQ(empty->GetPixel(i % 16, i / 16).a, 0);
  const std::vector<ThumbnailPart> parts{{eng::MeshFactory::Cylinder(0.5f, 1, 12), {Matte(eng::Colors::White)}}};
  EXPECT_EQ(RenderThumbnail(parts, 32, "a")->Pixels(), RenderThumbnail(parts, 32, "b")->Pixels());
}

class ThumbnailPartsTest : public test::WorldTest {
 protected:
  eng::SceneObject* Mesh(const char* name, eng::SceneObject* parent, eng::Vec3 at) {
    auto* o = world->CreateObject(name);
    if (parent) o->transform()->SetParent(parent->transform(), false);
    o->transform()->SetLocalPosition(at);
    o->AddComponent<eng::MeshFilter>()->sharedMesh = eng::MeshFactory::Box();
    o->AddComponent<eng::MeshRenderer>()->SetMaterial(Matte(eng::Colors::White));
    return o;
  }
};

TEST_F(ThumbnailPartsTest, TakesTheMeshesUnderADormantTemplatePlacedFromItAndLeavesSwitchedOffOnesOut) {
  auto* holder = world->CreateObject("Holder");
  holder->SetActive(false);
  auto* root = Mesh("Root", holder, {5, 0, 0});
  Mesh("Arm", root, {0, 1, 0});
  auto* off = Mesh("Off", root, {0, 2, 0});
  Mesh("UnderOff", off, {0, 1, 0});
  // UnderOff stays switched on itself and drops out only through its parent.
  off->SetActive(false);
  const auto parts = PartsOf(*root);
  ASSERT_EQ(parts.size(), 2u);
  // The root stands at x = 5 under its holder, yet its placement is zero: placements are measured
  // from the object given to PartsOf.
  EXPECT_EQ(eng::Vec3(parts[0].placement[3]), eng::Vec3(0, 0, 0)) << "the root itself, where it stands";
  EXPECT_EQ(eng::Vec3(parts[1].placement[3]), eng::Vec3(0, 1, 0));
}

}  // namespace
