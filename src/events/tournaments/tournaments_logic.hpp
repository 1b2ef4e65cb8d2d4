// The game's side of the tournaments service: the logic that starts a tournament match and shows
// the service's interstitials, and the match hooks that count a tournament match from its start
// and again with its points at its end.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/task/task.hpp"
#include "events/tournaments/tournaments_system.hpp"
#include "foundation/ads/screen_ads_handlers.hpp"
#include "match/match_services.hpp"
#include "rules/game_mode.hpp"

namespace events {

// What the service asks of the game.
class ITournamentsGameLogic {
 public:
  virtual ~ITournamentsGameLogic() = default;
  virtual void ShowInterstitial(const std::string& placement, std::function<void()> onInterstitialClosed) = 0;
  virtual void StartGame() = 0;
  virtual void ContinueAfterMatchCompleted() = 0;
};

class DominoesTournamentsLogic : public ITournamentsGameLogic {
 public:
  // Starts the match in a mode, online and without the rules popup, as a tournament match.
  using SetCurrentMode = std::function<void(rules::EMode mode, bool isOnline, bool withTutorialPopup)>;
  static constexpr auto kStartDelay = std::chrono::milliseconds(200);

  DominoesTournamentsLogic(foundation::InterstitialsAdsHandler* interstitials, SetCurrentMode setCurrentMode,
                           std::array<rules::EMode, 3> dominoesMode, const foundation::IntVariable& modeVar)
      : interstitials_(interstitials),
        setCurrentMode_(std::move(setCurrentMode)),
        dominoesMode_(dominoesMode),
        modeVar_(modeVar) {}

  void ShowInterstitial(const std::string& placement, std::function<void()> onInterstitialClosed) override;
  // One start at a time: a second tap before the match has begun starts nothing.
  void StartGame() override;
  void ContinueAfterMatchCompleted() override {}
  // The mode the remote index names; an index out of range is logged and the first mode played.
  rules::EMode Mode() const;

 private:
  static engine::Task<> SetCurrentModeDelayed(DominoesTournamentsLogic* logic);

  foundation::InterstitialsAdsHandler* interstitials_;
  SetCurrentMode setCurrentMode_;
  std::array<rules::EMode, 3> dominoesMode_;
  const foundation::IntVariable& modeVar_;
  bool starting_ = false;
};

class DominoesTournamentHelper : public match::TournamentMatches {
 public:
  DominoesTournamentHelper(TournamentsSystem& tournamentsSystem, const foundation::BoolVariable& tournamentActive)
      : tournamentsSystem_(tournamentsSystem), tournamentActive_(tournamentActive) {}

  // Counts the match as played and saves, so a match never finished stays counted with no points.
  void StartTournamentMatch() override;
  // The provisional count taken off and the match counted with its points, in one step; a match
  // whose round has ended meanwhile is counted in no round.
  void CompleteTournamentMatch(int points) override;
  bool IsTournamentActive() const { return tournamentActive_.Value(); }

 private:
  TournamentsSystem& tournamentsSystem_;
  const foundation::BoolVariable& tournamentActive_;
  std::optional<int> matchToken_;
};

}  // namespace events
