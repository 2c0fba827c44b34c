/*
 * Asks the player whether ads may be requested and keeps the answer in memory and in a file.
 * Stored is the one way to read it: the first call reads the file, and later ones use the cached
 * value until Update drops it. The callbacks say only that a step is done, not what was answered,
 * so callers ask CanRequestAds afterwards. The object must be owned by a shared_ptr, since the
 * dialog's buttons reach it through a weak one.
 */
#include "kits/services/LocalConsentService.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/io/JsonFile.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widgets.h"
#include "kits/services/ServiceQueue.h"
#include "kits/services/ServiceSettings.h"

namespace kit {

namespace {

constexpr int kDialogSortOrder = 1100;

std::filesystem::path ConsentFile() { return eng::DataFolder::Path() / LocalConsentService::kFileName; }

}  // namespace

LocalConsentService::Answer LocalConsentService::Stored() const {
  if (answer) return *answer;
  // None is cached before the read, so a missing file is looked for once and not at each
  // CanRequestAds.
  answer = Answer::None;
  eng::JsonFile::Result read = eng::JsonFile::Read(ConsentFile());
  if (read.status == eng::JsonFile::Status::Missing) return *answer;
  // A failed read, a text that is not an object and a missing "answer" key all become end() and
  // land in the last branch, as does an unknown value such as 1. The answer is then None, so the
  // player is asked again.
  auto value = read.status == eng::JsonFile::Status::Ok && read.value.is_object() ? read.value.find("answer")
                                                                                   : read.value.end();
  if (value != read.value.end() && *value == "accepted") {
    answer = Answer::Accepted;
  } else if (value != read.value.end() && *value == "declined") {
    answer = Answer::Declined;
  } else {
    eng::Log::Warning("LocalConsentService: unreadable consent answer set aside, " +
                      eng::AtomicFile::KeepAside(ConsentFile()).string());
  }
  return *answer;
}

// Takes only Accepted or Declined, as None would be written as "declined". The cached value is set
// first, so CanRequestAds follows the click at once.
void LocalConsentService::Store(Answer a) {
  answer = a;
  eng::JsonFile::Write(ConsentFile(), eng::Json{{"answer", a == Answer::Accepted ? "accepted" : "declined"}});
}

void LocalConsentService::Update(const ConsentRequestParameters&, Callback onDone) {
  answer.reset();  // another process may have answered since
  Stored();
  ServiceQueue::Current().After(0, [onDone] { onDone(std::nullopt); });
}

bool LocalConsentService::CanRequestAds() const {
  return !ServiceSettings::Current().consentRequired || Stored() == Answer::Accepted;
}

void LocalConsentService::LoadAndShowConsentFormIfRequired(Callback onDone) {
  // A refusal is an answer too: a player who declined is not asked again.
  if (!ServiceSettings::Current().consentRequired || Stored() != Answer::None) {
    ServiceQueue::Current().After(0, [onDone] { onDone(std::nullopt); });
    return;
  }
  ShowDialog(std::move(onDone));
}

void LocalConsentService::ShowDialog(Callback onDone) {
  // Keeps one dialog at a time: one still open is removed before the next is built.
  if (dialog) eng::Destroy(dialog);
  namespace ui = eng::ui;
  eng::World& world = eng::World::Current();
  eng::SceneObject* root = ui::CanvasRoot(world, "ConsentDialog", kDialogSortOrder);
  world.KeepAcrossLoads(root);
  dialog = root;
  eng::SceneObject* back = ui::Stretched(world, "ConsentBackground", root);
  ui::AddImage(back, {0, 0, 0, 0.75f});
  eng::SceneObject* box = ui::UiObject(world, "ConsentBox", back, {0, 0}, {680, 290}, ui::kCentre);
  ui::AddSurface(box, ui::theme::kPanelSolid);
  ui::Label(world, box, "ConsentTitle", "Ads in Fade Street", {0, -18}, {640, 44}, ui::theme::kTitleSize,
            eng::TextAlignment::MiddleCenter, ui::kTopCentre, eng::FontFace::Bold);
  ui::Label(world, box, "ConsentText",
            "Fade Street shows ads to stay free.\nMay we show you ads and measure how they do?", {0, 16},
            {620, 90}, ui::theme::kHeadingSize, eng::TextAlignment::MiddleCenter, ui::kCentre);
  std::weak_ptr<LocalConsentService> weak = shared_from_this();
  auto answerWith = [weak, onDone](Answer a) {
    auto self = weak.lock();
    if (!self) return;
    self->Store(a);
    if (auto* d = self->dialog.Get()) eng::Destroy(d);
    self->dialog = {};
    ServiceQueue::Current().After(0, [onDone] { onDone(std::nullopt); });
  };
  // The buttons are 230 wide with centres 260 apart, which leaves 30 between them.
  ui::AddButton(world, "ConsentAccept", box, {-130, 28}, {230, 60}, ui::theme::kPrimary, "Accept", ui::kBottomCentre)
      ->onClick.AddBound([answerWith] { answerWith(Answer::Accepted); });
  ui::AddButton(world, "ConsentDecline", box, {130, 28}, {230, 60}, ui::theme::kNeutral, "Decline", ui::kBottomCentre)
      ->onClick.AddBound([answerWith] { answerWith(Answer::Declined); });
}

}  // namespace kit
