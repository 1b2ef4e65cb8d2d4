/*
 * Keeps small displays in step with stored values. The ad badge and the percentage subscribe when
 * activated and let go when deactivated, and they also refresh on activation to catch changes made
 * while they were inactive.
 */
#include "widgets/shared/small_widgets.hpp"

#include <cstdint>

#include <fmt/format.h>

#include "engine/scene/node.hpp"

namespace widgets {

void UI_ResourceReward::ResourceItem(std::optional<foundation::ItemEntry> entry) {
  resourceItem_ = std::move(entry);
  UpdateView();
}

void UI_ResourceReward::UpdateView() {
  if (resourceItem_) amountText_.SetPlainText(fmt::format("x{}", resourceItem_->amount));
}

void UI_AdsIconHandler::Activated() {
  UIBehaviour_Component::Activated();
  Refresh();
  changes_ = resource_.Subscribe([this] { Refresh(); });
}

void UI_AdsIconHandler::Deactivated() {
  UIBehaviour_Component::Deactivated();
  changes_.Reset();
}

void UI_AdsIconHandler::Refresh() {
  // The badge needs both an empty stock and the remote switch. Only changes to the stock trigger
  // this, so a changed switch shows at the next refresh.
  if (adsIcon_) adsIcon_->SetActive(resource_.Value() == 0 && showRewardedAdsWhenNoResource_.Value());
}

std::string UI_IntPercentage::Text(int left, int right) {
  // Whole numbers keep 29 of 100 at 29%, where a floating product could land just below it.
  const int64_t percent = right == 0 ? 0 : int64_t{left} * 100 / right;
  return fmt::format("({}%)", percent);
}

void UI_IntPercentage::Activated() {
  UIBehaviour_Component::Activated();
  subscriptions_ += leftSide_.Subscribe([this] { Refresh(); });
  subscriptions_ += rightSide_.Subscribe([this] { Refresh(); });
  Refresh();
}

void UI_IntPercentage::Deactivated() {
  UIBehaviour_Component::Deactivated();
  // The callbacks capture `this`, and clearing them also keeps a later activation from subscribing
  // twice.
  subscriptions_.Clear();
}

void UI_IntPercentage::Refresh() {
  if (auto* label = GetNode().Get<engine::Label>()) label->SetPlainText(Text(leftSide_.Value(), rightSide_.Value()));
}

PlatformDependentContent::PlatformDependentContent(std::vector<engine::Node*> androidContent,
                                                   std::vector<engine::Node*> iOSContent) {
  for (auto* node : androidContent) androidContent_.emplace_back(node);
  for (auto* node : iOSContent) iOSContent_.emplace_back(node);
}

void PlatformDependentContent::Activated() {
  UIBehaviour_Component::Activated();
  for (auto& node : androidContent_) {
    // Entries that are null or whose node has gone are skipped.
    if (node) node->SetActive(true);
  }
  for (auto& node : iOSContent_) {
    if (node) node->SetActive(false);
  }
}

}  // namespace widgets
