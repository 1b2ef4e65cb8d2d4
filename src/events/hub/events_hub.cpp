/*
 * Decides on each activation what home offers for events, and fits the hub to the screen. With the
 * record enabled, unlisted tiles are hidden first, listed ones sorted next, and the tournaments
 * and epic race switches applied last, so those two override the order. The scaler works on its
 * own, setting its node's scale at start and on each safe area change.
 */
#include "events/hub/events_hub.hpp"

#include <algorithm>

namespace events {

EventSwitches::EventSwitches(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote)
    : tournamentsActive(registry, remote, {"tournaments_active", "tournaments_active"}),
      epicRaceActive(registry, remote, {"epic_race_active", "epic_race_active"}) {}

void EventsHub::Activated() {
  UIBehaviour_Component::Activated();
  const bool tournaments = parts_.tournamentsActive.Value();
  if (parts_.eventsConfig.Value().enabled) {
    parts_.eventsHubRoot.SetActive(true);
    parts_.tournamentsRoot.SetActive(false);
    parts_.appLogo.SetActive(false);
    DisableIfNotDefinedInConfig();
    SetOrder();
    EnableEventIfActiveInEventConfig(kTournamentsTile, parts_.tournamentsActive);
    EnableEventIfActiveInEventConfig(kEpicRaceTile, parts_.epicRaceActive);
  } else {
    parts_.eventsHubRoot.SetActive(false);
    parts_.tournamentsRoot.SetActive(tournaments);
    parts_.appLogo.SetActive(!tournaments);
  }
}

void EventsHub::DisableIfNotDefinedInConfig() {
  const auto& order = parts_.eventsConfig.Value().order;
  auto& hub = parts_.eventsHubRoot;
  // Bounded by both counts, so a parts list longer than the node's children cannot index past
  // them.
  for (size_t i = 0; i < parts_.eventsInHub.size() && i < hub.ChildCount(); ++i) {
    auto& tile = hub.Child(i);
    if (std::ranges::find(order, tile.Name()) == order.end()) tile.SetActive(false);
  }
}

void EventsHub::SetOrder() {
  // Each move to the end leaves earlier names before later ones: leagues, jigsaw, epic_race under
  // the order epic_race, leagues become jigsaw, epic_race, leagues. Names without a tile are
  // skipped.
  for (const auto& name : parts_.eventsConfig.Value().order) {
    auto found =
        std::ranges::find_if(parts_.eventsInHub, [&](const engine::Node* tile) { return tile->Name() == name; });
    if (found != parts_.eventsInHub.end()) (*found)->SetAsLastSibling();
  }
}

void EventsHub::EnableEventIfActiveInEventConfig(const std::string& eventName, const foundation::BoolVariable& config) {
  auto& hub = parts_.eventsHubRoot;
  for (size_t i = 0; i < parts_.eventsInHub.size() && i < hub.ChildCount(); ++i) {
    auto& tile = hub.Child(i);
    if (tile.Name() == eventName) tile.SetActive(config.Value());
  }
}

// Needs minScale <= maxScale. At 1080x2160 the ratio is 2.0, 0.222 over the native 1.778, so t is
// 0.556 and the default limits give about 0.94. A width of zero or less returns minScale before
// the division.
float EventsHubScale(glm::vec2 screenPixels, float minScale, float maxScale) {
  if (screenPixels.x <= 0) return minScale;
  const float ratio = screenPixels.y / screenPixels.x;
  const float t =
      std::clamp((ratio - UI_EventsHubScaler::kNativeHeight / UI_EventsHubScaler::kNativeWidth) * 2.5f, 0.0f, 1.0f);
  return std::clamp(minScale + (maxScale - minScale) * t, minScale, maxScale);
}

void UI_EventsHubScaler::Start() {
  subscription_ = safeArea_.onSafeAreaChanged.Subscribe([this] { UpdateView(); });
  UpdateView();
}

void UI_EventsHubScaler::UpdateView() {
  const float scale = EventsHubScale(safeArea_.Screen().pixels, minScale, maxScale);
  GetNode().SetLocalScale({scale, scale, 1});
}

}  // namespace events
