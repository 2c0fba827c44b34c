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
#include "scenes/InterfaceArt.h"
#include "scenes/SceneKit.h"
#include "scenes/WidgetKit.h"
#include "scenes/art/Sprites.h"
#include "scenes/gameplay/StorePictures.h"

namespace scenes::gameplay {

namespace {

constexpr float kRowHeight = 84;
constexpr float kListHeight = 4 * kRowHeight + 3 * 8;  // four rows and the list's spacing
constexpr float kPicture = 68;

// The catalogue, in ItemTypes order. The first chair costs less than a new player's coins.
struct Good {
  const char* name;
  int price;  // above 0 coins, below 0 one video
};
struct Tool {
  Good good;
  art::Pictogram picture;
};
constexpr Tool kTools[] = {{{"Comb", 200}, art::Pictogram::Comb},
                           {{"Scissors", 400}, art::Pictogram::Scissors},
                           {{"Hammer", -1}, art::Pictogram::Hammer},
                           {{"Wrench", 600}, art::Pictogram::Wrench}};
// By FurnitureType value, then design number, as the furniture templates are.
constexpr Good kFurniture[3][2] = {{{"Classic Chair", 500}, {"Modern Chair", 900}},
                                   {{"Wood Dressing Table", 400}, {"White Dressing Table", 700}},
                                   {{"Two-Seat Couch", 600}, {"Three-Seat Couch", 1000}}};
// Wallpaper 0 is the one the walls start with, owned from the start.
constexpr Good kWallpapers[] = {{"Stripes", 0}, {"Checks", 300}, {"Dots", -1}, {"Diamonds", 800}};
constexpr Good kExtension{"Shop Extension", 2000};

/// The tabs' faces, in ItemTypes order.
struct TabFace {
  const char* label;
  const char* glyph;
};
constexpr TabFace kTabs[] = {
    {"Tools", icons::kWrench}, {"Furniture", icons::kSofa}, {"Wallpapers", icons::kPaint}, {"Extension", icons::kDomain}};

/// A box in the skin without a shadow: a panel's inset.
eng::SceneObject* Inset(eng::World& world, std::string name, eng::SceneObject* parent, eng::Vec2 pos,
                        eng::Vec2 size, eng::Vec2 anchor, eng::Color color, float radius = theme::kButtonRadius) {
  auto* o = UiObject(world, std::move(name), parent, pos, size, anchor);
  eng::ui::AddSurface(o, color, radius, 0);
  return o;
}

/// A hidden video offer over the window, closed by its close button.
VideoOfferParts VideoDialog(eng::World& world, eng::SceneObject* window, const VideoOffer& offer) {
  const VideoOfferParts d = AddVideoOffer(world, window, offer);
  eng::Ref<eng::SceneObject> panel(d.panel);
  d.close->onClick.AddBound([panel] {
    if (auto* p = panel.Get()) p->SetActive(false);
  });
  return d;
}

/// A category tab: child 0 the selection mark, child 1 the icon, child 2 the label (the store
/// marks the chosen tab and turns its label dark, so the mark is light).
eng::Button* Tab(eng::World& world, eng::SceneObject* home, ItemTypes type, int row) {
  const std::string name = ItemTypesName(type);
  const TabFace& face = kTabs[int(type)];
  const eng::Vec2 size{194, 76};
  auto* tab = AddButton(world, name + "Tab", home, {8, -44 - 86.0f * float(row)}, size, theme::kNeutral, "", kTopLeft);
  eng::ui::AddSurface(UiObject(world, "Selected", tab->gameObject(), {0, 0}, size), theme::kGold,
                      theme::kButtonRadius, 0)
      ->raycastTarget = false;
  // A dark badge under the icon: it reads on the light mark and on the dark tab alike.
  auto* badge = Inset(world, "Icon", tab->gameObject(), {12, 0}, {48, 48}, kLeftMiddle, theme::kPanelSolid, 24);
  badge->GetComponent<eng::Image>()->raycastTarget = false;
  Icon(world, badge, "Glyph", face.glyph, {0, 0}, 28, kCentre);
  Label(world, tab->gameObject(), "Label", face.label, {70, 0}, {118, 76}, 20, eng::TextAlignment::MiddleLeft,
        kLeftMiddle, eng::FontFace::SemiBold);
  return tab;
}

/// A row button at the right end: a label after an icon.
eng::Button* RowButton(eng::World& world, std::string name, eng::SceneObject* row, eng::Color color,
                       std::string label, const char* glyph) {
  auto* button = AddButton(world, std::move(name), row, {-14, 0}, {148, 52}, color, std::move(label), kRightMiddle);
  SetIcon(world, *button, glyph);
  return button;
}

/// The row template, under an inactive holder so that it stays dormant.
SubItemBar* RowTemplate(eng::World& world, eng::SceneObject* holder) {
  auto* row = Inset(world, "ItemRow", holder, {0, 0}, {0, kRowHeight}, kTopLeft, theme::kNeutral);
  auto* rect = row->GetComponent<eng::UiRect>();
  rect->anchorMax = {1, 1};
  rect->pivot = {0.5f, 1};
  auto* bar = row->AddComponent<SubItemBar>();
  // The picture on a card of its own, rounded like it.
  auto* card = Inset(world, "ItemCard", row, {8, 0}, {kPicture, kPicture}, kLeftMiddle, theme::kPanelSolid, 8);
  auto* image = eng::ui::Stretched(world, "ItemImage", card);
  bar->itemImage = AddImage(image, eng::Colors::White);
  bar->itemImage->shape.cornerRadius = 8;
  bar->itemImage->raycastTarget = false;
  bar->itemNameTxt = Label(world, row, "ItemName", "", {92, -10}, {300, 32}, theme::kHeadingSize,
                           eng::TextAlignment::MiddleLeft, kTopLeft, eng::FontFace::SemiBold);
  // The price with a coin before it; the coin hides with the price.
  bar->priceTxt = Label(world, row, "PriceText", "", {120, 10}, {220, 28}, theme::kBodySize,
                        eng::TextAlignment::MiddleLeft, kBottomLeft, eng::FontFace::Medium);
  bar->priceTxt->color = theme::kTextGold;
  auto* coin = UiObject(world, "PriceCoin", bar->priceTxt->gameObject(), {-28, 0}, {22, 22}, kLeftMiddle);
  AddImage(coin, eng::Colors::White)->sprite = art::Coin();
  coin->GetComponent<eng::Image>()->raycastTarget = false;
  bar->buyButton = RowButton(world, "BuyButton", row, theme::kSecondary, "Buy", icons::kCart);
  bar->purchasedBTN = RowButton(world, "PurchasedButton", row, theme::kDisabled, "Owned", icons::kCheck);
  bar->purchasedBTN->interactable = false;
  bar->watchVideoBTN = RowButton(world, "WatchVideoButton", row, theme::kPrimary, "Video", icons::kVideo);
  return bar;
}

/// The item list: a viewport whose content holds the rows, with its scrollbar on the right.
void ItemList(eng::World& world, eng::SceneObject* itemPanel, E_Commerce& store) {
  auto* viewport = UiObject(world, "Viewport", itemPanel, {12, 12}, {618, kListHeight}, kBottomLeft);
  auto* content = eng::ui::Stretched(world, "ItemList", viewport);
  auto* area = Inset(world, "Scrollbar", itemPanel, {-10, 12}, {10, kListHeight}, kBottomRight, theme::kPanelSolid, 5);
  auto* scrollbar = area->AddComponent<eng::Scrollbar>();
  scrollbar->direction = eng::ScrollbarDirection::BottomToTop;
  auto* handle = eng::ui::Stretched(world, "Handle", area);
  auto* handleImage = eng::ui::AddSurface(handle, theme::kTextMuted, 5, 0);
  handleImage->shape.topEdge = false;
  scrollbar->handleRect = handle->GetComponent<eng::UiRect>();
  scrollbar->targetGraphic = eng::Ref<eng::Graphic>(handleImage);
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
  for (const Tool& tool : kTools) {
    catalogue[size_t(ItemTypes::Tools)].subItems.push_back(Item(tool.good, true, nullptr, GoodCard(tool.picture)));
  }
  auto& furniture = catalogue[size_t(ItemTypes::Furniture)].subItems;
  for (size_t type = 0; type < 3; ++type) {
    const auto& designs = site.furniture->designs[type];
    for (size_t design = 0; design < std::size(kFurniture[type]); ++design) {
      if (design >= designs.size() || !designs[design]) {
        eng::Log::Error("scenes::gameplay::Catalogue: no furniture design " + std::string(kFurniture[type][design].name));
        continue;
      }
      eng::SceneObject* model = designs[design]->gameObject();
      furniture.push_back(Item(kFurniture[type][design], false, model, FurniturePicture(*model)));
    }
  }
  for (size_t i = 0; i < std::size(kWallpapers); ++i) {
    catalogue[size_t(ItemTypes::Wallpapers)].subItems.push_back(
        Item(kWallpapers[i], true, nullptr, i < site.wallpapers.size() ? WallpaperSwatch(site.wallpapers[i]) : nullptr));
  }
  catalogue[size_t(ItemTypes::StoreExpansion)].subItems.push_back(
      Item(kExtension, true, nullptr, GoodCard(art::Pictogram::ShopExtension)));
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
  auto* canvas = eng::ui::CanvasRoot(world, "ComputerCanvas", 20);
  AddImage(eng::ui::Stretched(world, "ComputerBackdrop", canvas), {0, 0, 0, 0.01f});
  auto* window = UiObject(world, "ComputerWindow", canvas, {0, 16}, {920, 500}, kBottomCentre);
  eng::ui::AddSurface(window, theme::kPanelSolid);
  Icon(world, window, "ComputerIcon", icons::kStore, {20, -14}, 36, kTopLeft, theme::kTextGold);
  Label(world, window, "ComputerTitle", "Store", {66, -10}, {300, 44}, theme::kTitleSize, eng::TextAlignment::MiddleLeft,
        kTopLeft, eng::FontFace::Bold);

  auto* computer = desk->AddComponent<ComputerSystem>();
  parts.computer = computer;
  computer->m_Mesh = site.shop->transform()->Find("ComputerDesk/ComputerScreen")->gameObject();
  computer->computerCnvs = canvas;
  computer->vCam = CloseUpCamera(world, desk);
  // The balance in a pill with its coin and the button that adds coins for a video.
  auto* coins = Inset(world, "ComputerCoins", window, {-76, -12}, {196, 44}, kTopRight, theme::kPanelRaised, 22);
  AddImage(UiObject(world, "ComputerCoin", coins, {6, 0}, {32, 32}, kLeftMiddle), eng::Colors::White)->sprite =
      art::Coin();
  computer->coinTxt = Label(world, coins, "ComputerCoinText", "0", {44, 0}, {104, 44}, theme::kHeadingSize,
                            eng::TextAlignment::MiddleLeft, kLeftMiddle, eng::FontFace::Bold);
  computer->addBTN = IconButton(world, "ComputerAddButton", coins, {-4, 0}, 36, theme::kPrimary, icons::kPlus,
                                kRightMiddle);
  computer->crossBTN = IconButton(world, "ComputerCloseButton", window, {-16, -12}, 44, theme::kDanger, icons::kClose,
                                  kTopRight);
  computer->indicator = desk->AddComponent<kit::OffscreenMarker>();

  auto* storeObject = world.CreateObject("ComputerStore");
  auto* store = storeObject->AddComponent<E_Commerce>();
  parts.store = store;
  computer->e_Commerce = store;
  store->computerSystem = computer;
  store->instansiateObject = dropPoint;
  store->emptySprite = art::Disc();

  auto* home = Inset(world, "HomePanel", window, {16, 16}, {210, 420}, kBottomLeft, theme::kPanelRaised);
  Label(world, home, "HomeTitle", "Categories", {14, -8}, {180, 28}, theme::kCaptionSize, eng::TextAlignment::MiddleLeft,
        kTopLeft, eng::FontFace::Medium)
      ->color = theme::kTextMuted;
  store->homePanel = home;
  store->items = Catalogue(site);
  store->SavePrices();
  for (int k = 0; k < 4; ++k) store->items[size_t(k)].button = Tab(world, home, ItemTypes(k), k);

  auto* itemPanel = Inset(world, "ItemPanel", window, {-16, 16}, {662, 420}, kBottomRight, theme::kPanelRaised);
  store->tileTxt = Label(world, itemPanel, "ItemTitle", "", {16, -4}, {560, 44}, theme::kHeadingSize,
                         eng::TextAlignment::MiddleLeft, kTopLeft, eng::FontFace::Bold);
  ItemList(world, itemPanel, *store);
  store->itemPanel = itemPanel;

  auto* templates = Child(world, "StoreTemplates", canvas);
  templates->SetActive(false);
  store->subItemBar = RowTemplate(world, templates);

  const VideoOfferParts insufficient =
      VideoDialog(world, window,
                  {"InsufficientPanel", "InsufficientVideoButton", "InsufficientCloseButton", "Not enough coins", "Close"});
  store->insufficientPanel = insufficient.panel;
  computer->addInsufficientBTN = insufficient.watch;
  const VideoOfferParts video = VideoDialog(
      world, window, {"ComputerVideoPanel", "ComputerVideoVideoButton", "ComputerVideoCloseButton", "Free coins", "Close"});
  computer->RewardedAdPanel = video.panel;
  computer->watchVideoAdBTN = video.watch;
  return parts;
}

}  // namespace scenes::gameplay
