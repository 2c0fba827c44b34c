// The remote "GameData" text on any input: it never crashes, a record it accepts has a usable
// timer period, and the record's own text reads back as the same record without a warning.
#include "fuzz/FuzzSupport.h"
#include "game/Scripts/Ads/GameDataConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::QuietLog log;
  const GameDataConfig inForce;
  std::string error;
  const std::optional<GameDataConfig> record = GameDataConfig::FromJson(fuzz::Text(data, size), inForce, error);
  if (!record) {
    if (error.empty()) fuzz::Broken("refused without an error text");
    return 0;
  }
  const float t = record->timerValue;
  if (!(t >= GameDataConfig::kMinTimerValue && t <= 1e9f)) fuzz::Broken("unusable timer period accepted");
  const int linesBefore = log.lines;
  std::string again;
  const std::optional<GameDataConfig> back = GameDataConfig::FromJson(record->ToJson(), inForce, again);
  if (!back || !(*back == *record) || log.lines != linesBefore) fuzz::Broken("the record's text reads back differently");
  return 0;
}
