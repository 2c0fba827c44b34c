// The consent file on any bytes: reading it never crashes or blocks, ads are allowed only for a
// file that answers "accepted", and a file that answers nothing is set aside byte for byte, so
// that the next start asks again without a word.
#include <filesystem>
#include <memory>

#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/io/JsonFile.h"
#include "fuzz/FuzzSupport.h"
#include "kits/services/LocalConsentService.h"

namespace {

/// What the file answers, read by the JSON reader alone: "accepted", "declined" or nothing.
std::string Answer(const std::string& text) {
  const eng::JsonFile::Result r = eng::JsonFile::Parse(text);
  if (r.status != eng::JsonFile::Status::Ok || !r.value.is_object()) return {};
  auto it = r.value.find("answer");
  if (it == r.value.end() || !it->is_string()) return {};
  const std::string& a = it->get_ref<const std::string&>();
  return a == "accepted" || a == "declined" ? a : std::string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::QuietLog log;
  static const std::filesystem::path dir = [] {
    const std::filesystem::path d = fuzz::ScratchFolder("consent");
    eng::DataFolder::SetOverride(d);
    return d;
  }();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto file = dir / kit::LocalConsentService::kFileName;
  const std::string input = fuzz::Text(data, size);
  if (!eng::AtomicFile::Write(file, input)) fuzz::Broken("cannot write the input");

  const std::string answer = Answer(input);
  log.lastError.clear();
  const bool allowed = std::make_shared<kit::LocalConsentService>()->CanRequestAds();
  if (!log.lastError.empty()) fuzz::Broken("error while reading: " + log.lastError);
  if (allowed != (answer == "accepted")) fuzz::Broken("ads allowed other than by an accepted answer");
  const auto aside = eng::AtomicFile::Read(file.string() + ".bad-1");
  if (answer.empty() != aside.has_value()) {
    fuzz::Broken("a file without an answer kept, or one with an answer set aside");
  }
  if (aside && *aside != input) fuzz::Broken("the file set aside is not the file");

  // The next start reads the same answer, or none, without a word.
  log.lines = 0;
  if (std::make_shared<kit::LocalConsentService>()->CanRequestAds() != allowed) fuzz::Broken("read differently again");
  if (answer.empty() && log.lines != 0) fuzz::Broken("the next start found the file again");
  return 0;
}
