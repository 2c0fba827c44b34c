#include "scenes/gameplay/GamePlayScene.h"

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/Interaction/TapSystem.h"
#include "game/Scripts/Managers/ActivityManger.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/PlayerManager.h"
#include "game/Scripts/Managers/UiManager.h"
#include "game/townjobs/FireHydrant.h"
#include "kits/highlight/HighlightEffect.h"
#include "kits/minimap/MinimapRoute.h"
#include "kits/minimap/WaypointGraph.h"
#include "kits/vcam/VirtualCamera.h"
#include "scenes/PersistentAudio.h"
#include "scenes/SceneKit.h"
#include "scenes/barbershop/BarberShopScene.h"
#include "scenes/gameplay/ComputerStore.h"
#include "scenes/gameplay/GamePlayParts.h"
#include "scenes/gameplay/StreetLife.h"
#include "scenes/services/AdServices.h"

namespace scenes {

namespace {

using namespace gameplay;

void SetUpLayers() {
  eng::Layers::SetName(layers::kPlayer, "Player");
  eng::Layers::SetName(layers::kHair, "hair");
  eng::Layers::SetName(layers::kInteractable, "Interactable");
  eng::Layers::SetName(layers::kClipper, "Clipper");
  // The player's own trigger dispatch must not reach the hair pieces; the clipper touches
  // nothing but them (not the barber area, whose volume would keep its sound going).
  eng::Physics::IgnoreLayerCollision(layers::kPlayer, layers::kHair);
  for (int layer = 0; layer < eng::Layers::kCount; ++layer) {
    if (layer != layers::kHair) eng::Physics::IgnoreLayerCollision(layers::kClipper, layer);
  }
}

/// A warm late-afternoon sun high in the south-west (-z is south), a blue sky light from above and a
/// warm one from the horizon, fog that swallows the town's edge, and a brighter, warmer light in the shop.
void Lighting(eng::World& world, const eng::Bounds& shopRoom) {
  auto* sun = world.CreateObject("Sun");
  sun->transform()->SetEulerAngles({48, 38, 0});
  auto* light = sun->AddComponent<eng::Light>();
  light->color = {1, 0.906f, 0.722f};  // #FFE7B8
  light->intensity = 1.1f;
  light->shadows = true;
  eng::Environment env;
  env.ambient = {{0.74f, 0.8f, 0.88f, 1}, {0.92f, 0.85f, 0.76f, 1}, {0.7f, 0.64f, 0.56f, 1}, 0.85f};
  env.room = {shopRoom, {{0.95f, 0.9f, 0.82f, 1}, {1, 0.9f, 0.78f, 1}, {0.8f, 0.7f, 0.58f, 1}, 1.2f}};
  env.fogStart = 30;
  env.fogEnd = 130;
  eng::RenderSettings::environment = env;
}

kit::MinimapRoute* Route(eng::World& world, const TownParts& town, const ShopParts& shop, const PlayerParts& player,
                         const HudParts& hud) {
  kit::Minimap& map = *hud.minimap;
  map.areaMin = {-70, -70};
  map.areaMax = {70, 70};
  map.blocks = town.mapBlocks;
  map.blocks.push_back(shop.mapBlock);
  map.player = player.body->transform();
  auto* route = world.CreateObject("MinimapRoute")->AddComponent<kit::MinimapRoute>();
  route->startPoint = player.body->transform();
  route->graph = town.streets;
  route->minimap = hud.minimap;
  return route;
}

ActivityManger* Bootstrap(eng::World& world, eng::SceneObject* environment, const JobsParts& jobs, const ShopParts& shop) {
  auto* bootstrap = world.CreateObject("ActivityManger")->AddComponent<ActivityManger>();
  bootstrap->environment = environment;
  bootstrap->spawnPoint = shop.playerSpawnPoint->transform();
  bootstrap->openShopPart = shop.openShopPart;
  bootstrap->closeShopPart = shop.closeShopPart;
  bootstrap->shopDoor = shop.door;
  for (auto* wall : shop.walls) bootstrap->walls.emplace_back(wall);
  bootstrap->wallpapers = shop.wallpapers;
  bootstrap->hydrent = jobs.hydrant;
  return bootstrap;
}

}  // namespace

void BuildGamePlay(eng::World& world, eng::Scene&) {
  SetUpLayers();
  // Until the splash scene boots the services, the game scene makes and boots them.
  MakeAdServices(world);
  AddAdSceneParts(world);
  StartServicesBootOnce();
  // Made before the audio object, so the gameplay music starts by itself when this scene is the first.
  auto* game = world.CreateObject("GameManager")->AddComponent<Vesk::GameManager>();
  EnsureAudioManager(world, &Vesk::AudioManager::gamePlay);

  auto* environment = world.CreateObject("Environment");
  const TownParts town = BuildTown(world, environment);
  const ShopParts shop = BuildShop(world, environment);
  Lighting(world, shop.room);
  const PlayerParts player = BuildPlayerRig(world, *shop.playerSpawnPoint, sounds::Footsteps());
  const HudParts hud = BuildHud(world);
  ShowMrecWhileActive(hud.ui->pausePanel.Get());
  const JobsParts jobs = BuildTownJobs(world, town.root, hud);
  sounds::BuildSoundEffects(world);
  BuildStreetTraffic(world);
  const auto barberShop = barbershop::BuildBarberShop(world, barbershop::FindShopSite(*shop.root, *environment));
  BuildComputerStore(world, {shop.root, shop.wallpapers, &barberShop.furniture});
  // As stored from the first frame on, the store's prices seeded; the bootstrap shows the same a second later.
  const bool bought = ActivityManger::ShopExtensionBought();
  shop.closeShopPart->SetActive(!bought);
  shop.openShopPart->SetActive(bought);

  game->player = player.manager;
  game->virtualCamera = player.virtualCamera;
  game->minimapRoutes = Route(world, town, shop, player, hud);
  game->inventrySet = player.inventrySet;
  game->shaverSet = player.shaverSet;
  game->tools = player.tools;
  game->highlightEffect = world.CreateObject("HighlightEffect")->AddComponent<kit::HighlightEffect>();
  game->UI = hud.ui;
  game->hydrants = {jobs.hydrant};
  game->skinLayer = 1u << layers::kHair;
  hud.ui->GM = game;

  // Its creation step loads "Controller", which finds this scene's HUD through the game manager above.
  ActivityManger* bootstrap = Bootstrap(world, environment, jobs, shop);
  BuildFirstRun(world, *bootstrap, *player.virtualCamera->transform());
}

}  // namespace scenes
