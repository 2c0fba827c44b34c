/*
 * Checks the smaller images that app::MipChainBelow derives from four-byte texels: the size of
 * each level, and how a block of texels merges into one. The result leaves out the full-size image
 * itself, so a 1 x 1 input yields no levels.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/gl/MipChain.h"

namespace {

TEST(MipChainTest, LevelsHalveDownToOneTexel) {
  struct Case {
    int width, height;
    std::vector<std::pair<int, int>> sizes;
  };
  // Each side halves rounding down and stops at 1: 5 x 3 gives 2 x 1, and 1 x 8 keeps its width
  // while its height shrinks.
  const Case cases[] = {
      {4, 4, {{2, 2}, {1, 1}}},
      {5, 3, {{2, 1}, {1, 1}}},
      {1, 8, {{1, 4}, {1, 2}, {1, 1}}},
      {1, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    const std::vector<uint8_t> pixels(size_t(c.width * c.height * 4), 200);
    const auto levels = app::MipChainBelow(c.width, c.height, pixels.data());
    // Fatal, because the loop below indexes c.sizes by level.
    ASSERT_EQ(levels.size(), c.sizes.size());
    for (size_t i = 0; i < levels.size(); ++i) {
      EXPECT_EQ(std::make_pair(levels[i].width, levels[i].height), c.sizes[i]);
      ASSERT_EQ(levels[i].pixels.size(), size_t(levels[i].width * levels[i].height * 4));
      for (uint8_t v : levels[i].pixels) ASSERT_EQ(v, 200) << "a flat image stays flat";
    }
  }
}

TEST(MipChainTest, EachTexelIsTheRoundedMeanOfItsBlock) {
  // 2 x 2: red channel 0, 10, 20, 31 -> 15.25 rounds to 15; alpha 255 everywhere stays.
  const std::vector<uint8_t> pixels = {0, 0, 0, 255, 10, 0, 0, 255, 20, 0, 0, 255, 31, 0, 0, 255};
  const auto levels = app::MipChainBelow(2, 2, pixels.data());
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].pixels, (std::vector<uint8_t>{15, 0, 0, 255}));
}

}  // namespace
