// How every live event hands out a reward: the rewards stand as "+N" items in a row, and a collect
// shows their counters in the top bar, flies each item to its counter while the profile credits
// them, and then closes the popup that asked, once it is the one on top again.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/task/task.hpp"
#include "foundation/remote/records.hpp"
#include "foundation/ui/ui_state.hpp"
#include "profile/profile_handler.hpp"
#include "profile/ui/resources_top_panel.hpp"
#include "widgets/kit.hpp"

namespace events {

struct RewardCollect {
  widgets::Kit& kit;
  profile::ProfileHandler& profile;
  profile::UI_ResourcesTopPanel& topPanel;
  // The popup's node, which the flights belong to, and the row its items stand in.
  engine::Node& flightParent;
  engine::Node& rewardsParent;
  foundation::UISystem& ui;
  // The popup that closes at the end, once it is on top while it is still open; none to leave it
  // open.
  const foundation::UIStateBase* ownState = nullptr;
  std::chrono::milliseconds beforeClose{3500};
  // Runs as each flight lands, such as the coins' sound; may be empty.
  std::function<void()> landed;
};

// Shows the rewards with a positive amount as items in the row, doubled when asked.
void ShowEventRewards(const RewardCollect& parts, const std::vector<foundation::RewardConfig>& rewards, bool doubled);

// Credits the rewards with a positive amount at once, with `source`, doubled on request, and flies
// them as above, so a game that ends at any moment after the call has them. The caller guards
// against a second collect of the same rewards, in the same frame as it records the claim. As
// everywhere, experience is not a reward an event can grant.
engine::Task<> CollectEventRewards(RewardCollect parts, std::string source, bool doubled,
                                   std::vector<foundation::RewardConfig> rewards, engine::CancellationToken token);

}  // namespace events
