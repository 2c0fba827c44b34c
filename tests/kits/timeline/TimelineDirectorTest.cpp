/*
 * Checks how long a timeline lasts and how a director plays, ends, stops and restarts one. The
 * first test is a plain table over Timeline::Duration. The others share a fixture whose timeline
 * has one track of each kind, so a single run shows movement, activation, sound and signals
 * against the same clock. Tests call Play, advance the world with Run, then read the scene objects
 * and the list of marker times that the signal callbacks filled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "kits/timeline/TimelineDirector.h"
#include "tests/support/GameTest.h"

namespace {

using kit::Timeline;
using kit::TimelineDirector;

// The expected value is the latest end over the tracks unless a length is set. A cue ends at its
// start plus the length of its clip: 2 + 1.5 = 3.5.
TEST(TimelineTest, DurationIsTheLengthOrTheEndOfTheLatestItem) {
  struct Case {
    const char* what;
    Timeline timeline;
    double expected;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}, 0});
  Timeline keys;
  keys.transforms.push_back({{}, {{0, {}, {}}, {4.5, {}, {}}}});
  cases.push_back({"last transform key", keys, 4.5});
  Timeline spans;
  spans.activations.push_back({{}, {{1, 2}, {3, 6}}});
  spans.signals.push_back({});
  spans.signals[0].markers.resize(1);
  // The marker at 5 lies before the end of the span {3, 6}, so 6 has to come from the activation
  // track although the signal track was added later.
  spans.signals[0].markers[0].time = 5;
  cases.push_back({"end of the last span, past a marker", spans, 6});
  Timeline sound;
  sound.audio.push_back({{}, {{2, eng::AudioSynth::Tone({.duration = 1.5f})}}});
  cases.push_back({"end of a cue's clip", sound, 3.5});
  // The copy keeps the items that end at 6, so 2.5 shows that a set length also shortens a
  // timeline.
  Timeline fixed = spans;
  fixed.length = 2.5;
  cases.push_back({"a set length wins", fixed, 2.5});
  for (const Case& c : cases) EXPECT_NEAR(c.timeline.Duration(), c.expected, 1e-4) << c.what;
}

/// A director with a timeline cut to 2 s: a transform moving 10 m along x, a prop shown
/// from 0.5 s to 1.5 s, a 5 s sound from 1 s on and signals at 0, 1 and 2 s that record
/// their times.
class TimelineDirectorTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    mover = world->CreateObject("Mover")->transform();
    prop = world->CreateObject("Prop");
    // Hidden before playback, so finding it active at 0.5 s can be credited to the activation
    // track.
    prop->SetActive(false);
    source = world->CreateObject("Sound")->AddComponent<eng::AudioSource>();
    auto timeline = std::make_shared<Timeline>();
    // Without this length the sound would stretch the timeline to 1 + 5 = 6 s.
    timeline->length = 2;
    timeline->transforms.push_back({mover, {{0, {0, 0, 0}, eng::IdentityQuat()},
                                            {2, {10, 0, 0}, eng::Euler(0, 90, 0)}}});
    timeline->activations.push_back({prop, {{0.5, 1.5}}});
    timeline->audio.push_back({source, {{1, eng::AudioSynth::Tone({.duration = 5})}}});
    timeline->signals.resize(1);
    for (double at : {0.0, 1.0, 2.0}) {
      kit::SignalMarker marker;
      marker.time = at;
      // The time is captured by value because the loop variable is gone when the marker fires; the
      // callback appends to the fixture's own list.
      marker.signal.AddBound([this, at] { signals.push_back(at); });
      timeline->signals[0].markers.push_back(marker);
    }
    director = world->CreateObject("Director")->AddComponent<TimelineDirector>();
    director->timeline = timeline;
    world->RunFrames(1);
  }
  /// Frames of 0.1 s each.
  void Run(double seconds) {
    // The cast truncates, so 0.5 is added to round to the nearest frame: Run(1.2) gives int(12.5)
    // = 12 frames even if the product falls just below 12.
    for (int i = 0; i < int(seconds * 10 + 0.5); ++i) world->Frame(0.1f);
  }

  eng::Transform* mover = nullptr;
  eng::SceneObject* prop = nullptr;
  eng::AudioSource* source = nullptr;
  TimelineDirector* director = nullptr;
  std::vector<double> signals;
};

TEST_F(TimelineDirectorTest, PlaysTheTracksFromTheStartAndEndsAtItsDuration) {
  EXPECT_DOUBLE_EQ(director->duration(), 2.0);
  EXPECT_FALSE(director->isPlaying());
  director->Play();
  EXPECT_TRUE(director->isPlaying());
  // No frame has run since Play, so the marker at 0 must fire inside the call itself.
  EXPECT_EQ(signals, std::vector<double>{0.0});

  Run(0.5);
  // A quarter of the way through the 2 s move of 10 m gives 2.5, and the prop's span has just
  // begun.
  EXPECT_NEAR(mover->position().x, 2.5f, 1e-3f);
  EXPECT_TRUE(prop->activeSelf());
  EXPECT_FALSE(source->isPlaying());
  Run(0.5);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(signals, (std::vector<double>{0.0, 1.0}));
  // The playhead is now at 1.6 s, past the end of the prop's span at 1.5 s. The next 0.4 s bring
  // it to the set length of 2 s.
  Run(0.6);
  EXPECT_FALSE(prop->activeSelf());
  Run(0.4);
  EXPECT_FALSE(director->isPlaying());
  EXPECT_NEAR(mover->position().x, 10.0f, 1e-3f);
  EXPECT_NEAR(eng::Angle(mover->rotation(), eng::Euler(0, 90, 0)), 0.0f, 0.01f);
  EXPECT_EQ(signals, (std::vector<double>{0.0, 1.0, 2.0}));
  // Ended playback stops the audio track's source; nothing fires again.
  EXPECT_FALSE(source->isPlaying());
  Run(1);
  EXPECT_EQ(signals.size(), 3u);
}

// Stop resets the time to 0 but does not evaluate the tracks there: the mover keeps its place, and
// the prop stays shown because 1.2 s lies within its span. The marker at 2 s is not reached.
TEST_F(TimelineDirectorTest, StopEndsThePlaybackWhereItIs) {
  director->Play();
  Run(1.2);
  ASSERT_TRUE(source->isPlaying());
  director->Stop();
  EXPECT_FALSE(director->isPlaying());
  EXPECT_EQ(director->time(), 0.0);
  EXPECT_FALSE(source->isPlaying());
  const eng::Vec3 held = mover->position();
  Run(2);
  EXPECT_EQ(mover->position(), held);
  EXPECT_TRUE(prop->activeSelf());  // activations stay as last evaluated
  EXPECT_EQ(signals, (std::vector<double>{0.0, 1.0}));
}

TEST_F(TimelineDirectorTest, PlayRestartsFromTheStartAndTimeScaleZeroHoldsThePlayhead) {
  director->Play();
  Run(1.2);
  eng::Time::SetTimeScale(0);
  // Thirty frames at scale 0 leave the playhead at 1.2 s while the director still counts as
  // playing.
  Run(3);
  EXPECT_TRUE(director->isPlaying());
  EXPECT_NEAR(director->time(), 1.2, 1e-4);
  // The scale has to be back at 1 before the last Run, or the restarted playback would not
  // advance.
  eng::Time::SetTimeScale(1);
  director->Play();
  EXPECT_EQ(director->time(), 0.0);
  EXPECT_EQ(mover->position(), eng::Vec3(0, 0, 0));
  // Play during playback starts over at once: the mover is back at its first key and the marker at
  // 0 has fired a second time, before a frame has run.
  EXPECT_EQ(signals, (std::vector<double>{0.0, 1.0, 0.0}));
  Run(2);
  EXPECT_EQ(signals, (std::vector<double>{0.0, 1.0, 0.0, 1.0, 2.0}));
}

TEST_F(TimelineDirectorTest, MissingTimelineOrTargetsWarnAndPlayTheRest) {
  auto* bare = world->CreateObject("Bare")->AddComponent<TimelineDirector>();
  EXPECT_EQ(bare->duration(), 0.0);
  bare->Play();
  EXPECT_FALSE(bare->isPlaying());
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning, "TimelineDirector::Play: no timeline, Bare"));

  // Only the activation track loses its target; the warning names it by track index and director
  // object, and the transform track must still reach its last key.
  eng::Destroy(prop);
  world->RunFrames(1);
  director->Play();
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning,
                                 "TimelineDirector::Play: missing target of activation track 0, Director"));
  Run(2.1);
  EXPECT_NEAR(mover->position().x, 10.0f, 1e-3f);
}

}  // namespace
