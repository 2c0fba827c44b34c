#include "kits/services/LocalConsentService.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/io/JsonFile.h"
#include "engine/ui/UiRect.h"
#include "kits/services/HouseAdWidgets.h"
#include "kits/services/ServiceQueue.h"
#include "kits/services/ServiceSettings.h"

namespace kit {

namespace {

constexpr int kDialogSortOrder = 1100;

std::filesystem::path ConsentFile() { return eng::DataFolder::Path() / LocalConsentService::kFileName; }

}  // namespace

LocalConsentService::Answer LocalConsentService::Stored() const {
  if (answer) return *answer;
  answer = Answer::None;
  eng::JsonFile::Result read = eng::JsonFile::Read(ConsentFile());
  if (read.status == eng::JsonFile::Status::Missing) return *answer;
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
  if (!ServiceSettings::Current().consentRequired || Stored() != Answer::None) {
    ServiceQueue::Current().After(0, [onDone] { onDone(std::nullopt); });
    return;
  }
  ShowDialog(std::move(onDone));
}

void LocalConsentService::ShowDialog(Callback onDone) {
  if (dialog) eng::Destroy(dialog);
  eng::SceneObject* root = house::Overlay("ConsentDialog", kDialogSortOrder);
  dialog = root;
  eng::SceneObject* back = house::Backdrop("ConsentBackground", root, {0, 0, 0, 0.75f});
  eng::SceneObject* box = house::Backdrop("ConsentBox", back, {0.15f, 0.17f, 0.22f, 1});
  auto* rect = box->GetComponent<eng::UiRect>();
  rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
  rect->sizeDelta = {760, 360};
  house::Label(house::Box("ConsentText", box, {0, 60}, {700, 160}, {0.5f, 0.5f}),
               "Fade Street shows ads to stay free.\nMay we show you ads and measure how they do?", 26);
  std::weak_ptr<LocalConsentService> weak = shared_from_this();
  auto answerWith = [weak, onDone](Answer a) {
    auto self = weak.lock();
    if (!self) return;
    self->Store(a);
    if (auto* d = self->dialog.Get()) eng::Destroy(d);
    self->dialog = {};
    ServiceQueue::Current().After(0, [onDone] { onDone(std::nullopt); });
  };
  house::PushButton("ConsentAccept", box, {-150, 40}, {240, 70}, {0.5f, 0}, {0.2f, 0.6f, 0.3f, 1}, "Accept",
                    [answerWith] { answerWith(Answer::Accepted); });
  house::PushButton("ConsentDecline", box, {150, 40}, {240, 70}, {0.5f, 0}, {0.45f, 0.45f, 0.45f, 1}, "Decline",
                    [answerWith] { answerWith(Answer::Declined); });
}

}  // namespace kit
