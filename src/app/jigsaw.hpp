// The jigsaw and the collectibles as the app builds them: their systems over the stored progress,
// the jigsaw's level started through the game manager (the player's last mode, or Draw, offline),
// the piece reward popup with the reward names' inline pictures, the unlocked popup on the win
// screen, the tokens a won match asks for, the collectibles' screen, and the two hub tiles.
#pragma once

#include <memory>

#include "app/events_hub.hpp"
#include "app/match/game_screen.hpp"
#include "app/progress_screens.hpp"
#include "app/services.hpp"
#include "events/collectibles/collectibles_screen.hpp"
#include "events/jigsaw/jigsaw_screen.hpp"
#include "profile/ui/level_up_popup.hpp"
#include "widgets/kit.hpp"

namespace app {

class AppJigsaw {
 public:
  AppJigsaw(widgets::Kit& kit, Services& services, engine::Node& canvas, ProgressScreens& progress, GameScreen& game);

  void AttachTiles(widgets::Kit& kit, EventsHubParts& hub);
  events::JigsawSystem& Jigsaw() { return jigsaw_; }
  events::CollectiblesSystem& Collectibles() { return collectibles_; }

 private:
  int PlayerLevel() const;
  void StartLevel(const events::JigsawLevelArgs& args);
  void BuildCollectibles(widgets::Kit& kit, engine::Node& canvas);
  // Home points at the tile once, when its event has opened.
  void AddHomeTutorial(EventsHubParts& hub, events::EventTile& tile, const char* text, foundation::BoolVariable& shown,
                       std::function<bool()> open);

  Services& services_;
  ProgressScreens& progress_;
  GameScreen& game_;
  events::JigsawSystem jigsaw_;
  events::CollectiblesSystem collectibles_;
  events::JigsawGameplayLogic gameplay_;
  events::JigsawRewardLogic rewards_;
  events::UI_JigsawUnlocked unlocked_;
  events::UI_JigsawScreen* screen_ = nullptr;
  engine::Subscription startLevel_;
};

// The collectibles' banner on the level-up popup, at the level that opens them.
profile::LevelUpFeature CollectiblesLevelUp(Services& services);

}  // namespace app
