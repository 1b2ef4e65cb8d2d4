// One slot of a mode's last results: its number, and a won or a lost mark, or neither while the slot
// is empty. It follows the stored results while its screen is open.
#pragma once

#include "engine/text/label.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "foundation/variables/collection_serializers.hpp"

namespace profile {

class UI_ProfileGameStatsIndicator : public foundation::UIBehaviour_Component {
 public:
  struct Views {
    engine::Label& indexText;
    engine::Node& wonIcon;
    engine::Node& lostIcon;
  };

  UI_ProfileGameStatsIndicator(int index, Views views, foundation::IntArrayVariable& lastGamesData)
      : index_(index), views_(views), lastGamesData_(lastGamesData) {}

  void Activated() override;
  void Deactivated() override;
  void UpdateValue();

 private:
  int index_;
  Views views_;
  foundation::IntArrayVariable& lastGamesData_;
  engine::Subscription changes_;
};

}  // namespace profile
