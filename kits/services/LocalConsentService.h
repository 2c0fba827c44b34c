#pragma once
#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "kits/services/ConsentService.h"

namespace eng {
class SceneObject;
}

namespace kit {

/// The default consent service: the first run asks with an in-game dialog
/// ("ConsentAccept" / "ConsentDecline"); the answer is kept in the data folder's
/// "consent.json". With ServiceSettings::consentRequired off, ads may always be requested.
class LocalConsentService final : public ConsentService,
                                  public std::enable_shared_from_this<LocalConsentService> {
 public:
  static constexpr const char* kFileName = "consent.json";

  void Update(const ConsentRequestParameters& parameters, Callback onDone) override;
  bool CanRequestAds() const override;
  void LoadAndShowConsentFormIfRequired(Callback onDone) override;

 private:
  enum class Answer { None, Accepted, Declined };
  Answer Stored() const;
  void Store(Answer answer);
  void ShowDialog(Callback onDone);

  mutable std::optional<Answer> answer;  // read from the file on first use
  eng::Ref<eng::SceneObject> dialog;
};

}  // namespace kit
