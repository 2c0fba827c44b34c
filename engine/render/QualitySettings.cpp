/*
 * Keeps one global index into a fixed table of three levels. SetQualityLevel clamps the index to
 * the table, which Current relies on when it indexes without a check.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace eng {

namespace {
int gLevel = 2;
}  // namespace

const std::vector<QualityLevel>& QualitySettings::Levels() {
  // Built on the first call and constant afterwards, so returned references stay valid.
  static const std::vector<QualityLevel> levels{
      {"Low", 0.75f, false, 0, false},
      {"Medium", 1.0f, true, 0, false},
      {"High", 1.0f, true, 0, true},
  };
  return levels;
}

int QualitySettings::GetQualityLevel() { return gLevel; }

void QualitySettings::SetQualityLevel(int level, bool /*applyExpensiveChanges*/) {
  gLevel = std::clamp(level, 0, int(Levels().size()) - 1);
}

const QualityLevel& QualitySettings::Current() { return Levels()[size_t(gLevel)]; }

std::vector<std::string> QualitySettings::names() {
  std::vector<std::string> out;
  for (auto& l : Levels()) out.push_back(l.name);
  return out;
}

}  // namespace eng
