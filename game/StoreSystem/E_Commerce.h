#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/EngineTypes.h"
#include "game/StoreSystem/Items.h"
#include "game/StoreSystem/SubItemBar.h"

namespace eng {
class Scrollbar;
}
class ComputerSystem;

/// The store screen of the computer: the catalogue's tabs and rows, the stored prices,
/// purchases for coins or one rewarded video, delivery of bought objects, wallpapers.
///
/// Price keys are an ItemTypes name followed by the item's index ("Furniture0"): above 0
/// coins, below 0 one video, 0 owned (also an absent key). They are seeded from the
/// catalogue once per installation ("OncePriceSave" then holds 2), in the creation step,
/// so that nothing that reads them (inventory, shop extension) sees an unseeded key.
///
/// A bought piece of furniture counts as undelivered under "Undelivered" + its price key
/// until it is placed on a slot or thrown away; each start of the scene delivers the
/// undelivered ones again, so nothing paid for is lost with the scene.
class E_Commerce : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> homePanel;
  eng::Ref<eng::SceneObject> itemPanel;
  eng::Ref<eng::SceneObject> insufficientPanel;
  eng::Ref<eng::Scrollbar> scrollbar;
  eng::Ref<eng::Text> tileTxt;
  eng::SpritePtr emptySprite;
  eng::Ref<SubItemBar> subItemBar;
  eng::Ref<eng::Transform> instansiateBar;
  eng::Ref<eng::Transform> instansiateObject;
  /// Entry k is the category of value k.
  std::vector<Items> items;
  ItemTypes currentItem = ItemTypes::Tools;
  std::vector<eng::Ref<SubItemBar>> subItemBundle;
  eng::Ref<ComputerSystem> computerSystem;

  static constexpr const char* kOncePriceSave = "OncePriceSave";

  /// The price key of item index of a category.
  static std::string PriceKey(ItemTypes category, int index);
  /// The key counting bought pieces of that item not yet placed.
  static std::string UndeliveredKey(ItemTypes category, int index);

  void OnCreate() override;
  /// Home screen shown, item screen hidden, then the seeding, the furniture tab, the saved
  /// wallpaper and the tab bindings. Run by the engine and at every opening of the computer.
  void OnStart() override;

  /// Seeds the price keys from the catalogue, once per installation; the creation step
  /// does it too, and a scene may do it sooner for what its builder reads.
  void SavePrices();
  void SelectItemType(ItemTypes _itemType);
  void SelectedButton(ItemTypes _itemType);
  void ResetSubItems();
  void BuyFunc(int _index);
  /// Clones a bought object at the delivery point; returns the clone, null when _obj is missing.
  eng::SceneObject* InstantiateFunc(const eng::Ref<eng::SceneObject>& _obj);
  void WallPaperFunc(ItemTypes _itemType, int _index, bool _effect);
  void SelectedWallpaperButtons(ItemTypes _itemType, SubItemBar* currentSubItembar, int _x);

 private:
  void Init();
  /// The catalogue entry of a category; null (with a warning) when the catalogue lacks it.
  Items* Category(ItemTypes type, std::string_view where);
  /// Buys item _index of the current category; true when it is granted or already owned.
  bool Purchase(int _index);
  void Grant(const SubItems& item, int _index);
  void RowAction(ItemTypes _itemType, int _index);
  /// Clones every undelivered piece again (once per scene).
  void DeliverUndelivered();

  bool redelivered = false;
};
