/*
 * Drives audio sources in a test world and judges them by the samples the mixer returns. Most
 * tests give sources a clip of one constant value and read the first frame of a short mix, so a
 * level such as 0.5 shows directly which voices sound and how loud. Mixing moves playback on, as
 * does running the world, so the constant clips are far longer than the pulls. The last test uses
 * the plain world fixture, without an AudioSystem, to fix the warnings and the fallback volume.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "tests/support/WorldTest.h"

namespace {

/// A clip holding one value in every sample (left, right for stereo).
eng::AudioClipPtr Constant(float left, float seconds, int rate = 48000, int channels = 1, float right = 0) {
  std::vector<float> samples;
  // The count is cut to whole frames: 0.5 seconds at 22050 Hz gives 11025, each pushed as one
  // sample for mono or two interleaved ones for stereo.
  for (int i = 0; i < int(seconds * rate); ++i) {
    samples.push_back(left);
    if (channels == 2) samples.push_back(right);
  }
  return std::make_shared<eng::AudioClip>("constant", channels, rate, std::move(samples));
}

class AudioSourceTest : public test::WorldTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the next line already uses world.
    WorldTest::SetUp();
    audio = world->AddSystem<eng::AudioSystem>();
  }
  eng::AudioSource* Source(eng::AudioClipPtr clip, float volume = 1) {
    auto* s = world->CreateObject("speaker")->AddComponent<eng::AudioSource>();
    s->SetClip(std::move(clip));
    s->SetVolume(volume);
    return s;
  }
  /// The first frame (left, right) of a pull of a few frames.
  std::pair<float, float> Pull() {
    float out[2 * 4];
    audio->mixer().Mix(out, 4);
    return {out[0], out[1]};
  }
  eng::AudioSystem* audio = nullptr;
};

TEST_F(AudioSourceTest, SettingAnotherClipStopsPlayback) {
  auto music = Constant(0.1f, 2);
  auto other = Constant(0.2f, 2);
  auto* s = Source(music);
  s->Play();
  ASSERT_TRUE(s->isPlaying());
  s->SetClip(music);
  EXPECT_TRUE(s->isPlaying()) << "the same clip again changes nothing";
  s->SetClip(other);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->clip(), other);
  // The old voice is gone and the new clip was not started, so the mix is silent rather than 0.1
  // or 0.2.
  EXPECT_FLOAT_EQ(Pull().first, 0.0f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndLeaveTheClipAlone) {
  auto music = Constant(0.1f, 2);
  auto effect = Constant(0.25f, 1);
  auto* s = Source(music);
  s->PlayOneShot(effect);
  s->PlayOneShot(effect);
  EXPECT_FALSE(s->isPlaying()) << "isPlaying follows the main clip only";
  EXPECT_EQ(s->clip(), music);
  // Two overlapping voices of 0.25 add up to 0.5; the main clip is not playing yet and adds
  // nothing.
  EXPECT_NEAR(Pull().first, 0.5f, 1e-6f);

  s->Play();
  EXPECT_NEAR(Pull().first, 0.6f, 1e-6f);
  s->SetVolume(0.5f);
  EXPECT_NEAR(Pull().first, 0.3f, 1e-6f) << "the source's volume reaches its one-shots";
  s->PlayOneShot(effect, 2);
  // The one-shot's own scale multiplies the source's volume: 0.25 x 2 x 0.5 = 0.25, on top of the
  // 0.3 already sounding.
  EXPECT_NEAR(Pull().first, 0.55f, 1e-6f);
  // Stop ends the one-shots along with the main clip, so the mixer is left with no voice.
  s->Stop();
  EXPECT_FLOAT_EQ(Pull().first, 0.0f);
  EXPECT_EQ(audio->mixer().PlayingVoiceCount(), 0);
}

TEST_F(AudioSourceTest, NonLoopingClipEndsAfterItsLengthAndALoopGoesOn) {
  // 22050 Hz against a 48000 Hz output: the length holds across resampling.
  auto* once = Source(Constant(0.1f, 0.5f, 22050));
  auto* looped = Source(Constant(0.1f, 0.5f, 22050));
  looped->SetLoop(true);
  once->Play();
  looped->Play();
  world->RunSeconds(0.25f);
  EXPECT_NEAR(once->time(), 0.25f, 0.02f);
  eng::Time::SetTimeScale(0);  // audio runs on real time
  // 0.25 + 0.2 = 0.45 seconds is still inside the half-second clip; the next 0.1 passes its end,
  // although scaled time stands still.
  world->RunSeconds(0.2f);
  EXPECT_TRUE(once->isPlaying());
  world->RunSeconds(0.1f);
  EXPECT_FALSE(once->isPlaying());
  // A source that has finished reports time 0, not the length of its clip.
  EXPECT_FLOAT_EQ(once->time(), 0.0f);
  world->RunSeconds(2.0f);
  EXPECT_TRUE(looped->isPlaying());
  EXPECT_EQ(audio->mixer().PlayingVoiceCount(), 1);
}

TEST_F(AudioSourceTest, MixesSourcesWithTheirVolumesUnderTheListenerVolume) {
  auto* mono = Source(Constant(0.4f, 1), 0.5f);
  auto* stereo = Source(Constant(0.2f, 1, 48000, 2, -0.2f));
  mono->Play();
  stereo->Play();
  auto [left, right] = Pull();
  // The mono source gives 0.4 x 0.5 = 0.2 on both sides. The stereo one adds 0.2 on the left and
  // -0.2 on the right, hence 0.4 and 0.
  EXPECT_NEAR(left, 0.4f, 1e-6f);
  EXPECT_NEAR(right, 0.0f, 1e-6f);

  eng::AudioListener::SetVolume(0);
  EXPECT_EQ(eng::AudioListener::volume(), 0.0f);
  // Filled with ones, so the zeros below prove that a muted mix writes the whole buffer instead of
  // leaving it untouched.
  std::vector<float> out(2 * 256, 1.0f);
  audio->mixer().Mix(out.data(), 256);
  for (float v : out) ASSERT_EQ(v, 0.0f);
  EXPECT_TRUE(mono->isPlaying()) << "a muted source still plays";

  eng::AudioListener::SetVolume(0.5f);
  EXPECT_NEAR(Pull().first, 0.2f, 1e-6f);
}

TEST_F(AudioSourceTest, ResamplesByLinearInterpolation) {
  // At 24000 Hz against a 48000 Hz output each clip sample spans two output frames, so every
  // second output lies halfway between two samples.
  auto clip = std::make_shared<eng::AudioClip>("ramp", 1, 24000, std::vector<float>{0, 1, 0, -1});
  eng::AudioMixer& mixer = audio->mixer();
  const auto voice = mixer.Play({clip});
  float out[2 * 10];
  mixer.Mix(out, 10);
  // The last sample has no successor to blend with and is held for its second frame (-1, -1). Four
  // samples fill eight frames, and the remaining two are silence.
  const float expected[] = {0, 0.5f, 1, 0.5f, 0, -0.5f, -1, -1, 0, 0};
  for (int i = 0; i < 10; ++i) {
    EXPECT_NEAR(out[2 * i], expected[i], 1e-6f) << i;
    EXPECT_EQ(out[2 * i], out[2 * i + 1]) << "mono goes to both sides";
  }
  EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST_F(AudioSourceTest, DisabledOrDestroyedSourceStopsAndPlayOnAwakeStartsIt) {
  auto* s = Source(Constant(0.1f, 5));
  s->SetLoop(true);
  s->playOnAwake = true;
  EXPECT_FALSE(s->isPlaying()) << "the clip came after the source was enabled";
  // Switching the object off and on enables the source again, this time with both the clip and the
  // flag in place.
  s->gameObject()->SetActive(false);
  s->gameObject()->SetActive(true);
  EXPECT_TRUE(s->isPlaying()) << "play on awake";
  s->PlayOneShot(Constant(0.2f, 5));

  s->SetEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(audio->mixer().PlayingVoiceCount(), 0);
  s->Play();
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning, "AudioSource::Play: source is disabled, speaker"));

  s->playOnAwake = false;
  s->SetEnabled(true);
  EXPECT_FALSE(s->isPlaying());
  s->Play();
  s->PlayOneShot(Constant(0.2f, 5));
  world->Destroy(s->gameObject());
  world->RunFrames(1);
  // The looping clip and the five-second one-shot must both end with their object; neither could
  // have run out in a single frame.
  EXPECT_EQ(audio->mixer().PlayingVoiceCount(), 0);
}

TEST_F(AudioSourceTest, SceneSourcesMarkedPlayOnAwakeStartWithTheScene) {
  auto clip = Constant(0.1f, 1);
  world->RegisterScene("Street", [clip](eng::World& w, eng::Scene&) {
    for (bool play : {true, false}) {
      auto* s = w.CreateObject(play ? "ambience" : "ring")->AddComponent<eng::AudioSource>();
      s->SetClip(clip);
      // Set after the component is added, yet still in time: a scene load runs the enable steps
      // only once the whole build function is done.
      s->playOnAwake = play;
    }
  });
  world->LoadScene("Street");
  EXPECT_TRUE(world->FindObject("ambience")->GetComponent<eng::AudioSource>()->isPlaying());
  EXPECT_FALSE(world->FindObject("ring")->GetComponent<eng::AudioSource>()->isPlaying());
}

using AudioWithoutSystemTest = test::WorldTest;

TEST_F(AudioWithoutSystemTest, SourcesAndListenerWarnAndStayQuiet) {
  auto* s = world->CreateObject("speaker")->AddComponent<eng::AudioSource>();
  s->SetClip(Constant(0.1f, 1));
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  eng::AudioListener::SetVolume(0);
  // Without a system the setter has no effect and the getter reports full volume.
  EXPECT_EQ(eng::AudioListener::volume(), 1.0f);
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning, "AudioSource::Play: no AudioSystem in the world, speaker"));
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning, "AudioListener::SetVolume: no AudioSystem in the world"));
}

}  // namespace
