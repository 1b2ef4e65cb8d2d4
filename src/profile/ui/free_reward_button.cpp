/*
 * Builds the button once, then keeps its label and state current by polling. MakeFreeRewardButton
 * returns the button and its amount label, which are the kind of parts UI_FreeRewardButtonView
 * holds by reference and updates.
 */
#include "profile/ui/free_reward_button.hpp"

#include <fmt/format.h>

#include "widgets/art.hpp"
#include "widgets/type.hpp"

namespace profile {

FreeRewardButton MakeFreeRewardButton(widgets::Kit& kit, engine::Node& parent, std::string name,
                                      const engine::SpriteFrame& reward, glm::vec2 anchor, glm::vec2 position) {
  using widgets::Place;
  auto button = widgets::MakeButton(kit, parent,
                                    {.name = std::move(name),
                                     .color = widgets::ButtonColor::Orange,
                                     .place = Place::At(anchor, position, kFreeRewardButtonSize),
                                     .icon = art::ui::icon_film});
  // The film at the left, the amount in the middle and the reward standing out at the right.
  const glm::vec2 size = kFreeRewardButtonSize;
  auto& film = button.icon->GetNode();
  film.SetAnchoredPosition({-size.x / 2 + 52, film.AnchoredPosition().y});
  const float rewardHeight = size.y * 0.78f;
  // The picture is scaled to 78% of the button's height, 81.12 of 104, and keeps its proportions:
  // a square one becomes 81.12 wide and is shifted right by 0.3 of that, about 24.
  const glm::vec2 rewardSize = reward.size * (rewardHeight / reward.size.y);
  widgets::Picture(button.node, "reward", reward, Place::At({1, 0.5f}, {rewardSize.x * 0.3f, 6}, rewardSize))
      .preserveAspect = true;
  auto& amount = widgets::Literal(kit, button.node, "amount", "+0", Place::Centre({10, 8}, {96, 56}),
                                  {.type = widgets::Type::Heading, .lip = widgets::palette::kOrange.lip});
  return {button, amount};
}

void UI_FreeRewardButtonView::Update(float) {
  const int amount = amount_.Value();
  // The text is formatted only when the amount changes. shown_ starts at 0, which agrees with the
  // "+0" the label is built with.
  if (amount != shown_) {
    shown_ = amount;
    label_.SetPlainText(fmt::format("+{}", amount));
  }
  button_.GetNode().SetActive(amount > 0);
  // An empty adReady_ counts as no ad ready, and testing it first avoids calling an empty
  // function.
  button_.SetInteractable(adReady_ && adReady_());
}

}  // namespace profile
