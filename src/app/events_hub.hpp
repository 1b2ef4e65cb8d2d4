// Builds the events hub into home's title and hands each live event its tile.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/services.hpp"
#include "events/hub/event_tile.hpp"
#include "events/hub/events_hub.hpp"
#include "shell/home/home_layout.hpp"

namespace app {

class EventsHubParts {
 public:
  EventsHubParts(widgets::Kit& kit, Services& services, const shell::HomeLayout& home);

  // The tile of an event by its name in the hub's order.
  events::EventTile& Tile(const std::string& name) { return tiles_.at(name); }
  // Home's entry to the tournaments while the hub is off.
  widgets::GameButton& TournamentsEntry() { return *tournamentsEntry_; }
  events::EventsHub& Hub() { return *hub_; }

 private:
  std::map<std::string, events::EventTile> tiles_;
  std::unique_ptr<widgets::GameButton> tournamentsEntry_;
  events::EventsHub* hub_ = nullptr;
};

}  // namespace app
