#pragma once
#include "engine/core/Component.h"
#include "game/EngineTypes.h"

/// The widgets of one row of the store's item list.
class SubItemBar : public eng::Component {
 public:
  eng::Ref<eng::Image> itemImage;
  eng::Ref<eng::Text> itemNameTxt;
  eng::Ref<eng::Text> priceTxt;
  eng::Ref<eng::Button> buyButton;
  eng::Ref<eng::Button> purchasedBTN;
  eng::Ref<eng::Button> watchVideoBTN;

  /// Shows the price and the buy button for a coin price, the owned mark for 0,
  /// the video button for a video price.
  void ShowPrice(int price);
  /// Shows or hides the three buttons.
  void ShowButtons(bool buy, bool purchased, bool watchVideo);
};
