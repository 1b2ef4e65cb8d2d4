#include "app/profile_parts.hpp"

#include "widgets/art.hpp"

namespace app {

const engine::SpriteFrame& DefaultPhoto::Sprite() const { return art::portraits::default_; }

ProfileParts::ProfileParts(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
                           foundation::RemoteRecords& records, foundation::MainDispatcher& dispatcher,
                           foundation::CustomAnalyticsShortcuts& analytics)
    : records_(records),
      stored_(registry),
      freeCoins_(registry, remote, {"free_coins", "free_coins"}),
      events_(analytics),
      reporting_{dispatcher, analytics, [this] { return stored_.achievedLevel.Value(); }},
      inventory_(registry, remote, &reporting_) {}

void ProfileParts::BuildHandlers(Handlers handlers) {
  exp_ = std::make_unique<profile::ExpHandler>(
      records_.matchConfigs, profile::ExpHandler::Stored{stored_.expTotal, stored_.achievedLevel, stored_.lastGainedXp},
      handlers.ui, handlers.levelUpState, handlers.clock);
  profile::FlightLook look{
      .icons = {&art::ui::coin, &art::ui::xp_star, &art::rewards::lucky_draw, &art::rewards::change_domino,
                &art::rewards::redraw_dominoes, &art::rewards::remove_domino, &art::rewards::hints,
                &art::rewards::show_dominoes, &art::rewards::lucky_spin},
      .spark = &art::board::spark,
      .showDominoesEffect = &art::rewards::show_dominoes};
  flights_ = std::make_unique<profile::FlyingRewardController>(look, handlers.audio, handlers.random);
  zentrove_ = std::make_unique<services::ZentroveExtension>(handlers.bus);
  handler_ =
      std::make_unique<profile::ProfileHandler>(profile::ProfileHandler::Parts{.stored = stored_,
                                                                               .exp = *exp_,
                                                                               .inventory = inventory_,
                                                                               .flights = *flights_,
                                                                               .analytics = events_,
                                                                               .zentrove = *zentrove_,
                                                                               .reachability = handlers.reachability,
                                                                               .freeCoins = freeCoins_,
                                                                               .photo = photo_,
                                                                               .ui = handlers.ui,
                                                                               .rewardIcons = look.icons});
}

}  // namespace app
