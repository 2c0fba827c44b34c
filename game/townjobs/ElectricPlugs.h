#pragma once
#include "engine/core/Component.h"

/// What a plug or a socket of the electricity box is; scenery data, read by nothing in the game.
class ElectricPlugs : public eng::Component {
 public:
  enum class SocketType { Male = 0, Female = 1 };
  enum class Color { Red = 0, Blue = 1, Yellow = 2 };

  SocketType socketType = SocketType::Male;
  Color color = Color::Red;
  bool pluginCorrectly = false;
};
