// One power-up button: the power-up's picture on a purple key, with what a tap costs: the stock
// left in a red badge, a coin price when the stock is out, or the film badge when an ad pays. Below
// its unlock level a padlock covers it, and a tap on the cover only rattles the padlock; the first
// time it shows unlocked it bursts into sparks.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/random.hpp"
#include "engine/render/image.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/text/label.hpp"
#include "foundation/remote/configurable.hpp"
#include "foundation/remote/resource.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "match/powerup.hpp"
#include "widgets/buttons.hpp"

namespace hud {

struct PowerupButtonParts {
  foundation::AudioController& audioController;
  // Seeds the burst of a newly unlocked key.
  engine::Random& random;
  const foundation::BoolVariable_Configurable& showAdsAsDefaultBehaviour;
  foundation::Resource_SoftCurrency* powerupAmount = nullptr;
  foundation::Resource& coinsAvilable;
  const foundation::IntVariable_Configurable& unlockLevel;
  foundation::BoolVariable& tutorialShown;
  const foundation::IntVariable& levelsPlayed;
  const foundation::BoolVariable_Configurable& showPowerupsNames;
  std::string unlockString;
  match::EPowerup powerup = match::EPowerup::None;
};

// The pictures a button shows or hides.
struct PowerupButtonView {
  widgets::GameButton button;
  engine::Node& adsRoot;
  engine::Node& costRoot;
  engine::Label& cost;
  engine::Node& amountRoot;
  engine::Label& amount;
  engine::Node* lockedRoot = nullptr;
  engine::Node* padlock = nullptr;
  engine::Node* powerupName = nullptr;
  // The burst of sparks over a key the first time it shows unlocked.
  engine::ParticleSystem* particles = nullptr;
};

class UI_PowerupAmountButton : public foundation::UIBehaviour_Component {
 public:
  UI_PowerupAmountButton(PowerupButtonParts parts, PowerupButtonView view);

  void Activated() override;
  void Deactivated() override;
  void UpdateView();
  void LockedAnimation();

  // The unlock bubble shows the next time the button can be used.
  bool WaitingForUnlockTutorial = false;
  const std::string& UnlockString() const { return parts_.unlockString; }
  match::EPowerup Powerup() const { return parts_.powerup; }
  bool IsLocked() const;
  // A button that cannot be used now is dimmed and takes no touch; so are all of a disabled row.
  void SetUsable(bool usable);
  void SetRowEnabled(bool enabled);
  glm::vec3 Position() const { return view_.button.node.WorldPosition(); }
  engine::Node& Node() const { return view_.button.node; }

 private:
  void OnAmountChanged() { UpdateView(); }
  void ApplyUsable();

  PowerupButtonParts parts_;
  PowerupButtonView view_;
  engine::Subscriptions subscriptions_;
  bool usable_ = true;
  bool rowEnabled_ = true;
};

struct PowerupButtonSpec {
  std::string name;
  const engine::SpriteFrame& icon;
  std::string nameKey;
  // A wide button carries its name as a label, and no caption under it.
  bool wide = false;
  widgets::Place place;
  std::function<void()> onClick;
  std::function<void()> onLockedClick;
};

// The key with its badges, its padlock cover and its caption.
PowerupButtonView BuildPowerupButton(widgets::Kit& kit, engine::Node& parent, const PowerupButtonSpec& spec);

}  // namespace hud
