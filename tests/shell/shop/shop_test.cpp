/*
 * Drives the shop screen and the starter pack's popup through whole purchases and checks what the
 * player would see and own afterwards. A test opens a UI state with Open, lets the scripted store
 * hand over a pack with Deliver or refuse one with Fail, and then lets time pass so that flights,
 * counters and delayed closes can run. Both screens share one purchase service, one UI system and
 * one top bar, so a delivery can concern a screen that isn't showing. Stock changes at the
 * delivery itself while the displays catch up later, which is why many checks come in pairs around
 * a wait.
 */
#include "shell/shop/shop_behaviour.hpp"

#include <fmt/format.h>

#include "engine/ui/canvas.hpp"
#include "foundation/purchases/purchases_fixture.hpp"
#include "profile/profile_fixture.hpp"
#include "shell/shop/starter_pack_popup.hpp"

namespace shell {
namespace {

// The shop and the starter pack's popup over home, with the top bar, the purchase service over a
// store the test answers, and the app's own listener for the starter pack.
class ShopTest : public profile::testing::WithScreens<profile::testing::ProfileTest> {
 protected:
  // Builds in order of need: the top bar comes first because the shop and the popup both take a
  // reference to it, and home is activated last so that each test starts from a settled home
  // screen.
  ShopTest() {
    auto& canvas = Root().AddChild("canvas");
    canvas.Add<engine::ui::Canvas>(0);
    // The array's pointers start out indeterminate, so fill must set all nine before the panel is
    // built from them.
    std::array<const engine::SpriteFrame*, 9> icons;
    icons.fill(&art::ui::coin);
    auto& bar = profile::BuildResourcesTopPanel(kit, canvas, inventory, icons);
    topBar = &bar;
    // One day in seconds; the first visit to the shop sets the offer's deadline this far ahead.
    variables.starterPackDuration.SetValue(86400);
    variables.starterPacktimer.SetDaysFormat(
        [](int64_t days, int64_t hours) { return fmt::format("{}d {}h", days, hours); });
    variables.starterPackEnabled.SetValue(true);
    // This listener sits on the purchase service and belongs to neither screen, so the flag is set
    // even when home is showing.
    WireStarterPackBought(iap, variables.starterPackBought);
    shop = &BuildShop(kit, canvas, ui, shopState,
                      {.iapSystem = iap,
                       .variables = variables,
                       .profileHandler = profile,
                       .resourcesPanel = bar,
                       .isGameplayActive = gameplayActive,
                       .zentroveExtension = zentrove,
                       .localizer = localizer,
                       .wallClock = clock,
                       .random = engine.GetRandom(),
                       .audio = audio,
                       .openSettings = [] {}});
    // The result of Pack is dereferenced at once, so the test catalogue has to contain
    // kStarterPackCode.
    popup = &BuildStarterPackPopup(kit, canvas, ui, starterPackState,
                                   {.iapSystem = iap,
                                    .starterPackIAP = *iap.Pack(kStarterPackCode),
                                    .starterPackBought = variables.starterPackBought,
                                    .resourcesPanel = bar,
                                    .profileHandler = profile,
                                    .audio = audio,
                                    .random = engine.GetRandom()});
    home.Activate();
    Step(2);
  }

  // The half second lets the opening display finish, and it counts towards any delay that is
  // already running.
  void Open(foundation::UIStateBase& state) {
    state.Activate();
    Seconds(0.5);
  }
  // The store delivers a pack, as at the end of a purchase or at a start.
  void Deliver(const std::string& code) {
    // Replaces the store's whole list with a single transaction. The counter goes up first, giving
    // t1, t2 and so on, so no two deliveries in a test share an id.
    store.unfinished = {{"t" + std::to_string(++transactions), code}};
    iap.DeliverUnfinished();
  }
  bool OfferShown() const { return shop->Layout().starterPack.ActiveSelf(); }
  bool Blocked() const { return shop->InputBlocked(); }
  std::string ShopCoins() const { return std::string(shop->Layout().coins.value.VisibleText()); }

  foundation::UIState shopState{"shop", &ui};
  foundation::UIStatePopup starterPackState{"starter_pack", &ui};
  // Has no screen built for it; it serves to cover another state.
  foundation::UIStatePopup other{"other", &ui};
  ShopVariables variables{registry, remote, engine.GetClock(), engine.GetRoutines()};
  foundation::PurchaseRecords records{registry};
  foundation::testing::ScriptedStore store;
  // Built from the store and the records, so both have to be declared above it. Its resource
  // lookup captures the fixture, and saveNow reports success each time.
  foundation::IAPSystem iap{{.productPacks = foundation::testing::TestCatalogue(),
                             .store = store,
                             .resource = [this](std::string_view name) { return inventory.ByName(name); },
                             .records = records,
                             .saveNow = [] { return true; }}};
  foundation::BoolVariable gameplayActive{registry, Key("gameplay_active"), false};
  // Keys come back as their own text, except the countdown's pattern, whose {0} takes the
  // remaining time.
  foundation::Localizer localizer{
      [](std::string_view key) { return std::string(key) == "iap_time_left" ? "Ends in {0}" : std::string(key); },
      nullptr};
  profile::UI_ResourcesTopPanel* topBar = nullptr;
  UI_ShopBehaviour* shop = nullptr;
  UI_StarterPackBehaviour* popup = nullptr;
  int transactions = 0;
};

TEST_F(ShopTest, TheStarterPackIsBoughtOnEveryDeliveryWhicheverScreenShows) {
  for (auto* state : std::vector<foundation::UIStateBase*>{&home, &shopState, &starterPackState, &other}) {
    // The flag stays true once set, so it is cleared for each screen; otherwise the later rounds
    // would prove nothing.
    variables.starterPackBought.SetValue(false);
    Open(*state);
    Deliver(kStarterPackCode);
    EXPECT_TRUE(variables.starterPackBought.Value()) << state->Name();
    // Outlasts the popup's close at 4.8 s and the shop's blocker, so nothing from this round
    // reaches the next.
    Seconds(6);
    ui.OnBackAll();
    Open(home);
  }
  variables.starterPackBought.SetValue(false);
  Deliver("coins_1000");
  EXPECT_FALSE(variables.starterPackBought.Value());
}

TEST_F(ShopTest, ThePopupsDelayedCloseClosesOnlyThePopupItself) {
  Open(starterPackState);
  Deliver(kStarterPackCode);
  // 4.7 s and then 0.2 s more bracket the close that is due at 4.8 s.
  Seconds(4.7);
  EXPECT_EQ(ui.CurrentState(), &starterPackState);
  Seconds(0.2);
  EXPECT_EQ(ui.CurrentState(), &home) << "closed 4.8 s after the delivery";

  Open(starterPackState);
  Deliver(kStarterPackCode);
  Seconds(1);
  Open(other);
  // 1 s, the 0.5 s inside Open and these 4 s make 5.5 s, so the close fell due while the other
  // popup was on top.
  Seconds(4);
  EXPECT_EQ(ui.CurrentState(), &other) << "a popup opened over it stays";
  ui.OnBack();
  Seconds(0.5);
  EXPECT_EQ(ui.CurrentState(), &home) << "on top again, its display over, it closes itself";
}

TEST_F(ShopTest, ThePopupCountsUpFromTheBalanceBeforeTheDelivery) {
  Open(starterPackState);
  // Read before the delivery, because the service credits the stock at once and only the counter
  // lags behind.
  const int hints = inventory.Get(profile::Stock::Hints).Value();
  Deliver(kStarterPackCode);
  Step(1);
  auto& counter = topBar->GetPanelCounter("hints")->Counter();
  EXPECT_EQ(inventory.Get(profile::Stock::Hints).Value(), hints + 5) << "the service credited the pack";
  EXPECT_EQ(counter.VisibleText(), std::to_string(hints));
  Seconds(3);
  EXPECT_EQ(counter.VisibleText(), std::to_string(hints + 5));
}

TEST_F(ShopTest, TheFirstVisitStartsTheOffersTimeAndAVisitAfterItNeverShowsItAgain) {
  const auto now = static_cast<int>(clock.Now());
  Open(shopState);
  EXPECT_EQ(variables.starterPackDeadline.Value(), now + 86400);
  EXPECT_TRUE(OfferShown());
  // By now slightly less than 86400 s remain, so the text has already dropped below a full day.
  EXPECT_EQ(shop->Layout().starterPackTimer.VisibleText(), "Ends in 23:59:59");
  Open(home);
  // One second beyond the whole duration, so the offer has run out by the second visit, which must
  // not set a new deadline.
  clock.Advance(86401);
  Open(shopState);
  EXPECT_FALSE(OfferShown());
  EXPECT_EQ(variables.starterPackDeadline.Value(), now + 86400);
}

TEST_F(ShopTest, FromADayUpTheCountdownReadsInDaysAndHours) {
  variables.starterPackDuration.SetValue(172800);
  Open(shopState);
  // Just under 48 hours remain: one whole day and 23 whole hours, with the rest cut off.
  EXPECT_EQ(shop->Layout().starterPackTimer.VisibleText(), "Ends in 1d 23h");
}

TEST_F(ShopTest, ADeliveryDimsTheShopFliesTheCoinsToItsCounterAndLiftsTheBlocker) {
  Open(shopState);
  EXPECT_TRUE(OfferShown());
  EXPECT_EQ(ShopCoins(), "100");
  Deliver(kStarterPackCode);
  EXPECT_TRUE(Blocked());
  EXPECT_FALSE(OfferShown()) << "the delivered starter pack goes from the shop";
  // The pack's 2500 coins are in the stock at once, on top of the first 100, while the shop's own
  // counter reaches 2600 after the flight.
  EXPECT_EQ(Coins(), 2600);
  Seconds(4);
  EXPECT_EQ(ShopCoins(), "2600");
  EXPECT_EQ(std::ranges::count(milestones.milestones, "earn_coins"), 1);
  EXPECT_TRUE(Blocked());
  Seconds(2);
  EXPECT_FALSE(Blocked());
  EXPECT_EQ(ui.CurrentState(), &shopState) << "the shop closes nothing";
}

TEST_F(ShopTest, AFailedPurchaseLiftsTheBlockerAndChangesNothing) {
  Open(shopState);
  // The purchase below goes straight to the service and not through a shop button, so the blocker
  // is raised by hand.
  shop->DisableInput();
  iap.Buy("coins_1000");
  store.Fail(foundation::PurchaseFailure::Cancelled);
  Seconds(0.3);
  EXPECT_FALSE(Blocked());
  EXPECT_EQ(Coins(), 100);
  EXPECT_TRUE(OfferShown());
}

TEST_F(ShopTest, InAMatchTheShopShowsItsWayBackInPlaceOfTheGearAndTheBackground) {
  for (bool inMatch : {false, true}) {
    gameplayActive.SetValue(inMatch);
    Open(shopState);
    const auto& layout = shop->Layout();
    EXPECT_EQ(layout.returnButton.GetNode().ActiveSelf(), inMatch);
    EXPECT_EQ(layout.settingsButton.GetNode().ActiveSelf(), !inMatch);
    EXPECT_EQ(layout.background.ActiveSelf(), !inMatch);
    EXPECT_EQ(layout.topMask.ActiveSelf(), !inMatch);
    // Leaves the shop so that the next pass opens it anew with the other value of the flag.
    Open(home);
  }
}

}  // namespace
}  // namespace shell
