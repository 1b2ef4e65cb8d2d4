/*
 * Builds one power-up button and keeps its badges, padlock and touch state in step with shared
 * variables. BuildPowerupButton makes the nodes and returns a view of them, which the button
 * component then shows, hides and fills in. While activated, the component listens to the stock
 * and the coins, and a change in either leads back to UpdateView. UpdateView also notices the
 * first time the button is unlocked and raises WaitingForUnlockTutorial, which the owner of the
 * button reads and clears.
 */
#include "hud/powerups/powerup_button.hpp"

#include "art/sprites.hpp"
#include "engine/tween/node_tweens.hpp"
#include "widgets/type.hpp"

namespace hud {

namespace {
using widgets::Place;
// The roll in degrees that the punch curve is multiplied by.
constexpr float kPadlockSwing = 15;
constexpr float kPadlockSeconds = 0.25f;
constexpr int kPadlockVibrato = 10;
constexpr float kDimmed = 0.5f;

// Purple sparks, the power-ups' colour, flying out of the key and falling.
engine::ParticleSettings UnlockSparks() {
  return {.sprite = art::board::spark,
          .burst = 36,
          .lifetime = {0.6f, 1},
          .speed = {300, 650},
          .gravity = -900,
          .size = {42, 8},
          .startColor = engine::Color::Hex(0xf3e8ff),
          .endColor = engine::Color::Hex(0xbd8cff, 0),
          .blend = engine::Blend::Premultiplied};
}
}  // namespace

UI_PowerupAmountButton::UI_PowerupAmountButton(PowerupButtonParts parts, PowerupButtonView view)
    : parts_(std::move(parts)), view_(view) {}

// Without a stock the button subscribes to nothing, and UpdateView leaves its view as built.
void UI_PowerupAmountButton::Activated() {
  UIBehaviour_Component::Activated();
  if (!parts_.powerupAmount) return;
  subscriptions_ += parts_.powerupAmount->Subscribe([this] { OnAmountChanged(); });
  // Coins are watched as well as stock, since the badges depend on whether the power-up can be
  // bought.
  subscriptions_ += parts_.coinsAvilable.Subscribe([this] { OnAmountChanged(); });
  // Catches up with changes made while the button was not listening.
  UpdateView();
}

void UI_PowerupAmountButton::Deactivated() {
  UIBehaviour_Component::Deactivated();
  // Activated subscribes afresh, so keeping the old subscriptions would run each update twice.
  subscriptions_.Clear();
}

// With unlock level 5 the button is locked at a value of 3 and open at 4.
bool UI_PowerupAmountButton::IsLocked() const { return parts_.levelsPlayed.Value() < parts_.unlockLevel.Value() - 1; }

void UI_PowerupAmountButton::SetUsable(bool usable) {
  usable_ = usable;
  ApplyUsable();
}

void UI_PowerupAmountButton::SetRowEnabled(bool enabled) {
  rowEnabled_ = enabled;
  ApplyUsable();
}

// Touch needs both flags, but dimming follows the button's own flag alone; a closed row is dimmed
// as a whole through its root. Keeping the flags apart lets the row reopen without making an
// unusable button usable.
void UI_PowerupAmountButton::ApplyUsable() {
  view_.button.node.SetGroupAlpha(usable_ ? 1 : kDimmed);
  view_.button.control.SetInteractable(usable_ && rowEnabled_);
}

void UI_PowerupAmountButton::UpdateView() {
  if (!parts_.powerupAmount) return;
  const int stock = parts_.powerupAmount->Value();
  view_.cost.SetPlainText(std::to_string(parts_.powerupAmount->Cost()));
  const bool adsDefault = parts_.showAdsAsDefaultBehaviour.Value();
  if (view_.powerupName) view_.powerupName->SetActive(parts_.showPowerupsNames.Value());
  if (view_.lockedRoot) view_.lockedRoot->SetActive(false);
  view_.amountRoot.SetActive(stock > 0);
  // Chooses how a tap is paid for. With a stock of 0, ads as default gives the film; otherwise the
  // price shows if the stock can be converted, and the film if it cannot.
  bool ads = false;
  if (stock <= 0 && adsDefault) {
    ads = true;
  } else if (!adsDefault) {
    ads = !parts_.powerupAmount->CanConvertFromHardCurrency();
  }
  view_.adsRoot.SetActive(ads);
  view_.costRoot.SetActive(stock <= 0 && !adsDefault && !ads);
  view_.amount.SetPlainText(std::to_string(stock));
  // A view without a cover has no locked state and never asks for an unlock bubble.
  if (!view_.lockedRoot) return;
  // Overrides the badges set above, so a locked button shows no stock, price or film.
  if (IsLocked()) {
    view_.lockedRoot->SetActive(true);
    view_.amountRoot.SetActive(false);
    view_.adsRoot.SetActive(false);
    view_.costRoot.SetActive(false);
    return;
  }
  if (!parts_.tutorialShown.Value()) {
    // Stored at once, so the sparks and the request for a bubble happen a single time. From here
    // the flag below is what carries the request until the bubble opens.
    parts_.tutorialShown.SetValue(true);
    WaitingForUnlockTutorial = true;
    if (view_.particles) view_.particles->Play(parts_.random);
  }
}

void UI_PowerupAmountButton::LockedAnimation() {
  if (!view_.padlock) return;
  auto& padlock = *view_.padlock;
  auto& tweens = engine::TweenSystem::Current();
  // A tap during a shake ends it at rest and shakes the padlock again from there.
  tweens.Kill(padlock, true);
  // A tween that survives the kill still turns the padlock, so neither sound nor shake is started
  // on top of it.
  if (tweens.CountOf(padlock) > 0) return;
  parts_.audioController.PlayLocked();
  // Runs t from 0 to 1 in a quarter of a second and sets the roll from the curve at each step. The
  // node is captured by reference and must outlive the tween.
  engine::tween::Float(padlock, 0, 1, kPadlockSeconds, [&padlock](float t) {
    padlock.SetLocalEuler({0, 0, kPadlockSwing * engine::tween::PunchCurve(t, kPadlockVibrato, 1)});
  });
}

PowerupButtonView BuildPowerupButton(widgets::Kit& kit, engine::Node& parent, const PowerupButtonSpec& spec) {
  widgets::ButtonSpec body{.name = spec.name,
                           .label = spec.wide ? spec.nameKey : std::string(),
                           .color = widgets::ButtonColor::Purple,
                           .place = spec.place,
                           .icon = spec.icon,
                           .onClick = spec.onClick};
  auto button = spec.wide ? widgets::MakeButton(kit, parent, body) : widgets::MakeRoundButton(kit, parent, body);
  auto& node = button.node;
  // Taken from the built node, because a wide key fills its host and its place gives no size. A
  // key 150 wide gets a price pill of 160 and a caption of 200.
  const glm::vec2 size = node.Size();
  auto& amountRoot = widgets::Add(node, "amount", Place::At({1, 1}, {12, 12}, {64, 64}));
  widgets::Picture(amountRoot, "badge", art::ui::badge_count, Place::Fill());
  // Left empty here, as is the price below; UpdateView writes the numbers.
  auto& amount =
      widgets::Literal(kit, amountRoot, "value", "", Place::Fill({6, 8, 6, 6}), {.type = widgets::Type::Small});
  auto& adsRoot = widgets::Add(node, "ads", Place::At({1, 1}, {14, 14}, {68, 68}));
  widgets::Picture(adsRoot, "badge", art::ui::badge_film, Place::Fill());
  auto& costRoot = widgets::Add(node, "cost", Place::At({0.5f, 0}, {0, -22}, {size.x + 10, 50}));
  widgets::Picture(costRoot, "pill", art::ui::pill, Place::Fill());
  widgets::Picture(costRoot, "coin", art::ui::coin, Place::At({0, 0.5f}, {4, 0}, {40, 42}));
  auto& cost = widgets::Literal(kit, costRoot, "value", "", Place::Fill({44, 4, 8, 4}), {.type = widgets::Type::Small});
  // The cover is a button of its own, so a tap on it runs onLockedClick and not the purchase.
  widgets::ButtonSpec cover{.name = spec.name + "_locked",
                            .color = widgets::ButtonColor::Grey,
                            .place = Place::Fill(),
                            .icon = art::ui::icon_lock,
                            .onClick = spec.onLockedClick};
  auto locked = spec.wide ? widgets::MakeButton(kit, node, cover) : widgets::MakeRoundButton(kit, node, cover);
  // Stays null for a wide key, whose name is its label; UpdateView checks for that.
  engine::Node* caption = nullptr;
  if (!spec.wide) {
    caption = &widgets::Text(kit, node, "caption", spec.nameKey, Place::At({0.5f, 0}, {0, -44}, {size.x + 50, 40}),
                             {.type = widgets::Type::Small, .lip = widgets::palette::kNavyDeep})
                   .GetNode();
  }
  auto& particles =
      widgets::Add(node, "unlock_sparks", Place::Centre({0, 0}, {0, 0})).Add<engine::ParticleSystem>(UnlockSparks());
  // The references point at nodes and labels under the key, so the view must not be used after the
  // key is destroyed.
  return PowerupButtonView{.button = button,
                           .adsRoot = adsRoot,
                           .costRoot = costRoot,
                           .cost = cost,
                           .amountRoot = amountRoot,
                           .amount = amount,
                           .lockedRoot = &locked.node,
                           .padlock = locked.icon ? &locked.icon->GetNode() : nullptr,
                           .powerupName = caption,
                           .particles = &particles};
}

}  // namespace hud
