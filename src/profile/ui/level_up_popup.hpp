// The level-up popup: it congratulates the player on the new level, lists the level's rewards,
// announces the one feature the level opens (a league first, then tournaments, then epic races)
// and, on collect, credits the rewards and flies them to the top bar before it closes itself.
#pragma once

#include <string>
#include <vector>

#include "engine/task/task.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "profile/profile_handler.hpp"
#include "profile/ui/level_up_layout.hpp"
#include "profile/ui/resources_top_panel.hpp"

namespace profile {

// The leagues as the popup asks of them; absent until the leagues exist.
class LevelUpLeagues {
 public:
  struct League {
    int id = 0;
    int firstRoomMinLevel = 0;
  };
  virtual ~LevelUpLeagues() = default;
  virtual bool IsActive() const = 0;
  virtual int UnlockLevel() const = 0;
  virtual std::vector<League> AvailableLeagues() const = 0;
};

// How a league looks in the banner: its id as a number written as text, its name's key, its badge.
struct LeaguesRoomData {
  std::string id;
  std::string roomStringId;
  const engine::SpriteFrame* rankBadge = nullptr;
};

// A feature that a level opens: its switch and level, and the stored mark of the news.
struct LevelUpFeature {
  const foundation::BoolVariable* active = nullptr;
  const foundation::IntVariable* unlockLevel = nullptr;
  foundation::BoolVariable* showIndicator = nullptr;
};

struct LevelUpUnlocks {
  LevelUpLeagues* leagues = nullptr;
  std::vector<LeaguesRoomData> roomsData;
  foundation::BoolVariable* showLeagueIndicator = nullptr;
  // Tournaments and epic races come later; with no switch their banners never show.
  LevelUpFeature tournaments;
  LevelUpFeature epicRace;
  // The collectibles' areas, the last feature a level opens.
  LevelUpFeature collectibles;
};

class UI_LevelUpPopup : public foundation::UIBehaviour {
 public:
  static constexpr auto kBeforeFlights = std::chrono::milliseconds(500);
  static constexpr auto kBeforeClose = std::chrono::milliseconds(3000);

  struct Services {
    ProfileHandler& profileHandler;
    UI_ResourcesTopPanel& resourcesPanel;
    foundation::AudioController& audioController;
    const foundation::Localizer* localizer = nullptr;
    LevelUpUnlocks unlocks;
  };

  UI_LevelUpPopup(foundation::UISystem& ui, foundation::UIStateBase& state, widgets::Kit& kit, LevelUpLayout layout,
                  Services services);

  void ActivateContent() override;
  void DeactivateContent() override;
  void CreateRewards(bool doubledReward);
  bool CheckLeagues();
  bool CheckTournaments();
  bool CheckEpicRace();
  bool CheckCollectibles();
  // The collect button gives false, the doubled collect true once its ad has paid.
  void CollectRewards(bool doubleReward);

  const LevelUpLayout& Layout() const { return layout_; }
  // The features announced, which their own parts of the app fill in.
  LevelUpUnlocks& Unlocks() { return services_.unlocks; }

 protected:
  void Awake() override;

 private:
  engine::Task<> Collect(bool doubleReward);
  Flights FlightsTo(const std::vector<foundation::RewardConfig>& rewards);
  bool CheckFeature(const LevelUpFeature& feature, engine::Node& banner);
  void ShowBanner(engine::Node& banner);

  foundation::UIStateBase& state_;
  widgets::Kit& kit_;
  LevelUpLayout layout_;
  Services services_;
  bool collected_ = false;
  engine::Subscription collectClicks_;
};

UI_LevelUpPopup& BuildLevelUpPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                   foundation::UIStateBase& state, UI_LevelUpPopup::Services services);

}  // namespace profile
