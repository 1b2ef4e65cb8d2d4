/*
 * Joins two events, the jigsaw and the collectibles, to the rest of the app. The constructor
 * builds their screens and popups over shared systems and adds their parts to the win screen;
 * `AttachTiles` comes later, once the hub exists, and gives each event its tile, click and
 * tutorial. A level request from the jigsaw travels through a subscription to `StartLevel`, which
 * prepares the match settings and then starts the match. The callbacks made here hold `this` or
 * references to services, so those must outlive the nodes that carry them.
 */
#include "app/jigsaw.hpp"

#include <fmt/format.h>

#include "events/common/home_tutorial.hpp"
#include "hud/win/win_animation.hpp"
#include "profile/reward_names.hpp"
#include "profile/ui/reward_items.hpp"
#include "widgets/art.hpp"
#include "widgets/binding.hpp"
#include "widgets/type.hpp"

namespace app {
namespace {
// The screens under the popups and the top bar, as the shop is; the popups with the others.
constexpr int kScreenOrder = -1;
constexpr int kPopupOrder = 38;

// A tile's face: the padlock and level until its event opens, then a line of its own.
class UI_EventTileFace : public foundation::UIBehaviour_Component {
 public:
  UI_EventTileFace(events::EventTile& tile, engine::Label& line, std::function<int()> unlockLevel,
                   std::function<bool()> unlocked, std::function<std::string()> text)
      : tile_(tile),
        line_(line),
        unlockLevel_(std::move(unlockLevel)),
        unlocked_(std::move(unlocked)),
        text_(std::move(text)) {}

  // The lock and the line are read anew at each activation and at no other time, so a level or
  // token gained while the tile is on show appears at the next one.
  void Activated() override {
    UIBehaviour_Component::Activated();
    events::ShowEventTileLock(tile_, unlocked_(), unlockLevel_());
    tile_.indicator.SetActive(false);
    line_.SetText(text_());
  }

 private:
  events::EventTile& tile_;
  engine::Label& line_;
  std::function<int()> unlockLevel_;
  std::function<bool()> unlocked_;
  std::function<std::string()> text_;
};

// The label is made with empty text, and the face fills it when the tile is first activated. The
// label hangs under the tile's content, while the face sits on the root.
void AddFace(widgets::Kit& kit, events::EventTile& tile, std::function<int()> unlockLevel,
             std::function<bool()> unlocked, std::function<std::string()> text) {
  auto& line = widgets::Literal(kit, tile.content, "line", "", widgets::Place::At({0.5f, 0}, {0, 22}, {220, 48}),
                                {.type = widgets::Type::Heading, .lip = widgets::palette::kInk});
  tile.root.Add<UI_EventTileFace>(tile, line, std::move(unlockLevel), std::move(unlocked), std::move(text));
}
}  // namespace

// The systems take the player's level as a callback that goes through `services_`, which the
// header declares first so that it is bound before any of them is built.
AppJigsaw::AppJigsaw(widgets::Kit& kit, Services& services, engine::Node& canvas, ProgressScreens& progress,
                     GameScreen& game)
    : services_(services),
      progress_(progress),
      game_(game),
      jigsaw_(services.Jigsaw()),
      collectibles_(
          services.Collectibles(), [this] { return PlayerLevel(); }, &services.analytics),
      gameplay_(collectibles_, services.bus),
      unlocked_(jigsaw_, services.Jigsaw(), [this] { return PlayerLevel(); }, services.states.jigsawUnlocked) {
  auto& profile = services.Profile();
  // Reward names in texts show their pictures inline.
  kit.text.SetSpriteResolver([&profile](std::string_view name) -> std::optional<engine::SpriteFrame> {
    // Tokens are answered ahead of the flight test and have a picture of their own; the
    // collectibles tile's line asks for it with its sprite tag. A name that has no flight gets no
    // picture.
    if (name == "token") return art::events::token;
    if (!profile::FlightOf(name)) return std::nullopt;
    return profile.Handler().GetRewardIcon(std::string(name));
  });
  // The subscription is the last member declared, so it is destroyed before the systems and
  // references that `StartLevel` works with.
  startLevel_ = gameplay_.startLevel.Subscribe([this](const events::JigsawLevelArgs& args) { StartLevel(args); });
  auto& states = services.states;
  // `rewards_` goes to this screen and to the reward popup below, so that both work on the same
  // pending rewards.
  screen_ = &events::BuildJigsawScreen(kit, canvas, services.ui,
                                       {.jigsaw = jigsaw_,
                                        .gameplay = gameplay_,
                                        .rewards = rewards_,
                                        .homeState = states.home,
                                        .screenState = states.jigsaw,
                                        .wonState = states.jigsawWon,
                                        .audio = services.Audio(),
                                        .textures = kit.textures});
  screen_->GetNode().SetSortingOrder(kScreenOrder);
  auto& inventory = profile.GetInventory();
  // Maps reward names to the live balances, by pointer, so the inventory must outlive the popup.
  // Coins are entered by hand because they are not one of the stocks that `Get` serves.
  std::map<std::string, foundation::Resource*> resources{{"coins", &inventory.Coins()}};
  for (const char* name :
       {"lucky_draw", "change_domino", "redraw_dominoes", "remove_domino", "hints", "show_dominoes", "lucky_spin"}) {
    // The result of `StockOf` is used without a test, so a name added to the list above has to be
    // one it knows.
    resources[name] = &inventory.Get(*profile::StockOf(name));
  }
  auto& popup = events::BuildJigsawRewardPopup(
      kit, canvas, services.ui, states.jigsawReward, rewards_, std::move(resources), [this] {
        // The reward is marked collected at once; only the redraw of the screen waits half a
        // second.
        jigsaw_.RewardCollected();
        // Once the screen is back on top: the finished
        // picture's reward comes after its last piece's.
        engine::Routines::Current().After(screen_->GetNode(), 0.5, [this] { screen_->Refresh(); });
      });
  popup.GetNode().SetSortingOrder(kPopupOrder);
  events::BuildJigsawUnlockedPopup(kit, canvas, services.ui, states.jigsawUnlocked).SetSortingOrder(kPopupOrder);
  auto& win = progress.WinScreen();
  win.Add<events::UI_WinScreenJigsaw>(unlocked_);
  win.Add<hud::UI_WinScreenCollectibles>([this] { gameplay_.AskForCollectiblesTokens(); });
  // The badge goes inside the win screen's direct child named `Content`. If that node is renamed,
  // no badge is built and nothing reports it.
  for (size_t i = 0; i < win.ChildCount(); ++i) {
    if (win.Child(i).Name() != "Content") continue;
    events::BuildTokensWonBadge(kit, win, win.Child(i), collectibles_, services.Audio());
  }
  BuildCollectibles(kit, canvas);
}

// Read from the stored profile at each call, so the events' level gates follow a level-up without
// being told.
int AppJigsaw::PlayerLevel() const { return services_.Profile().Stored().achievedLevel.Value(); }

// Keeps the mode the player last used, and falls back to Draw when no mode has been set yet, as
// for a player whose first match is a jigsaw level. The settings are prepared before the match is
// started from them.
void AppJigsaw::StartLevel(const events::JigsawLevelArgs& args) {
  auto& settings = game_.Settings();
  const auto mode = settings.HasCurrentMode() ? settings.CurrentMode().Mode() : rules::EMode::Draw;
  settings.PrepareMatch(mode, false, false, false, std::nullopt);
  // The states to return to after a win or a quit go both to the game screen and to the progress
  // manager, so the two agree on where the player lands.
  game_.PlayEventMatch({args.stateToReturnAfterWon, args.stateToReturnAfterQuit});
  progress_.Manager().FireJigsawLevel(
      {.stateToReturnAfterWon = args.stateToReturnAfterWon, .stateToReturnAfterQuit = args.stateToReturnAfterQuit});
}

void AppJigsaw::BuildCollectibles(widgets::Kit& kit, engine::Node& canvas) {
  // Through this alias the callback below captures the services themselves and does not depend on
  // `this`.
  auto& services = services_;
  events::BuildCollectiblesScreen(kit, canvas, services.ui,
                                  {.collectibles = collectibles_,
                                   .screenState = services.states.collectibles,
                                   .homeState = services.states.home,
                                   .audio = services.Audio(),
                                   .grantEventReward =
                                       [&services](const foundation::TL_Reward& reward) {
                                         // Grants a single reward with no flights, and detaches
                                         // the work so that the screen's callback returns without
                                         // waiting for it.
                                         services.Profile()
                                             .Handler()
                                             .AddRewards("collectibles", false, {{reward.id, reward.amount, {}}},
                                                         profile::Flights{})
                                             .Detach();
                                       }})
      .GetNode()
      .SetSortingOrder(kScreenOrder);
}

// Hands out pointers to the variables and not their values, so the popup sees later changes to
// them; the services must outlive the returned feature.
profile::LevelUpFeature CollectiblesLevelUp(Services& services) {
  auto& variables = services.Collectibles();
  return {.active = &variables.enabled, .unlockLevel = &variables.unlockLevel};
}

void AppJigsaw::AttachTiles(widgets::Kit& kit, EventsHubParts& hub) {
  auto& services = services_;
  auto& jigsawVariables = services.Jigsaw();
  // One test serves the lock, the click and the tutorial, so the three cannot disagree on whether
  // the event is open. The event must be enabled and the level reached.
  auto jigsawOpen = [this] { return jigsaw_.IsEventEnabled() && jigsaw_.UnlockLvlReached(PlayerLevel()); };
  auto& jigsawTile = hub.Tile(events::kJigsawTile);
  AddFace(
      kit, jigsawTile, [&jigsawVariables] { return jigsawVariables.unlockLevel.Value(); }, jigsawOpen,
      [this] { return fmt::format("{}/{}", jigsaw_.PiecesWon(), jigsaw_.Pieces()); });
  // Tested at the click and not when the tile is built, so a tile that opens during the session
  // leads to its screen without being rebuilt.
  jigsawTile.root.Add<widgets::ClickBinding>(jigsawTile.button.clicked.Subscribe([&services, jigsawOpen] {
    if (jigsawOpen()) {
      services.states.jigsaw.Activate();
    } else {
      services.Audio().PlayLocked();
    }
  }));
  AddHomeTutorial(hub, jigsawTile, "tutorial_unlocked_jigsaw", jigsawVariables.homeTutorialShown, jigsawOpen);
  auto& collectiblesVariables = services.Collectibles();
  // No level is passed here, unlike for the jigsaw: the collectibles system was given its own
  // level callback in the constructor.
  auto collectiblesOpen = [this] { return collectibles_.IsEventEnabled() && collectibles_.IsEventUnlocked(); };
  auto& collectiblesTile = hub.Tile(events::kCollectiblesTile);
  AddFace(
      kit, collectiblesTile, [&collectiblesVariables] { return collectiblesVariables.unlockLevel.Value(); },
      collectiblesOpen, [this] { return fmt::format("{}<sprite name=\"token\">", collectibles_.Tokens()); });
  collectiblesTile.root.Add<widgets::ClickBinding>(
      collectiblesTile.button.clicked.Subscribe([&services, collectiblesOpen] {
        if (collectiblesOpen()) {
          services.states.collectibles.Activate();
        } else {
          services.Audio().PlayLocked();
        }
      }));
  AddHomeTutorial(hub, collectiblesTile, "tutorial_unlocked_collectibles", collectiblesVariables.homeTutorialShown,
                  collectiblesOpen);
}

// `text` is kept as a bare pointer until the tutorial shows, so callers must pass a string that
// lives that long, such as a literal. `shown` is held by reference for the same time.
void AppJigsaw::AddHomeTutorial(EventsHubParts& hub, events::EventTile& tile, const char* text,
                                foundation::BoolVariable& shown, std::function<bool()> open) {
  // The bubble stands under the hub, in the middle of the screen so that it stays whole under a tile
  // at either side.
  auto& helperAt =
      widgets::Add(tile.root, tile.root.Name() + "_helper", widgets::Place::At({0.5f, 0}, {0, -220}, {10, 10}));
  auto& prompt = hub.Prompt();
  auto& homeNode = hub.Home().GetNode();
  tile.root.Add<events::HomeTutorialStep>(events::HomeTutorialStep::Parts{
      .home = hub.Home(),
      .ui = services_.ui,
      .mainState = services_.states.home,
      .shouldShow = [&shown, open = std::move(open)] { return !shown.Value() && open(); },
      .show =
          [&prompt, &helperAt, &homeNode, &tile, &shown, text] {
            // Only x is replaced. A helper at x -2 under a home node at x 0 moves to x 0 and keeps
            // its height.
            glm::vec3 at = helperAt.WorldPosition();
            at.x = homeNode.WorldPosition().x;
            helperAt.SetWorldPosition(at);
            prompt.Show(text, helperAt, {engine::Handle<engine::Node>(tile.root)});
            // Shown once, at the first visit home after the event opens.
            shown.SetValue(true);
          },
      .target = engine::Handle<engine::Node>(tile.root),
      .prompt = &prompt});
}

}  // namespace app
