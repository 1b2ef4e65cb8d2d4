/*
 * Builds the nodes of a reward screen and the data for the flights to the top bar. ShowRewardItems
 * fills a node with items, RewardItemPositions reads where they stand, and FlightsToBar pairs
 * those points with the bar's icons and counters. Rewards and starts are matched by index alone,
 * so the list given to FlightsToBar has to follow the order of the items shown. Positions have to
 * be read while the items still stand, because the lookups pass over destroyed children.
 */
#include "profile/ui/reward_items.hpp"

#include "profile/profile_handler.hpp"
#include "profile/ui/resources_top_panel.hpp"

#include <fmt/format.h>

#include "engine/ui/layout.hpp"
#include "profile/profile_handler.hpp"
#include "widgets/art.hpp"
#include "widgets/type.hpp"

namespace profile {

engine::Node& AddRewardItem(widgets::Kit& kit, engine::Node& parent, const std::string& name,
                            const engine::SpriteFrame& icon, int amount) {
  using widgets::Place;
  auto& item = widgets::Add(parent, name, Place::Centre({0, 0}, kRewardItemSize));
  const float side = 120;
  // Scales the icon so that its longer side becomes `side` and its proportions stay: a 240 by 160
  // frame gets the factor 0.5 and is drawn 120 by 80.
  glm::vec2 iconSize = icon.size * (side / std::max(icon.size.x, icon.size.y));
  auto& picture = widgets::Picture(item, "icon", icon, Place::At({0.5f, 1}, {0, -10}, iconSize));
  picture.preserveAspect = true;
  widgets::Literal(kit, item, "amount", fmt::format("+{}", amount), Place::At({0.5f, 0}, {0, 0}, {190, 60}),
                   {.type = widgets::Type::Heading, .lip = widgets::palette::kNavyDeep});
  return item;
}

void ShowRewardItems(widgets::Kit& kit, engine::Node& parent, const ProfileHandler& profile,
                     const std::vector<foundation::RewardConfig>& rewards, bool doubled, bool skipEmpty) {
  // Walking up by index needs a destroyed child to keep its slot; if it left the list at once, the
  // loop would skip its neighbour.
  for (size_t i = 0; i < parent.ChildCount(); ++i) parent.Child(i).Destroy();
  for (const auto& reward : rewards) {
    // A skipped reward leaves no item, so item n and reward n may differ after it.
    if (skipEmpty && reward.amount <= 0) continue;
    AddRewardItem(kit, parent, reward.reward, profile.GetRewardIcon(reward.reward),
                  doubled ? reward.amount * 2 : reward.amount);
  }
}

std::vector<engine::Node*> RewardItems(engine::Node& parent) {
  std::vector<engine::Node*> items;
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    if (!parent.Child(i).Destroyed()) items.push_back(&parent.Child(i));
  }
  return items;
}

Flights FlightsToBar(engine::Node& parent, UI_ResourcesTopPanel& bar,
                     const std::vector<foundation::RewardConfig>& rewards, const std::vector<glm::vec3>& starts,
                     std::function<void()> landed) {
  Flights flights{.parent = &parent};
  for (size_t i = 0; i < rewards.size(); ++i) {
    const glm::vec3 start = i < starts.size() ? starts[i] : glm::vec3(0);
    auto* target = bar.GetPanel(rewards[i].reward);
    auto* counter = bar.GetPanelCounter(rewards[i].reward);
    flights.starts.push_back(start);
    // Without a panel the target is one unit above the start, so the flight still has a direction.
    flights.targets.push_back(target ? target->WorldPosition() : start + glm::vec3(0, 1, 0));
    // Holds its own copy of `landed`, which therefore belongs to each flight and not to the batch:
    // three landing rewards call it three times. The counter is a plain pointer and has to outlive
    // the flights.
    flights.callbacks.emplace_back([counter, landed] {
      if (counter) counter->UpdateWithAnim();
      if (landed) landed();
    });
  }
  return flights;
}

std::vector<glm::vec3> RewardItemPositions(engine::Node& parent) {
  std::vector<glm::vec3> positions;
  for (auto* item : RewardItems(parent)) positions.push_back(item->WorldPosition());
  return positions;
}

engine::Node* FindRewardItem(engine::Node& parent, std::string_view name) {
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    auto& child = parent.Child(i);
    if (!child.Destroyed() && child.Name() == name) return &child;
  }
  return nullptr;
}

engine::Node& AddRewardRow(engine::Node& parent, const widgets::Place& place, float spacing) {
  auto& items = widgets::Add(parent, "rewards", place);
  auto& row = items.Add<engine::ui::LayoutGroup>(engine::ui::LayoutGroup::Kind::Horizontal);
  row.spacing = spacing;
  row.childAlignment = engine::ui::align::kMiddleCenter;
  return items;
}

void ArrangeCollectButtons(engine::Node& collect, float bottom, bool doubledShown, float under) {
  // With `bottom` at 200 and `under` at 165 the collect moves to 35; as both buttons are 150 high,
  // that leaves a gap of 15.
  collect.SetAnchoredPosition({0, doubledShown ? bottom - under : bottom});
}

CollectButtons AddCollectButtons(widgets::Kit& kit, engine::Node& parent, float bottom) {
  using widgets::Place;
  auto doubled = widgets::MakeButton(kit, parent,
                                     {.name = "collect_double",
                                      .label = "collect_double",
                                      .color = widgets::ButtonColor::Orange,
                                      .place = Place::At({0.5f, 0}, {0, bottom}, {560, 150}),
                                      .icon = art::ui::icon_film});
  // Both buttons are made at the same spot, so showing this one calls for ArrangeCollectButtons
  // too, or they overlap.
  doubled.node.SetActive(false);
  // In the doubled collect's place while that is hidden, and under it once it shows.
  auto collect = widgets::MakeButton(kit, parent,
                                     {.name = "continue",
                                      .label = "collect",
                                      .color = widgets::ButtonColor::Green,
                                      .place = Place::At({0.5f, 0}, {0, bottom}, {440, 150})});
  return {doubled, collect};
}

}  // namespace profile
