/*
 * Checks the order and lifetime of an event's two kinds of listener, and that a listener may
 * replace the list it is called from.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"

namespace {

TEST(EventTest, BoundListenersRunFirstAndSurviveRemoveAll) {
  std::vector<std::string> calls;
  eng::Event<float> e;
  // Registered before the bound listener, yet called after it.
  e.AddListener([&](float v) { calls.push_back("code " + std::to_string(int(v))); });
  e.AddBound([&](float v) { calls.push_back("scene " + std::to_string(int(v))); });
  e.Invoke(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"scene 3", "code 3"}));
  calls.clear();
  e.RemoveAllListeners();
  e.Invoke(4);
  EXPECT_EQ(calls, (std::vector<std::string>{"scene 4"}));
}

TEST(EventTest, AListenerMayRebindTheEventWhileItRuns) {
  eng::Event<> e;
  int second = 0;
  e.AddListener([&] {
    e.RemoveAllListeners();
    e.AddListener([&] { ++second; });
  });
  e.Invoke();
  // The listener added during the first Invoke has to wait for the next one.
  EXPECT_EQ(second, 0);
  e.Invoke();
  EXPECT_EQ(second, 1);
}

}  // namespace
