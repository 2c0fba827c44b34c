/*
 * Plays the pipeline job, in which three loose pipes are carried one at a time to the slots with
 * their numbers. SetUp already announces the job, reads the call and waits, so each test begins
 * with a leaking pipeline and its pieces on show. Pieces and system share state: the player's
 * carrying flag, the number of the pipe in hand and the count of fitted pipes. Offered and Carry
 * wrap the two steps the tests repeat, asking whether a piece can be used and picking one up.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/townjobs/Pipe.h"
#include "game/townjobs/PipeSystem.h"
#include "kits/indicator/OffscreenMarker.h"
#include "tests/game/townjobs/TownJobsTest.h"
#include "tests/support/TestLog.h"

namespace {

class PipeSystemTest : public test::TownJobsTest {
 protected:
  void SetUp() override {
    TownJobsTest::SetUp();
    pipes = Site<PipeSystem>("Pipeline", [this](PipeSystem& p, eng::SceneObject& o) {
      p.leakingSound = o.AddComponent<eng::AudioSource>();
      p.leakingSound->SetClip(eng::AudioSynth::Tone({.name = "leak", .duration = 5}));
      p.indicator = o.AddComponent<kit::OffscreenMarker>();
      eng::SceneObject* dustTemplate = Child(&o, "DustTemplate");
      dustTemplate->SetActive(false);
      p.dustParticles = dustTemplate->AddComponent<eng::ParticleSystem>();
      p.fixPipe = {Child(&o, "Finished")};
      p.comp.AddBound([this] { ++completions; });
      // Slot k and loose pipe k share the number k, which is what makes them fit. The same field
      // differs in meaning between them: a slot's pipeTransparent is its ghost child, a loose
      // pipe's is the slot object itself.
      for (int k = 0; k < 3; ++k) {
        slots[k] = Piece(p, Pipe::PipeType::Transparent, k, {float(k), 0, 0});
        slots[k]->pipeTransparent = Child(slots[k]->gameObject(), "Ghost");
        p.transparentPipe.push_back(slots[k]->pipeTransparent);
        loose[k] = Piece(p, Pipe::PipeType::PipeObject, k, {float(k), 0, -3});
        loose[k]->pipeTransparent = slots[k]->gameObject();
      }
    });
    pipes->Init(1);
    // 1.02 s, just past the delay of 1 given to Init, so the call is ringing when it is read.
    Step(51);
    ReadCall();
    Step(55);  // the pieces show now and look for the game manager a second later
  }
  Pipe* Piece(PipeSystem& p, Pipe::PipeType type, int number, eng::Vec3 at) {
    eng::SceneObject* o = Object("Pipe", at);
    auto* piece = o->AddComponent<Pipe>();
    piece->pipeType = type;
    piece->placeNum = number;
    piece->pipeSystem = &p;
    o->AddComponent<eng::BoxCollider>();
    p.Interactive.push_back(o);
    return piece;
  }
  bool Offered(Pipe* piece) {
    // The button is switched off first, since one left on by an earlier offer would pass for a
    // yes.
    ui->actionButton->gameObject()->SetActive(false);
    piece->Hit_Activity(true);
    return Shown(ui->actionButton.Get());
  }
  void Carry(int k) {
    loose[k]->DoTask();
    // 1.1 s for the pipe to reach the hands.
    Step(55);
  }

  PipeSystem* pipes = nullptr;
  std::array<Pipe*, 3> slots{}, loose{};
  int completions = 0;
};

TEST_F(PipeSystemTest, ThreePipesInTheirSlotsFixThePipelineAtTheThirdFitting) {
  EXPECT_FALSE(pipes->pipeLineFixed);
  EXPECT_TRUE(pipes->leakingSound->isPlaying());
  EXPECT_TRUE(pipes->indicator->enabled());
  EXPECT_TRUE(Shown(slots[0]->pipeTransparent.Get()));
  EXPECT_FALSE(Shown(pipes->fixPipe[0].Get()));
  EXPECT_FALSE(Offered(slots[0])) << "empty hands: no slot";

  const int before = Coins();
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(Offered(loose[k]));
    Carry(k);
    EXPECT_TRUE(player->pickedObject);
    EXPECT_EQ(loose[k]->transform()->parent(), player->pickedPoint.Get());
    EXPECT_NE(slots[k]->gameObject()->GetComponent<kit::OffscreenMarker>(), nullptr) << "the slot is marked";
    EXPECT_FALSE(pipes->indicator->enabled());
    EXPECT_EQ(RouteTo(), nullptr);
    // The modulo keeps the index in range: pipe 1 is tried while 0 is carried, and pipe 0 while 2
    // is.
    EXPECT_FALSE(Offered(loose[(k + 1) % 3])) << "full hands: no second pipe";
    ASSERT_TRUE(Offered(slots[k]));
    slots[k]->DoTask();
    EXPECT_FALSE(player->pickedObject);
    EXPECT_EQ(pipes->totalFix, k + 1);
    EXPECT_EQ(slots[k]->gameObject()->layer, eng::Layers::kIgnoreRaycast);
    // The third fitting is left out, because its effects are checked below before any frame has
    // passed.
    if (k < 2) {
      Step(52);
      EXPECT_FALSE(Shown(slots[k]->pipeTransparent.Get())) << "the ghost goes once the pipe is in";
      EXPECT_EQ(slots[k]->gameObject()->GetComponent<kit::OffscreenMarker>(), nullptr);
    }
  }
  // At once, while the third pipe still flies into place.
  EXPECT_TRUE(pipes->pipeLineFixed);
  EXPECT_FALSE(pipes->leakingSound->isPlaying());
  EXPECT_TRUE(Shown(pipes->fixPipe[0].Get()));
  EXPECT_FALSE(Shown(slots[0]->gameObject()));
  const int award = Coins() - before;
  EXPECT_TRUE(award >= 20 && award <= 35 && award % 5 == 0) << award;
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(TaskPanelShown());
  EXPECT_TRUE(Ticked(2));
  // Unlike a hydrant, a mended pipeline stays finished and refuses a new call.
  pipes->Init(1);
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning, "PipeSystem::Init: the job is finished, ignored"));
}

TEST_F(PipeSystemTest, APipeInTheWrongSlotStaysInTheHands) {
  Carry(2);
  // The slot is offered for any carried pipe, even number 2 at slot 1. The numbers are compared
  // only when the player acts.
  ASSERT_TRUE(Offered(slots[1]));
  slots[1]->DoTask();
  EXPECT_TRUE(player->pickedObject);
  EXPECT_EQ(loose[2]->transform()->parent(), player->pickedPoint.Get());
  EXPECT_EQ(pipes->totalFix, 0);
  EXPECT_EQ(ui->insTxt->color, eng::Colors::Red);
  // The colour is checked at once, the wording after 1.6 s.
  Step(80);
  EXPECT_EQ(ui->insTxt->text, "Fix pipe on right place");
}

TEST_F(PipeSystemTest, ASlotTakesOnlyACarriedPipe) {
  // Hands full of furniture (the shared flag), with a pipe's number matching.
  pipes->currentIndex = 0;
  player->pickedObject = true;
  // The couch hangs under the furniture's carry point. With the number matching and the flag set,
  // only the lack of a pipe in the hands can make the slot refuse.
  Child(carryPoint->gameObject(), "Couch");
  EXPECT_FALSE(Offered(slots[0]));
  slots[0]->DoTask();
  EXPECT_EQ(pipes->totalFix, 0);
  EXPECT_FALSE(slots[0]->Fitted());
  EXPECT_FALSE(Offered(loose[0])) << "and no loose pipe either";
}

}  // namespace
