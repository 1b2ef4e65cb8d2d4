/*
 * Binds each free-coins setting to its key: all take the remote configuration except the
 * result-screen counter, which is only stored and starts from 0, so the first eligible result
 * screen is due. Tuning() hands out references to these members, so this object has to outlive the
 * controller that uses them.
 */
#include "profile/free_coins/free_coins_variables.hpp"

namespace profile {
namespace {
foundation::StoredVariable::Identity Stored(const char* key) { return {key, key}; }
}  // namespace

FreeCoinsVariables::FreeCoinsVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote)
    : freeCoinsAfterShopEnabled(registry, remote, Stored("free_coins_after_shop_enabled")),
      unlockLevel(registry, remote, Stored("free_coins_after_shop_unlock")),
      resultScreenCoins(registry, remote, Stored("result_screen_coins")),
      resultScreenCoinsUnlock(registry, remote, Stored("result_screen_coins_unlock")),
      resultScreenCoinsFrequency(registry, remote, Stored("result_screen_coins_frequency")),
      resultScreenCoinsLastShownRound(registry, Stored("result_screen_coins_last_shown_round"), 0),
      freeCoinsEnabled(registry, remote, Stored("free_coins_popup_enabled")),
      freeCoins(registry, remote, Stored("free_coins_button_amount")),
      freeExp(registry, remote, Stored("free_exp_button_amount")) {}

}  // namespace profile
