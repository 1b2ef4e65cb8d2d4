// Puts the modes menu's buttons in the order the remote configuration names, each time the menu
// opens. Unknown names keep their place in the count.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.hpp"
#include "foundation/remote/records.hpp"
#include "foundation/ui/ui_behaviour.hpp"

namespace shell {

class GameModeOrder : public foundation::UIBehaviour_Component {
 public:
  GameModeOrder(const foundation::StringArrayVariable& orderConfig, engine::Node& allFivesButton,
                engine::Node& drawButton, engine::Node& blockButton)
      : orderConfig_(orderConfig), allFives_(allFivesButton), draw_(drawButton), block_(blockButton) {}

  void Activated() override;
  void ApplyOrder();

  // Lays the buttons out once their order has been applied.
  std::function<void()> onOrdered;

 private:
  const foundation::StringArrayVariable& orderConfig_;
  engine::Handle<engine::Node> allFives_;
  engine::Handle<engine::Node> draw_;
  engine::Handle<engine::Node> block_;
};

}  // namespace shell
