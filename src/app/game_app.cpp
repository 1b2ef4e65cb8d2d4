/*
 * Opens the window, builds the engine, services and screens in a fixed order, then runs them one
 * frame at a time for its owner. A start step that fails leaves a reason in startError_ and no
 * window, and the frame, resize and report calls need the scene that only a full start makes.
 * Update moves the engine, then the services, then the layout; Draw renders what they left.
 * Screens built early reach later ones through scene_, so their callbacks must not fire before the
 * build is over. The destructor takes everything down from the screens to the window.
 */
#include "app/game_app.hpp"

#include <chrono>
#include <thread>

#include "app/collections.hpp"
#include "app/daily_challenge.hpp"
#include "app/daily_rewards.hpp"
#include "app/events_hub.hpp"
#include "app/home.hpp"
#include "app/jigsaw.hpp"
#include "app/leagues.hpp"
#include "app/match/game_screen.hpp"
#include "app/profile_popups.hpp"
#include "app/progress_screens.hpp"
#include "app/services.hpp"
#include "app/shell_popups.hpp"
#include "app/shop.hpp"
#include "app/tournaments.hpp"
#include "engine/core/log.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/frame_renderer.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/camera.hpp"
#include "engine/text/label.hpp"
#include "engine/text/text_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/layout.hpp"
#include "foundation/ui/generic_popup.hpp"
#include "foundation/ui/highlight.hpp"
#include "foundation/ui/input_blocker.hpp"
#include "shell/home/home_screen.hpp"
#include "shell/home/navigation_bar.hpp"
#include "shell/modes/modes_layout.hpp"
#include "shell/quit_popup.hpp"
#include "shell/startup/loading_manager.hpp"
#include "shell/startup/loading_screen.hpp"
#include "shell/startup/main_state_initializer.hpp"
#include "shell/startup/splash.hpp"
#include "widgets/generic_popup_look.hpp"
#include "widgets/kit.hpp"
#include "widgets/palette.hpp"

namespace app {
namespace {
// How far loading has come once the pictures and systems are in, and once the screens are built.
constexpr float kLoadedPictures = 0.45f;
constexpr float kBuiltScreens = 1.0f;
}  // namespace

// Everything the running game is made of, in the order it is built.
struct GameApp::Scene {
  // The initialisers follow the order of the fields: kit is built from text, so text must stay
  // declared before it. The kit is also given addresses inside the services, which therefore have
  // to outlive the scene.
  explicit Scene(Services& services)
      : services(services),
        text(services.GetEngine().Textures()),
        kit{text, services.GetEngine().Textures(), widgets::DominoModel::Make(services.GetEngine().Meshes()),
            &services.Localizer(), &services.Localization().languageChanged} {}

  Services& services;
  engine::TextSystem text;
  widgets::Kit kit;
  engine::ui::LayoutSystem layout;
  // These raw pointers refer to components owned by the nodes of the engine's scene. BuildScene
  // fills them, and they mean nothing once the destructor has destroyed the root's children.
  engine::Camera* camera = nullptr;
  engine::ui::EventSystem* events = nullptr;
  engine::ui::Canvas* canvas = nullptr;
  shell::UI_DominoesHomeScreen* home = nullptr;
  // Fields are destroyed in reverse order, so a new one goes below what it borrows: the shop, the
  // game, the tournaments and the jigsaw are all built with progress, and so are released before
  // it.
  std::unique_ptr<AppCollections> collections;
  std::unique_ptr<ProgressScreens> progress;
  std::unique_ptr<Shop> shop;
  std::unique_ptr<GameScreen> game;
  std::unique_ptr<DailyRewards> dailyRewards;
  std::unique_ptr<EventsHubParts> eventsHub;
  std::unique_ptr<TournamentScreens> tournaments;
  std::unique_ptr<DailyChallengeScreens> dailyChallenge;
  std::unique_ptr<AppJigsaw> jigsaw;
  std::unique_ptr<widgets::GenericPopupLook> genericLook;
};

// An early return leaves window_ null, which is what Ready tests, and leaves later members null as
// well. A caller has to ask Ready before it uses the engine, the services or the scene.
GameApp::GameApp(const Options& options, glm::ivec2 screenSize, Surface surface) : screen_(screenSize) {
  platform::WindowOptions windowOptions;
  windowOptions.size = screenSize;
  windowOptions.offscreen = surface == Surface::Offscreen;
  window_ = platform::OpenWindow(windowOptions, startError_);
  if (!window_) {
    // OpenWindow has already written its own reason into startError_, and this keeps it behind the
    // prefix.
    startError_ = "cannot open a window: " + startError_;
    return;
  }
  ShowSplash();
  // The pages decode on their own threads while the systems start; the first frame comes before
  // them, so that nothing competes with it.
  auto atlas = std::make_unique<engine::AtlasLoad>(engine::AssetFolder() + "art/");
  // A seed in the options takes the place of the random one, so that a run can be repeated.
  engine_ = std::make_unique<engine::Engine>(options.seed.value_or(std::random_device{}()));
  renderer_ = std::make_unique<engine::Renderer>();
  frame_ = std::make_unique<engine::FrameRenderer>(*renderer_);
  target_ = surface == Surface::Window ? engine::Renderer::Target::Screen : engine::Renderer::Target::Offscreen;
  // The art's pages come first in the texture store: its generated names point at them.
  if (atlas->Finish(engine_->Textures()) < 0) {
    startError_ = "the game's pictures are missing from " + engine::AssetFolder();
    // Dropping the window is what makes Ready answer false. The engine stays until the destructor,
    // which passes over the screens because there is no scene yet.
    window_.reset();
    return;
  }
  services_ = std::make_unique<Services>(
      options, *engine_, surface == Surface::Window ? Services::Device::Desktop : Services::Device::Driver);
  if (!services_->Start(startError_)) {
    window_.reset();
    return;
  }
  // scene_ has to be set before BuildScene runs, because Resize and the drawing of the loading
  // screen read it.
  scene_ = std::make_unique<Scene>(*services_);
  // A window can have more pixels than the size it was asked for, as on a high-density display, so
  // its drawable size counts. Offscreen, the requested size is the size in pixels.
  BuildScene(surface == Surface::Window ? window_->DrawableSize() : screenSize);
}

// The order of the steps matters: progress comes before the shop, which takes its top panel and
// free coins; the events hub comes before the tiles hung on it; and the game comes before the
// daily challenge and the jigsaw, which borrow it.
void GameApp::BuildScene(glm::ivec2 pixels) {
  auto& root = engine_->GetScene().Root();
  scene_->camera = &root.AddChild("camera").Add<engine::Camera>();
  scene_->events = &root.AddChild("events").Add<engine::ui::EventSystem>(engine_->GetInput());
  auto& canvasNode = root.AddChild("canvas");
  scene_->canvas = &canvasNode.Add<engine::ui::Canvas>(0);
  // Resize writes to the camera, the event system and the canvas, so all three must exist by now,
  // and the loading picture below already needs their sizes.
  Resize(pixels);
  auto& services = *services_;
  auto loading = shell::BuildLoadingScreen(canvasNode);
  // The frame loop cannot run until the constructor returns, so progress is drawn from here by
  // hand, first at 0.45 and at 1 when the screens are built.
  PresentLoading(loading.bar, kLoadedPictures);
  // The three callbacks look up scene_->game when they are called. It is still null here, so
  // taking the game itself now would store a null.
  scene_->home = &BuildHome(
      canvasNode,
      {.services = services,
       .kit = scene_->kit,
       .camera = *scene_->camera,
       .events = *scene_->events,
       .setMode = [this](rules::EMode mode, bool online,
                         bool withRules) { scene_->game->Play(mode, online, withRules); },
       .currentMode = [this] { return scene_->game->CurrentMode(); },
       .sendFtueEvent = [this](const std::string& step) { scene_->game->Hub().Analytics().SendFtueEvent(step); }});
  scene_->eventsHub = std::make_unique<EventsHubParts>(scene_->kit, services, *scene_->home, canvasNode);
  scene_->collections = std::make_unique<AppCollections>(services);
  scene_->collections->BuildScreen(scene_->kit, canvasNode, shell::UIView_BottomNavigationBar::kBarHeight,
                                   [&services] { services.states.shop.Activate(); });
  BuildHomeNavigation(canvasNode, services, scene_->kit, &services.states.collections);
  scene_->progress = std::make_unique<ProgressScreens>(
      scene_->kit, services, canvasNode,
      [&services](const std::string& placement) { services.GetAds().ShowInterstitialAtOnce(placement); });
  // Home is built before the free coins, the shop and the lucky spin, so each of them adds its
  // buttons to home's layout afterwards.
  scene_->progress->GetFreeCoins().AddHomeButtons(scene_->home->Layout());
  scene_->shop = std::make_unique<Shop>(scene_->kit, services, canvasNode, scene_->progress->TopPanel(),
                                        scene_->progress->GetFreeCoins());
  scene_->shop->AddHomeButtons(scene_->home->Layout());
  scene_->progress->GetLuckySpin().AddHomeButton(scene_->home->Layout());
  scene_->progress->GetRaces().AddToHub(*scene_->eventsHub);
  scene_->game = std::make_unique<GameScreen>(services, *scene_->progress, scene_->collections->GetThemes(),
                                              scene_->kit, canvasNode, *scene_->camera);
  // The game's constructor needs progress, and progress needs to ask the game about its summary.
  // Setting this question after both exist closes the circle.
  scene_->progress->SetReviewMoment([this] { return scene_->game->AtWonMatchSummary(); });
  // The leagues are reached through the services, which outlast the scene, so this callback is
  // good only while scene_ is.
  services.GetLeagues().Build(
      scene_->kit, canvasNode, *scene_->eventsHub,
      [this](rules::EMode mode, const match::LeagueRoomData& room) { scene_->game->PlayLeague(mode, room); });
  scene_->tournaments =
      std::make_unique<TournamentScreens>(scene_->kit, services, canvasNode, scene_->progress->TopPanel(),
                                          [this](rules::EMode mode) { scene_->game->PlayTournament(mode); });
  scene_->tournaments->AddHubTile(*scene_->eventsHub);
  scene_->dailyChallenge =
      std::make_unique<DailyChallengeScreens>(scene_->kit, services, canvasNode, *scene_->progress, *scene_->game);
  scene_->dailyChallenge->AttachTile(scene_->kit, *scene_->eventsHub);
  scene_->jigsaw = std::make_unique<AppJigsaw>(scene_->kit, services, canvasNode, *scene_->progress, *scene_->game);
  scene_->jigsaw->AttachTiles(scene_->kit, *scene_->eventsHub);
  // The popups wait until now because they are given the game's settings and also use progress and
  // collections.
  BuildPopups(canvasNode);
  scene_->dailyRewards =
      std::make_unique<DailyRewards>(scene_->kit, services, canvasNode, scene_->progress->TopPanel(), *scene_->home);
  services.GetAds().Present(scene_->kit, canvasNode);
  // Tutorials lift what they point at above this fader.
  // It covers the canvas, so that its fader does.
  auto& highlight = canvasNode.AddChild("highlight");
  highlight.Stretch();
  highlight.Add<foundation::TutorialHighlighter>(services.highlight, engine_->Textures(), kHighlightOrder,
                                                 &services.deactivateHighlight);
  root.Add<foundation::InputBlocker>(services.globalInputBlocked, *scene_->events);
  // The press sound is one setting shared by the controls and not tied to this object's life, so
  // the destructor has to set it back to an empty function.
  engine::ui::Selectable::SetPressSound([this] { services_->Audio().click.Play(); });
  // Back presses that nothing else took end up here. The destructor clears the subscription before
  // it destroys the screens this would reach.
  subscriptions_ += services.backKey.unhandled.Subscribe([this] { BackWithoutPopup(); });
  // Home is where the player chooses a game, and it has the menu's music; a popup closing over home
  // leaves the music playing.
  PresentLoading(loading.bar, kBuiltScreens);
  AddStartup(loading.root);
  // Raised only now, when the screens stand and the startup component that is handed this event
  // has been added.
  services.gameplayInitialized.Invoke();
  // The notice's own text is only tested for being empty; the popup shows two fixed keys instead.
  // It has to follow BuildPopups, since ShowNotice speaks through the generic popup.
  if (!services.ProgressNotice().empty()) ShowNotice("saved_progress_damaged", "saved_progress_damaged_info");
}

// The first frame: the sky's colour, before anything is loaded, so that the window is never blank.
void GameApp::ShowSplash() {
  const auto sky = widgets::palette::kSkyTop;
  window_->Fill({sky.r, sky.g, sky.b, sky.a});
  // Taken after Fill returns, so the splash's minimum time counts from when the colour was drawn
  // and not from when the work on it began.
  splashShown_ = std::chrono::steady_clock::now();
}

// While the screens are being built the loading screen shows how far it has come. The splash keeps
// its moment first.
void GameApp::PresentLoading(shell::LoadingSceneBar& bar, float progress) {
  bar.SetFillAmount(progress);
  // Offscreen there is nobody to show the progress to, so the bar is set but neither the wait nor
  // the drawing takes place.
  if (target_ != engine::Renderer::Target::Screen) return;
  // A moment already past returns at once, so only the rest of the splash is waited for: with a
  // splash of 1 second and 0.7 seconds of loading, the wait is 0.3. The second call aims at the
  // same moment and does not wait again.
  std::this_thread::sleep_until(splashShown_ + std::chrono::duration<double>(shell::kSplashSeconds));
  // Layout normally runs in Update, which has not been called yet, so it is run here or the
  // picture would be drawn with nothing placed.
  scene_->layout.Run(engine_->GetScene().Root());
  Draw(window_->DrawableSize());
  window_->Present();
}

// What takes the loading screen away once the systems are up, and opens home once the screens are.
void GameApp::AddStartup(engine::Node& loadingScreen) {
  auto& services = *services_;
  auto& shell = services.Shell();
  auto& root = engine_->GetScene().Root();
  // The manager gets both the event for the main systems and a question about whether they have
  // started, which covers systems that were up before it could listen.
  loadingScreen.Add<shell::LoadingManager>(
      shell::LoadingManager::Stored{shell.retentionTime, shell.retentionDays, shell.firstLoadingScreen,
                                    shell.sessionCounter},
      shell::LoadingManager::Services{
          .onMainInitialized = services.MainSystemsInitialized(),
          .alreadyInitialized = [this] { return services_->MainSystemsStarted(); },
          .analytics = services.analytics,
          .sendFtueEvent = [this](const std::string& step) { scene_->game->Hub().Analytics().SendFtueEvent(step); },
          .clock = services.WallClock()},
      loadingScreen);
  // This sits on the root and not on the loading screen, so it does not depend on how long that
  // screen lives.
  root.Add<shell::MainStateInitializer>(services.ui, services.states.home, services.gameplayInitialized,
                                        services.mainMenuShown, services.isNotMatchmaking);
}

void GameApp::BuildPopups(engine::Node& canvas) {
  auto& services = *services_;
  // Under the generic popup, which asks and explains over the profile.
  BuildProfilePopups(scene_->kit, *engine_, services, canvas);
  auto& generic = widgets::Add(canvas, "generic_popup", widgets::Place::Fill());
  // The generic, no-connection and quit popups share this sorting order, so the number alone does
  // not decide which of them covers another.
  generic.SetSortingOrder(kPopupOrder);
  // The scene owns the look that the popup is given. The destructor destroys the popup's node
  // first and frees the look after it.
  scene_->genericLook = std::make_unique<widgets::GenericPopupLook>(scene_->kit, generic);
  // The look localises the keys itself, so that its texts follow a change of language.
  generic.Add<foundation::UIBehaviour_GenericPopup>(
      services.ui, services.states.generic,
      foundation::UIBehaviour_GenericPopup::Services{services.popup, *scene_->genericLook,
                                                     [](std::string_view key) { return std::string(key); }},
      foundation::PopupTransition(0.25f, "card_root"));
  shell::BuildNoConnectionPopup(scene_->kit, canvas, services.ui, services.states.noConnection)
      .SetSortingOrder(kPopupOrder);
  // Confirming only sets the flag that QuitRequested reports. The owner ends the game from its own
  // loop, so nothing is torn down inside the button's callback.
  shell::BuildQuitPopup(scene_->kit, canvas, services.ui, services.states.quit, [this] {
    quitRequested_ = true;
  }).SetSortingOrder(kPopupOrder);
  BuildShellPopups(scene_->kit, *engine_, services, canvas, scene_->game->Settings(),
                   [this] { scene_->progress->Manager().FireNormalLevel(); });
  scene_->collections->BuildPopups(scene_->kit, canvas);
}

void GameApp::BackWithoutPopup() {
  auto& states = services_->states;
  // States are told apart by address, so these must be the very objects held in the services. With
  // no current state both tests fail and the controls below are tried.
  const auto* current = services_->ui.CurrentState();
  // On home the back key asks before quitting.
  if (current == &states.home) return states.quit.Activate();
  // In a match it asks whether to leave, as the home button does.
  if (current == &states.game) return scene_->game->Back();
  // Any other screen goes back as its own close control does, or as the bar's home tab does. Only
  // a control that a touch could reach now counts, so a screen that is busy stays where it is.
  for (const char* control : {"continue", "tab_home"}) {
    // Click answers whether it pressed the named control, so at most one is pressed: a reachable
    // "continue" wins, and the home tab is tried only without it. When neither can be reached, the
    // key does nothing.
    if (scene_->events->Click(control)) return;
  }
}

void GameApp::ShowNotice(const std::string& title, const std::string& message) {
  auto& services = *services_;
  // Title and message are keys that the popup's look localises, not finished text. The button
  // outlives this call, but its capture refers to the object that services_ owns, not to the local
  // name.
  services.popup.Invoke(title, message,
                        {foundation::GenericPopupButton(
                            "ok", [&services] { services.ui.OnBack(); }, foundation::GenericButtonColor::Green)});
}

GameApp::~GameApp() {
  // The ways back into this object are cut first, so that no press or back key calls into screens
  // that are half gone.
  engine::ui::Selectable::SetPressSound({});
  subscriptions_.Clear();
  if (engine_ && scene_) {
    // The screens go first, while the text, sound and pictures they were made with still exist.
    auto& root = engine_->GetScene().Root();
    // The loop counts upwards, so it relies on Destroy leaving the list of children as it is until
    // EndFrame has its turn.
    for (size_t i = 0; i < root.ChildCount(); ++i) root.Child(i).Destroy();
    engine_->GetScene().EndFrame();
  }
  // Users go before what they use: the scene refers to the services, and the services to the
  // engine. After a failed start some of these are null, which reset accepts.
  scene_.reset();
  services_.reset();
  engine_.reset();
  window_.reset();
}

void GameApp::Resize(glm::ivec2 pixels) {
  // Draw compares against this size, so storing it keeps the next Draw from resizing again.
  screen_ = pixels;
  renderer_->SetTarget(target_, pixels);
  // Camera, touches, canvas and safe area all take the same metrics, so that what is drawn and
  // what is pressed agree. The layout is not run here; Draw does that after a resize, and so does
  // the next Update.
  engine::ui::ScreenMetrics metrics{.pixels = glm::vec2(pixels)};
  scene_->camera->SetScreenSize(metrics.pixels);
  scene_->camera->SetOrthographicSize(metrics.OrthographicSize());
  scene_->events->SetScreen(metrics);
  scene_->canvas->SetScreen(metrics);
  services_->safeArea.SetScreen(metrics);
}

void GameApp::Update(double seconds) {
  engine_->Frame(seconds);
  services_->Update(engine_->GetInput().BackPressed());
  // Layout comes last so that it places whatever the engine and the services changed in this
  // frame.
  scene_->layout.Run(engine_->GetScene().Root());
}

void GameApp::Draw(glm::ivec2 pixels) {
  // Update laid the screens out for the old size, so after a resize they are laid out again;
  // otherwise this one frame would show the old positions.
  if (pixels != screen_) {
    Resize(pixels);
    scene_->layout.Run(engine_->GetScene().Root());
  }
  frame_->Render(engine_->GetScene().Root(), *scene_->camera, engine_->Textures(), engine_->Meshes(),
                 widgets::palette::kSkyTop);
  lastDrawCalls_ = renderer_->LastDrawCalls();
}

bool GameApp::Shot(const std::string& path, std::string& error) {
  // Passing screen_ itself means Draw finds no change of size. SavePng comes after it because it
  // writes the picture just drawn.
  Draw(screen_);
  if (!renderer_->SavePng(path)) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

void GameApp::EnterBackground() {
  engine::log::Info("Core", "Going to the background");
  services_->EnterBackground();
}

void GameApp::ReturnFromBackground() {
  engine::log::Info("Core", "Back from the background");
  services_->ReturnFromBackground();
  // The services return first, so the daily rewards come back to services that are already running
  // again.
  if (scene_ && scene_->dailyRewards) scene_->dailyRewards->CameBack();
}

void GameApp::SetNetwork(bool online) { services_->Connectivity().SetOverride(online); }

void GameApp::SetAds(bool fill) { services_->GetAds().system.SetFill(fill); }

void GameApp::PassTime(double seconds) {
  // Time away moves two clocks: the engine's real time and, where it is simulated, the wall clock.
  // On a device with its own clock SimulatedClock is null and only the engine's time moves.
  engine_->GetClock().PassRealTime(seconds);
  if (auto* clock = services_->SimulatedClock()) clock->Advance(seconds);
}

double GameApp::SetWallClockBy(double seconds) {
  // Unlike PassTime this leaves the engine's clock alone: -3600 puts the date an hour back while
  // the engine's time stays put. Without a simulated clock nothing moves, and the present time is
  // the answer.
  auto* clock = services_->SimulatedClock();
  if (!clock) return services_->WallClock().Now();
  clock->Advance(seconds);
  return clock->Now();
}

std::string GameApp::UiState() const {
  auto* state = services_->ui.CurrentState();
  return state ? state->Name() : std::string();
}

std::optional<std::string> GameApp::VariableText(std::string_view key) const {
  // The first variable with the key wins. An empty optional means no such variable, which a caller
  // can tell from one whose text is empty.
  for (const auto* variable : services_->variables.All()) {
    if (variable->Key() == key) return variable->CurrentText();
  }
  return std::nullopt;
}

nlohmann::json GameApp::TakeEvents() { return services_->Analytics().TakeEvents(); }

nlohmann::json GameApp::MatchReport() const { return scene_->game->Report(); }

nlohmann::json GameApp::ProfileReport() const {
  auto& profile = services_->Profile().Handler();
  return {{"coins", profile.Coins()},        {"exp", profile.TotalExp()},
          {"level", profile.Level()},        {"games_played", profile.GamesPlayed()},
          {"games_won", profile.GamesWon()}, {"rounds_started", profile.RoundsStarted()}};
}

std::vector<ControlInfo> GameApp::Controls() {
  std::vector<ControlInfo> controls;
  for (auto& control : scene_->events->Controls()) controls.push_back({control.name, control.rect});
  return controls;
}

std::vector<TextInfo> GameApp::Texts() {
  std::vector<engine::Label*> labels;
  engine_->GetScene().Root().GetInChildren(labels);
  std::vector<TextInfo> texts;
  for (auto* label : labels) {
    // The search also collects labels that are empty or switched off, and these are dropped here.
    // Being covered or off the screen is not tested, so such labels are still reported.
    if (label->VisibleText().empty() || !label->ActiveAndEnabled()) continue;
    texts.push_back({label->VisibleText(), label->ScreenRect(*scene_->camera), label->Overflows()});
  }
  return texts;
}

}  // namespace app
