// The events hub: the home screen's panel with one tile per live event, shown, hidden and ordered
// by the remote `events_hub` record. With the hub off, home shows the tournaments' own entry, or
// the game's logo when tournaments are off too.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "foundation/remote/records.hpp"
#include "foundation/ui/safe_area.hpp"
#include "foundation/ui/ui_behaviour.hpp"

namespace events {

// The remote switches of the two events that the hub shows by their own switch, whatever its order.
struct EventSwitches {
  EventSwitches(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote);

  foundation::BoolVariable_Configurable tournamentsActive;
  foundation::BoolVariable_Configurable epicRaceActive;
};

// Tile names, as the record's order names them.
inline constexpr const char* kLeaguesTile = "leagues";
inline constexpr const char* kEpicRaceTile = "epic_race";
inline constexpr const char* kTournamentsTile = "tournaments";
inline constexpr const char* kDailyChallengeTile = "daily_challenge";
inline constexpr const char* kJigsawTile = "jigsaw";
inline constexpr const char* kCollectiblesTile = "collectibles";

class EventsHub : public foundation::UIBehaviour_Component {
 public:
  struct Parts {
    const foundation::RecordVariable<foundation::EventsHubData>& eventsConfig;
    const foundation::BoolVariable& tournamentsActive;
    const foundation::BoolVariable& epicRaceActive;
    engine::Node& appLogo;
    engine::Node& tournamentsRoot;
    // Its children are the tiles, each named after its event.
    engine::Node& eventsHubRoot;
    std::vector<engine::Node*> eventsInHub;
  };

  explicit EventsHub(Parts parts) : parts_(std::move(parts)) {}

  void Activated() override;
  // Hides every tile that the record's order does not name.
  void DisableIfNotDefinedInConfig();
  // Moves the named tiles to the end in the record's order.
  void SetOrder();
  // Shows or hides the tiles of one event by its switch.
  void EnableEventIfActiveInEventConfig(const std::string& eventName, const foundation::BoolVariable& config);

 private:
  Parts parts_;
};

// How large the hub draws: 0.8 on a 16:9 screen, growing to 1.05 on screens 0.4 taller in their
// height to width ratio.
float EventsHubScale(glm::vec2 screenPixels, float minScale, float maxScale);

class UI_EventsHubScaler : public engine::Component {
 public:
  static constexpr float kNativeHeight = 1920;
  static constexpr float kNativeWidth = 1080;

  explicit UI_EventsHubScaler(foundation::SafeAreaSystem& safeArea) : safeArea_(safeArea) {}

  float minScale = 0.8f;
  float maxScale = 1.05f;

  void UpdateView();

 protected:
  void Start() override;
  void OnDestroy() override { subscription_.Reset(); }

 private:
  foundation::SafeAreaSystem& safeArea_;
  engine::Subscription subscription_;
};

}  // namespace events
