/*
 * Checks that a Ref reads as missing the moment its object is destroyed, also when held through an
 * interface or after many new objects were made, and that RefCast gives a valid Ref only for a
 * type the component has.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/WorldTest.h"

namespace {

// Unrelated to eng::Component, so Ref, RefCast and GetComponent have to work through a second base
// class.
struct IUsable {
  virtual ~IUsable() = default;
  virtual int Use() = 0;
};
struct Lamp : eng::Component, IUsable {
  int Use() override { return 7; }
};

using HandleTest = test::WorldTest;

TEST_F(HandleTest, DestroyedObjectAndItsComponentsReadMissingAtOnce) {
  auto* o = world->CreateObject("lamp");
  auto* lamp = o->AddComponent<Lamp>();
  eng::Ref<eng::SceneObject> objRef(o);
  eng::Ref<Lamp> lampRef(lamp);
  eng::Ref<IUsable> usable(lamp);
  ASSERT_TRUE(usable);
  EXPECT_EQ(usable->Use(), 7);

  world->Frame(0.016f);  // not inside a frame: destroy frees at once, but handles are what matters
  world->Destroy(o);
  EXPECT_FALSE(objRef);
  EXPECT_FALSE(lampRef);
  EXPECT_FALSE(usable);
  EXPECT_TRUE(objRef == nullptr);
  // The Ref reads null by now, so the comparison is false and Destroy is handed a null pointer.
  world->Destroy(o == objRef.Get() ? o : nullptr);  // double destroy through a stale ref is harmless
  eng::Destroy(objRef);
}

TEST_F(HandleTest, AReusedSlotDoesNotRevive_OldHandles) {
  eng::Ref<eng::SceneObject> old(world->CreateObject("a"));
  world->Destroy(old.Get());
  std::vector<eng::Ref<eng::SceneObject>> fresh;
  // Fifty new objects give the freed slot ample chance of being taken again.
  for (int i = 0; i < 50; ++i) fresh.emplace_back(world->CreateObject("b"));
  EXPECT_FALSE(old);
  for (auto& f : fresh) EXPECT_TRUE(f);
}

TEST_F(HandleTest, RefCastFindsTheInterfaceOrNothing) {
  auto* o = world->CreateObject("x");
  auto* lamp = o->AddComponent<Lamp>();
  eng::Ref<eng::Component> asComponent(lamp);
  EXPECT_TRUE(eng::RefCast<IUsable>(asComponent));
  EXPECT_FALSE(eng::RefCast<eng::Transform>(asComponent));
  EXPECT_EQ(o->GetComponent<IUsable>(), lamp);
}

}  // namespace
