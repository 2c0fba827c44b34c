/*
 * Runs the store on stored price keys, which the catalogue only seeds. OnCreate seeds them, and
 * OnStart rebuilds the furniture tab at each opening of the computer. A row's button leads through
 * RowAction to Purchase, which reads the key, takes the payment, has Grant deliver the object and
 * refreshes the row; wallpapers then go on to WallPaperFunc. Purchase and Grant act on
 * currentItem, and entry i of subItemBundle must stand for item i of that category, so
 * SelectItemType renews both together.
 */
#include "game/StoreSystem/E_Commerce.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Ads/AdsFunction.h"
#include "game/Scripts/Managers/ActivityManger.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Managers/SoundEffects.h"
#include "game/Scripts/Managers/UiManager.h"
#include "game/StoreSystem/ComputerSystem.h"
#include "game/StoreSystem/DeliverySpots.h"
#include "game/StoreSystem/UndeliveredPurchase.h"
#include "game/barbershop/Furniture.h"
#include "kits/indicator/OffscreenMarker.h"

using Vesk::Data;
using Vesk::GameManager;
using Vesk::RequireRef;

namespace {

constexpr eng::Color kPurchaseGreen{0, 1, 0, 1};
constexpr eng::Color kBlack{0, 0, 0, 1};
constexpr eng::Color kWhite{1, 1, 1, 1};

constexpr auto PlayEffect = &Vesk::SoundEffects::PlayEffect;

void SetShown(const eng::Ref<eng::SceneObject>& panel, bool shown) {
  if (eng::SceneObject* o = panel.Get()) o->SetActive(shown);
}

}  // namespace

// Item 3 of Furniture gives "Furniture3". The index is the item's position in the catalogue, so
// reordering items there attaches saved prices and ownership to other goods.
std::string E_Commerce::PriceKey(ItemTypes category, int index) {
  return std::string(ItemTypesName(category)) + std::to_string(index);
}

std::string E_Commerce::UndeliveredKey(ItemTypes category, int index) {
  return "Undelivered" + PriceKey(category, index);
}

// Before any enable step of the scene: the HUD's inventory reads the Tools keys in its own.
void E_Commerce::OnCreate() { SavePrices(); }

void E_Commerce::OnStart() {
  SetShown(homePanel, true);
  SetShown(itemPanel, false);
  Init();
  // OnStart runs again at every opening, so without this flag each opening would clone the waiting
  // pieces once more.
  if (!redelivered) {
    redelivered = true;
    DeliverUndelivered();
  }
}

void E_Commerce::Init() {
  SavePrices();
  SelectItemType(ItemTypes::Furniture);
  // Puts the saved choice back on the walls. The false matters: with the effect on, WallPaperFunc
  // would close the computer that is just being opened.
  WallPaperFunc(ItemTypes::Wallpapers, Data::LoadData(Data::currentWallpaper), false);
  for (const Items& entry : items) {
    const ItemTypes type = entry.itemTypes;
    Data::ButtonListener(entry.button.Get(), [self = eng::Ref<E_Commerce>(this), type] {
      Data::SoundClick(1);
      if (E_Commerce* store = self.Get()) store->SelectItemType(type);
    });
  }
}

void E_Commerce::SavePrices() {
  // A second seeding would put the catalogue price back over the 0 that marks a bought item as
  // owned.
  if (Data::OnceDone(kOncePriceSave, 2)) return;
  for (const Items& entry : items) {
    for (size_t j = 0; j < entry.subItems.size(); ++j) {
      Data::SaveData(PriceKey(entry.itemTypes, int(j)), entry.subItems[j].subItemPrice);
    }
  }
  // Written last, so that a seeding cut short is done again in full at the next call.
  Data::SaveData(kOncePriceSave, 2);
}

Items* E_Commerce::Category(ItemTypes type, std::string_view where) {
  const size_t index = size_t(type);
  if (index < items.size() && items[index].itemTypes == type) return &items[index];
  for (Items& entry : items) {
    if (entry.itemTypes == type) return &entry;
  }
  eng::Log::Warning(std::string(where) + ": no catalogue category " + ItemTypesName(type));
  return nullptr;
}

void E_Commerce::SelectedButton(ItemTypes _itemType) {
  ResetSubItems();
  for (const Items& entry : items) {
    eng::Button* tab = entry.button.Get();
    if (!RequireRef(*this, tab != nullptr, "E_Commerce::SelectedButton", ItemTypesName(entry.itemTypes))) continue;
    eng::Transform* mark = tab->transform()->GetChild(0);
    eng::Transform* labelObject = tab->transform()->GetChild(2);
    eng::Text* label = labelObject ? labelObject->gameObject()->GetComponent<eng::Text>() : nullptr;
    const bool selected = !entry.subItems.empty() && entry.itemTypes == _itemType;
    // An empty category cannot be selected: its tab stops taking clicks and is drawn unselected,
    // even when it is _itemType.
    if (entry.subItems.empty()) tab->interactable = false;
    if (mark) mark->gameObject()->SetActive(selected);
    if (label) label->color = selected ? kBlack : kWhite;
  }
  PlayEffect(&Vesk::SoundEffects::buttonClick);
}

void E_Commerce::ResetSubItems() {
  while (!subItemBundle.empty()) {
    eng::Ref<SubItemBar> row = subItemBundle.front();
    GameManager::Dequeue(subItemBundle);
    if (SubItemBar* bar = row.Get()) eng::World::Current().Destroy(bar->gameObject());
  }
}

void E_Commerce::SelectItemType(ItemTypes _itemType) {
  constexpr std::string_view kWhere = "E_Commerce::SelectItemType";
  SelectedButton(_itemType);
  // Set before the rows are built, because their price keys and later purchases are read through
  // it.
  currentItem = _itemType;
  SetShown(itemPanel, true);
  if (RequireRef(*this, tileTxt, kWhere, "tileTxt")) tileTxt->text = std::string(ItemTypesName(_itemType)) + " Area";
  if (RequireRef(*this, scrollbar, kWhere, "scrollbar")) scrollbar->SetValue(1);
  Items* entry = Category(_itemType, kWhere);
  if (!entry || !RequireRef(*this, subItemBar, kWhere, "subItemBar") ||
      !RequireRef(*this, instansiateBar, kWhere, "instansiateBar")) {
    return;
  }
  for (size_t i = 0; i < entry->subItems.size(); ++i) {
    const SubItems& item = entry->subItems[i];
    eng::CloneOptions where;
    where.parent = instansiateBar.Get();
    eng::SceneObject* clone = eng::World::Current().Clone(*subItemBar->gameObject(), where);
    // Each row is named after its item, so that a row can be told apart from the others.
    clone->name = item.subItemName;
    auto* row = clone->GetComponent<SubItemBar>();
    if (auto* image = row->itemImage.Get()) image->sprite = item.subItemSprite ? item.subItemSprite : emptySprite;
    if (auto* name = row->itemNameTxt.Get()) name->text = item.subItemName;
    const int price = Data::LoadData(PriceKey(currentItem, int(i)));
    if (auto* priceText = row->priceTxt.Get()) priceText->text = "Price: " + std::to_string(price);
    row->ShowPrice(price);
    SelectedWallpaperButtons(_itemType, row, int(i));
    // Both buttons share one action, as the stored price and not the button decides how the item
    // is paid for.
    auto action = [self = eng::Ref<E_Commerce>(this), _itemType, index = int(i)] {
      if (E_Commerce* store = self.Get()) store->RowAction(_itemType, index);
    };
    Data::ButtonListener(row->buyButton.Get(), action);
    Data::ButtonListener(row->watchVideoBTN.Get(), action);
    // Rows are enqueued in catalogue order, so entry i of the bundle is item i; Purchase relies on
    // this to refresh the right row.
    GameManager::Enqueue(subItemBundle, eng::Ref<SubItemBar>(row));
  }
}

// A wallpaper is applied only once it is owned or has just been bought: too few coins leave
// the walls, the saved choice and the open computer (with its insufficient-coins panel) as they are.
void E_Commerce::RowAction(ItemTypes _itemType, int _index) {
  if (Purchase(_index)) WallPaperFunc(_itemType, _index, true);
}

void E_Commerce::BuyFunc(int _index) { Purchase(_index); }

bool E_Commerce::Purchase(int _index) {
  constexpr std::string_view kWhere = "E_Commerce::BuyFunc";
  const ItemTypes category = currentItem;
  Items* entry = Category(category, kWhere);
  if (!entry) return false;
  if (_index < 0 || size_t(_index) >= entry->subItems.size()) {
    eng::Log::Warning(std::string(kWhere) + ": no item " + std::to_string(_index) + " in " + ItemTypesName(category));
    return false;
  }
  const SubItems& item = entry->subItems[size_t(_index)];
  const std::string key = PriceKey(category, _index);
  const int price = Data::LoadData(key);
  // A price of 0 skips both payment branches and returns true, which is how a click on an owned
  // wallpaper applies it without a second grant.
  bool ownedOrGranted = price == 0;
  if (price > 0) {
    GameManager* game = GameManager::instance.Get();
    if (!game || !game->UI) {
      eng::Log::Warning(std::string(kWhere) + ": no game manager, " + item.subItemName + " not bought");
    } else if (Data::LoadData(Data::coin) < price) {
      // Reached only when the balance is short: with a price of 300, 299 coins end here and 300 go
      // through. The method then returns false.
      SetShown(insufficientPanel, true);
    } else {
      game->UI->UpgradeCoins(-price);
      if (auto* computer = computerSystem.Get()) computer->UpdateCoin();
      if (item.nonConsumable) Data::SaveData(key, 0);
      Grant(item, _index);
      ownedOrGranted = true;
    }
  } else if (price < 0) {
    // The grant does not wait for the video, nor depend on how it ends.
    if (auto* ads = AdsFunction::Instance.Get()) ads->RewardedAd();
    if (item.nonConsumable) Data::SaveData(key, 0);
    Grant(item, _index);
    ownedOrGranted = true;
  }
  // The bundle can be shorter than the category, as SelectItemType builds no rows without a
  // template or parent. The key is read again because a non-consumable has just dropped to 0.
  if (size_t(_index) < subItemBundle.size()) {
    if (SubItemBar* row = subItemBundle[size_t(_index)].Get()) row->ShowPrice(Data::LoadData(key));
  }
  return ownedOrGranted;
}

// Delivers what Purchase has settled, without touching coins or the price key. An item without an
// object still gets the message, the sound and the ShopExpFunc call.
void E_Commerce::Grant(const SubItems& item, int _index) {
  const ItemTypes category = currentItem;
  if (eng::SceneObject* clone = InstantiateFunc(item.subItemObject)) {
    if (clone->GetComponent<Furniture>()) {
      DeliverySpots::PutDown(*instansiateObject, *clone);
      const std::string key = UndeliveredKey(category, _index);
      Data::UpdateData(key, 1);
      UndeliveredPurchase::Track(*clone, key);
    }
  }
  if (GameManager* game = GameManager::instance.Get(); game && game->UI) {
    game->UI->InstantDialogue("You have successfully purchased " + item.subItemName + " !", kPurchaseGreen);
  }
  PlayEffect(&Vesk::SoundEffects::dropPoint);
  if (category != ItemTypes::Tools) {
    if (auto* computer = computerSystem.Get()) computer->CompStatus(false);
  }
  if (auto* bootstrap = ActivityManger::instance.Get()) bootstrap->ShopExpFunc(category);
}

eng::SceneObject* E_Commerce::InstantiateFunc(const eng::Ref<eng::SceneObject>& _obj) {
  eng::SceneObject* original = _obj.Get();
  if (!original || !RequireRef(*this, instansiateObject, "E_Commerce::InstantiateFunc", "instansiateObject")) {
    return nullptr;
  }
  eng::Transform* point = instansiateObject.Get();
  eng::CloneOptions where;
  where.parent = point;
  where.position = point->position();
  where.rotation = point->rotation();
  // Parenting the clone to the point is what lets DeliverySpots find the waiting pieces among its
  // children.
  eng::SceneObject* clone = eng::World::Current().Clone(*original, where);
  // It falls onto whatever lies below the point.
  if (!clone->GetComponent<eng::Rigidbody>()) clone->AddComponent<eng::Rigidbody>();
  if (!clone->GetComponent<kit::OffscreenMarker>()) clone->AddComponent<kit::OffscreenMarker>();
  return clone;
}

// Clones as many pieces as each key counts: a key at 2 gives two clones and stays at 2 until
// Settle lowers it to 1 for the first piece placed. Unlike Grant it must not add to the key, or
// the pieces would multiply with each start of the scene.
void E_Commerce::DeliverUndelivered() {
  for (const Items& entry : items) {
    for (size_t i = 0; i < entry.subItems.size(); ++i) {
      const std::string key = UndeliveredKey(entry.itemTypes, int(i));
      const int count = Data::LoadData(key);
      for (int k = 0; k < count; ++k) {
        eng::SceneObject* clone = InstantiateFunc(entry.subItems[i].subItemObject);
        if (!clone) break;
        DeliverySpots::PutDown(*instansiateObject, *clone);
        UndeliveredPurchase::Track(*clone, key);
      }
    }
  }
}

void E_Commerce::WallPaperFunc(ItemTypes _itemType, int _index, bool _effect) {
  if (_itemType != ItemTypes::Wallpapers) return;
  ActivityManger* bootstrap = ActivityManger::instance.Get();
  size_t count = 0;
  // The limit is the number of sprites that can go on the walls. Without an ActivityManger the
  // catalogue's count stands in, and the choice is only saved.
  if (bootstrap) {
    count = bootstrap->wallpapers.size();
  } else if (Items* entry = Category(ItemTypes::Wallpapers, "E_Commerce::WallPaperFunc")) {
    count = entry->subItems.size();
  }
  // Index 0 passes even with an empty list, so the fallback does not warn about itself. With 5
  // wallpapers a saved 7 becomes 0, and that 0 is what is saved and applied.
  if (_index < 0 || (size_t(_index) >= count && _index != 0)) {
    eng::Log::Warning("E_Commerce::WallPaperFunc: no wallpaper " + std::to_string(_index) + ", wallpaper 0 instead");
    _index = 0;
  }
  Data::SaveData(Data::currentWallpaper, _index);
  if (bootstrap && size_t(_index) < count) {
    for (const auto& wall : bootstrap->walls) {
      if (eng::SpriteRenderer* renderer = wall.Get()) renderer->sprite = bootstrap->wallpapers[size_t(_index)];
    }
  }
  if (_effect) {
    PlayEffect(&Vesk::SoundEffects::dropPoint);
    if (auto* computer = computerSystem.Get()) computer->CompStatus(false);
  }
}

// For wallpapers the buttons tell what is on the walls, not what is owned, so this must run after
// ShowPrice and replace its choice. With currentWallpaper at 2, row 2 gets the owned mark and the
// other rows the video button, whose click still pays by the stored price.
void E_Commerce::SelectedWallpaperButtons(ItemTypes _itemType, SubItemBar* currentSubItembar, int _x) {
  if (_itemType != ItemTypes::Wallpapers || !currentSubItembar) return;
  const bool applied = _x == Data::LoadData(Data::currentWallpaper);
  currentSubItembar->ShowButtons(false, applied, !applied);
}
