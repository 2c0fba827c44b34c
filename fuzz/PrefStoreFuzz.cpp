// The preference store's loader on any file: it never crashes, and what it writes back after
// skipping bad entries reads again without a single warning.
#include <filesystem>
#include <limits>

#include "engine/io/AtomicFile.h"
#include "engine/io/PrefStore.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::QuietLog log;
  static const std::filesystem::path dir = fuzz::ScratchFolder("prefs");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto file = dir / "prefs.json";
  if (!eng::AtomicFile::Write(file, fuzz::Text(data, size))) fuzz::Broken("cannot write the input");

  log.lines = 0;
  log.lastError.clear();
  eng::PrefStore first;
  first.Open(file);
  if (!log.lastError.empty()) fuzz::Broken("error while loading: " + log.lastError);
  if (first.FirstRun()) fuzz::Broken("a file was there: not a first run");

  log.lines = 0;
  eng::PrefStore second;
  second.Open(file);
  if (log.lines != 0) fuzz::Broken("the written-back file is not clean");
  second.SetString("name", fuzz::Text(data, size < 64 ? size : 64));
  second.SetFloat("f", size && data[0] % 2 ? std::numeric_limits<float>::infinity() : 1.0f);
  if (!second.Save()) fuzz::Broken("save failed: " + log.lastError);
  return 0;
}
