/*
 * Tests cutting: the clipper resting on a hair piece adds up contact time, a piece with enough of
 * it disappears and is counted in the customer's record of its kind, and a kind that reaches its
 * target is finished. Finishing a kind moves the customer on to another, and finishing the last
 * raises the done event, which the fixture counts. The pieces come from the static converter and
 * the contacts from physics steps, so a test places the clipper and calls Step.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/barbershop/ApplyCollideraAndScript.h"
#include "game/barbershop/Hair.h"
#include "game/barbershop/HairCutter.h"
#include "game/barbershop/HairPieceBatch.h"
#include "tests/game/barbershop/ShopTest.h"

namespace {

// Far below the pieces, so the parked clipper touches none of them while other steps run.
constexpr eng::Vec3 kAway{0, -50, 0};

class HairCuttingTest : public test::ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    // Created inactive so that its creation step finds its references set, as in a scene.
    eng::SceneObject* shaver = Object("Clipper", kAway);
    shaver->SetActive(false);
    // Kinematic, so the clipper stays where a test puts it and does not fall.
    shaver->AddComponent<eng::Rigidbody>()->SetKinematic(true);
    shaver->AddComponent<eng::BoxCollider>()->SetTrigger(true);
    clipper = shaver->AddComponent<HairCutter>();
    clipper->audioSource = shaver->AddComponent<eng::AudioSource>();
    // Five seconds is well over the length of a touch, so the sound can be seen to go on after the
    // clipper has left.
    clipper->audioSource->SetClip(eng::AudioSynth::Tone({.name = "buzz", .duration = 5}));
    clipper->hairParticle = shaver->AddComponent<eng::ParticleSystem>();
    // Keeps the particles off until something starts them, so that isPlaying tells about contact.
    clipper->hairParticle->playOnAwake = false;
    shaver->SetActive(true);
    ui->doneCuttingEvent.AddListener([this] { ++doneEvents; });
  }

  /// One converted piece per position, under the record's parent of pieces, the
  /// record's target then set to total.
  std::vector<Hair*> Pieces(SampleAi* ai, size_t record, std::vector<eng::Vec3> at, int total) {
    // A new converter for each call, so calls for several records, or two for the same one, do not
    // mix their lists.
    auto* converter = Child(ai->gameObject(), "Converter")->AddComponent<ApplyCollideraAndScript>();
    converter->ai = ai;
    converter->hairType = ai->hairsMach[record].hairType;
    for (eng::Vec3 p : at) {
      eng::SceneObject* o = Child(ai->hairsMach[record].realHairs.Get(), "Strand");
      o->transform()->SetPosition(p);
      o->AddComponent<eng::MeshFilter>(Mesh(4));
      converter->meshRenderer.push_back(o->AddComponent<eng::MeshRenderer>());
    }
    // The conversion happens in this step and writes a target of its own, so total has to be set
    // after it.
    Step();
    ai->hairsMach[record].totalHairCard = total;
    std::vector<Hair*> out;
    // The Hair components exist only after the step; they are returned in the order of the
    // positions.
    for (auto& r : converter->meshRenderer) out.push_back(r->gameObject()->GetComponent<Hair>());
    return out;
  }
  /// The clipper rests on the point for that many physics steps, then leaves.
  void Touch(eng::Vec3 at, int steps) {
    clipper->transform()->SetPosition(at + eng::Vec3(0.1f, 0.1f, 0.05f));
    // Contact lasts steps * 0.02 s, so 35 steps are 0.7 s. The extra step after leaving lets
    // physics end the contact before the caller checks anything.
    Step(steps);
    clipper->transform()->SetPosition(kAway);
    Step();
  }
  /// Until the piece is cut (at most 2 s of contact).
  void Cut(Hair* piece) {
    clipper->transform()->SetPosition(piece->transform()->position() + eng::Vec3(0.1f, 0.1f, 0.05f));
    // Stops at the step in which the piece goes, so other pieces at the same place get no more
    // contact than this one had.
    for (int i = 0; i < 100 && piece->gameObject()->activeInHierarchy(); ++i) Step();
    EXPECT_FALSE(piece->gameObject()->activeInHierarchy());
    clipper->transform()->SetPosition(kAway);
    Step();
  }

  HairCutter* clipper = nullptr;
  int doneEvents = 0;
};

// The touches sum to 0.7 s, then 0.7 + 0.48 = 1.18 s, then 1.18 + 0.04 = 1.22 s: the piece goes at
// about 1.2 s, and the time gathered is kept while the clipper is away. The target of 5 keeps one
// cut from finishing the kind.
TEST_F(HairCuttingTest, ContactTimeAddsUpOverTouches) {
  SampleAi* ai = Customer({HairType::Head});
  Hair* piece = Pieces(ai, 0, {{0, 1, 0}}, 5)[0];

  Touch({0, 1, 0}, 35);
  EXPECT_TRUE(Shown(piece));
  EXPECT_FALSE(clipper->hairParticle->isPlaying());
  EXPECT_TRUE(clipper->audioSource->isPlaying()) << "the sound plays to its end";
  Touch({0, 1, 0}, 24);
  EXPECT_TRUE(Shown(piece)) << "1.18 s of contact";
  Touch({0, 1, 0}, 2);
  EXPECT_FALSE(Shown(piece)) << "1.22 s of contact";
  EXPECT_EQ(ai->hairsMach[0].cutHairCards, 1);
  EXPECT_EQ(ai->totalDoneHair, 0);
}

/// The pieces of a kind are drawn as one mesh by their parent: a cut piece leaves it at once.
TEST_F(HairCuttingTest, TheBatchDrawsTheShownPiecesAndDropsACutOne) {
  SampleAi* ai = Customer({HairType::Head});
  eng::SceneObject* real = ai->hairsMach[0].realHairs.Get();
  // The batch has to sit on realHairs, because Pieces creates the strands under that object.
  real->AddComponent<eng::MeshFilter>();
  real->AddComponent<eng::MeshRenderer>();
  real->AddComponent<HairPieceBatch>();
  std::vector<Hair*> pieces = Pieces(ai, 0, {{0, 1, 0}, {2, 1, 0}, {4, 1, 0}}, 5);
  const size_t perPiece = Mesh(4)->AllTriangles().size();
  // Fetches the mesh anew on each call, so the count stays right even if a cut makes the batch use
  // another mesh.
  auto drawn = [&] { return real->GetComponent<eng::MeshFilter>()->sharedMesh->AllTriangles().size(); };
  Step();
  EXPECT_EQ(drawn(), 3 * perPiece);
  for (Hair* piece : pieces) EXPECT_FALSE(piece->meshRenderer->enabled()) << "drawn by the batch alone";
  // The batch sits where the pieces are: a piece's vertices keep their world place.
  const eng::Mesh& batch = *real->GetComponent<eng::MeshFilter>()->sharedMesh;
  // The farthest piece stands at x = 4, so the batch's right edge in the world must be 4 plus the
  // extent of a single piece.
  EXPECT_NEAR(real->transform()->TransformPoint(batch.BoundsMax()).x, 4 + Mesh(4)->BoundsMax().x, 1e-4f);
  Cut(pieces[1]);
  EXPECT_EQ(drawn(), 2 * perPiece);
}

TEST_F(HairCuttingTest, ClipperPlaysOnTriggerVolumesOnly) {
  Box("Wall", {5, 1, 0}, {1, 1, 1}, true);
  clipper->transform()->SetPosition({5, 1, 0});
  Step(3);
  EXPECT_FALSE(clipper->hairParticle->isPlaying());
  EXPECT_FALSE(clipper->audioSource->isPlaying());

  SampleAi* ai = Customer({HairType::Head});
  Hair* piece = Pieces(ai, 0, {{0, 1, 0}}, 5)[0];
  clipper->transform()->SetPosition({0.1f, 1.1f, 0.05f});
  // 0.06 s of contact is enough to start the effects and far too short to cut the piece.
  Step(3);
  EXPECT_TRUE(clipper->hairParticle->isPlaying());
  EXPECT_TRUE(clipper->audioSource->isPlaying());
  EXPECT_TRUE(Shown(piece));
}

// The targets are 2 of 3 head pieces, the one mustache piece and 1 of 2 beard pieces. With n kinds
// finished, the next is the one of value n + 1: one done gives the mustache, two done the beard,
// whichever kinds those were.
TEST_F(HairCuttingTest, FinishedKindsFollowTheirCountNotTheirName) {
  SampleAi* ai = Customer({HairType::Head, HairType::Mustache, HairType::Beard});
  auto* look = ai->hairsMach[0].dummyHairs->AddComponent<eng::MeshRenderer>();
  auto* button = Object("HeadButton")->AddComponent<eng::Button>();
  auto* slider = Object("HeadSlider")->AddComponent<eng::Slider>();
  slider->SetMaxValue(2);
  ai->hairsMach[0].hairBtn = button;
  ai->hairsMach[0].hairSlider = slider;
  std::vector<Hair*> head = Pieces(ai, 0, {{0, 1, 0}, {2, 1, 0}, {4, 1, 0}}, 2);
  Hair* mustache = Pieces(ai, 1, {{6, 1, 0}}, 1)[0];
  std::vector<Hair*> beard = Pieces(ai, 2, {{8, 1, 0}, {10, 1, 0}}, 1);
  ai->currentHairType = HairType::Head;

  Cut(head[0]);
  // The slider follows the record's count: one of the two cuts needed.
  EXPECT_EQ(slider->value(), 1);
  EXPECT_EQ(ai->currentHairType, HairType::Head);
  Cut(head[1]);
  EXPECT_EQ(ai->totalDoneHair, 1);
  EXPECT_EQ(ai->currentHairType, HairType::Mustache);
  EXPECT_FALSE(Shown(button));
  EXPECT_FALSE(look->enabled());
  EXPECT_FALSE(Shown(ai->hairsMach[0].realHairs.Get()));
  EXPECT_FALSE(head[2]->gameObject()->activeInHierarchy()) << "the kind's remaining pieces go with it";

  // Beard chosen before Mustache: the next kind is picked by the number done.
  ai->currentHairType = HairType::Beard;
  Cut(beard[0]);
  EXPECT_EQ(ai->currentHairType, HairType::Beard) << "two kinds done: value 3";
  // Cut while the beard is the chosen kind: a piece counts for its own hairType, not for the
  // chosen one. This is the third kind to finish, so the event comes and the chosen kind stays as
  // it is.
  Cut(mustache);
  EXPECT_EQ(ai->totalDoneHair, 3);
  EXPECT_EQ(doneEvents, 1);
  EXPECT_EQ(ai->currentHairType, HairType::Beard);
  EXPECT_TRUE(Shown(beard[1])) << "the beard's other piece stays uncut";
}

// One kind done gives the mustache, two done give value 3, which is the beard once more. Its
// second piece then finishes it again, which brings the number done to 3 and raises the event
// although no head hair was cut.
TEST_F(HairCuttingTest, BeardFirstComesBackAsTheThirdKind) {
  SampleAi* ai = Customer({HairType::Head, HairType::Mustache, HairType::Beard});
  Hair* head = Pieces(ai, 0, {{0, 1, 0}}, 1)[0];
  Hair* mustache = Pieces(ai, 1, {{2, 1, 0}}, 1)[0];
  std::vector<Hair*> beard = Pieces(ai, 2, {{4, 1, 0}, {6, 1, 0}}, 1);
  ai->currentHairType = HairType::Beard;

  Cut(beard[0]);
  EXPECT_EQ(ai->currentHairType, HairType::Mustache);
  Cut(mustache);
  EXPECT_EQ(ai->currentHairType, HairType::Beard);
  // What the customer's step does for the chosen kind: its pieces are shown again.
  ai->hairsMach[2].realHairs->SetActive(true);
  Cut(beard[1]);
  EXPECT_EQ(ai->totalDoneHair, 3);
  EXPECT_EQ(doneEvents, 1);
  EXPECT_TRUE(Shown(head)) << "the head hair stays uncut";
}

// Three pieces at one point gather contact alike and are due in the same step, with the count
// already at 1 of 2. One cut fills the target; the other two must neither push the count to 3 nor
// finish the kind again.
TEST_F(HairCuttingTest, PiecesFinishingInOneStepFinishTheirKindOnce) {
  struct Case {
    std::vector<HairType> kinds;
    HairType next;
    int events;
  };
  // With three kinds two are still open, so there is no event and the mustache is next. A single
  // kind is also the last, so the event comes once and the kind stays.
  const Case cases[] = {{{HairType::Head, HairType::Mustache, HairType::Beard}, HairType::Mustache, 0},
                        {{HairType::Head}, HairType::Head, 1}};
  for (const Case& c : cases) {
    SampleAi* ai = Customer(c.kinds);
    ai->currentHairType = HairType::Head;
    std::vector<Hair*> pieces = Pieces(ai, 0, {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}}, 2);
    ai->hairsMach[0].cutHairCards = 1;
    // The listener keeps adding over the cases, so the count starts again for each.
    doneEvents = 0;
    Cut(pieces[0]);
    EXPECT_EQ(ai->hairsMach[0].cutHairCards, 2) << c.kinds.size() << " kinds";
    EXPECT_EQ(ai->totalDoneHair, 1);
    EXPECT_EQ(ai->currentHairType, c.next);
    EXPECT_EQ(doneEvents, c.events);
    // Takes this customer's pieces out of the way, since the next case puts its own on the same
    // spot.
    ai->gameObject()->SetActive(false);
  }
}

// The target is 1, so a piece wrongly counted would finish the kind and show in totalDoneHair.
TEST_F(HairCuttingTest, PieceWithoutRecordSimplyVanishes) {
  SampleAi* ai = Customer({HairType::Head});
  Hair* piece = Pieces(ai, 0, {{0, 1, 0}}, 1)[0];
  // Changed after the conversion, to a kind for which this customer has no record.
  piece->hairType = HairType::Beard;
  Hair* orphan = Pieces(ai, 0, {{2, 1, 0}}, 1)[0];
  orphan->ai = nullptr;
  Cut(piece);
  Cut(orphan);
  EXPECT_EQ(ai->hairsMach[0].cutHairCards, 0);
  EXPECT_EQ(ai->totalDoneHair, 0);
}

}  // namespace
