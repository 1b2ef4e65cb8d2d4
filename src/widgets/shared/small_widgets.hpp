// Small widgets that screens share: a reward line with an item's amount ("x5"), an ad badge on a
// resource button that shows once the stock is empty, a percentage of two stored counters, and the
// switch between the objects meant for one kind of phone and the other.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "foundation/remote/configurable.hpp"
#include "foundation/remote/items.hpp"
#include "foundation/remote/resource.hpp"
#include "foundation/ui/ui_behaviour.hpp"

namespace widgets {

class UI_ResourceReward : public engine::Component {
 public:
  UI_ResourceReward(engine::Image* iconImage, engine::Label& amountText)
      : iconImage_(iconImage), amountText_(amountText) {}

  const std::optional<foundation::ItemEntry>& ResourceItem() const { return resourceItem_; }
  // Clearing the entry leaves the last amount shown.
  void ResourceItem(std::optional<foundation::ItemEntry> entry);
  engine::Image* Icon() const { return iconImage_; }

 private:
  void UpdateView();

  engine::Image* iconImage_;
  engine::Label& amountText_;
  std::optional<foundation::ItemEntry> resourceItem_;
};

class UI_AdsIconHandler : public foundation::UIBehaviour_Component {
 public:
  UI_AdsIconHandler(foundation::Resource& resource, engine::Node& adsIcon,
                    const foundation::BoolVariable_Configurable& showRewardedAdsWhenNoResource)
      : resource_(resource), adsIcon_(adsIcon), showRewardedAdsWhenNoResource_(showRewardedAdsWhenNoResource) {}

  void Activated() override;
  void Deactivated() override;
  void Refresh();

 private:
  foundation::Resource& resource_;
  engine::Handle<engine::Node> adsIcon_;
  const foundation::BoolVariable_Configurable& showRewardedAdsWhenNoResource_;
  engine::Subscription changes_;
};

// Writes "(75%)" for 3 of 4 into the label on its node, the share rounded towards zero.
class UI_IntPercentage : public foundation::UIBehaviour_Component {
 public:
  UI_IntPercentage(foundation::IntVariable& leftSide, foundation::IntVariable& rightSide)
      : leftSide_(leftSide), rightSide_(rightSide) {}

  // Of nothing there is no share to show, so a zero denominator reads "(0%)".
  static std::string Text(int left, int right);

  void Activated() override;
  void Deactivated() override;
  void Refresh();

 private:
  foundation::IntVariable& leftSide_;
  foundation::IntVariable& rightSide_;
  engine::Subscriptions subscriptions_;
};

// Shows the objects meant for Android and hides those meant for iOS: the game runs as the Android
// side everywhere but on iOS, the desktop included.
class PlatformDependentContent : public foundation::UIBehaviour_Component {
 public:
  PlatformDependentContent(std::vector<engine::Node*> androidContent, std::vector<engine::Node*> iOSContent);

  void Activated() override;

 private:
  std::vector<engine::Handle<engine::Node>> androidContent_;
  std::vector<engine::Handle<engine::Node>> iOSContent_;
};

}  // namespace widgets
