// A small orange button that pays by a rewarded ad: the film icon, "+amount" and the picture of what
// it pays. UI_FreeRewardButtonView keeps it true to the moment: it shows the remote amount, goes
// away while that amount grants nothing, and is dimmed while no rewarded ad is ready.
#pragma once

#include <functional>

#include "engine/text/label.hpp"
#include "foundation/variables/serializers.hpp"
#include "widgets/buttons.hpp"
#include "widgets/kit.hpp"

namespace profile {

struct FreeRewardButton {
  widgets::GameButton button;
  engine::Label& amount;
};

inline constexpr glm::vec2 kFreeRewardButtonSize{230, 104};

// `anchor` and `position` place it in `parent` as Place::At does.
FreeRewardButton MakeFreeRewardButton(widgets::Kit& kit, engine::Node& parent, std::string name,
                                      const engine::SpriteFrame& reward, glm::vec2 anchor, glm::vec2 position);

class UI_FreeRewardButtonView : public engine::Component {
 public:
  UI_FreeRewardButtonView(const foundation::IntVariable& amount, engine::Label& label, engine::ui::Button& button,
                          std::function<bool()> adReady)
      : amount_(amount), label_(label), button_(button), adReady_(std::move(adReady)) {}

 protected:
  void Update(float deltaSeconds) override;

 private:
  const foundation::IntVariable& amount_;
  engine::Label& label_;
  engine::ui::Button& button_;
  std::function<bool()> adReady_;
  int shown_ = 0;
};

}  // namespace profile
