#include "shell/startup/loading_manager.hpp"

#include <fmt/format.h>

namespace shell {
namespace {
constexpr int64_t kDaySeconds = 24 * 60 * 60;
// Each of the first days the player comes back on is reported; later ones are only counted.
constexpr int kReportedDays = 10;
}  // namespace

// The session is counted as the loading screen wakes, before home opens and reads the count.
void LoadingManager::Awake() {
  initialized_ = services_.onMainInitialized.Subscribe([this] { HandleOnInitializeCompleted(); });
  if (services_.alreadyInitialized && services_.alreadyInitialized()) HandleOnInitializeCompleted();
}

void LoadingManager::HandleOnInitializeCompleted() {
  if (handled_) return;
  handled_ = true;
  stored_.sessionCounter.SetValue(stored_.sessionCounter.Value() + 1);
  SendAnalytics();
  CheckRetention();
  if (auto* screen = loadingScreen_.Get()) screen->SetActive(false);
}

void LoadingManager::SendAnalytics() {
  if (stored_.firstLoadingScreen.Value()) return;
  stored_.firstLoadingScreen.SetValue(true);
  services_.sendFtueEvent("step1_loading_screen");
}

void LoadingManager::CheckRetention() {
  const int64_t now = services_.clock.UnixSeconds();
  const int64_t days = (now - platform::FromCalendar(stored_.retentionTime.Value())) / kDaySeconds;
  if (days <= 0) return;
  stored_.retentionTime.SetValue(platform::ToCalendar(now));
  const int count = stored_.retentionDays.Value() + 1;
  stored_.retentionDays.SetValue(count);
  if (count <= kReportedDays) services_.analytics.LogEvent(fmt::format("active_days_{}", count));
}

}  // namespace shell
