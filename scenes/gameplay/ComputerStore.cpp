#include "scenes/gameplay/ComputerStore.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiRect.h"
#include "game/StoreSystem/ComputerSystem.h"
#include "game/StoreSystem/E_Commerce.h"
#include "kits/indicator/OffscreenMarker.h"
#include "kits/vcam/VirtualCamera.h"
#include "scenes/SceneKit.h"
#include "scenes/art/Sprites.h"

namespace scenes::gameplay {

namespace {

constexpr eng::Vec2 kBottomLeft{0, 0}, kTopLeft{0, 1}, kTopRight{1, 1}, kBottomRight{1, 0}, kCentre{0.5f, 0.5f},
    kTopCentre{0.5f, 1}, kBottomCentre{0.5f, 0}, kRightMiddle{1, 0.5f};
constexpr eng::Color kWindow{0.1f, 0.13f, 0.2f, 0.96f};
constexpr eng::Color kInset{0.16f, 0.2f, 0.28f, 1};
constexpr eng::Color kTab{0.25f, 0.32f, 0.45f};
constexpr eng::Color kBlue{0.2f, 0.45f, 0.85f};
constexpr eng::Color kGreen{0.2f, 0.65f, 0.3f};
constexpr eng::Color kRed{0.8f, 0.25f, 0.2f};
constexpr eng::Color kGrey{0.4f, 0.42f, 0.45f};
constexpr float kListHeight = 344;  // four rows
constexpr float kRowHeight = 80;

// The catalogue, in ItemTypes order. The first chair costs less than a new player's coins.
struct Good {
  const char* name;
  int price;  // above 0 coins, below 0 one video
};
constexpr Good kTools[] = {{"Comb", 200}, {"Scissors", 400}, {"Hammer", -1}, {"Wrench", 600}};
// By FurnitureType value, then design number, as the furniture templates are.
constexpr Good kFurniture[3][2] = {{{"Classic Chair", 500}, {"Modern Chair", 900}},
                                   {{"Wood Dressing Table", 400}, {"White Dressing Table", 700}},
                                   {{"Two-Seat Couch", 600}, {"Three-Seat Couch", 1000}}};
// Wallpaper 0 is the one the walls start with, owned from the start.
constexpr Good kWallpapers[] = {{"Stripes", 0}, {"Checks", 300}, {"Dots", -1}, {"Diamonds", 800}};
constexpr Good kExtension{"Shop Extension", 2000};

eng::Text* Label(eng::World& world, eng::SceneObject* parent, std::string name, std::string text, eng::Vec2 pos,
                 eng::Vec2 size, float fontSize, eng::Vec2 anchor,
                 eng::TextAlignment align = eng::TextAlignment::MiddleCenter) {
  return AddText(UiObject(world, std::move(name), parent, pos, size, anchor), std::move(text), fontSize,
                 eng::Colors::White, align);
}

eng::SceneObject* Box(eng::World& world, std::string name, eng::SceneObject* parent, eng::Vec2 pos, eng::Vec2 size,
                      eng::Vec2 anchor, eng::Color color) {
  auto* o = UiObject(world, std::move(name), parent, pos, size, anchor);
  AddImage(o, color);
  return o;
}

/// A hidden dialog over the window: a title, a line of text, and a watch and a close button.
struct Dialog {
  eng::SceneObject* panel;
  eng::Button* watch;
  eng::Button* close;
};
Dialog VideoDialog(eng::World& world, eng::SceneObject* window, const std::string& prefix, const std::string& title) {
  Dialog d;
  d.panel = Box(world, prefix + "Panel", window, {0, 0}, {460, 240}, kCentre, {0.05f, 0.06f, 0.1f, 0.97f});
  Label(world, d.panel, prefix + "Title", title, {0, -12}, {420, 40}, 28, kTopCentre);
  Label(world, d.panel, prefix + "Offer", "Watch a video for 500 coins?", {0, 10}, {420, 50}, 22, kCentre);
  d.watch = AddButton(world, prefix + "VideoButton", d.panel, {-100, 20}, {170, 56}, kGreen, "Watch", kBottomCentre);
  d.close = AddButton(world, prefix + "CloseButton", d.panel, {100, 20}, {170, 56}, kRed, "Close", kBottomCentre);
  eng::Ref<eng::SceneObject> panel(d.panel);
  d.close->onClick.AddBound([panel] {
    if (auto* p = panel.Get()) p->SetActive(false);
  });
  d.panel->SetActive(false);
  return d;
}

/// A category tab: child 0 the selection mark, child 1 the icon, child 2 the label.
eng::Button* Tab(eng::World& world, eng::SceneObject* home, ItemTypes type, int row) {
  const std::string name = ItemTypesName(type);
  auto* tab = AddButton(world, name + "Tab", home, {10, -60 - 84.0f * float(row)}, {200, 72}, kTab, "", kTopLeft);
  Box(world, "Selected", tab->gameObject(), {0, 0}, {200, 72}, kBottomLeft, {1, 0.85f, 0.3f})
      ->GetComponent<eng::Image>()
      ->raycastTarget = false;
  auto* icon = Box(world, "Icon", tab->gameObject(), {10, 0}, {40, 40}, {0, 0.5f}, eng::Colors::White);
  icon->GetComponent<eng::UiRect>()->pivot = {0, 0.5f};
  icon->GetComponent<eng::Image>()->sprite = art::Disc();
  icon->GetComponent<eng::Image>()->raycastTarget = false;
  Label(world, tab->gameObject(), "Label", name, {58, 0}, {136, 72}, 20, kBottomLeft, eng::TextAlignment::MiddleLeft);
  return tab;
}

/// The row template, under an inactive holder so that it stays dormant.
SubItemBar* RowTemplate(eng::World& world, eng::SceneObject* holder) {
  auto* row = Box(world, "ItemRow", holder, {0, 0}, {0, kRowHeight}, kTopLeft, kInset);
  auto* rect = row->GetComponent<eng::UiRect>();
  rect->anchorMax = {1, 1};
  rect->pivot = {0.5f, 1};
  auto* bar = row->AddComponent<SubItemBar>();
  auto* image = Box(world, "ItemImage", row, {8, 8}, {64, 64}, kBottomLeft, eng::Colors::White);
  bar->itemImage = image->GetComponent<eng::Image>();
  bar->itemImage->raycastTarget = false;
  bar->itemNameTxt = Label(world, row, "ItemName", "", {84, -6}, {260, 36}, 22, kTopLeft, eng::TextAlignment::MiddleLeft);
  bar->priceTxt = Label(world, row, "PriceText", "", {84, 6}, {220, 30}, 18, kBottomLeft, eng::TextAlignment::MiddleLeft);
  bar->buyButton = AddButton(world, "BuyButton", row, {-10, 0}, {130, 52}, kBlue, "Buy", kRightMiddle);
  bar->purchasedBTN = AddButton(world, "PurchasedButton", row, {-10, 0}, {130, 52}, kGrey, "Owned", kRightMiddle);
  bar->purchasedBTN->interactable = false;
  bar->watchVideoBTN = AddButton(world, "WatchVideoButton", row, {-10, 0}, {130, 52}, kGreen, "Video", kRightMiddle);
  return bar;
}

/// The item list: a viewport whose content holds the rows, with its scrollbar on the right.
void ItemList(eng::World& world, eng::SceneObject* itemPanel, E_Commerce& store) {
  auto* viewport = UiObject(world, "Viewport", itemPanel, {10, 10}, {580, kListHeight}, kBottomLeft);
  auto* content = UiObject(world, "ItemList", viewport, {0, 0}, {0, 0});
  content->GetComponent<eng::UiRect>()->Stretch();
  auto* area = Box(world, "Scrollbar", itemPanel, {-10, 10}, {20, kListHeight}, kBottomRight, kInset);
  auto* scrollbar = area->AddComponent<eng::Scrollbar>();
  scrollbar->direction = eng::ScrollbarDirection::BottomToTop;
  auto* handle = Box(world, "Handle", area, {0, 0}, {0, 0}, kBottomLeft, {0.75f, 0.78f, 0.85f});
  auto* handleRect = handle->GetComponent<eng::UiRect>();
  handleRect->anchorMin = {0, 0};
  handleRect->anchorMax = {1, 1};
  handleRect->sizeDelta = {0, 0};
  scrollbar->handleRect = handleRect;
  scrollbar->targetGraphic = eng::Ref<eng::Graphic>(handle->GetComponent<eng::Image>());
  auto* list = content->AddComponent<eng::ScrollList>();
  list->scrollbar = scrollbar;
  list->viewportHeight = kListHeight;
  store.scrollbar = scrollbar;
  store.instansiateBar = content->transform();
}

SubItems Item(const Good& good, bool nonConsumable, eng::SceneObject* object = nullptr, eng::SpritePtr sprite = {}) {
  SubItems item;
  item.subItemName = good.name;
  item.subItemPrice = good.price;
  item.nonConsumable = nonConsumable;
  item.subItemObject = object;
  item.subItemSprite = std::move(sprite);
  return item;
}

std::vector<Items> Catalogue(const ComputerStoreSite& site) {
  std::vector<Items> catalogue(4);
  for (int k = 0; k < 4; ++k) catalogue[size_t(k)].itemTypes = ItemTypes(k);
  for (const Good& tool : kTools) catalogue[size_t(ItemTypes::Tools)].subItems.push_back(Item(tool, true));
  auto& furniture = catalogue[size_t(ItemTypes::Furniture)].subItems;
  for (size_t type = 0; type < 3; ++type) {
    const auto& designs = site.furniture->designs[type];
    for (size_t design = 0; design < std::size(kFurniture[type]); ++design) {
      if (design >= designs.size() || !designs[design]) {
        eng::Log::Error("scenes::gameplay::Catalogue: no furniture design " + std::string(kFurniture[type][design].name));
        continue;
      }
      furniture.push_back(Item(kFurniture[type][design], false, designs[design]->gameObject()));
    }
  }
  for (size_t i = 0; i < std::size(kWallpapers); ++i) {
    catalogue[size_t(ItemTypes::Wallpapers)].subItems.push_back(
        Item(kWallpapers[i], true, nullptr, i < site.wallpapers.size() ? site.wallpapers[i] : nullptr));
  }
  catalogue[size_t(ItemTypes::StoreExpansion)].subItems.push_back(Item(kExtension, true));
  return catalogue;
}

/// The close-up camera in front of the screen, looking at it; a virtual camera above the player's.
eng::SceneObject* CloseUpCamera(eng::World& world, eng::SceneObject* desk) {
  auto* camera = Child(world, "ComputerCamera", desk, {0, 1.12f, 0.62f});
  camera->transform()->SetLocalEulerAngles({4, 180, 0});
  auto* lens = camera->AddComponent<kit::VirtualCamera>();
  lens->priority = 100;
  lens->lens = {50, 0.05f, 60};
  camera->SetActive(false);
  return camera;
}

}  // namespace

ComputerStoreParts BuildComputerStore(eng::World& world, const ComputerStoreSite& site) {
  ComputerStoreParts parts;
  eng::Transform* deskPoint = site.shop->transform()->Find("ComputerDesk");
  eng::Transform* dropPoint = site.shop->transform()->Find("FurnitureDropPoint");
  if (!deskPoint || !dropPoint || !site.furniture) {
    eng::Log::Error("scenes::gameplay::BuildComputerStore: no ComputerDesk or FurnitureDropPoint in the shop");
    return parts;
  }
  eng::SceneObject* desk = deskPoint->gameObject();

  // Over the HUD (sort order 10): a clear backdrop takes every press off the HUD, and the window
  // hides the action button and crosshair of the look ray, which still finds the computer.
  // The HUD's messages above the window stay in sight.
  auto* canvas = world.CreateObject("ComputerCanvas");
  canvas->AddComponent<eng::Canvas>()->sortOrder = 20;
  auto* backdrop = UiObject(world, "ComputerBackdrop", canvas, {0, 0}, {0, 0});
  backdrop->GetComponent<eng::UiRect>()->Stretch();
  AddImage(backdrop, {0, 0, 0, 0.01f});
  auto* window = Box(world, "ComputerWindow", canvas, {0, 20}, {900, 490}, kBottomCentre, kWindow);
  Label(world, window, "ComputerTitle", "Store", {16, -8}, {300, 44}, 30, kTopLeft, eng::TextAlignment::MiddleLeft);

  auto* computer = desk->AddComponent<ComputerSystem>();
  parts.computer = computer;
  computer->m_Mesh = site.shop->transform()->Find("ComputerDesk/ComputerScreen")->gameObject();
  computer->computerCnvs = canvas;
  computer->vCam = CloseUpCamera(world, desk);
  computer->coinTxt = Label(world, window, "ComputerCoinText", "0", {-120, -8}, {160, 44}, 26, kTopRight,
                            eng::TextAlignment::MiddleRight);
  computer->addBTN = AddButton(world, "ComputerAddButton", window, {-64, -8}, {44, 44}, kGreen, "+", kTopRight);
  computer->crossBTN = AddButton(world, "ComputerCloseButton", window, {-10, -8}, {44, 44}, kRed, "X", kTopRight);
  computer->indicator = desk->AddComponent<kit::OffscreenMarker>();

  auto* storeObject = world.CreateObject("ComputerStore");
  auto* store = storeObject->AddComponent<E_Commerce>();
  parts.store = store;
  computer->e_Commerce = store;
  store->computerSystem = computer;
  store->instansiateObject = dropPoint;
  store->emptySprite = art::Disc();

  auto* home = Box(world, "HomePanel", window, {16, 16}, {220, 410}, kBottomLeft, kInset);
  Label(world, home, "HomeTitle", "Categories", {0, -8}, {200, 40}, 22, kTopCentre);
  store->homePanel = home;
  store->items = Catalogue(site);
  store->SavePrices();
  for (int k = 0; k < 4; ++k) store->items[size_t(k)].button = Tab(world, home, ItemTypes(k), k);

  auto* itemPanel = Box(world, "ItemPanel", window, {-16, 16}, {632, 410}, kBottomRight, kInset);
  store->tileTxt = Label(world, itemPanel, "ItemTitle", "", {0, -6}, {560, 44}, 26, kTopCentre);
  ItemList(world, itemPanel, *store);
  store->itemPanel = itemPanel;

  auto* templates = Child(world, "StoreTemplates", canvas);
  templates->SetActive(false);
  store->subItemBar = RowTemplate(world, templates);

  const Dialog insufficient = VideoDialog(world, window, "Insufficient", "Not enough coins");
  store->insufficientPanel = insufficient.panel;
  computer->addInsufficientBTN = insufficient.watch;
  const Dialog video = VideoDialog(world, window, "ComputerVideo", "Free coins");
  computer->RewardedAdPanel = video.panel;
  computer->watchVideoAdBTN = video.watch;
  return parts;
}

}  // namespace scenes::gameplay
