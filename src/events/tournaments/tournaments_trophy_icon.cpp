#include "events/tournaments/tournaments_trophy_icon.hpp"

#include "engine/render/image.hpp"
#include "events/tournaments/tournament_texts.hpp"
#include "widgets/kit.hpp"

namespace events {

void TournamentTrophyIcon::Paint(engine::Node& picture, engine::Label& rankText, const TrophyData& trophy) const {
  const auto& name = trophy.trophyCustomData.tournamentName;
  const int rank = TrophyRank(trophy.trophy);
  const bool won = showDetailedIcon && ShowsWonTrophy(rank);
  const auto* cup = won ? trophiesData.GetTrophy(name) : trophiesData.GetLostTrophy(name);
  auto& image = widgets::Picture(picture, "tournament_cup", cup ? *cup : defaultIcon, widgets::Place::Fill(),
                                 won || !cup ? engine::Color::White() : LostTrophyTint());
  image.preserveAspect = true;
  if (!showDetailedIcon) return;
  // The running and the upcoming tournament have no place yet, and say so in the last rank's text.
  localizer.Localize(RankTextKey(rank), rankText);
  rankText.SetColor(RankColor(rank));
}

}  // namespace events
