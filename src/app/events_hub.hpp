// Builds the events hub into home's title and hands each live event its tile.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/services.hpp"
#include "events/common/home_tutorial.hpp"
#include "events/hub/event_tile.hpp"
#include "events/hub/events_hub.hpp"
#include "events/trophies/trophies_cabinet.hpp"
#include "shell/home/home_screen.hpp"

namespace app {

class EventsHubParts {
 public:
  EventsHubParts(widgets::Kit& kit, Services& services, shell::UI_DominoesHomeScreen& home, engine::Node& canvas);

  // The tile of an event by its name in the hub's order.
  events::EventTile& Tile(const std::string& name) { return tiles_.at(name); }
  // Home's entry to the tournaments while the hub is off.
  widgets::GameButton& TournamentsEntry() { return *tournamentsEntry_; }
  events::EventsHub& Hub() { return *hub_; }
  shell::UI_DominoesHomeScreen& Home() { return home_; }
  // The bubble and highlight of the events' home tutorials, which one tap on home's buttons ends.
  events::HomeTutorialPrompt& Prompt() { return *prompt_; }
  // The cabinet, in which each event paints its trophies; the `trophies` state opens it.
  events::UI_TrophiesScrollViewDominoes& Cabinet() { return *cabinet_; }
  // Every button that leaves home: the tiles, the mode buttons and the tournaments' entry.
  std::vector<engine::ui::Button*> HomeButtons();

 private:
  shell::UI_DominoesHomeScreen& home_;
  std::map<std::string, events::EventTile> tiles_;
  std::unique_ptr<widgets::GameButton> tournamentsEntry_;
  events::EventsHub* hub_ = nullptr;
  std::unique_ptr<events::HomeTutorialPrompt> prompt_;
  events::UI_TrophiesScrollViewDominoes* cabinet_ = nullptr;
  engine::Subscription closed_;
  engine::Subscription language_;
};

}  // namespace app
