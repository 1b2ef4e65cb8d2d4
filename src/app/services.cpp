/*
 * Builds the app's shared services, starts them in order and passes frame updates and background
 * changes on to them. The constructor makes what needs no saved progress and registers the stored
 * and remote variables. Start opens the preferences, hands the registry to storage and fills the
 * bus. AddSystems sets out the steps that load saved values and build what reads them, with the
 * steps that some of them wait for. Until Start has opened the preferences storage_ is null, so
 * the update and save paths test it.
 */
#include "app/services.hpp"

#include "app/leagues.hpp"
#include "app/tournaments.hpp"

#include "engine/core/log.hpp"
#include "engine/render/atlas.hpp"
#include "foundation/localization/language.hpp"
#include "foundation/services/partner_service.hpp"
#include "platform/desktop/curl_http_client.hpp"
#include "platform/desktop/file_crash_log.hpp"
#include "platform/desktop/sqlite_preferences_store.hpp"

namespace app {
namespace {

// Under the driver the device's clock starts at one fixed moment, so that a script replays exactly.
constexpr double kDriverClockStart = 1799053200;  // 2027-01-04 09:00 UTC

}  // namespace

// These defaults stand until storage loads a saved value: music, sound and vibration on, no
// language chosen. Language::Unknown is a valid start, since the localization step calls
// ChooseInitialLanguage after this variable has loaded.
Settings::Settings(foundation::VariableRegistry& registry)
    : music(registry, {"music", "settings_music"}, true),
      sound(registry, {"sound", "settings_sound"}, true),
      vibration(registry, {"vibration", "settings_vibration"}, true),
      language(registry, {"language", "settings_language"}, foundation::Language::Unknown),
      lastPlayedDate(registry, {"last_played_date", "last_played_date"}, 0),
      ftuePart2Completed(registry, {"ftue_part2_completed", "ftuePart2_1"}, false) {}

// Order matters in the body: later parts take references to earlier ones, so a line moved up could
// dereference a null pointer. For example, tournaments_ takes *wallClock_, *trophies_ and a switch
// out of switches_. Stored variables are registered here, before Start gives the registry to
// storage and the storage step loads it.
Services::Services(const Options& options, engine::Engine& engine, Device device)
    : variables(engine.GetDispatcher()),
      dispatcher(engine.GetDispatcher()),
      globalInputBlocked(appStarted, engine.GetRoutines()),
      timeUpdater(engine.GetRoutines()),
      options_(options),
      engine_(engine),
      mixer_({.openDevice = device == Device::Desktop}) {
  for (auto* state : states.All()) {
    state->SetSystem(&ui);
  }
  if (device == Device::Driver) {
    auto clock = std::make_unique<platform::SimulatedWallClock>(kDriverClockStart);
    // The plain pointer is taken before the move empties clock. wallClock_ owns the object;
    // simulatedClock_ only keeps its concrete type within reach.
    simulatedClock_ = clock.get();
    wallClock_ = std::move(clock);
  } else {
    wallClock_ = platform::MakeSystemWallClock();
  }
  // An empty option means the platform's default folder. The preferences, the crash log, the
  // analytics lines and the test store's file go into whichever folder is chosen here, so it is
  // settled before Purchases is built.
  dataFolder_ = options.dataDir.empty() ? platform::DefaultDataFolder() : std::filesystem::path(options.dataDir);
  platformUrlOpener_ = device == Device::Driver ? platform::MakeLoggingUrlOpener() : platform::MakeDesktopUrlOpener();
  locale_ = platform::MakeEnvironmentLocale();
  haptics_ = platform::MakeSdlHaptics();
  // The driver's frames must not depend on a sensor of the machine it runs on.
  if (device == Device::Desktop) accelerometer_ = platform::MakeSdlAccelerometer();
  http_ = std::make_unique<platform::CurlHttpClient>(engine.GetDispatcher());
  photos_ = std::make_unique<platform::FolderPhotoPicker>(options.pictures.empty()
                                                              ? platform::FolderPhotoPicker::DefaultFolder()
                                                              : std::filesystem::path(options.pictures));
  connectivity_ = platform::MakeInterfaceConnectivity();
  // Set before InternetReachability is built over the connection, so the option's network state is
  // already in force when it first looks.
  connectivity_->SetOverride(options.network);
  reachability_ = std::make_unique<foundation::InternetReachability>(*connectivity_, engine.GetDispatcher());
  remote_ = std::make_unique<foundation::RemoteConfig>(
      *http_, foundation::RemoteConfigSettings{.defaultsFile = engine::AssetFolder() + "data/remote_config.json",
                                               .source = options.remoteConfig});
  // Remote variables exist before storage loads, so that their saved copies are read too.
  records_ = std::make_unique<foundation::RemoteRecords>(variables, *remote_);
  match_ = std::make_unique<MatchVariables>(variables, *remote_, *records_);
  shell_ = std::make_unique<shell::ShellVariables>(variables, *remote_);
  tutorial_ = std::make_unique<TutorialVariables>(
      variables, *remote_, shell::LoadTutorialSteps(engine::AssetFolder() + "data/tutorial_steps.json"));
  profile_ = std::make_unique<ProfileParts>(variables, *remote_, *records_, resourceReporting);
  collections_ = std::make_unique<events::Collections>(variables, *remote_, profile_->GetInventory().Coins(),
                                                       shell_->globalLevelCounter);
  trophies_ = std::make_unique<events::TrophiesSystem>(variables);
  switches_ = std::make_unique<events::EventSwitches>(variables, *remote_);
  epicRace_ = std::make_unique<events::EpicRaceVariables>(variables, *remote_, switches_->epicRaceActive);
  leagues_ = std::make_unique<Leagues>(variables, *remote_);
  tournaments_ = std::make_unique<Tournaments>(variables, *remote_, *wallClock_, profile_->Stored().achievedLevel,
                                               *trophies_, switches_->tournamentsActive);
  dailyChallenge_ = std::make_unique<events::DailyChallengeVariables>(variables, *remote_);
  jigsaw_ = std::make_unique<events::JigsawVariables>(variables, *remote_);
  collectibles_ = std::make_unique<events::CollectiblesVariables>(variables, *remote_);
  notifications_ = std::make_unique<platform::MemoryNotifications>(*wallClock_);
  localNotifications_ =
      std::make_unique<foundation::LocalNotifSystem>(*notifications_, *wallClock_, variables, analytics);
  // Made with the other remote variables so that it exists before storage loads, though it is the
  // sound step that hands it to AudioController.
  music2Enabled_ = std::make_unique<foundation::BoolVariable_Configurable>(
      variables, *remote_, foundation::StoredVariable::Identity{"music2_enabled", "music2_enabled"});
  // Ads and Purchases take the whole of Services, so they come last: the Purchases constructor
  // already asks for the remote config, the inventory and the data folder.
  ads_ = std::make_unique<Ads>(*this);
  purchases_ = std::make_unique<Purchases>(*this);
}

// Saves only when storage has initialised. If Start failed to open the preferences, storage_ is
// null and there is nothing to write.
Services::~Services() {
  if (storage_ && storage_->Initialised()) storage_->SaveNow();
  // Downloads still running are abandoned before what they would report to.
  http_.reset();
}

// Returns false, with the message in error, when the preferences cannot be opened; this happens
// before a service is put on the bus. A store opened after damage still counts as started, and its
// message is kept in progressNotice_.
bool Services::Start(std::string& error) {
  auto opened = platform::OpenPreferences({.dataFolder = dataFolder_, .key = platform::KeyFromEnvironment()});
  if (!opened.Started()) {
    error = opened.message;
    return false;
  }
  if (opened.status == platform::PreferencesOpenStatus::OpenedAfterDamage) progressNotice_ = opened.message;
  store_ = std::move(opened.store);
  // Made ahead of the bus services because AnalyticsService is given a pointer to it.
  crashLog_ = std::make_unique<platform::FileCrashLog>(dataFolder_, *wallClock_);
  storage_ = std::make_unique<foundation::StorageSystem>(*store_);
  storage_->AddGroup(variables);
  // Events logged before an analytics service exists are lost, so it comes first.
  analyticsService_ =
      &bus.AddSystem<foundation::AnalyticsService>(dataFolder_ / "analytics.jsonl", *wallClock_, crashLog_.get());
  bus.AddSystem<foundation::AttributionService>(dataFolder_ / "attribution.jsonl", *wallClock_);
  bus.AddSystem<foundation::PartnerService>(dataFolder_ / "partner_milestones.jsonl", *wallClock_);
  bus.AddSystem<foundation::RemoteRecordsService>(*records_);
  // Has to precede initializer_->Start, because AddSystems is what creates the initializer.
  AddSystems();
  initializer_->Start();
  appStarted.Invoke();
  return true;
}

// The id that Add returns lets a later step wait for that one. Leagues names profile and
// localization, profile names sound, and sound and localization name storage, so leagues comes
// after all four. A step that uses something another step builds must name it, directly or through
// such a chain.
void Services::AddSystems() {
  initializer_ = std::make_unique<foundation::SystemInitializer>(analytics, dispatcher);
  auto storageId = initializer_->Add("storage", [this] {
    storage_->Load();
    // A source that is a file on this machine is read at once, so that its values (start amounts
    // among them) hold before anything reads them; an address answers later.
    remote_->Fetch();
    // A saved copy of a remote value never stands in for the remote value itself.
    remote_->SyncAll();
    // Kept after the fetch and the sync, so that start amounts from a file source are in place
    // when the profile takes up its loaded values.
    profile_->StorageLoaded();
    localNotifications_->AppStarted();
    // An address given at start replaces the stored one, and is kept.
    if (!options_.contentUrl.empty()) shell_->contentBaseUrl.SetValue(options_.contentUrl);
    // A match left running when the app was killed is not running now.
    match_->isGameplayActive.SetValue(false);
  });
  auto localizationId = initializer_->Add(
      "localization",
      [this] {
        // No option and an unknown language both leave forced empty, so the choice falls to the
        // saved setting and the locale; only the unknown one is logged.
        auto forced = options_.language.empty() ? std::nullopt : foundation::ParseLanguage(options_.language);
        if (!options_.language.empty() && !forced) {
          engine::log::Warning("Core", "No texts for the language {}", options_.language);
        }
        localization_ = std::make_unique<foundation::LocalizationSystem>(
            settings.language, foundation::LoadLanguageData(foundation::DefaultTextFolder()), *locale_, forced);
        localization_->ChooseInitialLanguage();
        bus.AddSystem<foundation::LocalizationSubsystem>(*localization_);
        // The lookup goes through the bus each time it is called, so LocalizationSubsystem must be
        // on the bus before a text is asked for.
        localizer_ = std::make_unique<foundation::Localizer>(
            [this](std::string_view key) {
              return bus.Execute<std::string>(foundation::LocalizationCommands::Localize, std::string(key));
            },
            localization_.get());
        timeTexts_ = std::make_unique<foundation::TimeTexts>(*localization_);
      },
      {storageId});
  // Waits for storage so that the saved music, sound and vibration settings are loaded before
  // Initialize runs; otherwise the defaults, all on, would apply first.
  auto soundId = initializer_->Add(
      "sound",
      [this] {
        audioSystem_ = std::make_unique<foundation::AudioSystem>(
            foundation::AudioServices{mixer_, engine_.GetClock(), engine_.GetRandom(), engine_.GetRoutines()},
            foundation::AudioSettings{settings.music, settings.sound, analytics});
        audioSystem_->Initialize();
        audioController_ = std::make_unique<foundation::AudioController>(*audioSystem_, *music2Enabled_);
        hapticSystem_ = std::make_unique<foundation::HapticSystem>(*haptics_, &settings.vibration);
        hapticController_ = std::make_unique<foundation::HapticController>(*hapticSystem_);
      },
      {storageId});
  // Waits for sound because BuildHandlers is given *audioController_, which is null until the
  // sound step has built it. Storage is reached through the same wait.
  auto profileId = initializer_->Add(
      "profile",
      [this] {
        profile_->BuildHandlers({ui, states.levelUp, *wallClock_, *audioController_, engine_.GetRandom(), zentrove,
                                 *reachability_, engine_.Textures(), dataFolder_});
      },
      {soundId});
  initializer_->Add("leagues", [this] { leagues_->Start(*this); }, {profileId, localizationId});
  initializer_->Add("tournaments", [this] { tournaments_->Start(timeUpdater); }, {storageId});
  // A delivery cut short is credited once the balances it adds to have loaded.
  initializer_->Add("purchases", [this] { purchases_->Start(); }, {storageId});
  // Names no step to wait for: it only wraps the opener chosen in the constructor, the logging one
  // under the driver and the desktop one otherwise.
  initializer_->Add("links", [this] { urlOpener_ = std::make_unique<foundation::UrlOpener>(*platformUrlOpener_); });
}

// The dispatcher, mixer and notifications exist from the constructor on, but storage_ only from
// Start. The mixer moves by the engine clock's delta rather than the wall clock.
void Services::Update(bool backPressed) {
  dispatcher.Update(backPressed);
  mixer_.Step(engine_.GetClock().Delta());
  notifications_->Update();
  if (storage_) storage_->Update();
}

void Services::EnterBackground() {
  // The ids of what is scheduled are saved with the rest, for the cancelling on return.
  localNotifications_->EnterBackground();
  if (storage_) storage_->SaveNow();
}

// The event comes last, once the fetch has been asked for and unfinished purchases looked at. A
// remote source at an address answers later, so listeners may still see the earlier remote values.
void Services::ReturnFromBackground() {
  localNotifications_->ReturnFromBackground();
  reachability_->CameBack();
  remote_->Fetch();
  purchases_->ReturnFromBackground();
  returnedFromBackground.Invoke();
}

// False when there is no storage yet as well as when the save itself fails. Purchases passes this
// on as the purchase service's saveNow, so the result must reflect whether the save succeeded.
bool Services::SaveNow() { return storage_ && storage_->SaveNow(); }

}  // namespace app
