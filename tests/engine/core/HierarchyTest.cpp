/*
 * Builds small object trees in a test world and checks how pose, activity, lookup and destruction
 * pass from parent to child. Poses are compared with a tolerance because they come out of rotation
 * arithmetic, while links between objects are compared exactly.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/WorldTest.h"

namespace {

using HierarchyTest = test::WorldTest;

void ExpectNear(eng::Vec3 a, eng::Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(HierarchyTest, ChildPoseFollowsParentAndReparentingKeepsWorldPose) {
  auto* parent = world->CreateObject("parent");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetRotation(eng::Euler(0, 90, 0));
  parent->transform()->SetLocalScale({2, 2, 2});
  auto* child = world->CreateObject("child");
  // Passing false does not preserve the world pose; the local position set next is what places the
  // child.
  child->transform()->SetParent(parent->transform(), false);
  child->transform()->SetLocalPosition({0, 0, 1});
  // +Z turned 90 degrees about Y is +X; scaled by 2.
  ExpectNear(child->transform()->position(), {12, 0, 0});
  ExpectNear(child->transform()->forward(), {1, 0, 0});
  ExpectNear(parent->transform()->right(), {0, 0, -1});

  auto* other = world->CreateObject("other");
  other->transform()->SetPosition({0, 5, 0});
  // Without the second argument the world pose is kept: the child stays at (12, 0, 0) with scale 2
  // although its new parent is unscaled and sits at (0, 5, 0), so its local values have to change.
  child->transform()->SetParent(other->transform());
  ExpectNear(child->transform()->position(), {12, 0, 0});
  ExpectNear(child->transform()->lossyScale(), {2, 2, 2});
  EXPECT_EQ(parent->transform()->childCount(), 0);
  EXPECT_EQ(other->transform()->GetChild(0), child->transform());
}

TEST_F(HierarchyTest, ChildLookupByIndexNameAndPath) {
  auto* root = world->CreateObject("root");
  auto* a = world->CreateObject("a");
  auto* b = world->CreateObject("b");
  a->transform()->SetParent(root->transform());
  b->transform()->SetParent(a->transform());
  EXPECT_EQ(root->transform()->Find("a/b"), b->transform());
  // A bare name is matched against direct children only; deeper objects need the full path.
  EXPECT_EQ(root->transform()->Find("b"), nullptr);
  // The root has one child, so index 1 is out of range and gives null.
  EXPECT_EQ(root->transform()->GetChild(1), nullptr);
  EXPECT_EQ(b->transform()->root(), root->transform());
  EXPECT_TRUE(b->transform()->IsChildOf(root->transform()));
}

TEST_F(HierarchyTest, ActiveInHierarchyFollowsAncestors) {
  auto* root = world->CreateObject("root");
  auto* child = world->CreateObject("child");
  child->transform()->SetParent(root->transform());
  root->SetActive(false);
  // The child's own flag is untouched by its ancestor, which is why it becomes active again below
  // without being set.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  root->SetActive(true);
  EXPECT_TRUE(child->activeInHierarchy());
}

TEST_F(HierarchyTest, DestroyingAParentTakesItsChildren) {
  auto* root = world->CreateObject("root");
  auto* child = world->CreateObject("child");
  child->transform()->SetParent(root->transform());
  eng::Ref<eng::SceneObject> childRef(child);
  world->Destroy(root);
  EXPECT_FALSE(childRef);
  // Only the root was destroyed, yet the child is gone both from its Ref and from lookup by name.
  EXPECT_EQ(world->FindObject("child"), nullptr);
}

}  // namespace

namespace {

struct Marker : eng::Component {};

TEST_F(HierarchyTest, ComponentsInChildrenAreFoundDepthFirstAndInactiveOnesOnlyWhenAsked) {
  auto* root = world->CreateObject("root");
  auto* a = world->CreateObject("a");
  auto* a1 = world->CreateObject("a1");
  auto* b = world->CreateObject("b");
  a->transform()->SetParent(root->transform());
  a1->transform()->SetParent(a->transform());
  b->transform()->SetParent(root->transform());
  auto* m1 = a1->AddComponent<Marker>();
  auto* m2 = b->AddComponent<Marker>();
  // a1 lies deeper than b but comes first, because the whole subtree of a is visited before the
  // next sibling.
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), m1);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{m1, m2}));
  a->SetActive(false);
  // Switching a off hides a1 below it too, so the first match is now the one on b.
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), m2);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
}

}  // namespace
