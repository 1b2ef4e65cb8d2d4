// One reward as the reward screens list it: its icon over "+amount", on a node named after the
// reward, so that a flight can start from it. Child 0 is the icon, child 1 the amount.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.hpp"
#include "foundation/remote/records.hpp"
#include "widgets/buttons.hpp"
#include "widgets/kit.hpp"

namespace profile {

class ProfileHandler;
class UI_ResourcesTopPanel;
struct Flights;

inline constexpr glm::vec2 kRewardItemSize{190, 190};

engine::Node& AddRewardItem(widgets::Kit& kit, engine::Node& parent, const std::string& name,
                            const engine::SpriteFrame& icon, int amount);

// Replaces the items under `parent` by one per reward, doubled when asked; with `skipEmpty` a reward
// of no positive amount gets none.
void ShowRewardItems(widgets::Kit& kit, engine::Node& parent, const ProfileHandler& profile,
                     const std::vector<foundation::RewardConfig>& rewards, bool doubled, bool skipEmpty);

// The row the items stand in, side by side and centred, at `place` in `parent`.
engine::Node& AddRewardRow(engine::Node& parent, const widgets::Place& place, float spacing);

// The two ways to take a reward: the green collect, named `continue`, and the orange doubled collect
// with the film icon, which stays hidden until rewarded ads can pay for it. Both at `bottom` above the
// parent's lower edge.
struct CollectButtons {
  widgets::GameButton doubled;
  widgets::GameButton collect;
};
CollectButtons AddCollectButtons(widgets::Kit& kit, engine::Node& parent, float bottom);
// Puts the collect `under` lower while the doubled collect shows, and back in its place otherwise;
// by default just under the doubled collect.
inline constexpr float kCollectUnderDoubled = 165;
void ArrangeCollectButtons(engine::Node& collect, float bottom, bool doubledShown, float under = kCollectUnderDoubled);

// The items still standing under `parent`, in order.
std::vector<engine::Node*> RewardItems(engine::Node& parent);

// The flights of `rewards` into `parent`, the n-th from `starts[n]` (the origin when there is none) to
// its counter in the top bar, which counts up as it lands; then `landed` runs. A reward with no
// counter in the bar is still credited; its icon rises where it stands.
Flights FlightsToBar(engine::Node& parent, UI_ResourcesTopPanel& bar,
                     const std::vector<foundation::RewardConfig>& rewards, const std::vector<glm::vec3>& starts,
                     std::function<void()> landed = {});
// Where each item still standing under `parent` is, in order: the starts of their flights.
std::vector<glm::vec3> RewardItemPositions(engine::Node& parent);

// The item of that name still standing under `parent`, if any.
engine::Node* FindRewardItem(engine::Node& parent, std::string_view name);

}  // namespace profile
