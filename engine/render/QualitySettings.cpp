#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace eng {

namespace {
int gLevel = 2;
}  // namespace

const std::vector<QualityLevel>& QualitySettings::Levels() {
  static const std::vector<QualityLevel> levels{
      {"Low", 0.75f, false, 0},
      {"Medium", 1.0f, true, 2},
      {"High", 1.0f, true, 4},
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
