/*
 * Assembles a match's scene tree once, in the constructor, and then reuses it for match after
 * match. The builders run in a fixed order, because later ones dereference what earlier ones left
 * in Parts. A match starts in two steps: a Play call raises matchRequested_, and the change to the
 * game state turns that into matchmaking, whose callbacks switch on and initialise the gameplay
 * system. The HUD, popups and summary are joined to that system by the shared MatchEvents and by
 * lambdas that look parts_ up when they are called.
 */
#include "app/match/game_screen.hpp"

#include <algorithm>

#include "foundation/services/content_delivery.hpp"

#include "app/leagues.hpp"
#include "app/match/match_report.hpp"
#include "app/match/match_tutorial.hpp"
#include "app/match/offer_parts.hpp"
#include "app/match/photo_page.hpp"
#include "app/match/powerup_parts.hpp"
#include "app/progress_screens.hpp"
#include "app/services.hpp"
#include "app/themes.hpp"
#include "app/tournaments.hpp"
#include "board/asset_theme_source.hpp"
#include "board/board_scene.hpp"
#include "board/built_in_themes.hpp"
#include "board/hud_themes_handler.hpp"
#include "board/player_hand_controller.hpp"
#include "board/themes_handler.hpp"
#include "board/tiles_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/render/atlas.hpp"
#include "engine/scene/routines.hpp"
#include "engine/ui/button.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "hud/level_ui_controller.hpp"
#include "hud/level_ui_layout.hpp"
#include "hud/summary/summary_controller.hpp"
#include "hud/summary/summary_ui.hpp"
#include "match/matchmaking/matchmaking_screen.hpp"
#include "match/popups/match_popups.hpp"
#include "match/popups/restart_round.hpp"
#include "match/touch_input.hpp"
#include "opponents/emoji/emoji_ai.hpp"
#include "opponents/emoji/emoji_controller.hpp"
#include "opponents/opponent_data.hpp"
#include "opponents/opponent_photos.hpp"
#include "widgets/art.hpp"
#include "widgets/binding.hpp"

namespace app {

namespace {
// Above the board's tiles, which draw in the orders below these.
constexpr int kHudOrder = 10;
// The tutorial's popup covers the HUD and leaves the match's own popups above it.
constexpr int kTutorialOrder = 15;
// The highest of the three orders. It is set on the node that carries the summary, the popups and
// the matchmaking screen, so these cover the tutorial at 15 and the HUD at 10.
constexpr int kOverlayOrder = 20;
// Where the summary's rewards panel has its collect buttons.
constexpr float kCollectBottom = 140;
// How long the opponent takes to answer the player's text bubble, in milliseconds.
constexpr int kReplyMinMs = 500;
// SendEmoji divides the drawn number by 1000.0, as the routine takes its delay in seconds: a draw
// of 500 waits 0.5 seconds.
constexpr int kReplyMaxMs = 999;
}  // namespace

// The opponent's replies and the human's panel, as the match asks for them.
class EmojiReplies : public match::EmojiReactions {
 public:
  // The player's controller is used twice: the AI gets it along with the opponent's, and it is
  // also kept here because opening the panel does not go through the AI.
  EmojiReplies(opponents::EmojiController& player, opponents::EmojiController& opponent, engine::Random& random)
      : player_(player), ai_(player, opponent, random) {}

  void BeginRound() override { ai_.BeginRound(); }
  void PlayerMove() override { ai_.PlayerMove(); }
  void OpponentPullsThresholdReached() override { ai_.OpponentPullsThresholdReached(); }
  void OpponentBlocked() override { ai_.OpponentBlocked(); }
  // The one call of the interface that goes to the human's controller and not to the AI. Its
  // result is passed back unchanged.
  bool OpenEmojisPanel() override { return player_.OpenEmojisPanel(); }
  // Not part of match::EmojiReactions, so SendEmoji needs the concrete type to tell the AI about a
  // text bubble.
  opponents::EmojiAI& AI() { return ai_; }

 private:
  // Not owned. The controller is a component on the human's panel node and has to outlive this
  // object.
  opponents::EmojiController& player_;
  opponents::EmojiAI ai_;
};

// Everything the builders share. The unique_ptr and optional members are owned here, while the raw
// pointers lead to components that live on scene nodes and stay null until their builder has run.
// Members are destroyed from the bottom up, so one that refers to another must be declared after
// it, as photos is after photoPage.
struct GameScreen::Parts {
  foundation::UIState roundSummaryState{"round_summary"};
  foundation::UIState matchWonState{"match_won"};
  foundation::UIState matchLostState{"match_lost"};
  foundation::UIStatePopup exitState{"exit_match_popup"};
  foundation::UIStatePopup timeoutState{"timeout_popup"};
  foundation::UIStatePopup disconnectedState{"disconnected_popup"};
  std::unique_ptr<PhotoPage> photoPage;
  std::unique_ptr<opponents::OpponentPhotos> photos;
  // Empty until BuildBoard fills it. The HUD, the touch input and DressTable dereference it
  // without a check, so the board has to be built first.
  std::optional<board::BoardScene> scene;
  board::DominoesTilesController* tiles = nullptr;
  board::PlayerHandController* playerHand = nullptr;
  board::PlayerHandController* botHand = nullptr;
  std::optional<hud::LevelHudLayout> hudLayout;
  hud::LevelUIController* hud = nullptr;
  shell::TutorialController* tutorial = nullptr;
  std::unique_ptr<hud::ContextMessagesController> messages;
  std::unique_ptr<OfferParts> offers;
  std::unique_ptr<PowerupParts> powerups;
  std::unique_ptr<hud::DominoesSummaryController> summary;
  std::unique_ptr<opponents::EmojiHelper> emojiHelper;
  opponents::EmojiController* playerEmoji = nullptr;
  opponents::EmojiController* opponentEmoji = nullptr;
  // A second, non-owning view of the object that makeEmoji hands to the gameplay system. It is
  // null until the system first asks for one, which is why SendEmoji tests it.
  EmojiReplies* emoji = nullptr;
  // One instance for the whole screen: the summary and the popups invoke these events, and the
  // gameplay system is given the same object. A copy anywhere would cut that link.
  match::MatchEvents events;
  match::GameplaySystem* gameplay = nullptr;
  match::DominoesMatchMakingScreen* matchmaking = nullptr;
};

GameScreen::GameScreen(Services& services, ProgressScreens& progress, Themes& themes, widgets::Kit& kit,
                       engine::Node& canvas, engine::Camera& camera)
    : services_(services), progress_(progress), themes_(themes), kit_(kit), camera_(camera) {
  // The hub comes before the builders, since they read its settings, analytics and profile.
  hub_ = std::make_unique<MatchHub>(services, themes);
  parts_ = std::make_unique<Parts>();
  // The list's type is spelled out because the states are of two classes, UIState and
  // UIStatePopup, and a plain braced list of their addresses has no common type to deduce.
  for (foundation::UIStateBase* state : std::initializer_list<foundation::UIStateBase*>{
           &parts_->roundSummaryState, &parts_->matchWonState, &parts_->matchLostState, &parts_->exitState,
           &parts_->timeoutState, &parts_->disconnectedState}) {
    state->SetSystem(&services.ui);
  }
  auto& root = widgets::Add(canvas, "game", widgets::Place::Fill());
  auto& content = widgets::Add(root, "Content", widgets::Place::Fill());
  BuildBoard(content);
  BuildHud(content);
  parts_->powerups = std::make_unique<PowerupParts>(services, kit_);
  // The bar needs the HUD's layout and controller, so it follows BuildHud. The gameplay system
  // does not exist yet, so the power-ups are joined to it by Connect further down.
  parts_->powerups->BuildBar(*parts_->hudLayout, *parts_->hud, [this] { return hub_->Settings().IsOnline(); });
  parts_->tutorial = &BuildMatchTutorial(services, kit_, content, kTutorialOrder, *parts_->tiles,
                                         parts_->hudLayout->rulesButton.control, &parts_->hudLayout->homeButton.node,
                                         hub_->Analytics());
  // The HUD draws over the tiles, and the match's screens and popups over both.
  parts_->hudLayout->root.SetSortingOrder(kHudOrder);
  // The overlays are a sibling of the game node and not its child, so the UIBehaviour that ties
  // the game node to the game state does not govern them. The summary has a UIBehaviour of its own
  // for its three states.
  auto& over = widgets::Add(canvas, "match_overlays", widgets::Place::Fill());
  over.SetSortingOrder(kOverlayOrder);
  BuildSummary(over);
  // Must follow BuildHud, BuildSummary and the tutorial: the gameplay system takes references to
  // the HUD, the messages and the summary, and a copy of the tutorial pointer, which would still
  // be null if this ran earlier.
  BuildController(content);
  parts_->powerups->Connect(*parts_->gameplay);
  root.Add<foundation::UIBehaviour>(services.ui, std::vector<const foundation::UIStateBase*>{&services.states.game});
  BuildPopups(over);
  BuildMatchmaking(over);
  auto& settings = hub_->Settings();
  settings.gameState = &services.states.game;
  stateChanges_ = services.ui.onStateChanged.Subscribe([this](foundation::UIStateBase& state, bool) {
    // Entering the game state is not enough to start a match, as the state can also be entered
    // again within one. StartMatchmaking lowers the flag, so one request opens matchmaking once.
    if (&state == &services_.states.game && matchRequested_) StartMatchmaking();
    // A match counts as running until home or one of the event screens is reached, so it still
    // does while its summary shows. From here on Back does nothing and Report gives a null state.
    if (&state == &services_.states.home || std::ranges::find(eventScreens_, &state) != eventScreens_.end()) {
      matchRunning_ = false;
    }
  });
}

// Defined here, where Parts is a complete type, as unique_ptr needs that to delete it. The members
// go in reverse order of declaration: the two subscriptions first, then parts_, then hub_, so the
// parts never outlive the hub they refer to.
GameScreen::~GameScreen() = default;

void GameScreen::BuildBoard(engine::Node& root) {
  auto& engine = services_.GetEngine();
  auto& match = services_.Match();
  auto& boardRoot = widgets::Add(root, "board", widgets::Place::Fill());
  parts_->scene.emplace(board::BuildBoard(kit_, boardRoot));
  auto& scene = *parts_->scene;
  parts_->tiles = &boardRoot.Add<board::DominoesTilesController>(
      board::TilesControllerSetup{scene, board::TileKit{kit_.domino, engine.GetRandom(), match.hints}, camera_,
                                  themes_.Tiles(), match.dynamicBoardEnabled, &services_.Audio(), &services_.Haptic()});
  // The tiles controller is made first, because both hands take a reference to it. The human is
  // hand 1 and the bot hand 2, the same order as in the gameplay system's handControllers and in
  // the HUD's playerPanels, where index 0 is the human.
  parts_->playerHand =
      &scene.playerHand.Add<board::PlayerHandController>(1, scene.playerHolder, *parts_->tiles, camera_);
  parts_->botHand = &scene.botHand.Add<board::PlayerHandController>(2, scene.botHolder, *parts_->tiles, camera_);
}

void GameScreen::BuildHud(engine::Node& root) {
  auto& engine = services_.GetEngine();
  auto& match = services_.Match();
  auto& ads = services_.GetAds();
  // The hooks are functions and not values, so the clock sees the present state at each call: a
  // turn length or a showing ad that changes in mid-match is noticed without rebuilding the HUD.
  board::TurnClockHooks clock{
      .turnSeconds = [&match] { return match.turnSeconds.Value(); },
      // The placeholder has no ad breaks.
      .adBreakShowing = [] { return false; },
      .rewardedAdShowing = [&ads] { return ads.system.rewardedAds.isShowing(); },
      .timersPaused = [&ads] { return ads.rewarded.PauseTimers(); },
      .interstitialShowing = [&ads] { return ads.system.interstitialAds.isShowing(); },
      // The power-up tutorial's one flag: its popup holds the clock's display.
      .tutorialActive = [this] { return services_.Tutorial().isPowerupTutorialActive.Value(); },
      .openDisconnected = [this] { parts_->disconnectedState.Activate(); },
      .playTimerSound = [this] { services_.Audio().PlayTimer(); },
  };
  // The home button's lambda reads parts_->gameplay when it is pressed. The pointer is still null
  // at this moment, so capturing its value here would keep the null.
  parts_->hudLayout.emplace(hud::BuildLevelHud(
      kit_, root,
      {engine.GetClock(), std::move(clock), engine.GetRandom(), [this] { parts_->gameplay->HomeButtonAction(); },
       [this] { services_.states.howToPlay.Activate(); }}));
  parts_->hudLayout->tableZoomRoot = &parts_->scene->tableZoomParent;
  // changeTable is a plain callback and cannot wait, while DressTable may suspend for a fetch, so
  // the task is detached and the table changes whenever it finishes.
  parts_->hud = &root.Add<hud::LevelUIController>(
      *parts_->hudLayout,
      hud::LevelUIController::Services{.random = engine.GetRandom(),
                                       .coins = [this] { return services_.Profile().GetInventory().Coins().Value(); },
                                       .scoreHintsEnabled = [&match] { return match.scoreHints.Value(); },
                                       .aiDebugEnabled = [] { return false; },
                                       .uiSystem = &services_.ui,
                                       .exitMatchPopup = &parts_->exitState,
                                       .softHaptic = [this] { services_.Haptic().SoftImpact(); },
                                       .changeTable = [this] { DressTable().Detach(); }});
  parts_->messages = std::make_unique<hud::ContextMessagesController>(match.MessageTimes());
  parts_->messages->Init(*parts_->hud);
  // Made with the HUD because BuildSummary takes the bonus score from it. It gets its link to the
  // gameplay system later, in BuildController.
  parts_->offers = std::make_unique<OfferParts>(services_, kit_, *parts_->hud);
  BuildEmoji();
}

// Features that need the layout, such as the bonus score, and the double collect button's parts
// are taken from it before it is moved into the summary's UI. After that move the local layout
// must not be read again.
void GameScreen::BuildSummary(engine::Node& canvas) {
  auto& match = services_.Match();
  auto& settings = hub_->Settings();
  parts_->summary = std::make_unique<hud::DominoesSummaryController>(
      hud::DominoesSummaryController::States{parts_->roundSummaryState, parts_->matchWonState, parts_->matchLostState});
  auto layout = hud::BuildSummaryLayout(kit_, canvas, services_.Profile().Exp());
  auto& root = layout.root;
  auto features = progress_.GetFreeCoins().SummaryFeatures();
  features.bonusScore = &parts_->offers->BuildBonusScore(kit_, layout);
  features.epicRace = &progress_.GetRaces().Summary();
  features.epicRaceIndicator = progress_.GetRaces().Indicator();
  AddSummaryLeagues(services_, settings, features);
  AddSummaryTournaments(services_, features);
  // The last field, the callback, is left empty because it has to call the summary's UI, which
  // does not exist yet. It is filled in once the UI has been added and before AddDoubleCollect
  // takes the struct.
  DoubleCollect doubleCollect{layout.rewardsPanel, layout.collectDouble, layout.collect.GetNode(), kCollectBottom, {}};
  auto& ui = root.Add<hud::DominoesSummaryUI>(
      kit_, std::move(layout),
      hud::DominoesSummaryUI::Services{
          .controller = *parts_->summary,
          .profile = services_.Profile().Handler(),
          .topPanel = progress_.TopPanel(),
          .audio = services_.Audio(),
          .ui = services_.ui,
          .random = services_.GetEngine().GetRandom(),
          .zentrove = services_.zentrove,
          .dynamicDifficulty = hub_->DynamicDifficulty(),
          .firstRoundEnd = match.firstRoundEnd,
          .sendFtueEvent = [this](const std::string& step) { hub_->Analytics().SendFtueEvent(step); },
          .analytics = services_.analytics,
          .bus = services_.bus,
          .connection = services_.Reachability(),
          .latestRank = match.latestRank,
          .latestRankDifference = match.latestRankDifference,
          .match = {settings.IsTournament, settings.IsLeague,
                    [&settings](const std::string& placement) { settings.ShowInterstitialAd(placement); },
                    [this] { return progress_.Manager().ReturnsToEvent(); }},
          // Home shows the second first-time flow when the player goes there: the summary does not
          // take the player away from the match's end.
          .ftuePart2 = {match.ftuePart2Enabled, services_.settings.ftuePart2Completed, match.ftuePart2UnlockLevel},
          .reviewState = &services_.states.review,
          .reviewFeedbackState = &services_.states.reviewFeedback,
          .mainState = &services_.states.home,
          .features = std::move(features),
          .actions = {.nextRound = [this] { parts_->events.newRoundEvent.Invoke(); },
                      // A won match counts for the race whichever way the player leaves its summary.
                      .nextMatch =
                          [this] {
                            // The win is counted before the event asks for the next match. A lost
                            // match gets no call to the manager here and goes straight to the
                            // event.
                            if (parts_->summary->IsCurrentGameWon()) progress_.Manager().WinTowardsNextMatch();
                            services_.nextMatchEvent.Invoke();
                          },
                      .towardsHome =
                          [this](bool won) {
                            // The flag comes from the summary. A lost match leaves through Quit,
                            // the same call that backs out of matchmaking and that the gameplay
                            // system has as its leave action.
                            if (won) {
                              progress_.Manager().Win();
                            } else {
                              progress_.Manager().Quit();
                            }
                          }}});
  doubleCollect.collectDoubled = [&ui] { ui.CollectRewards(true); };
  AddDoubleCollect(services_.GetAds(), std::move(doubleCollect));
  root.Add<foundation::UIBehaviour>(services_.ui,
                                    std::vector<const foundation::UIStateBase*>{
                                        &parts_->roundSummaryState, &parts_->matchWonState, &parts_->matchLostState},
                                    foundation::FadeTransition(0.25f));
}

// The table's surface in the chosen table theme, which may first have to be fetched.
engine::Task<> GameScreen::DressTable() {
  // A table theme that could not be had before is asked for once more, for this match.
  themes_.Tables().AskAgain();
  // The material is read after this wait, so the felt gets the table that was just chosen. The
  // pictures below are awaited one after another, so the HUD may change piece by piece.
  co_await themes_.Tables().ChangeTable();
  auto& felt = parts_->scene->felt;
  felt.sprite = board::TiledTableFrame(themes_.Tables().TableMaterial(), felt.GetNode().Size());
  felt.mode = engine::Image::Mode::Tiled;
  auto& hud = *parts_->hudLayout;
  co_await DressPicture(board::EHudElement::HudTop, hud.topBar);
  co_await DressPicture(board::EHudElement::RoundBkg, hud.roundBox);
  co_await DressPicture(board::EHudElement::CurrencyButton, hud.coinsBody);
  co_await DressPicture(board::EHudElement::HomeButton, hud.homeButton.body);
  hud.roundText.SetColor(co_await themes_.Tables().GetHudTextColor(board::EHudTextElement::RoundText));
  auto overlay = co_await themes_.Tables().GetHudElement(board::EHudElement::TableOverlay);
  auto& shade = parts_->scene->feltOverlay;
  if (overlay) shade.sprite = *overlay;
  // The overlay differs from the HUD's pictures: a theme without one hides the node, so a sprite
  // left from an earlier theme is not seen.
  shade.GetNode().SetActive(overlay.has_value());
}

// A theme without the picture leaves the HUD's own.
engine::Task<> GameScreen::DressPicture(board::EHudElement element, engine::Image& image) {
  // The image is held by reference while the picture is awaited, so the HUD layout it belongs to
  // must stay in place until then.
  if (auto picture = co_await themes_.Tables().GetHudElement(element)) image.sprite = *picture;
}

void GameScreen::BuildEmoji() {
  auto& match = services_.Match();
  // Each icon has a sound of the game's set: a chime, a rattle, a sigh of a tile, a bright pick.
  auto& audio = services_.Audio();
  // Kept in Parts because both emoji controllers are given a reference to this one helper. The
  // array holds pointers into the audio service, and their order decides which icon has which
  // sound.
  parts_->emojiHelper = std::make_unique<opponents::EmojiHelper>(std::array<foundation::AudioData*, 4>{
      &audio.rewardEffect, &audio.shake, &audio.dominoHide2, &audio.unlockedItem});
  auto isOnline = [this] { return hub_->Settings().IsOnline(); };
  auto& panels = parts_->hudLayout->playerPanels;
  // The human's avatar opens the emoji panel in an online match.
  auto& avatar = panels[0]->AvatarToScaleUp();
  avatar.SetName("player_avatar");
  panels[0]->Parts().avatar.raycastTarget = true;
  // The click goes to the gameplay system and not straight to the controller. The system can reach
  // the panel through EmojiReplies::OpenEmojisPanel.
  avatarClicks_ =
      avatar.Add<engine::ui::Button>().clicked.Subscribe([this] { parts_->gameplay->ProfileButtonAction(); });
  parts_->playerEmoji = &panels[0]->GetNode().Add<opponents::EmojiController>(
      kit_, opponents::EmojiController::Setup{
                .emojisEnabled = match.emojisEnabled,
                .isOnline = isOnline,
                .emojiHelper = *parts_->emojiHelper,
                .avatar = panels[0]->AvatarToScaleUp(),
                // Below and beside the avatar, which sits at the top of the screen.
                .bubbleOffset = {260, -100},
                .panelOffset = {330, -430},
                .send = [this](auto type, auto icon, auto text) { SendEmoji(type, icon, text); }});
  // The opponent's controller gets neither a panel offset nor a send callback, as nobody picks
  // emojis on that side. Its bubble opens to the left, with a negative x where the human's is
  // positive.
  parts_->opponentEmoji = &panels[1]->GetNode().Add<opponents::EmojiController>(
      kit_, opponents::EmojiController::Setup{.emojisEnabled = match.emojisEnabled,
                                              .isOnline = isOnline,
                                              .emojiHelper = *parts_->emojiHelper,
                                              .avatar = panels[1]->AvatarToScaleUp(),
                                              .bubbleOffset = {-250, -120}});
}

void GameScreen::SendEmoji(opponents::EmojiItem::EmojiType type, opponents::EmojiItem::EmojiIcon icon,
                           opponents::EmojiItem::EmojiText text) {
  // An icon is shown and that is all. A text bubble also schedules a word to the opponent's AI,
  // which may then react.
  if (type == opponents::EmojiItem::EmojiType::Icon) {
    parts_->playerEmoji->ShowIconBubble(icon);
  } else {
    parts_->playerEmoji->ShowTextBubble(text);
    // The opponent answers a moment later, also once the match has been left.
    const double delay = services_.GetEngine().GetRandom().Range(kReplyMinMs, kReplyMaxMs + 1) / 1000.0;
    // The text is captured by value because the arguments are gone when the delay ends. The AI is
    // looked up at that moment through parts_, so a newer EmojiReplies is used if one has been
    // made meanwhile.
    engine::Routines::Current().After(*parts_->opponentEmoji, delay, [this, text] {
      if (parts_->emoji) parts_->emoji->AI().PlayerUsedEmoji(text);
    });
  }
}

void GameScreen::BuildController(engine::Node& root) {
  auto& engine = services_.GetEngine();
  auto& match = services_.Match();
  auto& node = root.AddChild("gameplay");
  // The node stays inactive until matchmaking calls enableController. It is switched off before
  // the component is added, so the gameplay system does not begin life on an active node.
  node.SetActive(false);
  parts_->gameplay = &node.Add<match::GameplaySystem>(
      match::GameplayParts{.random = engine.GetRandom(),
                           .clock = engine.GetClock(),
                           .input = engine.GetInput(),
                           .settings = hub_->Settings(),
                           .tilesController = *parts_->tiles,
                           .handControllers = {parts_->playerHand, parts_->botHand},
                           .ui = *parts_->hud,
                           .contextMessages = *parts_->messages,
                           .summary = *parts_->summary,
                           .profile = hub_->Profile(),
                           .analytics = hub_->Analytics(),
                           .audio = services_.Audio(),
                           .haptics = services_.Haptic(),
                           .isGameplayActive = match.isGameplayActive,
                           .dominoScore = match.dominoScore,
                           .events = parts_->events,
                           .screens = {.menuState = &services_.states.home,
                                       .timeoutState = &parts_->timeoutState,
                                       .tournamentsState = &services_.states.tournament,

                                       .leave = [this] { progress_.Manager().Quit(); }},
                           .tutorial = parts_->tutorial,
                           .tournament = &services_.GetTournaments().Helper(),
                           .makeEmoji = [this]() -> std::unique_ptr<match::EmojiReactions> {
                             auto emoji = std::make_unique<EmojiReplies>(*parts_->playerEmoji, *parts_->opponentEmoji,
                                                                         services_.GetEngine().GetRandom());
                             // The pointer is noted before ownership passes to the gameplay system
                             // with the return. Each call makes a new object and replaces the
                             // pointer.
                             parts_->emoji = emoji.get();
                             return emoji;
                           }});
  parts_->offers->SetGameplay(*parts_->gameplay);
  auto& scene = *parts_->scene;
  // Added to the content node and not to the gameplay node, so switching the controller off for
  // matchmaking does not switch off the node that holds the touch input.
  root.Add<match::DominoesInput>(match::TouchInputParts{engine.GetInput(), engine.GetClock(), camera_,
                                                        scene.pinchZoomObj, scene.pinchMoveObj, *parts_->gameplay,
                                                        services_.ui, services_.states.game, root});
}

void GameScreen::BuildPopups(engine::Node& canvas) {
  auto& events = parts_->events;
  AddRestartRound(match::BuildExitMatchPopup(kit_, canvas, services_.ui, parts_->exitState, events.onExitMatchEvent));
  match::BuildTimeoutPopup(
      kit_, canvas, services_.ui, parts_->timeoutState,
      {.onAdditionalTime = events.onAdditionalTime,
       .onExitMatch = events.onExitMatchEvent,
       .payForAdditionalTime =
           [this](std::function<void()> grant) { parts_->powerups->PayForExtraTime(std::move(grant)); },
       .paidByAd = [this] { return parts_->powerups->ExtraTimePaidByAd(); }});
  // Leaving after a lost connection invokes the same event that the exit and timeout popups are
  // given, so the three share one way out.
  match::BuildDisconnectedPopup(kit_, canvas, services_.ui, parts_->disconnectedState,
                                [this] { parts_->events.onExitMatchEvent.Invoke(); });
}

// The popup that asks before leaving offers to play the round again from its deal, paid by an ad.
void GameScreen::AddRestartRound(match::ExitMatchPopup popup) {
  auto& ads = services_.GetAds();
  // The controller is handed the parent of the button's node, which is dereferenced unchecked: the
  // layout must keep the button inside a wrapper.
  auto& restart = popup.root.Add<match::RestartRoundRewardedAdController>(
      match::RestartRoundRewardedAdController::Parts{.rewardedAds = ads.system.rewardedAds,
                                                     .uiSystem = services_.ui,
                                                     .isRestartRoundActive = services_.Match().isRestartRoundActive,
                                                     .isGameplay = services_.Match().isGameplayActive,
                                                     .restartRoundButton = *popup.restartRound.node.Parent(),
                                                     .adsHandler = ads.rewarded,
                                                     .restartEvent = &parts_->events.onRestartRoundEvent});
  // The subscription is stored on the button's own node, so it lasts as long as the button. The
  // captured controller sits on the popup's root.
  popup.restartRound.node.Add<widgets::ClickBinding>(
      popup.restartRound.control.clicked.Subscribe([&restart] { restart.RestartButtonAction(); }));
}

void GameScreen::BuildMatchmaking(engine::Node& canvas) {
  auto& engine = services_.GetEngine();
  // The page must exist before the photos, which take a reference to it.
  parts_->photoPage = std::make_unique<PhotoPage>(engine.Textures());
  parts_->photos = std::make_unique<opponents::OpponentPhotos>(
      services_.Http(), *parts_->photoPage, opponents::PhotoSettings{.baseAddress = hub_->PhotoEndpoint()},
      engine.GetRandom());
  auto layout = match::BuildMatchMakingLayout(kit_, canvas, engine.GetRandom());
  // The address of the root is taken first, because the layout is moved away in the very call that
  // adds the screen to that root.
  auto* node = &layout.root;
  parts_->matchmaking = &node->Add<match::DominoesMatchMakingScreen>(
      std::move(layout),
      match::DominoesMatchMakingScreen::Services{
          .audio = &services_.Audio(),
          .haptics = &services_.Haptic(),
          .random = engine.GetRandom(),
          .firstMatchmakingScreen = services_.Match().firstMatchmakingScreen,
          .sendFtueEvent = [this](const std::string& step) { hub_->Analytics().SendFtueEvent(step); },
          .hasInternet = [this] { return services_.Reachability().hasInternet(); },
          .localize = [this](std::string_view key) { return services_.Localizer().Text(key); }},
      match::DominoesMatchMakingScreen::Gameplay{
          .enableController = [this] { parts_->gameplay->GetNode().SetActive(true); },
          .disableController = [this] { parts_->gameplay->GetNode().SetActive(false); },
          .init = [this] { parts_->gameplay->Init(); },
          .backToMenu = [this] { progress_.Manager().Quit(); }});
}

void GameScreen::Play(rules::EMode mode, bool online, bool withRules) {
  // The flag goes up before the settings change, so it is already set if the game state is entered
  // during that call. PlayLeague and PlayTournament keep the same order.
  matchRequested_ = true;
  hub_->Settings().SetCurrentMode(mode, online, withRules, false, false, std::nullopt);
}

void GameScreen::PlayLeague(rules::EMode mode, const match::LeagueRoomData& room) {
  matchRequested_ = true;
  // After the mode, the arguments are online, rules popup, tournament, league and room. A league
  // match is therefore true, false, false, true with its room, and a tournament true, false, true,
  // false with none.
  hub_->Settings().SetCurrentMode(mode, true, false, false, true, room);
}

void GameScreen::PlayTournament(rules::EMode mode) {
  matchRequested_ = true;
  hub_->Settings().SetCurrentMode(mode, true, false, true, false, std::nullopt);
}

void GameScreen::PlayEventMatch(const std::vector<const foundation::UIStateBase*>& returnScreens) {
  matchRequested_ = true;
  for (const auto* screen : returnScreens) {
    // The list is kept for the life of the screen, so repeats are skipped: two event matches that
    // return to the same two screens leave two entries, not four.
    if (std::ranges::find(eventScreens_, screen) == eventScreens_.end()) eventScreens_.push_back(screen);
  }
}

std::pair<rules::EMode, bool> GameScreen::CurrentMode() {
  auto& settings = hub_->Settings();
  return {settings.CurrentMode().Mode(), settings.IsOnline()};
}

void GameScreen::StartMatchmaking() {
  matchRequested_ = false;
  matchRunning_ = true;
  auto& settings = hub_->Settings();
  auto& profile = hub_->Profile();
  // Both callbacks below keep this pointer, so they stay with the opponent that was current at the
  // start. The name and avatar are read when the callback runs, whereas the player's own are read
  // right here.
  auto* opponent = &settings.CurrentOpponent();
  using Screen = match::DominoesMatchMakingScreen;
  parts_->matchmaking->InitMatchMakingScreen(
      settings.CurrentMode().Mode(), settings.IsOnline(),
      Screen::Faces{
          .playerName = profile.Name(),
          .playerAvatar = profile.AvatarSprite(),
          .opponent = [opponent] { return Screen::Opponent{opponent->OpponentName(), opponent->OpponentAvatar(), 1}; },
          .downloadPhoto =
              [this, opponent] {
                // With no address the portraits stay, and nothing is asked of the network.
                if (!hub_->PhotoEndpoint().empty()) opponent->SetOnlineAvatar(parts_->photos.get()).Detach();
              }});
}

bool GameScreen::AtWonMatchSummary() const {
  const auto& data = parts_->summary->GetCurrentSummaryData();
  // The data may be absent, so it is tested before its type is read. The type check is needed
  // because a round's summary is a summary state too, and it must not pass for the end of a match.
  return SummaryShowing() && data && data->SummaryType == match::SummaryData::ESummary::MatchEnd &&
         parts_->summary->IsCurrentGameWon();
}

void GameScreen::Back() {
  // Takes the same path as the HUD's home button. The flag is set from the start of matchmaking,
  // so the key already acts then.
  if (matchRunning_) parts_->gameplay->HomeButtonAction();
}

bool GameScreen::SummaryShowing() const { return parts_->summary->IsSummaryState(services_.ui.CurrentState()); }

nlohmann::json GameScreen::Report() const {
  // With no match running the driver still gets an object, with ok true and a null state. The two
  // theme entries are added in either case.
  auto report = matchRunning_ ? MatchReport(*parts_->gameplay, camera_, SummaryShowing())
                              : nlohmann::json{{"ok", true}, {"state", nullptr}};
  report["tile_theme"] = themes_.TileItem();
  report["table_theme"] = themes_.TableItem();
  return report;
}

}  // namespace app
