/*
 * Posts work from another thread and checks that it waits for the next frame and then runs in
 * posting order.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/World.h"
#include "tests/support/WorldTest.h"

namespace {

using MainThreadTest = test::WorldTest;

TEST_F(MainThreadTest, WorkerResultsRunOnTheNextFrameInPostingOrder) {
  std::vector<int> order;
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i) world->PostToMainThread([&order, i] { order.push_back(i); });
  });
  // Joining first ensures that all hundred posts are made before the check and the frame.
  worker.join();
  EXPECT_TRUE(order.empty());
  world->Frame(0.016f);
  ASSERT_EQ(order.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(order[size_t(i)], i);
}

}  // namespace
