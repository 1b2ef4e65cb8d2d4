// The base of widgets that stand for an optional feature (an in-round offer, the lucky spin): its
// remote switch, its remote unlock threshold and the root that shows or hides the whole feature.
// Each time its screen opens the root follows the switch; without a switch the root is left alone.
#pragma once

#include "engine/scene/node.hpp"
#include "foundation/remote/configurable.hpp"
#include "foundation/ui/ui_behaviour.hpp"

namespace widgets {

class UI_FeatureController : public foundation::UIBehaviour_Component {
 public:
  struct Settings {
    const foundation::BoolVariable_Configurable* featureEnabled = nullptr;
    // Compared by subclasses with a counter of their own; the base never reads it.
    const foundation::IntVariable_Configurable* featureUnlock = nullptr;
    engine::Node* featureRoot = nullptr;
    // The root shows only while the switch is off.
    bool reversed = false;
  };

  explicit UI_FeatureController(Settings settings)
      : featureEnabled_(settings.featureEnabled),
        featureUnlock_(settings.featureUnlock),
        featureRoot_(settings.featureRoot),
        reversed_(settings.reversed) {}

  // The switch and the threshold as they are now; off and 0 when not set.
  bool FeatureEnabled() const { return featureEnabled_ && featureEnabled_->Value(); }
  int FeatureUnlock() const { return featureUnlock_ ? featureUnlock_->Value() : 0; }
  engine::Node* FeatureRoot() const { return featureRoot_.Get(); }

  void Activated() override;

 private:
  const foundation::BoolVariable_Configurable* featureEnabled_;
  const foundation::IntVariable_Configurable* featureUnlock_;
  engine::Handle<engine::Node> featureRoot_;
  bool reversed_;
};

}  // namespace widgets
