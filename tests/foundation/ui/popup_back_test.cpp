#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/ui/ui_fixture.hpp"
#include "foundation/events/main_dispatcher.hpp"
#include "foundation/services/analytics_service.hpp"
#include "foundation/ui/back_key.hpp"
#include "foundation/ui/generic_popup.hpp"
#include "platform/wall_clock.hpp"

namespace foundation {
namespace {

// Discards all text and buttons, since the test looks at states and events and not at what the
// popup shows.
class NullView : public GenericPopupView {
 public:
  void SetTexts(std::string_view, std::string_view) override {}
  void ClearButtons() override {}
  void AddButton(std::string_view, GenericButtonColor, std::function<void()>) override {}
};

using PopupBackTest = engine::testing::UiTest;

// A popup raised over the home screen and closed by the back key, told to the local analytics.
TEST_F(PopupBackTest, TheBackKeyClosesAPopupOverAScreenAndTheChangesAreLogged) {
  const auto file = std::filesystem::path(::testing::TempDir()) / "popup_back_analytics.jsonl";
  // Removes what an earlier run may have left, so that old events cannot mix with this run's.
  std::filesystem::remove(file);
  platform::SimulatedWallClock clock{1'800'000'000};
  Facade bus;
  auto& analytics = bus.AddSystem<AnalyticsService>(file, clock);
  CustomAnalyticsShortcuts shortcuts{bus};
  UIStatePopup empty{"empty"};
  UIState home{"home"};
  UIStatePopup popupState{"generic_popup"};
  UISystem system{empty, shortcuts};
  home.SetSystem(&system);

  PopupEvent popupEvent;
  NullView view;
  auto& homeNode = canvas->AddChild("home");
  homeNode.AddChild("Content");
  auto& homeRoot = homeNode.Add<UIBehaviour>(system, std::vector<const UIStateBase*>{&home});
  auto& popupNode = canvas->AddChild("popup");
  popupNode.AddChild("Content");
  auto& popup = popupNode.Add<UIBehaviour_GenericPopup>(
      system, popupState,
      UIBehaviour_GenericPopup::Services{popupEvent, view, [](std::string_view key) { return std::string(key); }});
  MainDispatcher dispatcher{engine.GetDispatcher()};
  // Listens on the dispatcher's back event, so it has to be built before the press is sent.
  BackKeyHandler back{dispatcher.onBackPressed, system};
  Step();

  home.Activate();
  popupEvent.Invoke("exit_title", "exit_body", {});
  EXPECT_TRUE(popup.IsOpen());
  EXPECT_TRUE(homeRoot.IsOpen());
  // Passing true reports the back key as pressed in this update.
  dispatcher.Update(true);
  EXPECT_FALSE(popup.IsOpen());
  EXPECT_EQ(system.CurrentState(), &home);

  const auto events = analytics.TakeEvents();
  // The three events are the changes to home, to the popup and back to home; the last is the one
  // the key caused.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[2]["name"], "screen_change");
  EXPECT_EQ(events[2]["parameters"]["from"], "generic_popup");
  EXPECT_EQ(events[2]["parameters"]["to"], "home");
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace foundation
