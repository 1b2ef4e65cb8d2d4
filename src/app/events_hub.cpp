/*
 * Lays out the events hub on home and keeps the pieces the events need from it. The constructor
 * builds a tile for each row of the table, then the separate tournaments entry, and gives both to
 * the hub component along with home's title. It then makes the tutorial prompt, which any other
 * state's change ends, and the trophies cabinet. The tiles are kept by name, so each event can
 * find its own and attach its behaviour later.
 */
#include "app/events_hub.hpp"

#include "engine/ui/layout.hpp"
#include "widgets/art.hpp"
#include "widgets/buttons.hpp"

namespace app {
namespace {
using widgets::Place;

constexpr glm::vec2 kTop{0.5f, 1};
constexpr glm::vec2 kTileSpacing{14, 14};
constexpr int kColumns = 3;
// The hub stands on the online switch and grows upwards into the sky.
constexpr float kHubBottom = -812;
// Over the events' screens, under the shell's popups.
constexpr int kCabinetOrder = 28;

// The icon is a reference, so a row has to name a frame that lives as long as the table.
struct TileLook {
  const char* name;
  const char* titleKey;
  engine::Color color;
  const engine::SpriteFrame& icon;
};

// Each event's colour and picture, in the hub's default order.
const TileLook kTiles[] = {
    {events::kLeaguesTile, "event_leagues", engine::Color::Hex(0x2f86e0), art::events::icon_leagues},
    {events::kDailyChallengeTile, "event_daily_challenge", engine::Color::Hex(0xe5484d),
     art::events::icon_daily_challenge},
    {events::kTournamentsTile, "event_tournaments", engine::Color::Hex(0x8752e0), art::ui::trophy},
    {events::kJigsawTile, "event_jigsaw", engine::Color::Hex(0x2fb44a), art::events::icon_jigsaw},
    {events::kEpicRaceTile, "event_epic_race", engine::Color::Hex(0xf5821f), art::events::icon_epic_race},
    {events::kCollectiblesTile, "event_collectibles", engine::Color::Hex(0xc9459f), art::events::icon_collectibles},
};

// The size follows the table. Six tiles in three columns give (6 + 2) / 3 = 2 rows, so two row
// heights and one gap of 14; a seventh tile would give 9 / 3 = 3 rows. The width always counts
// three columns and two gaps, even if the last row is short.
glm::vec2 HubSize() {
  const int rows = (static_cast<int>(std::size(kTiles)) + kColumns - 1) / kColumns;
  return {kColumns * events::kEventTileSize.x + (kColumns - 1) * kTileSpacing.x,
          rows * events::kEventTileSize.y + (rows - 1) * kTileSpacing.y};
}
}  // namespace

EventsHubParts::EventsHubParts(widgets::Kit& kit, Services& services, shell::UI_DominoesHomeScreen& homeScreen,
                               engine::Node& canvas)
    : home_(homeScreen) {
  const auto& home = homeScreen.Layout();
  // The pivot is at the bottom centre, so the bottom edge stays at kHubBottom and another row adds
  // height upwards.
  auto& hubRoot =
      widgets::Add(home.content, "events_hub",
                   Place{.anchor = kTop, .position = {0, kHubBottom}, .size = HubSize(), .pivot = {0.5f, 0}});
  auto& grid = hubRoot.Add<engine::ui::LayoutGroup>(engine::ui::LayoutGroup::Kind::Grid);
  grid.cellSize = events::kEventTileSize;
  grid.cellSpacing = kTileSpacing;
  grid.columns = kColumns;
  grid.childAlignment = engine::ui::align::kLowerCenter;
  hubRoot.Add<events::UI_EventsHubScaler>(services.safeArea);
  // Read from right to left, the hub's order runs from the right as well.
  auto& localization = services.Localization();
  // Set once by hand, because the subscription below reports only later changes of language.
  grid.rightToLeft = localization.RightToLeft();
  language_ = localization.languageChanged.Subscribe(
      [&grid, &localization](foundation::Language) { grid.rightToLeft = localization.RightToLeft(); });

  std::vector<engine::Node*> tiles;
  for (const auto& look : kTiles) {
    auto tile = events::BuildEventTile(
        kit, hubRoot, {.name = look.name, .titleKey = look.titleKey, .color = look.color, .icon = &look.icon});
    // The tile's root is a reference to its node, so this address stays good after the local tile
    // is gone.
    tiles.push_back(&tile.root);
    // The map keeps a copy of the tile under its name. Names in the table have to differ: emplace
    // keeps the first of two, and the second would stand in the hub but be out of Tile's reach.
    tiles_.emplace(look.name, tile);
  }

  // Held by pointer because the button does not exist until this point of the constructor, while
  // TournamentsEntry hands out a reference to it.
  tournamentsEntry_ =
      std::make_unique<widgets::GameButton>(widgets::MakeButton(kit, home.content,
                                                                {.name = "tournaments_entry",
                                                                 .label = "event_tournaments",
                                                                 .color = widgets::ButtonColor::Purple,
                                                                 .place = Place::At(kTop, {0, -560}, {620, 200}),
                                                                 .type = widgets::Type::Large,
                                                                 .icon = art::ui::trophy}));
  // In the title's place among home's pictures, under the tutorials' bubbles that point over it.
  hubRoot.SetSiblingIndex(home.title.SiblingIndex() + 1);
  // Taken from the hub's new index, so the hub has to be moved first. The two then stand side by
  // side in home's order.
  tournamentsEntry_->node.SetSiblingIndex(hubRoot.SiblingIndex() + 1);
  auto& switches = services.Switches();
  // The tiles go over in the table's order, while the map above sorts them by name.
  hub_ = &home.content.Add<events::EventsHub>(events::EventsHub::Parts{.eventsConfig = services.Records().eventsHub,
                                                                       .tournamentsActive = switches.tournamentsActive,
                                                                       .epicRaceActive = switches.epicRaceActive,
                                                                       .appLogo = home.title,
                                                                       .tournamentsRoot = tournamentsEntry_->node,
                                                                       .eventsHubRoot = hubRoot,
                                                                       .eventsInHub = std::move(tiles)});
  // The buttons are asked for through a callback when the prompt wants them. It captures this
  // object, which must not move.
  prompt_ = std::make_unique<events::HomeTutorialPrompt>(
      events::HomeTutorialPrompt::Parts{.helper = services.tutorialHelper,
                                        .highlight = services.highlight,
                                        .endHighlight = services.deactivateHighlight,
                                        .homeButtons = [this] { return HomeButtons(); }});
  // A bubble belongs to home: anything that takes its place, a popup too, takes it and its
  // highlight away.
  closed_ =
      services.ui.onStateChanged.Subscribe([this, &home = services.states.home](foundation::UIStateBase& state, bool) {
        // The flag is ignored, so any report about a state other than home ends the prompt. The
        // subscription is declared after the prompt and so ends before it is destroyed.
        if (&state != &home) prompt_->End();
      });
  // The time is passed as a callback, so the cabinet can ask for the current second whenever it
  // needs it.
  cabinet_ =
      &events::BuildTrophiesCabinet(canvas, {.kit = kit,
                                             .trophies = services.Trophies(),
                                             .ui = services.ui,
                                             .state = services.states.trophies,
                                             .rightToLeft = [&localization] { return localization.RightToLeft(); },
                                             .timeTexts = &services.TimeTexts(),
                                             .now = [&clock = services.WallClock()] { return clock.UnixSeconds(); }});
  cabinet_->GetNode().SetSortingOrder(kCabinetOrder);
}

// Gathers the list anew at each call: three modes, the tournaments entry and the tiles, ten
// buttons with the present table. The entry is included whether or not the hub is showing, and the
// tiles come in order of name, not of place.
std::vector<engine::ui::Button*> EventsHubParts::HomeButtons() {
  const auto& home = home_.Layout();
  std::vector<engine::ui::Button*> buttons{&home.allFives.control, &home.draw.control, &home.block.control,
                                           &tournamentsEntry_->control};
  for (auto& [name, tile] : tiles_) buttons.push_back(&tile.button);
  return buttons;
}

}  // namespace app
