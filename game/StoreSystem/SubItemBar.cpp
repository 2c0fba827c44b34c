/*
 * Switches a store row's widgets to match a price; ShowPrice picks exactly one of the three
 * buttons, as a price is above, at or below 0.
 */
#include "game/StoreSystem/SubItemBar.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

template <class T>
void Show(const eng::Ref<T>& widget, bool shown) {
  // A widget that is not set is skipped.
  if (T* w = widget.Get()) w->gameObject()->SetActive(shown);
}

}  // namespace

void SubItemBar::ShowPrice(int price) {
  Show(priceTxt, price > 0);
  ShowButtons(price > 0, price == 0, price < 0);
}

void SubItemBar::ShowButtons(bool buy, bool purchased, bool watchVideo) {
  Show(buyButton, buy);
  Show(purchasedBTN, purchased);
  Show(watchVideoBTN, watchVideo);
}
