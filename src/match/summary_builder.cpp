/*
 * Fills a SummaryData from both players: SideOf copies the figures they share, then the name and
 * picture are added from the profile for the human and from the opponent data for the bot.
 */
#include "match/summary_builder.hpp"

#include "opponents/opponent_data.hpp"
#include "opponents/player.hpp"

namespace match {

namespace {
// Leaves Name and Avatar at their defaults, since they come from different sources for each side.
SummaryPlayerData SideOf(const opponents::Player& player) {
  return {.Id = player.Id(),
          .IsBotPlayer = player.IsBotPlayer(),
          .RoundPoints = player.RoundPoints(),
          .TotalPoints = player.Points(),
          .SummaryPoints = player.SummaryPoints};
}
}  // namespace

SummaryData GetSummaryData(const opponents::Player& human, const PlayerProfile& profile, const opponents::Player& bot,
                           int round, rules::EMode mode, int targetScore) {
  SummaryData data{.RoundNb = round, .Mode = mode, .TargetScore = targetScore};
  data.PlayerData = SideOf(human);
  data.PlayerData.Name = profile.Name();
  // The record stores a pointer, so the sprite must outlive it.
  data.PlayerData.Avatar = &profile.AvatarSprite();
  data.OpponentData = SideOf(bot);
  data.OpponentData.Name = bot.GetOpponentData()->OpponentName();
  data.OpponentData.Avatar = &bot.GetOpponentData()->OpponentAvatar();
  return data;
}

}  // namespace match
