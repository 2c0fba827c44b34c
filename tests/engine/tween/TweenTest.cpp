/*
 * Runs tweens frame by frame at 60 frames a second and checks when they start, what they write and
 * how they end. A tween is made through Tweens, advanced by the TweenSystem that the fixture adds
 * to the world, and watched through its TweenRef handle and callbacks. It reads its start value
 * when its delay ends, not when it is made. The last fixture leaves the system out to show what
 * callers get then.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "tests/support/WorldTest.h"

namespace {

using eng::Tweens;
using eng::Vec3;

struct Holder : eng::Component {
  float value = 0;
  std::string text;
};

float Gap(Vec3 a, Vec3 b) { return glm::length(a - b); }

// The system has to be in the world before a tween is made; without it a call gives an empty
// handle.
class TweenTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    world->AddSystem<eng::TweenSystem>();
  }
  Holder* MakeHolder(const char* name = "holder") { return world->CreateObject(name)->AddComponent<Holder>(); }
  // The setter writes through the raw pointer: after the holder is freed only the
  // tween's own target check keeps it from writing (the sanitizer run sees it).
  static eng::TweenRef FloatTo(Holder* h, float end, float duration) {
    // Linear easing keeps the value proportional to elapsed time, so expected values can be worked
    // out as frames over total frames.
    return Tweens::To(h, [h] { return h->value; }, [h](float v) { h->value = v; }, end, duration)
        .SetEase(eng::Ease::Linear);
  }
};

TEST_F(TweenTest, OverlappingTweensCaptureTheirOwnStartAndTheLastMadeWritesLast) {
  Holder* h = MakeHolder();
  auto a = FloatTo(h, 10, 2);
  world->RunFrames(30);
  EXPECT_NEAR(h->value, 2.5f, 1e-4f);
  // The delay is 15 frames, so b waits through frame 44 and starts on frame 45. Tween a covers 10
  // in 120 frames.
  auto b = FloatTo(h, -10, 0.5f).SetDelay(0.25f);
  world->RunFrames(14);
  EXPECT_TRUE(b.IsActive());
  EXPECT_FALSE(b.IsPlaying());
  EXPECT_NEAR(h->value, 10.0f * 44 / 120, 1e-4f);  // a alone while b waits
  world->RunFrames(1);
  EXPECT_TRUE(b.IsPlaying());  // b starts from what a wrote earlier in this frame
  EXPECT_NEAR(h->value, 3.75f, 1e-4f);
  // On frame 46 a writes 3.833 first, then b writes 3.75 - 13.75 / 30 = 3.292, which is what
  // remains.
  world->RunFrames(1);
  EXPECT_NEAR(h->value, 3.75f + (-10 - 3.75f) / 30, 1e-4f);  // b overwrites a
  // Frame 75, 30 frames after b started, is its last. One frame later the value jumps to where a
  // has got to in the meantime, 10 * 76 / 120 = 6.333.
  world->RunFrames(29);
  EXPECT_FLOAT_EQ(h->value, -10);
  EXPECT_FALSE(b.IsActive());
  EXPECT_TRUE(a.IsActive());
  world->RunFrames(1);
  EXPECT_NEAR(h->value, 10.0f * 76 / 120, 1e-4f);  // a was never stopped
  world->RunFrames(44);
  EXPECT_FLOAT_EQ(h->value, 10);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// The start falls on frame delay * 60, or on frame 1 without a delay, and the end comes duration *
// 60 frames after the delay: 0.85 s and 0.15 s give 51 and 51 + 9 = 60. A zero duration starts and
// completes on the same frame, so such a tween is never seen playing between frames.
TEST_F(TweenTest, DelayStartAndCompleteFallOnTheFramesTheTimesName) {
  struct Case {
    const char* name;
    float delay, duration;
    long startFrame, completeFrame;  // at 60 frames a second
  };
  const Case cases[] = {
      {"no delay", 0, 0.5f, 1, 30},
      {"delay 1 s, 1.2 s", 1, 1.2f, 60, 132},
      {"delay 0.85 s, 0.15 s", 0.85f, 0.15f, 51, 60},
      {"zero duration", 0.5f, 0, 30, 30},
  };
  struct Seen {
    eng::TweenRef ref;
    long started = -1, completed = -1;
    int starts = 0, completes = 0;
  };
  // Sized up front because the callbacks hold references to its elements, which would dangle if
  // the vector grew.
  std::vector<Seen> seen(std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    Seen& s = seen[i];
    s.ref = FloatTo(MakeHolder(), 1, cases[i].duration)
                .SetDelay(cases[i].delay)
                .OnStart([&s] { s.started = eng::Time::FrameCount(), ++s.starts; })
                .OnComplete([&s] { s.completed = eng::Time::FrameCount(), ++s.completes; });
  }
  // Goes past the last completion at frame 132, so a callback that fired again would show up in
  // the counts.
  for (long frame = 1; frame <= 140; ++frame) {
    world->RunFrames(1);
    for (size_t i = 0; i < std::size(cases); ++i) {
      SCOPED_TRACE(std::string(cases[i].name) + ", frame " + std::to_string(frame));
      EXPECT_EQ(seen[i].ref.IsActive(), frame < cases[i].completeFrame);
      // The completing frame itself no longer counts as playing.
      EXPECT_EQ(seen[i].ref.IsPlaying(), frame >= cases[i].startFrame && frame < cases[i].completeFrame);
    }
  }
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(seen[i].started, cases[i].startFrame);
    EXPECT_EQ(seen[i].completed, cases[i].completeFrame);
    EXPECT_EQ(seen[i].starts, 1);
    EXPECT_EQ(seen[i].completes, 1);
  }
}

TEST_F(TweenTest, KillEndsAtOnceAndCompletesOnlyWhenAsked) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete ? "kill completing" : "kill");
    Holder* h = MakeHolder();
    int starts = 0, completes = 0;
    auto t = FloatTo(h, 10, 1).SetDelay(0.5f).OnStart([&] { ++starts; }).OnComplete([&] { ++completes; });
    world->RunFrames(10);
    // Frame 10 is still inside the delay of 30 frames, so the tween has not started. Killing with
    // completion must then fire the start callback as well, and put the end value in place.
    t.Kill(complete);
    EXPECT_FALSE(t.IsActive());
    // Longer than the 90 frames the tween would have taken, to show that it neither writes nor
    // calls back later.
    world->RunFrames(120);
    EXPECT_EQ(h->value, complete ? 10 : 0);
    EXPECT_EQ(starts, complete ? 1 : 0);
    EXPECT_EQ(completes, complete ? 1 : 0);
  }
}

TEST_F(TweenTest, TimeScaleZeroFreezesRunningAndWaitingTweens) {
  Holder* h = MakeHolder();
  FloatTo(h, 1, 1);
  world->RunFrames(30);
  float before = h->value;
  eng::Time::SetTimeScale(0);
  int starts = 0;
  // Made while time stands still. Even without a delay it must not start until time moves again.
  FloatTo(MakeHolder(), 1, 1).OnStart([&] { ++starts; });
  world->RunFrames(60);
  EXPECT_EQ(h->value, before);
  EXPECT_EQ(starts, 0);
  eng::Time::SetTimeScale(1);
  world->RunFrames(30);
  EXPECT_FLOAT_EQ(h->value, 1);
  EXPECT_EQ(starts, 1);
}

// However the target goes, its tween must end at once and silently, and a tween on another object
// must run on undisturbed.
TEST_F(TweenTest, EndsWithoutCallbacksWhenItsTargetGoes) {
  struct Case {
    const char* name;
    std::function<void(eng::World&, Holder*)> end;
  };
  const Case cases[] = {
      {"target destroyed", [](eng::World& w, Holder* h) { w.Destroy(h->gameObject()); }},
      {"target's tweens killed", [](eng::World&, Holder* h) { EXPECT_EQ(Tweens::KillTarget(h), 1); }},
      {"target's scene unloaded", [](eng::World& w, Holder*) { w.LoadScene("Street"); }},
  };
  world->RegisterScene("Shop", [](eng::World& w, eng::Scene&) { w.CreateObject("chair")->AddComponent<Holder>(); });
  world->RegisterScene("Street", [](eng::World&, eng::Scene&) {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world->LoadScene("Shop");
    Holder* kept = MakeHolder("kept");
    // The third case loads another scene, which would otherwise take this object and its control
    // tween away too.
    world->KeepAcrossLoads(kept->gameObject());
    Holder* h = world->FindObject("chair")->GetComponent<Holder>();
    int calls = 0;
    auto t = FloatTo(h, 10, 1).OnComplete([&] { ++calls; });
    auto other = FloatTo(kept, 10, 1);
    world->RunFrames(10);
    // The holder may be gone after this call, so from here on the checks use the handle and the
    // counters, not h.
    c.end(*world, h);
    EXPECT_FALSE(t.IsActive());
    // The one left is the tween on the kept object.
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    world->RunFrames(60);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(kept->value, 10);
    EXPECT_FALSE(other.IsActive());
    // It survives scene loads, so the next round would not get rid of it.
    world->Destroy(kept->gameObject());
  }
}

// Tweens are advanced by the world's system rather than by their target, so a hidden object still
// reaches its end, and does so exactly.
TEST_F(TweenTest, KeepsRunningOnAnInactiveObject) {
  auto* o = world->CreateObject("hidden");
  o->SetActive(false);
  bool done = false;
  Tweens::Move(o->transform(), {1, 2, 3}, 0.5f).OnComplete([&] { done = true; });
  world->RunFrames(30);
  EXPECT_TRUE(done);
  EXPECT_EQ(o->transform()->position(), Vec3(1, 2, 3));
}

TEST_F(TweenTest, StrokeMovesToAWorldPointAndBackToLocalRestAfterADelay) {
  auto* parent = world->CreateObject("hand")->transform();
  parent->SetPosition({10, 0, 0});
  auto* tool = world->CreateObject("tool")->transform();
  tool->SetParent(parent, false);
  // The return tween is made inside the completion callback, so the system has to accept new
  // tweens while it is finishing one. The hand stands at x = 10, which makes the world target
  // local (2, 1, 0).
  Tweens::Move(tool, {12, 1, 0}, 0.35f).OnComplete([tool] {
    Tweens::LocalMove(tool, {0, 0, 0}, 0.15f).SetDelay(0.85f);
  });
  world->RunFrames(21);  // 0.35 s
  EXPECT_LT(Gap(tool->position(), {12, 1, 0}), 1e-5f);
  // The second delay is counted from the completion on frame 21: 21 + 51 = 72. On that frame the
  // tween starts from where the tool stands, so nothing has moved yet.
  world->RunFrames(51);  // 1.2 s: the way back begins
  EXPECT_LT(Gap(tool->position(), {12, 1, 0}), 1e-5f);
  world->RunFrames(1);
  EXPECT_GT(Gap(tool->position(), {12, 1, 0}), 0.1f);
  // Frame 81, which is 72 plus the 9 frames of the 0.15 s move.
  world->RunFrames(8);  // 1.35 s
  EXPECT_EQ(tool->localPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// A turn from 0 to 350 degrees must go 10 degrees backwards. Halfway in time OutQuad gives 0.75,
// so the door should stand 7.5 degrees from the start and 2.5 from the end.
TEST_F(TweenTest, RotationTakesTheShortestPath) {
  struct Case {
    const char* name;
    bool local;
    Vec3 startEuler, endEuler;
    bool asFarQuaternion;  // pass the end as -q, the same rotation from the other hemisphere
  };
  const Case cases[] = {
      {"world, across 0/360", false, {0, 0, 0}, {0, 350, 0}, false},
      {"local, nearly half a turn", true, {0, 0, 0}, {0, 0, -178}, false},
      {"world quaternion from the far hemisphere", false, {0, 90, 0}, {0, 120, 0}, true},
      {"local quaternion from the far hemisphere", true, {30, 0, 0}, {-20, 0, 0}, true},
  };
  auto* parent = world->CreateObject("parent")->transform();
  // The tilted parent makes local and world rotation differ, so a tween that mixed up the two
  // spaces would fail.
  parent->SetEulerAngles({45, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* t = world->CreateObject("door")->transform();
    t->SetParent(parent, false);
    eng::Quat start = eng::Euler(c.startEuler), end = eng::Euler(c.endEuler);
    auto read = [&] { return c.local ? t->localRotation() : t->rotation(); };
    if (c.local) {
      t->SetLocalRotation(start);
      // The minus sign negates all four components: the rotation is the same, but blending towards
      // it directly would take the long way round.
      c.asFarQuaternion ? Tweens::LocalRotate(t, -end, 1) : Tweens::LocalRotate(t, c.endEuler, 1);
    } else {
      t->SetRotation(start);
      c.asFarQuaternion ? Tweens::Rotate(t, -end, 1) : Tweens::Rotate(t, c.endEuler, 1);
    }
    float total = eng::Angle(start, end);
    world->RunFrames(30);
    float p = eng::EaseValue(eng::Ease::OutQuad, 0.5f);
    EXPECT_NEAR(eng::Angle(start, read()), total * p, 0.2f);
    // The angle from the start alone would also accept a turn in the wrong direction; the angle to
    // the end rules that out.
    EXPECT_NEAR(eng::Angle(read(), end), total * (1 - p), 0.2f);
    world->RunFrames(30);
    EXPECT_LT(eng::Angle(read(), end), 0.01f);
  }
}

TEST_F(TweenTest, ShakeScaleSwingsWithinItsStrengthAndEndsExactlyOnTheStart) {
  struct Case {
    float duration, strength;
    int vibrato;
    float randomness;
    bool fadeOut;
  };
  const Case cases[] = {{1, 1, 10, 90, true}, {0.75f, 1, 10, 90, true}, {0.5f, 0.3f, 4, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    auto* t = world->CreateObject("button")->transform();
    const Vec3 start{2, 1, 0.5f};
    t->SetLocalScale(start);
    bool done = false;
    Tweens::ShakeScale(t, c.duration, c.strength, c.vibrato, c.randomness, c.fadeOut).OnComplete([&] {
      done = true;
    });
    float widest = 0;
    // Ends through the completion callback, so a shake that never completed would keep this loop
    // running.
    while (!done) {
      world->RunFrames(1);
      widest = std::max(widest, glm::length(t->localScale() - start));
    }
    EXPECT_LE(widest, c.strength + 1e-5f);
    // A lower bound as well, since a tween that did nothing would pass the other checks.
    EXPECT_GT(widest, c.strength * 0.5f);
    // Compared exactly: repeated shakes must not let the scale drift.
    EXPECT_EQ(t->localScale(), start);
  }
}

// Every code point of the text, whole: none is ever split across two writes.
TEST_F(TweenTest, TypingRevealsWholeCodePoints) {
  Holder* h = MakeHolder();
  std::vector<std::string> seen;
  // The setter may get the same text on several frames, so repeats are folded. The ten code points
  // spread over 72 frames, and the sequence begins with the empty string.
  Tweens::Text(h, [&](const std::string& s) {
    if (seen.empty() || seen.back() != s) seen.push_back(s);
  }, "Zoë café 👍", 1.2f);
  world->RunFrames(80);
  const std::vector<std::string> expected = {"",        "Z",         "Zo",        "Zoë",
                                             "Zoë ",    "Zoë c",     "Zoë ca",    "Zoë caf",
                                             "Zoë café", "Zoë café ", "Zoë café 👍"};
  EXPECT_EQ(seen, expected);
}

// While the text between the tags is being typed, the closing tag has to be there already, so what
// is shown stays balanced on each write.
TEST_F(TweenTest, RichTypingNeverShowsAPartialOrUnbalancedTag) {
  Holder* h = MakeHolder();
  const std::string offer = "You can sell this garbage \n for <color=green>105</color> coins...";
  std::vector<std::string> seen;
  Tweens::Text(h, [&](const std::string& s) { seen.push_back(s); }, offer, 1.0f);
  world->RunFrames(60);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), offer);
  for (const std::string& s : seen) {
    SCOPED_TRACE(s);
    size_t open = s.find("<color=green>"), close = s.find("</color>");
    EXPECT_EQ(open == std::string::npos, close == std::string::npos);
    size_t tags = (open == std::string::npos ? 0 : 1) + (close == std::string::npos ? 0 : 1);
    // A cut-off tag such as "<col" would add a '<' that belongs to neither of the whole tags
    // found.
    EXPECT_EQ(size_t(std::count(s.begin(), s.end(), '<')), tags);
  }
}

// New characters replace old ones from the left while the rest of the start text stays visible.
// Had the start been read when the tween was made, the middle step would show 2500 instead of
// 2999.
TEST_F(TweenTest, TypingOverAStartTextReadsItWhenTheDelayEnds) {
  Holder* h = MakeHolder();
  h->text = "1500";
  Tweens::Text(h, [h] { return h->text; }, [h](const std::string& s) { h->text = s; }, "2000", 1.2f)
      .SetDelay(1);
  world->RunFrames(30);
  h->text = "1999";  // rewritten while the tween waits
  // Frame 60, where the delay of 1 s ends: the start text is read but nothing is replaced yet.
  world->RunFrames(30);
  EXPECT_EQ(h->text, "1999");
  // 0.2 s into the 1.2 s of typing, one of the four characters has changed.
  world->RunFrames(12);
  EXPECT_EQ(h->text, "2999");
  world->RunFrames(60);
  EXPECT_EQ(h->text, "2000");
}

using TweensWithoutSystemTest = test::WorldTest;

TEST_F(TweensWithoutSystemTest, MissingTargetOrSystemGivesAnEmptyHandle) {
  // Registered before the call, because this world has no tween system and the error is logged
  // straight away.
  test::TestLog::ExpectError("Tweens::Move: no tween system in the world");
  auto* t = world->CreateObject("o")->transform();
  // Chaining on the empty handle must be harmless, so callers can set options without checking it
  // first.
  auto ref = Tweens::Move(t, {1, 0, 0}, 1).SetDelay(1).OnComplete([] {});
  EXPECT_FALSE(ref.IsActive());
  // A null target is reported as a warning, not as an error like the missing system.
  EXPECT_FALSE(Tweens::Scale(nullptr, {1, 1, 1}, 1).IsActive());
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning, "Tweens::Scale: no target"));
}

}  // namespace
