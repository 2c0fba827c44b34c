#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace {

eng::AudioClipPtr Ramp(int frames, int rate) {
  std::vector<float> samples(frames);
  for (int i = 0; i < frames; ++i) samples[i] = float(i) / float(frames);
  return std::make_shared<eng::AudioClip>("ramp", 1, rate, std::move(samples));
}

// Advancing without mixing (nobody listens) and mixing while muted must keep every
// voice where a heard mix would have taken it, ends and loops included.
TEST(AudioMixerTest, UnheardOutputKeepsVoicesOnTheHeardTimeline) {
  struct Case {
    int clipRate;
    bool loop;
  };
  for (Case c : {Case{48000, false}, Case{22050, false}, Case{44100, true}, Case{22050, true}}) {
    SCOPED_TRACE(testing::Message() << c.clipRate << (c.loop ? " looped" : " once"));
    eng::AudioMixer heard, advanced, muted;
    muted.SetListenerVolume(0);
    const auto clip = Ramp(c.clipRate / 4, c.clipRate);  // a quarter of a second
    eng::AudioMixer::VoiceId ids[3];
    eng::AudioMixer* mixers[3] = {&heard, &advanced, &muted};
    for (int m = 0; m < 3; ++m) ids[m] = mixers[m]->Play({clip, 0, 1, c.loop, 0});
    std::vector<float> out(2 * 800);
    for (int pull = 0; pull < 20; ++pull) {  // 20 x 800 frames = a third of a second
      heard.Mix(out.data(), 800);
      advanced.Advance(800);
      muted.Mix(out.data(), 800);
      for (float v : out) ASSERT_EQ(v, 0.0f);
      for (int m = 1; m < 3; ++m) {
        ASSERT_EQ(mixers[m]->IsPlaying(ids[m]), heard.IsPlaying(ids[0])) << "pull " << pull;
        ASSERT_NEAR(mixers[m]->Position(ids[m]), heard.Position(ids[0]), 1e-6) << "pull " << pull;
      }
    }
    EXPECT_EQ(heard.IsPlaying(ids[0]), c.loop);
  }
}

}  // namespace
