// The services of the running game, below its screens: the device, saved progress, the command bus
// with analytics, languages, sound and vibration, UI states and the player's settings. They are made
// in the order they depend on each other and handed to the screens that use them.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/ads.hpp"
#include "app/match/match_variables.hpp"
#include "app/match/tutorial_variables.hpp"
#include "app/options.hpp"
#include "app/profile_parts.hpp"
#include "app/purchases.hpp"
#include "engine/audio/audio.hpp"
#include "engine/engine.hpp"
#include "events/collectibles/collectibles_system.hpp"
#include "events/collections/collections.hpp"
#include "events/daily_challenge/daily_challenge_variables.hpp"
#include "events/hub/events_hub.hpp"
#include "events/jigsaw/jigsaw_system.hpp"
#include "events/races/epic_race_variables.hpp"
#include "events/trophies/trophies_system.hpp"
#include "foundation/bus/analytics.hpp"
#include "foundation/bus/facade.hpp"
#include "foundation/bus/url_opener.hpp"
#include "foundation/common/promise.hpp"
#include "foundation/events/main_dispatcher.hpp"
#include "foundation/events/payloads.hpp"
#include "foundation/events/processes.hpp"
#include "foundation/events/tutorial_events.hpp"
#include "foundation/localization/localization_service.hpp"
#include "foundation/localization/localizer.hpp"
#include "foundation/localization/time_texts.hpp"
#include "foundation/notifications/local_notif_system.hpp"
#include "foundation/remote/configurable.hpp"
#include "foundation/remote/internet_reachability.hpp"
#include "foundation/remote/remote_config.hpp"
#include "foundation/remote/remote_records.hpp"
#include "foundation/services/analytics_service.hpp"
#include "foundation/services/system_initializer.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/sound/audio_system.hpp"
#include "foundation/sound/haptics.hpp"
#include "foundation/storage/storage_system.hpp"
#include "foundation/time/time_updater.hpp"
#include "foundation/ui/back_key.hpp"
#include "foundation/ui/safe_area.hpp"
#include "foundation/ui/ui_state.hpp"
#include "foundation/variables/serializers.hpp"
#include "platform/accelerometer.hpp"
#include "platform/connectivity.hpp"
#include "platform/crash_log.hpp"
#include "platform/desktop/folder_photo_picker.hpp"
#include "platform/desktop/memory_notifications.hpp"
#include "platform/haptics.hpp"
#include "platform/http_client.hpp"
#include "platform/preferences_store.hpp"
#include "platform/system_locale.hpp"
#include "platform/url_opener.hpp"
#include "platform/wall_clock.hpp"
#include "services/zentrove_extension.hpp"
#include "shell/shell_variables.hpp"

namespace app {

class Leagues;
class Tournaments;

// The player's settings and the flags of the app, all stored.
struct Settings {
  explicit Settings(foundation::VariableRegistry& registry);

  foundation::BoolVariable music;
  foundation::BoolVariable sound;
  foundation::BoolVariable vibration;
  foundation::LanguageVariable language;
  foundation::LongVariable lastPlayedDate;
  // The second part of the first-time flow has been shown: the modes menu's tutorial and the match
  // summary that leads to it share this one flag.
  foundation::BoolVariable ftuePart2Completed;
};

// Every UI state of the app.
struct UIStates {
  foundation::UIStatePopup empty{"empty"};
  foundation::UIState home{"home"};
  foundation::UIState game{"game"};
  foundation::UIStatePopup quit{"quit_popup"};
  foundation::UIStatePopup generic{"generic_popup"};
  foundation::UIStatePopup levelUp{"level_up"};
  foundation::UIStatePopup settings{"settings"};
  foundation::UIStatePopup language{"language"};
  foundation::UIStatePopup matchEnter{"match_enter"};
  foundation::UIStatePopup howToPlay{"how_to_play"};
  foundation::UIStatePopup profile{"profile"};
  foundation::UIStatePopup gallery{"gallery"};
  foundation::UIStatePopup noConnection{"no_connection"};
  foundation::UIStatePopup freeCoins{"free_coins"};

  foundation::UIState win{"win"};
  foundation::UIStatePopup review{"review"};
  foundation::UIStatePopup reviewFeedback{"review_feedback"};

  // The daily gifts.
  foundation::UIStatePopup dailyRewards{"daily_rewards"};

  // The shop and its starter pack.
  foundation::UIState shop{"shop"};
  foundation::UIStatePopup starterPack{"starter_pack"};

  // The lucky spin's wheel and prize, and the no-video popup that it shares with the match.
  foundation::UIStatePopup luckySpin{"lucky_spin"};
  foundation::UIStatePopup luckySpinPrize{"lucky_spin_prize"};
  foundation::UIStatePopup adNotLoaded{"ad_not_loaded_popup"};

  // The theme collections.
  foundation::UIState collections{"collections"};
  foundation::UIStatePopup collectionPreview{"collection_preview"};
  foundation::UIStatePopup collectibleUnlock{"collectible_unlock"};

  // The trophies cabinet of the live events.
  foundation::UIStatePopup trophies{"trophies"};
  // The epic race: its screen, its lap and result popup, and the screen's tutorial.
  foundation::UIState epicRace{"epic_race"};
  foundation::UIStatePopup epicRacePopup{"epic_race_popup"};
  foundation::UIStatePopup epicRaceTutorial{"epic_race_tutorial"};

  // The leagues.
  foundation::UIState leagues{"leagues"};

  // The tournaments.
  foundation::UIState tournament{"tournament"};
  foundation::UIStatePopup tournamentRewards{"tournament_rewards"};
  foundation::UIStatePopup tournamentFinalRewards{"tournament_final_rewards"};

  // The daily challenge: its screen, and the same screen after a won match of it.
  foundation::UIState dailyChallenge{"daily_challenge"};
  foundation::UIState dailyChallengeWon{"daily_challenge_won"};

  // The jigsaw: its screen, the same after a won match, the piece reward and the news of it; and
  // the collectibles' screen.
  foundation::UIState jigsaw{"jigsaw"};
  foundation::UIState jigsawWon{"jigsaw_won"};
  foundation::UIStatePopup jigsawReward{"jigsaw_reward"};
  foundation::UIStatePopup jigsawUnlocked{"jigsaw_unlocked"};
  foundation::UIState collectibles{"collectibles"};

  // Every state above, for wiring them to the UI system.
  std::vector<foundation::UIStateBase*> All() {
    // clang-format off
    return {&empty, &home, &game, &quit, &generic, &levelUp, &settings, &language, &matchEnter, &howToPlay,
            &profile, &gallery, &noConnection, &freeCoins, &win, &review, &reviewFeedback,
            &dailyRewards,
            &shop, &starterPack,
            &luckySpin, &luckySpinPrize, &adNotLoaded,
            &collections, &collectionPreview, &collectibleUnlock,
            &trophies,
            &epicRace, &epicRacePopup, &epicRaceTutorial,
            &leagues,
            &tournament, &tournamentRewards, &tournamentFinalRewards,
            &dailyChallenge, &dailyChallengeWon,
            &jigsaw, &jigsawWon, &jigsawReward, &jigsawUnlocked, &collectibles};
    // clang-format on
  }
};

class Services {
 public:
  // Whether the game runs in a window or under the driver, which keeps its own time.
  enum class Device { Desktop, Driver };

  Services(const Options& options, engine::Engine& engine, Device device);
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // Opens the saved progress and brings the systems up; false with a reason for the player.
  bool Start(std::string& error);
  // Once a frame, after the engine's frame.
  void Update(bool backPressed);
  // Going away and coming back: progress is saved, and the device's state looked at again.
  void EnterBackground();
  void ReturnFromBackground();
  // Saves every changed stored value now; false when that did not reach the disk.
  bool SaveNow();

  engine::Engine& GetEngine() { return engine_; }
  const platform::WallClock& WallClock() const { return *wallClock_; }
  // The driver's clock, moved by `background`; null on the desktop.
  platform::SimulatedWallClock* SimulatedClock() { return simulatedClock_; }

  foundation::VariableRegistry variables;
  Settings settings{variables};
  foundation::MainDispatcher dispatcher;
  foundation::Facade bus;
  foundation::CustomAnalyticsShortcuts analytics{bus};
  services::ZentroveExtension zentrove{bus};
  // How coin and stock changes reach analytics. Until experience is counted the level is 1.
  foundation::ResourceReporting resourceReporting{dispatcher, analytics,
                                                  [this] { return profile_->Stored().achievedLevel.Value(); }};
  foundation::SimpleEvent appStarted;
  // The screens are built and the main screen may open; and it has opened.
  foundation::SimpleEvent gameplayInitialized;
  foundation::SimpleEvent mainMenuShown;
  // The game is back from the background, after the device's state was looked at again.
  foundation::SimpleEvent returnedFromBackground;
  // The summary's next match, and the home alert's call, both heard by the modes menu.
  foundation::SimpleEvent nextMatchEvent;
  foundation::SimpleEvent inGameAlertEvent;
  foundation::ProcessesVariable globalInputBlocked;
  UIStates states;
  foundation::UISystem ui{states.empty, analytics};
  foundation::BackKeyHandler backKey{dispatcher.onBackPressed, ui};
  foundation::PopupEvent popup;
  foundation::HighlightObjectEvent highlight;
  foundation::SimpleEvent deactivateHighlight;
  // What the live events ask of the home screen's tutorial bubble.
  foundation::TutorialHelperEvents tutorialHelper;
  foundation::SafeAreaSystem safeArea;
  foundation::TimeUpdater timeUpdater;
  // Lent by start-up: whether no matchmaking screen is up, for the home screen's checks.
  foundation::AwaitableBoolPromise isNotMatchmaking;

  foundation::AnalyticsService& Analytics() { return *analyticsService_; }
  foundation::LocalizationSystem& Localization() { return *localization_; }
  const foundation::Localizer& Localizer() const { return *localizer_; }
  foundation::TimeTexts& TimeTexts() { return *timeTexts_; }
  foundation::RemoteConfig& Remote() { return *remote_; }
  foundation::RemoteRecords& Records() { return *records_; }
  foundation::InternetReachability& Reachability() { return *reachability_; }
  MatchVariables& Match() { return *match_; }
  TutorialVariables& Tutorial() { return *tutorial_; }
  ProfileParts& Profile() { return *profile_; }
  shell::ShellVariables& Shell() { return *shell_; }
  events::Collections& Collections() { return *collections_; }
  events::TrophiesSystem& Trophies() { return *trophies_; }
  events::EventSwitches& Switches() { return *switches_; }
  events::EpicRaceVariables& EpicRace() { return *epicRace_; }
  app::Tournaments& GetTournaments() { return *tournaments_; }
  events::DailyChallengeVariables& DailyChallenge() { return *dailyChallenge_; }
  events::JigsawVariables& Jigsaw() { return *jigsaw_; }
  events::CollectiblesVariables& Collectibles() { return *collectibles_; }
  app::Ads& GetAds() { return *ads_; }
  app::Purchases& GetPurchases() { return *purchases_; }
  app::Leagues& GetLeagues() { return *leagues_; }
  // The device's network, which the driver can switch.
  platform::Connectivity& Connectivity() { return *connectivity_; }
  foundation::SimpleEvent& MainSystemsInitialized() { return initializer_->mainSystemsInitialized; }
  bool MainSystemsStarted() const { return initializer_ && !initializer_->StartedInOrder().empty(); }
  foundation::LocalNotifSystem& LocalNotifications() { return *localNotifications_; }
  platform::MemoryNotifications& Notifications() { return *notifications_; }
  platform::HttpClient& Http() { return *http_; }
  platform::FolderPhotoPicker& Photos() { return *photos_; }
  const std::filesystem::path& DataFolder() const { return dataFolder_; }
  foundation::AudioController& Audio() { return *audioController_; }
  foundation::HapticController& Haptic() { return *hapticController_; }
  foundation::UrlOpener& Links() { return *urlOpener_; }
  engine::Audio& Mixer() { return mixer_; }
  // None under the driver.
  const platform::Accelerometer* Accelerometer() const { return accelerometer_.get(); }

  // A message for the player about their progress, shown once the screens exist.
  const std::string& ProgressNotice() const { return progressNotice_; }

 private:
  void AddSystems();

  Options options_;
  engine::Engine& engine_;
  std::filesystem::path dataFolder_;
  std::unique_ptr<platform::WallClock> wallClock_;
  platform::SimulatedWallClock* simulatedClock_ = nullptr;
  std::unique_ptr<platform::CrashLog> crashLog_;
  std::unique_ptr<platform::UrlOpener> platformUrlOpener_;
  std::unique_ptr<platform::SystemLocale> locale_;
  std::unique_ptr<platform::Haptics> haptics_;
  std::unique_ptr<platform::Accelerometer> accelerometer_;
  std::unique_ptr<platform::HttpClient> http_;
  std::unique_ptr<platform::FolderPhotoPicker> photos_;
  std::unique_ptr<platform::Connectivity> connectivity_;
  std::unique_ptr<foundation::RemoteConfig> remote_;
  std::unique_ptr<foundation::RemoteRecords> records_;
  std::unique_ptr<MatchVariables> match_;
  std::unique_ptr<TutorialVariables> tutorial_;
  std::unique_ptr<ProfileParts> profile_;
  std::unique_ptr<shell::ShellVariables> shell_;
  std::unique_ptr<events::Collections> collections_;
  std::unique_ptr<events::TrophiesSystem> trophies_;
  std::unique_ptr<events::EventSwitches> switches_;
  std::unique_ptr<events::EpicRaceVariables> epicRace_;
  std::unique_ptr<Leagues> leagues_;
  std::unique_ptr<Tournaments> tournaments_;
  std::unique_ptr<events::DailyChallengeVariables> dailyChallenge_;
  std::unique_ptr<events::JigsawVariables> jigsaw_;
  std::unique_ptr<events::CollectiblesVariables> collectibles_;
  std::unique_ptr<platform::MemoryNotifications> notifications_;
  std::unique_ptr<foundation::LocalNotifSystem> localNotifications_;
  std::unique_ptr<foundation::InternetReachability> reachability_;
  std::unique_ptr<platform::PreferencesStore> store_;
  std::unique_ptr<foundation::StorageSystem> storage_;
  foundation::AnalyticsService* analyticsService_ = nullptr;
  std::unique_ptr<foundation::UrlOpener> urlOpener_;
  std::unique_ptr<foundation::LocalizationSystem> localization_;
  std::unique_ptr<foundation::Localizer> localizer_;
  std::unique_ptr<foundation::TimeTexts> timeTexts_;
  engine::Audio mixer_;
  std::unique_ptr<foundation::AudioSystem> audioSystem_;
  std::unique_ptr<foundation::BoolVariable_Configurable> music2Enabled_;
  std::unique_ptr<foundation::AudioController> audioController_;
  std::unique_ptr<foundation::HapticSystem> hapticSystem_;
  std::unique_ptr<foundation::HapticController> hapticController_;
  std::unique_ptr<Ads> ads_;
  std::unique_ptr<Purchases> purchases_;
  std::unique_ptr<foundation::SystemInitializer> initializer_;
  std::string progressNotice_;
};

}  // namespace app
