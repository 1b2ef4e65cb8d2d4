/*
 * Builds the player's profile in stages and passes its analytics events on. The constructor makes
 * the stored values and stocks; BuildHandlers later makes the experience, reward flights, photo
 * and profile handlers on top of them. Events go through a small forwarder that the profile
 * handler is given, so the analytics handler behind it can be set or changed separately.
 */
#include "app/profile_parts.hpp"

#include "widgets/art.hpp"

namespace app {

// With no handler set the event is dropped, not kept for later; the other events here do the same.
void ProfileEvents::SendLevelUpEvent() {
  if (handler_) handler_->SendLevelUpEvent();
}

void ProfileEvents::SendProfileNameChangedEvent() {
  if (handler_) handler_->SendProfileNameChangedEvent();
}

void ProfileEvents::SendProfilePicChangedEvent(const std::string& state) {
  if (handler_) handler_->SendProfilePicChangedEvent(state);
}

void ProfileEvents::SendResetStatisticsEvent() {
  if (handler_) handler_->SendResetStatisticsEvent();
}

ProfileParts::ProfileParts(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
                           foundation::RemoteRecords& records, foundation::ResourceReporting& reporting)
    : records_(records),
      stored_(registry),
      freeCoins_(registry, remote, {"free_coins", "free_coins"}),
      freeCoinsVariables_(registry, remote),
      luckySpinVariables_(registry, remote),
      dailyRewards_(registry, remote),
      inventory_(registry, remote, &reporting) {}

// Must run before Handler(), Exp() or Photo() is called, since each of them dereferences a pointer
// that is empty until now.
void ProfileParts::BuildHandlers(Handlers handlers) {
  exp_ = std::make_unique<profile::ExpHandler>(
      records_.matchConfigs, profile::ExpHandler::Stored{stored_.expTotal, stored_.achievedLevel, stored_.lastGainedXp},
      handlers.ui, handlers.levelUpState, handlers.clock);
  // One look serves both the flights and the profile handler's reward icons, so the two are given
  // the same pictures in the same order.
  profile::FlightLook look{
      .icons = {&art::ui::coin, &art::ui::xp_star, &art::rewards::lucky_draw, &art::rewards::change_domino,
                &art::rewards::redraw_dominoes, &art::rewards::remove_domino, &art::rewards::hints,
                &art::rewards::show_dominoes, &art::rewards::lucky_spin},
      .spark = &art::board::spark,
      .showDominoesEffect = &art::rewards::show_dominoes};
  // Passed without a move, because look.icons is read again below.
  flights_ = std::make_unique<profile::FlyingRewardController>(look, handlers.audio, handlers.random);
  photo_ = std::make_unique<profile::StoredPhoto>(handlers.textures, handlers.dataFolder, art::portraits::default_);
  photo_->Load();
  // Comes last because its parts dereference exp_, flights_ and photo_. It is also declared last
  // in the class, so it is destroyed before them.
  handler_ =
      std::make_unique<profile::ProfileHandler>(profile::ProfileHandler::Parts{.stored = stored_,
                                                                               .exp = *exp_,
                                                                               .inventory = inventory_,
                                                                               .flights = *flights_,
                                                                               .analytics = events_,
                                                                               .zentrove = handlers.zentrove,
                                                                               .reachability = handlers.reachability,
                                                                               .freeCoins = freeCoins_,
                                                                               .photo = *photo_,
                                                                               .ui = handlers.ui,
                                                                               .rewardIcons = look.icons});
}

}  // namespace app
