/*
 * Connects the store to its sheet, builds the shop screen and the starter pack's popup, and adds
 * the home buttons that activate their states. The constructor does the wiring and the building;
 * AddHomeButtons is a separate call because it needs a finished home layout. Both ask whether
 * there is a starter pack, so its button appears only when its popup was built too. Failed
 * purchases come back through a subscription and may end in a message.
 */
#include "app/shop.hpp"

#include "shell/shop/shop_behaviour.hpp"
#include "shell/shop/starter_pack_popup.hpp"
#include "widgets/art.hpp"
#include "widgets/binding.hpp"
#include "widgets/buttons.hpp"
#include "widgets/feature/time_limited_button.hpp"
#include "widgets/type.hpp"

namespace app {
namespace {
// Under the bottom navigation, which is built before it and stays over the tab screens.
constexpr int kShopOrder = -1;
// Over home like the other popups, under the top bar that its rewards fly to.
constexpr int kPopupOrder = 38;
// On home's left, under the portrait and the free experience.
constexpr glm::vec2 kStarterButtonAt{40, -270};
constexpr float kStarterButtonSize = 150;
}  // namespace

// The sheet has to come first, since the store's presenter and the back key's handler both use it.
// The two subscriptions are declared after sheet_, so they are destroyed before it.
Shop::Shop(widgets::Kit& kit, Services& services, engine::Node& canvas, profile::UI_ResourcesTopPanel& topPanel,
           FreeCoins& freeCoins)
    : kit_(kit), services_(services) {
  auto& purchases = services.GetPurchases();
  auto& engine = services.GetEngine();
  auto& profile = services.Profile();
  auto& audio = services.Audio();
  sheet_ = std::make_unique<widgets::TestStoreSheet>(kit, canvas, [&audio] { audio.PlayWhooshMenu(); });
  // The store gets a plain pointer while sheet_ keeps the ownership, so the destructor has to take
  // the pointer back.
  purchases.Store().SetPresenter(sheet_.get());
  backKey_ = services.backKey.TakeFirst([this] { return sheet_->OnBackKey(); });
  failed_ = purchases.IAPSystem().onPurchaseFailed.Subscribe(
      [this](foundation::PurchaseFailure failure) { Failed(failure); });
  shell::BuildShop(kit, canvas, services.ui, services.states.shop,
                   {.iapSystem = purchases.IAPSystem(),
                    .variables = purchases.Variables(),
                    .profileHandler = profile.Handler(),
                    .resourcesPanel = topPanel,
                    .isGameplayActive = services.Match().isGameplayActive,
                    .zentroveExtension = services.zentrove,
                    .localizer = services.Localizer(),
                    .wallClock = services.WallClock(),
                    .random = engine.GetRandom(),
                    .audio = audio,
                    .openSettings = [&services] { services.states.settings.Activate(); }})
      .GetNode()
      .SetSortingOrder(kShopOrder);
  // Without a starter pack product no popup is built, and nothing should activate the starterPack
  // state; AddHomeButtons makes the same check before it adds the button.
  if (const auto* starter = purchases.StarterPack()) {
    shell::BuildStarterPackPopup(kit, canvas, services.ui, services.states.starterPack,
                                 {.iapSystem = purchases.IAPSystem(),
                                  .starterPackIAP = *starter,
                                  .starterPackBought = purchases.Variables().starterPackBought,
                                  .resourcesPanel = topPanel,
                                  .profileHandler = profile.Handler(),
                                  .audio = audio,
                                  .random = engine.GetRandom()})
        .GetNode()
        .SetSortingOrder(kPopupOrder);
  }
  // Both timers share one format for the popup and the home button. The localizer is asked anew on
  // each call, so the text is not fixed at start-up; 3 days and 5 hours pass 3 and 5 to the text,
  // in that order.
  auto& variables = purchases.Variables();
  auto daysFormat = [&services](int64_t days, int64_t hours) {
    return services.Localizer().Text("iap_countdown_days", static_cast<int>(days), static_cast<int>(hours));
  };
  variables.starterPacktimer.SetDaysFormat(daysFormat);
  variables.starterPackButtonTimer.SetDaysFormat(daysFormat);
  freeCoins.Controller().SetShopState(&services.states.shop);
}

// The body runs before the members are destroyed, so the store drops its pointer while the sheet
// still exists.
Shop::~Shop() { services_.GetPurchases().Store().SetPresenter(nullptr); }

// A purchase the player cancelled needs no word; a store out of reach does.
void Shop::Failed(foundation::PurchaseFailure failure) {
  // Every failure but Unreachable ends here in silence, so a new kind that needs a message must be
  // let through explicitly.
  if (failure != foundation::PurchaseFailure::Unreachable) return;
  auto& services = services_;
  // The button's callback captures the Services object through the local reference, not this Shop,
  // and closes the popup the way the back key would.
  services.popup.Invoke("store_unreachable_title", "store_unreachable",
                        {foundation::GenericPopupButton(
                            "ok", [&services] { services.ui.OnBack(); }, foundation::GenericButtonColor::Green)});
}

void Shop::AddHomeButtons(const shell::HomeLayout& home) {
  auto& services = services_;
  auto& coins = home.topBar.coins;
  // The plus takes its size from the coins' row: a row 60 high gives a 60 by 60 picture shifted by
  // 18. The height is read once, so a later change of the row does not resize it.
  const float height = coins.node.Size().y;
  auto& plus = widgets::Picture(coins.node, "coins_plus", art::ui::badge_plus,
                                widgets::Place::At({1, 0.5f}, {height * 0.3f, 0}, glm::vec2(height)));
  // A plain picture is made into a button by hand here, so it must be told to catch presses
  // itself.
  plus.raycastTarget = true;
  auto& control = plus.GetNode().Add<engine::ui::Button>();
  // The subscription is kept by a component on the plus's own node, so it goes when that node
  // goes.
  plus.GetNode().Add<widgets::ClickBinding>(
      control.clicked.Subscribe([&services] { services.states.shop.Activate(); }));

  auto& variables = services.GetPurchases().Variables();
  // This return has to stay below the plus, which is wanted with or without a starter pack.
  if (!services.GetPurchases().StarterPack()) return;
  // The slot's height of 220 holds the 150 of the button and the 56 of the time pill, with 14 to
  // spare.
  auto& slot = widgets::Add(home.content, "starter_pack_slot",
                            widgets::Place::At({0, 1}, kStarterButtonAt, glm::vec2(kStarterButtonSize, 220)));
  // The button and its countdown come and go together.
  auto& offer = widgets::Add(slot, "starter_pack_offer", widgets::Place::Fill());
  widgets::MakeRoundButton(kit_, offer,
                           {.name = "starter_pack",
                            .color = widgets::ButtonColor::Orange,
                            .place = widgets::Place::At({0.5f, 1}, {0, 0}, glm::vec2(kStarterButtonSize)),
                            .icon = art::ui::icon_shop,
                            .onClick = [&services] { services.states.starterPack.Activate(); }});
  auto& pill = widgets::Picture(offer, "time_pill", art::ui::pill, widgets::Place::At({0.5f, 0}, {0, 0}, {170, 56}),
                                widgets::palette::kShade);
  // Starts empty, as the time-limited button below is given this text to fill with the countdown.
  auto& timer = widgets::Literal(
      kit_, pill.GetNode(), "starter_pack_time", "", widgets::Place::Fill({12, 2, 12, 2}),
      {.type = widgets::Type::Caption, .color = widgets::palette::kGold, .lip = widgets::palette::kGoldLip});
  // The component sits on the slot, not on the offer it is given as buttonRoot, so hiding the
  // offer does not switch off the component that has to bring it back.
  slot.Add<widgets::UI_TimeLimitedButton>(
      widgets::UI_TimeLimitedButton::Settings{.timer = variables.starterPackButtonTimer,
                                              .featureDuration = variables.starterPackDuration,
                                              .featureDeadline = variables.starterPackDeadline,
                                              .timerText = &timer,
                                              .isFeatureEnabled = variables.starterPackEnabled,
                                              .featureCompleted = variables.starterPackBought,
                                              .buttonRoot = offer,
                                              .wallClock = services.WallClock()});
}

}  // namespace app
