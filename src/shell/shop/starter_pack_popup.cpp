/*
 * Runs the starter pack's popup from the buy click to its own closing. The click only asks the
 * service to buy; the delivery comes back through onPurchase, heard only while the content is
 * active, and starts ShowRewards, which flies the resources to the top bar and then calls Close.
 * If another state is on top by then, the close is put off until the next ActivateContent.
 */
#include "shell/shop/starter_pack_popup.hpp"

#include "engine/task/frame_loop.hpp"
#include "foundation/ui/ui_transition.hpp"
#include "shell/shop/shop_behaviour.hpp"

namespace shell {

// The transition's "card_root" must match the node name given in BuildStarterPackLayout.
UI_StarterPackBehaviour::UI_StarterPackBehaviour(foundation::UISystem& ui, foundation::UIStateBase& state,
                                                 StarterPackLayout layout, Services services)
    : UIBehaviour(ui, {&state}, foundation::PopupTransition(0.25f, "card_root")),
      state_(state),
      layout_(std::move(layout)),
      services_(services) {}

void UI_StarterPackBehaviour::Awake() {
  UIBehaviour::Awake();
  auto& iap = services_.iapSystem;
  clicks_ += layout_.buy.clicked.Subscribe([&iap, code = services_.starterPackIAP.Code] { iap.Buy(code); });
  clicks_ += layout_.close.clicked.Subscribe([this] { Close(); });
}

void UI_StarterPackBehaviour::ActivateContent() {
  UIBehaviour::ActivateContent();
  purchases_ = services_.iapSystem.onPurchase.Subscribe([this](const std::string& packId) { OnPurchase(packId); });
  if (closeWhenOnTop_) CloseOnTop().Detach();
}

engine::Task<> UI_StarterPackBehaviour::CloseOnTop() {
  // The wait lets the activation that started this finish before the state changes again. Close
  // then checks anew which state is on top.
  co_await engine::NextFrame(LifetimeToken());
  Close();
}

void UI_StarterPackBehaviour::DeactivateContent() {
  UIBehaviour::DeactivateContent();
  purchases_.Reset();
}

void UI_StarterPackBehaviour::OnPurchase(const std::string& packId) {
  // Only the starter pack sets the flag, but any known pack delivered while the popup is open has
  // its rewards shown.
  if (packId == services_.starterPackIAP.Code) services_.starterPackBought.SetValue(true);
  const auto* pack = services_.iapSystem.Pack(packId);
  if (!pack) return;
  auto rewards = RewardsOf(*pack);
  if (!rewards.empty()) ShowRewards(std::move(rewards)).Detach();
}

engine::Task<> UI_StarterPackBehaviour::ShowRewards(std::vector<foundation::RewardConfig> rewards) {
  auto& bar = services_.resourcesPanel;
  std::vector<std::string> names;
  // The counters show the balance before the delivery and count up as the flights land.
  for (const auto& reward : rewards) {
    if (auto* counter = bar.GetPanelCounter(reward.reward)) counter->SetCounter(reward.amount);
    names.push_back(reward.reward);
  }
  bar.ShowPanels(names);
  services_.audio.PlayRewardPanel();
  co_await engine::Delay(kBeforeFlights, LifetimeToken());
  auto& random = services_.random;
  const float barDepth = bar.GetNode().WorldPosition().z;
  auto& audio = services_.audio;
  profile::Flights flights{.parent = &bar.GetNode()};
  for (const auto& reward : rewards) {
    glm::vec3 start{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), barDepth};
    auto* panel = bar.GetPanel(reward.reward);
    auto* counter = bar.GetPanelCounter(reward.reward);
    // A reward without a panel flies to its own random start, changed only in depth.
    glm::vec3 target = panel ? panel->WorldPosition() : start;
    target.z -= kTargetDepth;
    flights.starts.push_back(start);
    flights.targets.push_back(target);
    // The flight may land after the counter is gone, so the callback holds a handle and checks it;
    // the sound plays either way.
    flights.callbacks.emplace_back([counter = counter ? engine::Handle<widgets::UI_AnimatedResourceCounter>(*counter)
                                                      : engine::Handle<widgets::UI_AnimatedResourceCounter>(),
                                    &audio] {
      if (auto* panelCounter = counter.Get()) panelCounter->UpdateWithAnim();
      audio.PlayCoins();
    });
  }
  // Starts, targets and callbacks hold one entry per reward, in the same order. Detached, the
  // flights do not hold up the closing, which comes 4000 + 300 ms after this call.
  services_.profileHandler.AddShopRewards(std::move(rewards), std::move(flights)).Detach();
  co_await engine::Delay(kDisplay, LifetimeToken());
  co_await engine::Delay(kBeforeClose, LifetimeToken());
  Close();
}

void UI_StarterPackBehaviour::Close() {
  // Going back while another state is on top would close that one instead, so the wish is only
  // noted. A later call that succeeds clears it.
  closeWhenOnTop_ = uiSystem.CurrentState() != &state_;
  if (!closeWhenOnTop_) uiSystem.OnBack();
}

UI_StarterPackBehaviour& BuildStarterPackPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                               foundation::UIStateBase& state,
                                               UI_StarterPackBehaviour::Services services) {
  auto& handler = services.profileHandler;
  auto layout = BuildStarterPackLayout(
      kit, canvas, services.starterPackIAP,
      [&handler](const std::string& name) -> const engine::SpriteFrame& { return handler.GetRewardIcon(name); });
  auto& root = layout.root;
  return root.Add<UI_StarterPackBehaviour>(ui, state, std::move(layout), services);
}

}  // namespace shell
