/*
 * Runs the computer store through whole scenes: a fixture wires the bootstrap, the computer and
 * the store, and the tests press its buttons, then read back saved data, panels and scene objects.
 * Saved integers link the parts. A price key such as "Tools0" holds the price, -1 for goods got by
 * video, or 0 once owned, and an "Undelivered" key counts pieces bought but not yet placed. Build
 * wires a catalogue and activates it, while Open also runs the start step and opens the computer.
 * Tests that need saved data at creation or start write it before Build.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/io/AtomicFile.h"
#include "engine/io/PrefStore.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Managers/ActivityManger.h"
#include "game/StoreSystem/ComputerSystem.h"
#include "game/StoreSystem/E_Commerce.h"
#include "game/StoreSystem/UndeliveredPurchase.h"
#include "kits/indicator/OffscreenMarker.h"
#include "tests/game/barbershop/ShopLayoutTest.h"

namespace {

using test::TestLog;
using Vesk::Data;

// Failure text for the message check; the message appears gradually, so a failure may mean too few
// steps were run rather than a wrong text.
constexpr const char* kMessageTypedIn = "the purchase message has typed in";

/// The computer and its store as the gameplay scene wires them, beside the HUD, the
/// bootstrap (walls, wallpapers, extension parts) and the layout groups of the shop.
class StoreTest : public test::ShopLayoutTest {
 protected:
  // Prepares what the store relies on before Build is called. The chair template has to exist by
  // the end, because Catalogue() puts its object into the Furniture row.
  void SetUp() override {
    ShopLayoutTest::SetUp();
    world->RegisterScene(Data::SceneController, [](eng::World&, eng::Scene&) {});
    Data::SaveData("TutorailOnce", 5);
    eng::SceneObject* o = Object("Bootstrap");
    // Stays inactive until the fields below are filled, so that whatever activation starts finds
    // the walls and wallpapers in place.
    o->SetActive(false);
    bootstrap = o->AddComponent<ActivityManger>();
    bootstrap->environment = Object("Environment");
    bootstrap->spawnPoint = Object("Spawn")->transform();
    bootstrap->openShopPart = Object("OpenPart");
    bootstrap->closeShopPart = Object("ClosedPart");
    // Three wallpapers match the three Wallpapers rows of Catalogue(): row i puts sprite i on the
    // walls.
    for (int i = 0; i < 2; ++i) bootstrap->walls.emplace_back(Object("Wall")->AddComponent<eng::SpriteRenderer>());
    for (int i = 0; i < 3; ++i) bootstrap->wallpapers.push_back(std::make_shared<eng::Sprite>());
    o->SetActive(true);
    chair = Template(FurnitureType::Chair, 1, 1, false);
    chair->newChair = true;
  }
  // The static instance outlives a test, so it is cleared before the base class tears the scene
  // down; otherwise the next test would start with a pointer to this one's bootstrap.
  void TearDown() override {
    ActivityManger::instance = nullptr;
    ShopLayoutTest::TearDown();
  }

  /// Tools: Comb 200 and Scissors (a video); Furniture: a chair for 300; Wallpapers: owned,
  /// 100 coins, a video; StoreExpansion: 1000.
  std::vector<Items> Catalogue() const {
    // Builds one row. A price above 0 is paid in coins, 0 is owned from the start and -1 marks a
    // video. A nonConsumable row becomes owned when bought, while a consumable keeps its price and
    // can be bought again.
    auto item = [](std::string name, int price, bool nonConsumable, eng::SceneObject* object = nullptr) {
      SubItems s;
      s.subItemName = std::move(name);
      s.subItemPrice = price;
      s.nonConsumable = nonConsumable;
      s.subItemObject = object;
      return s;
    };
    std::vector<Items> items(4);
    // The position in the vector equals the ItemTypes value. PurchaseTest relies on this when it
    // indexes store->items by tab.
    for (int k = 0; k < 4; ++k) items[size_t(k)].itemTypes = ItemTypes(k);
    items[0].subItems = {item("Comb", 200, true), item("Scissors", -1, true)};
    // The one row with an object: buying it puts a piece at the delivery point.
    items[1].subItems = {item("Chair", 300, false, chair->gameObject())};
    items[2].subItems = {item("Stripes", 0, true), item("Checks", 100, true), item("Dots", -1, true)};
    items[3].subItems = {item("Extension", 1000, true)};
    return items;
  }

  // With a null parent the button's object is created through Object() instead of under another
  // one.
  eng::Button* Button(const std::string& name, eng::SceneObject* parent) {
    eng::SceneObject* o = parent ? Child(parent, name) : Object(name);
    return o->AddComponent<eng::Button>();
  }
  eng::Text* Label(const std::string& name, eng::SceneObject* parent) {
    return Child(parent, name)->AddComponent<eng::Text>();
  }

  /// Builds the computer and the store (inactive while wired, as a scene does), and activates both.
  void Build(std::vector<Items> items) {
    eng::SceneObject* root = Object("StoreRoot");
    root->SetActive(false);
    eng::SceneObject* desk = Child(root, "Computer");
    computer = desk->AddComponent<ComputerSystem>();
    computer->computerCnvs = Child(root, "Screen");
    computer->vCam = Child(root, "CloseUp");
    computer->coinTxt = Label("ComputerCoins", root);
    computer->addBTN = Button("Add", root);
    computer->crossBTN = Button("Cross", root);
    computer->addInsufficientBTN = Button("AddInsufficient", root);
    computer->RewardedAdPanel = Child(root, "VideoOffer");
    computer->watchVideoAdBTN = Button("WatchVideo", root);
    computer->indicator = desk->AddComponent<kit::OffscreenMarker>();

    store = Child(root, "Store")->AddComponent<E_Commerce>();
    computer->e_Commerce = store;
    store->computerSystem = computer;
    store->homePanel = Child(root, "Home");
    store->itemPanel = Child(root, "Items");
    store->insufficientPanel = Child(root, "Insufficient");
    // Hidden from the start, because the tests take a visible panel as the sign of a purchase
    // refused for lack of coins.
    store->insufficientPanel->SetActive(false);
    store->scrollbar = Child(root, "Scrollbar")->AddComponent<eng::Scrollbar>();
    store->tileTxt = Label("Title", root);
    store->instansiateBar = Child(root, "Rows")->transform();
    // Created outside StoreRoot, so delivered pieces are not children of the store's own
    // hierarchy. DeliveredPieces() counts the children of this point, so nothing else may be
    // parented to it.
    store->instansiateObject = Object("DeliveryPoint", {0, 5, 0})->transform();
    eng::SceneObject* holder = Child(root, "RowTemplates");
    // The template row sits under an inactive holder, so it is not active in the scene itself.
    holder->SetActive(false);
    eng::SceneObject* row = Child(holder, "Row");
    SubItemBar* bar = row->AddComponent<SubItemBar>();
    bar->itemImage = Child(row, "Image")->AddComponent<eng::Image>();
    bar->itemNameTxt = Label("Name", row);
    bar->priceTxt = Label("Price", row);
    bar->buyButton = Button("Buy", row);
    bar->purchasedBTN = Button("Owned", row);
    bar->watchVideoBTN = Button("Video", row);
    store->subItemBar = bar;
    // Iterates by reference, since each tab button has to be stored in the entry itself before the
    // vector is moved into the store below.
    for (Items& entry : items) {
      eng::Button* tab = Button(std::string(ItemTypesName(entry.itemTypes)) + "Tab", root);
      Child(tab->gameObject(), "Mark");
      Child(tab->gameObject(), "Icon");
      Label("Label", tab->gameObject());
      entry.button = tab;
    }
    store->items = std::move(items);
    // Must come last: activation runs the creation step, which seeds the price keys from
    // store->items.
    root->SetActive(true);
  }

  /// The store built and its start step run, the computer opened after the interactables found the game manager.
  void Open(std::vector<Items> items) {
    Build(std::move(items));
    // Runs the start step and gives the interactables time to find the game manager before
    // DoTask() opens the computer.
    Step(60);
    computer->DoTask();
  }

  // Rows belong to the tab selected at the moment, so fetch them again after SelectItemType. at()
  // throws on a missing row instead of reading past the end.
  SubItemBar* Row(int i) const { return store->subItemBundle.at(size_t(i)).Get(); }
  // Reads the object's own flag and ignores its parents, so a row's buttons can still be checked
  // once the computer has closed.
  static bool Shown(const eng::Component* c) { return c->gameObject()->activeSelf(); }
  static bool Shown(const eng::SceneObject* o) { return o->activeSelf(); }
  int Coins() const { return Data::LoadData(Data::coin); }
  int DeliveredPieces() const { return store->instansiateObject->childCount(); }
  // Raises the click event directly, without checking here that the button is visible or
  // interactable.
  void Press(eng::Button* button) { button->onClick.Invoke(); }
  // Lets the text finish typing before reading it. This moves the scene on by 80 steps, so
  // PurchaseTest reads coins, key and panels first.
  std::string Message() {
    Step(80);
    return ui->insTxt->text;
  }

  // Plain pointers to objects that live in the test world. computer and store stay null until
  // Build.
  ActivityManger* bootstrap = nullptr;
  Furniture* chair = nullptr;
  ComputerSystem* computer = nullptr;
  E_Commerce* store = nullptr;
};

// Ownership is read as a key of 0, so the prices have to be stored before anything asks about
// them. The comb's key holds 200 here, and the inventory therefore refuses tool 1.
TEST_F(StoreTest, CreationSeedsThePricesSoNothingReadsAsOwnedOnANewGame) {
  Build(Catalogue());
  // Before any frame: the creation step has run, ahead of every enable step of a scene.
  EXPECT_EQ(Data::LoadData("Tools0"), 200);
  EXPECT_EQ(Data::LoadData("Tools1"), -1);
  EXPECT_EQ(Data::LoadData("Furniture0"), 300);
  EXPECT_EQ(Data::LoadData("Wallpapers1"), 100);
  EXPECT_EQ(Data::LoadData("StoreExpansion0"), 1000);
  EXPECT_EQ(Data::LoadData("OncePriceSave"), 2);

  ui->InventryFunc(1);
  Step(80);
  EXPECT_EQ(ui->insTxt->text, "Purchase this tool first...") << "the comb is not bought yet";
  EXPECT_TRUE(Shown(bootstrap->closeShopPart.Get()));
  EXPECT_FALSE(Shown(bootstrap->openShopPart.Get()));

  // The start step: the furniture tab, the saved wallpaper on the walls, the computer closed.
  EXPECT_EQ(store->tileTxt->text, "Furniture Area");
  ASSERT_EQ(store->subItemBundle.size(), 1u);
  EXPECT_EQ(Row(0)->priceTxt->text, "Price: 300");
  EXPECT_EQ(bootstrap->walls[0]->sprite, bootstrap->wallpapers[0]);
  EXPECT_FALSE(Shown(computer->computerCnvs.Get()));

  // Seeding happens once: a later catalogue price never reaches the stored key.
  Data::SaveData("Furniture0", 250);
  store->OnStart();
  EXPECT_EQ(Data::LoadData("Furniture0"), 250);
}

// The flag is damaged in three ways: a fraction in the int section, a number in the float section
// and text in the string section. Seeding again would put 200 back into "Tools0" and 300 into
// "Furniture0", taking away the comb and the lowered price.
TEST_F(StoreTest, ADamagedSeedFlagCountsAsSeededAndKeepsWhatThePlayerOwns) {
  const auto file = dataDir.path() / eng::Prefs::kFileName;
  // Owned: the comb, the second wallpaper and the extension; the chair's price was lowered.
  const std::string owned = R"("TutorailOnce":5,"Tools0":0,"Wallpapers1":0,"StoreExpansion0":0,"Furniture0":250)";
  for (const std::string& prefs : {R"({"int":{"OncePriceSave":2.0,)" + owned + "}}",
                                   R"({"int":{)" + owned + R"(},"float":{"OncePriceSave":2}})",
                                   R"({"int":{)" + owned + R"(},"string":{"OncePriceSave":"2"}})"}) {
    SCOPED_TRACE(prefs);
    ASSERT_TRUE(eng::AtomicFile::Write(file, prefs));
    // Reopens the preferences on the file just written, so the store starts from the damaged
    // content and not from values already in memory.
    eng::Prefs::Store().Open(file);
    // The log keeps entries from earlier rounds, so the count before Build is subtracted to prove
    // exactly one new warning per round.
    const int warnings = TestLog::Count(eng::LogLevel::Warning,
                                        "Data::OnceDone: damaged one-time flag counted as done, OncePriceSave");
    Build(Catalogue());
    EXPECT_EQ(Data::LoadData("Tools0"), 0);
    EXPECT_EQ(Data::LoadData("Wallpapers1"), 0);
    EXPECT_EQ(Data::LoadData("StoreExpansion0"), 0);
    EXPECT_EQ(Data::LoadData("Furniture0"), 250);
    // The flag reads as a proper 2 again, whichever damaged form it had.
    EXPECT_EQ(Data::LoadData("OncePriceSave"), 2);
    EXPECT_EQ(TestLog::Count(eng::LogLevel::Warning,
                             "Data::OnceDone: damaged one-time flag counted as done, OncePriceSave") - warnings, 1);
    // The store's parent is StoreRoot, so the computer, the store and the tabs go together. The
    // frame that follows lets the removal take effect before the next round builds its own.
    world->Destroy(store->gameObject()->transform()->parent()->gameObject());
    world->RunFrames(1);
  }
}

// The player's control canvas and the computer screen take turns: opening hides the first, and the
// cross button brings it back.
TEST_F(StoreTest, OpeningShowsTheScreenAndDropsTheMarkerClosingGivesTheControlsBack) {
  Open(Catalogue());
  EXPECT_TRUE(Shown(computer->computerCnvs.Get()));
  EXPECT_TRUE(Shown(computer->vCam.Get()));
  EXPECT_FALSE(Shown(ui->contollerCnvs.Get()));
  EXPECT_FALSE(computer->indicator->enabled());
  EXPECT_TRUE(Shown(store->itemPanel.Get()));

  Data::SaveData(Data::coin, 40);
  Press(computer->watchVideoAdBTN.Get());
  EXPECT_EQ(Coins(), 540) << "a video's 500 coins are granted at once";
  EXPECT_EQ(computer->coinTxt->text, "540");

  Press(computer->crossBTN.Get());
  EXPECT_FALSE(Shown(computer->computerCnvs.Get()));
  EXPECT_FALSE(Shown(computer->vCam.Get()));
  EXPECT_TRUE(Shown(ui->contollerCnvs.Get()));
  computer->DoTask();
  EXPECT_FALSE(computer->indicator->enabled()) << "the marker stays off for the rest of the scene";
}

// The purchase table: which row of which tab, with how many coins, and what follows.
struct PurchaseCase {
  // Also becomes the last part of the generated test name, so it must be unique and made of
  // letters and digits.
  const char* name;
  ItemTypes tab;
  int index;
  // Writes 0 to the price key before the tab is selected.
  bool ownedBefore;
  int coins;
  int coinsAfter;
  // 0 when the goods end up owned, otherwise the unchanged price. A consumable keeps its price
  // even after a successful purchase.
  int keyAfter;
  // Whether this purchase succeeds. It is false for goods already owned, which bring neither a
  // message nor the panel for too few coins.
  bool granted;
  bool computerOpen;
};

// gtest finds this by argument-dependent lookup and prints the case name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const PurchaseCase& c, std::ostream* os) { *os << c.name; }

class PurchaseTest : public StoreTest, public ::testing::WithParamInterface<PurchaseCase> {};

// One body serves every row of the table, so the expectations are derived from the case. "Tool"
// starts with 1000 coins, pays 200 for the comb, keeps 800, and its key drops from 200 to 0.
TEST_P(PurchaseTest, ChargesGrantsAndMarksAsTheTableSays) {
  const PurchaseCase& c = GetParam();
  const std::string key = E_Commerce::PriceKey(c.tab, c.index);
  Open(Catalogue());
  // Done before the tab is selected, so the row is built as an owned one.
  if (c.ownedBefore) Data::SaveData(key, 0);
  store->SelectItemType(c.tab);
  Data::SaveData(Data::coin, c.coins);

  // An owned row has no buy button to press.
  if (c.ownedBefore) {
    // Calls the purchase directly, which shows that BuyFunc itself leaves the coins alone for
    // owned goods.
    store->BuyFunc(c.index);
  } else {
    Press(Row(c.index)->buyButton.Get());
  }
  EXPECT_EQ(Coins(), c.coinsAfter);
  EXPECT_EQ(Data::LoadData(key), c.keyAfter);
  EXPECT_EQ(Shown(store->insufficientPanel.Get()), !c.granted && !c.ownedBefore);
  EXPECT_EQ(Shown(computer->computerCnvs.Get()), c.computerOpen);
  const SubItemBar* row = Row(c.index);
  // 0 shows the owned mark and a positive key the buy button, so a chair at 300 can be bought
  // again at once.
  EXPECT_EQ(Shown(row->purchasedBTN.Get()), c.keyAfter == 0);
  EXPECT_EQ(Shown(row->buyButton.Get()), c.keyAfter > 0);
  const std::string name = store->items[size_t(c.tab)].subItems[size_t(c.index)].subItemName;
  const std::string message = "You have successfully purchased " + name + " !";
  if (c.granted) {
    EXPECT_EQ(Message(), message) << kMessageTypedIn;
    EXPECT_EQ(ui->insTxt->color, (eng::Color{0, 1, 0, 1}));
  } else {
    EXPECT_NE(Message(), message);
  }
  if (c.tab == ItemTypes::Tools) {
    // Store tool k is inventory tool k + 1.
    ui->InventryFunc(c.index + 1);
    // Checked in both directions: after a refused purchase the same inventory call must not bring
    // the tool out.
    EXPECT_EQ(Shown(gm->tools[size_t(c.index) + 1].toolObject.Get()), c.keyAfter == 0);
  }
  if (c.tab == ItemTypes::StoreExpansion) {
    EXPECT_EQ(Shown(bootstrap->openShopPart.Get()), c.keyAfter == 0) << "at once, not a second later";
  }
}

// "Exactly" and "TooFew" pin the limit: 300 coins buy the 300 chair and leave 0, while 299 buy
// nothing and stay 299.
INSTANTIATE_TEST_SUITE_P(
    Store, PurchaseTest,
    ::testing::Values(
        // A consumable for coins: charged, key kept, computer closed.
        PurchaseCase{"Enough", ItemTypes::Furniture, 0, false, 1000, 700, 300, true, false},
        PurchaseCase{"Exactly", ItemTypes::Furniture, 0, false, 300, 0, 300, true, false},
        PurchaseCase{"TooFew", ItemTypes::Furniture, 0, false, 299, 299, 300, false, true},
        PurchaseCase{"Owned", ItemTypes::Tools, 0, true, 1000, 1000, 0, false, true},
        // A tool stays open and is owned; a video tool costs no coins.
        PurchaseCase{"Tool", ItemTypes::Tools, 0, false, 1000, 800, 0, true, true},
        PurchaseCase{"ToolTooFew", ItemTypes::Tools, 0, false, 100, 100, 200, false, true},
        PurchaseCase{"VideoTool", ItemTypes::Tools, 1, false, 50, 50, 0, true, true},
        PurchaseCase{"Extension", ItemTypes::StoreExpansion, 0, false, 1000, 0, 0, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows the saved count of undelivered pieces through a chair's life: two purchases raise it to
// 2, placing one lowers it to 1 and throwing the other away lowers it to 0.
TEST_F(StoreTest, BoughtConsumableIsDeliveredEachTimeAndKeptUntilPlaced) {
  BarberShopManager* layout = Manager();
  Open(Catalogue());
  Data::SaveData(Data::coin, 700);
  Press(Row(0)->buyButton.Get());
  // Buying a consumable closed the computer, so it is opened again for the second purchase.
  computer->DoTask();
  Press(Row(0)->buyButton.Get());
  EXPECT_EQ(Coins(), 100) << "charged twice";
  // Stops the test here if a piece is missing, because the next lines reach into the children.
  ASSERT_EQ(DeliveredPieces(), 2);
  eng::SceneObject* piece = store->instansiateObject->GetChild(0)->gameObject();
  EXPECT_NE(piece->GetComponent<eng::Rigidbody>(), nullptr);
  EXPECT_NE(piece->GetComponent<kit::OffscreenMarker>(), nullptr);
  EXPECT_EQ(Data::LoadData("UndeliveredFurniture0"), 2);

  // One placed on a slot, one thrown away: nothing left to deliver.
  Furniture* slot = Placed(layout, FurnitureType::Chair)[0];
  Step(60);
  auto* first = piece->GetComponent<Furniture>();
  // The first DoTask picks the piece up; the one on the slot then places what the player carries.
  first->DoTask();
  Step(60);
  slot->DoTask();
  Step(30);
  EXPECT_EQ(Data::LoadData("UndeliveredFurniture0"), 1) << "saved as soon as it flies onto the slot";
  // The first piece has left the delivery point, so child 0 is now the second one.
  auto* second = store->instansiateObject->GetChild(0)->gameObject()->GetComponent<Furniture>();
  second->DoTask();
  Step(60);
  second->WasteFurniture(player);
  EXPECT_EQ(Data::LoadData("UndeliveredFurniture0"), 0);
}

/// How far apart two delivered pieces lie on the floor.
float FlatApart(const eng::Transform& a, const eng::Transform& b) {
  // Compares x and z and ignores height, so pieces that have fallen by different amounts still
  // compare by their place on the floor.
  return glm::length(eng::Vec2(a.position().x - b.position().x, a.position().z - b.position().z));
}

// Spots are numbered from the delivery point in steps of 1.2 and fill in the order 0, -1, 1, 2.
// Six chairs cost 1800 of the 3000 coins, so no purchase here fails for lack of money.
TEST_F(StoreTest, EachDeliveredPieceLiesOnItsOwnSpotAndAPickedUpOneFreesItsSpot) {
  Open(Catalogue());
  Data::SaveData(Data::coin, 3000);
  eng::Transform& point = *store->instansiateObject;
  point.SetRotation(eng::Euler(0, 90, 0));  // the row runs along the point's forward axis: +x here
  // Opens the computer each time, because the previous purchase closed it, and returns the newest
  // piece, which is the last child of the point.
  auto buy = [&] {
    computer->DoTask();
    Press(Row(0)->buyButton.Get());
    return point.GetChild(point.childCount() - 1);
  };
  eng::Transform* first = buy();
  eng::Transform* second = buy();
  eng::Transform* third = buy();
  // Turns a piece's x offset into its spot number: an offset of -1.2 gives -1.
  auto row = [&](const eng::Transform* piece) { return (piece->position().x - point.position().x) / 1.2f; };
  EXPECT_LT(FlatApart(*first, point), 1e-4f);
  EXPECT_NEAR(row(second), -1, 1e-4f);
  EXPECT_NEAR(row(third), 1, 1e-4f);
  EXPECT_NEAR(second->position().y, point.position().y, 1e-4f) << "on the floor the point stands on";
  EXPECT_NEAR(second->position().z, point.position().z, 1e-4f);

  Step(60);  // they fall (nothing lies below the point here), straight down
  EXPECT_NEAR(row(second), -1, 1e-4f) << "the body starts where the piece was put down";
  // Only spot 0 becomes free. The pieces at -1 and 1 have fallen but still hold theirs, so the
  // next purchases go to 0 and then 2.
  first->gameObject()->GetComponent<Furniture>()->DoTask();  // picked up: its spot is free again
  ASSERT_TRUE(player->pickedObject);
  EXPECT_NEAR(row(buy()), 0, 1e-4f);
  EXPECT_NEAR(row(buy()), 2, 1e-4f);
  // Every spot taken: two to a spot, the first spot first.
  EXPECT_NEAR(row(buy()), 0, 1e-4f);
}

// The saved count alone brings the pieces back: with 2 stored before Build, the start step
// delivers two chairs and charges nothing.
TEST_F(StoreTest, UnplacedPiecesAreDeliveredAgainWhenTheSceneStarts) {
  Data::SaveData("UndeliveredFurniture0", 2);
  Build(Catalogue());
  Step();
  ASSERT_EQ(DeliveredPieces(), 2);
  EXPECT_GE(FlatApart(*store->instansiateObject->GetChild(0), *store->instansiateObject->GetChild(1)), 1.2f - 1e-4f)
      << "each on its own spot";
  EXPECT_EQ(Coins(), 0);
  store->OnStart();
  EXPECT_EQ(DeliveredPieces(), 2) << "once per scene, not at every opening";
  // Settling one piece lowers the saved count from 2 to 1.
  UndeliveredPurchase::Settle(*store->instansiateObject->GetChild(1)->gameObject());
  EXPECT_EQ(Data::LoadData("UndeliveredFurniture0"), 1);
}

// The video button on a wallpaper row leads to the ordinary coin purchase, so the price still
// decides: 99 coins are refused for Checks, while 100 buy it and leave 0.
TEST_F(StoreTest, WallpaperIsAppliedOnlyOnceOwnedOrBought) {
  Open(Catalogue());
  store->SelectItemType(ItemTypes::Wallpapers);
  // The applied one shows the owned mark, every other the video button, whatever its price.
  EXPECT_TRUE(Shown(Row(0)->purchasedBTN.Get()));
  EXPECT_TRUE(Shown(Row(1)->watchVideoBTN.Get()));
  EXPECT_FALSE(Shown(Row(1)->buyButton.Get()));
  EXPECT_EQ(Row(1)->priceTxt->text, "Price: 100");

  Data::SaveData(Data::coin, 99);
  Press(Row(1)->watchVideoBTN.Get());
  EXPECT_TRUE(Shown(store->insufficientPanel.Get()));
  EXPECT_TRUE(Shown(computer->computerCnvs.Get())) << "too few coins: the computer stays open on its panel";
  EXPECT_EQ(Data::LoadData(Data::currentWallpaper), 0);
  EXPECT_EQ(bootstrap->walls[1]->sprite, bootstrap->wallpapers[0]);

  Data::SaveData(Data::coin, 100);
  Press(Row(1)->watchVideoBTN.Get());
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Data::LoadData(Data::currentWallpaper), 1);
  EXPECT_EQ(bootstrap->walls[1]->sprite, bootstrap->wallpapers[1]);
  EXPECT_FALSE(Shown(computer->computerCnvs.Get()));

  // Owned now: back to it for nothing, and kept by the next start.
  computer->DoTask();
  store->SelectItemType(ItemTypes::Wallpapers);
  // Stripes is owned but no longer applied, so it is chosen through its video button.
  Press(Row(0)->watchVideoBTN.Get());
  EXPECT_EQ(bootstrap->walls[0]->sprite, bootstrap->wallpapers[0]);
  computer->DoTask();
  store->SelectItemType(ItemTypes::Wallpapers);
  Press(Row(1)->watchVideoBTN.Get());
  // The balance was already 0, so switching between owned wallpapers works without any coins.
  EXPECT_EQ(Coins(), 0);
  store->OnStart();
  EXPECT_EQ(bootstrap->walls[0]->sprite, bootstrap->wallpapers[1]);
}

// With Wallpapers erased, StoreExpansion moves to position 2, the value of ItemTypes::Wallpapers.
// A lookup by position would open the wrong tab, so the warnings show that categories are found by
// their type.
TEST_F(StoreTest, BadStoredWallpaperOrMissingCategoryWarnsAndFallsBack) {
  // Out of range: the bootstrap has wallpapers 0 to 2.
  Data::SaveData(Data::currentWallpaper, 7);
  std::vector<Items> items = Catalogue();
  items.erase(items.begin() + 2);  // no Wallpapers category
  items.back().subItems.clear();   // an empty extension tab
  Build(items);
  Step();
  EXPECT_TRUE(TestLog::Has(eng::LogLevel::Warning, "E_Commerce::WallPaperFunc: no wallpaper 7, wallpaper 0 instead"));
  // The fallback is saved as well as shown, so the bad number does not come back at the next
  // start.
  EXPECT_EQ(Data::LoadData(Data::currentWallpaper), 0);
  EXPECT_EQ(bootstrap->walls[0]->sprite, bootstrap->wallpapers[0]);
  EXPECT_FALSE(store->items.back().button->interactable) << "a tab without goods cannot be pressed";

  store->SelectItemType(ItemTypes::Wallpapers);
  EXPECT_TRUE(TestLog::Has(eng::LogLevel::Warning, "E_Commerce::SelectItemType: no catalogue category Wallpapers"));
  // Rows of the tab shown before are removed too, leaving nothing to press for a category that
  // does not exist.
  EXPECT_TRUE(store->subItemBundle.empty());
  store->BuyFunc(0);
  EXPECT_TRUE(TestLog::Has(eng::LogLevel::Warning, "E_Commerce::BuyFunc: no catalogue category Wallpapers"));
}

// A refusal must come before any change: coins, delivered pieces and the saved undelivered count
// all keep their values.
TEST_F(StoreTest, CoinPurchaseWithoutGameManagerIsRefused) {
  Open(Catalogue());
  Data::SaveData(Data::coin, 1000);
  const eng::Ref<Vesk::GameManager> game = Vesk::GameManager::instance;
  Vesk::GameManager::instance = nullptr;
  Press(Row(0)->buyButton.Get());
  // Restored right after the press, before the checks, so that later code and the teardown find
  // the game manager again.
  Vesk::GameManager::instance = game;
  EXPECT_TRUE(TestLog::Has(eng::LogLevel::Warning, "E_Commerce::BuyFunc: no game manager, Chair not bought"));
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(DeliveredPieces(), 0);
  EXPECT_EQ(Data::LoadData("UndeliveredFurniture0"), 0);
}

}  // namespace
