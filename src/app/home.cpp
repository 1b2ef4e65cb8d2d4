/*
 * Builds the home screen on the canvas and connects it to the player's profile, the settings, the
 * ads and the match. BuildHome lays out the nodes, hangs a component on each part that shows live
 * data, adds the modes menu and puts the screen's own component on the root last. A press on a
 * mode button goes to the menu's controller, which is given the function that starts a game. The
 * components belong to the node tree, and their callbacks refer to one another and to the
 * services, so the services must outlive the tree. The bottom bar is built by a separate call.
 */
#include "app/home.hpp"

#include <algorithm>

#include "app/shell_popups.hpp"
#include "profile/ui/profile_exp.hpp"
#include "profile/ui/user_profile_picture.hpp"
#include "shell/home/dice_controller.hpp"
#include "shell/home/navigation_bar.hpp"
#include "shell/modes/game_mode_order.hpp"
#include "shell/modes/mode_button.hpp"
#include "shell/modes/modes_layout.hpp"
#include "shell/modes/modes_menu.hpp"
#include "shell/tutorial/tutorial_bubble.hpp"
#include "widgets/binding.hpp"

namespace app {
namespace {
// The mode buttons draw in a little while the banner takes the bottom of the screen, so that the
// bar above it leaves them clear.
constexpr float kModesBesideBanner = 0.9f;

// The modes menu over home's buttons and switch, with its tutorials.
void AddModesMenu(const shell::HomeLayout& layout, const HomeParts& parts, const shell::NMTutorialHelper& helper);
// The toggle and the controller are captured by reference in the buttons' callbacks, so both must
// live as long as the buttons do.
void AddModeButtons(const shell::HomeLayout& layout, foundation::StringArrayVariable_Configurable& modeOrder,
                    const shell::OnlineOfflineToggleButton& toggle, shell::ModesMenuController& controller);

void MakeRoomForBanner(engine::Node& modes, Ads& ads) {
  // The callback holds a handle and not the node, because the ads may outlive home; the handle
  // answers null once the node is gone.
  engine::Handle<engine::Node> node(modes);
  modes.Add<widgets::ClickBinding>(ads.system.bannerAds.changed.Subscribe([node](bool showing) {
    // The scale is set outright and not multiplied, so repeated events do not shrink the buttons
    // further: a button 200 wide is drawn 180 wide beside the banner and 200 again without it.
    if (auto* modes = node.Get()) modes->SetLocalScale(glm::vec3(showing ? kModesBesideBanner : 1.0f));
  }));
}
}  // namespace

shell::UI_DominoesHomeScreen& BuildHome(engine::Node& canvas, HomeParts parts) {
  auto& services = parts.services;
  auto& engine = services.GetEngine();
  auto& profile = services.Profile();
  auto layout = shell::BuildHomeLayout(parts.kit, canvas, engine.Meshes(), engine.GetRandom());
  // The live events' tutorials speak through the bubble over home.
  auto& helper = shell::BuildTutorialHelper(parts.kit, layout.content, engine.GetRandom(), services.tutorialHelper);
  // It speaks over the tutorial's fader and over what the fader lets through.
  helper.GetNode().SetSortingOrder(kHighlightOrder + 2);
  auto& bar = layout.topBar;
  auto& area = bar.profile.GetNode();
  area.Add<profile::UI_ProfileExp>(profile.Exp(), bar.exp, nullptr, &bar.level);
  area.Add<shell::UI_HomeProfile>(profile.Handler(), profile.Stored().playerName, bar.name, bar.portrait.picture,
                                  services.Localizer(), services.Localization().languageChanged);
  // This is given the same portrait picture as the component above, so a change to either must
  // allow for the other.
  area.Add<profile::UI_UserProfilePicture>(profile.Handler().Photo(), bar.portrait.picture);
  // The reference is kept because the home screen below is given this counter.
  auto& coins =
      bar.coins.node.Add<widgets::UI_AnimatedResourceCounter>(profile.GetInventory().Coins(), &bar.coins.value);
  layout.die.Add<shell::UI_DiceController>(
      shell::UI_DiceController::Parts{engine.GetInput(), parts.camera, parts.events, services.Accelerometer()});
  AddModesMenu(layout, parts, helper);
  // The mode buttons share one parent, reached here through one of them, so scaling that node
  // covers them together.
  MakeRoomForBanner(*layout.allFives.node.Parent(), services.GetAds());
  // This goes on last because it takes the finished layout and the coin counter. The root owns the
  // component, and the caller gets only a reference to it.
  return layout.root.Add<shell::UI_DominoesHomeScreen>(
      services.ui, services.states.home,
      foundation::UI_HomeScreen::Services{services.settings.lastPlayedDate, services.globalInputBlocked,
                                          services.WallClock()},
      layout, coins,
      shell::UI_DominoesHomeScreen::Actions{.openSettings = [&services] { services.states.settings.Activate(); },
                                            .openProfile = [&services] { services.states.profile.Activate(); }});
}

namespace {
void AddModesMenu(const shell::HomeLayout& layout, const HomeParts& parts, const shell::NMTutorialHelper& helper) {
  auto& services = parts.services;
  auto menu = shell::BuildModesMenuLayout(parts.kit, layout);
  // The drawing callback copies layout, because the original is a local of BuildHome and is gone
  // by the time the player touches the switch.
  auto& toggle = layout.onlineToggle.GetNode().Add<shell::OnlineOfflineToggleButton>(
      services.Reachability(), services.states.noConnection,
      [layout](bool online, bool animate) { shell::DrawOnlineSwitch(layout, online, animate); });
  // The controller lives on what home's state shows and hides, so it wakes with home.
  auto& controller = layout.root.Child(0).Add<shell::ModesMenuController>(
      shell::ModesMenuController::Scene{
          .toggleButton = toggle,
          .blackFader = menu.blackFader,
          .tutorialHandTargets = {&layout.allFives.node, &layout.draw.node, &layout.block.node},
          .tutorialHand = menu.tutorialHand,
          .tutorialText = menu.tutorialText,
          .domino3D = layout.dominoes,
          .settingsTutorialRoot = menu.settingsTutorialRoot,
          .settingsTutorialScaleRoot = menu.settingsTutorialScaleRoot,
          .settingsButton = layout.settings.node},
      shell::ModesMenuController::Services{
          .uiSystem = services.ui,
          .stored = services.Shell(),
          .ftuePart2Enabled = services.Match().ftuePart2Enabled,
          .ftuePart2_1 = services.settings.ftuePart2Completed,
          .nextMatchEvent = services.nextMatchEvent,
          .inGameAlertEvent = services.inGameAlertEvent,
          .audio = services.Audio(),
          .setCurrentMode = parts.setMode,
          .currentMode = parts.currentMode,
          .showBanner = [&services] { services.GetAds().banner.SwitchBannerOn(); },
          .sendFtueEvent = parts.sendFtueEvent,
          .logStep = [&services](const std::string& name,
                                 int step) { services.analytics.LogEvent(name, "step", int64_t{step}); },
          .tutorialHelperActive = [&helper] { return helper.IsTutorialActive(); }});
  auto& close = menu.settingsTutorialClose;
  // The click is bound here because the controller did not exist when the close button was laid
  // out. Keeping the binding on the button's own node ends the two together.
  close.GetNode().Add<widgets::ClickBinding>(
      close.clicked.Subscribe([&controller] { controller.CloseSettingsTutorial(); }));
  AddModeButtons(layout, services.Shell().gameModeOrder, toggle, controller);
}

// Each mode button starts its mode through the menu, and the remote order lays the buttons out.
void AddModeButtons(const shell::HomeLayout& layout, foundation::StringArrayVariable_Configurable& modeOrder,
                    const shell::OnlineOfflineToggleButton& toggle, shell::ModesMenuController& controller) {
  // The buttons call the controller and not setMode, so the menu learns of the choice before a
  // game starts.
  auto choose = [&controller](rules::EMode mode, bool online, bool rules) {
    controller.SetCurrentMode(mode, online, rules);
  };
  // The switch is passed as a question and not as a value, so that a button can read it as it
  // stands when pressed.
  auto isOnline = [&toggle] { return toggle.IsOnline(); };
  layout.allFives.node.Add<shell::DominoesModeButton>(rules::EMode::AllFives, isOnline, choose);
  layout.draw.node.Add<shell::DominoesModeButton>(rules::EMode::Draw, isOnline, choose);
  layout.block.node.Add<shell::DominoesModeButton>(rules::EMode::Block, isOnline, choose);
  auto& modes = *layout.allFives.node.Parent();
  auto& order = modes.Add<shell::GameModeOrder>(modeOrder, layout.allFives.node, layout.draw.node, layout.block.node);
  // The buttons take the menu's rows from the top down in their order.
  std::vector<float> rows;
  // The heights are read from where the layout put the buttons, before this function's callback
  // can move any, and the callback keeps its own copy to deal out again on each ordering.
  for (size_t i = 0; i < modes.ChildCount(); ++i) rows.push_back(modes.Child(i).AnchoredPosition().y);
  // A larger y is higher up, so heights of 0, 200 and -200 become 200, 0 and -200, and the first
  // child gets 200.
  std::sort(rows.begin(), rows.end(), std::greater<>());
  order.onOrdered = [&modes, rows] {
    // The order of the children decides the row, so this has to run after they are rearranged. The
    // second bound keeps a child added later from reading past the recorded rows; it stays where
    // it is.
    for (size_t i = 0; i < modes.ChildCount() && i < rows.size(); ++i) {
      auto& button = modes.Child(i);
      // Only the height changes; each button keeps its own x.
      button.SetAnchoredPosition({button.AnchoredPosition().x, rows[i]});
    }
  };
}
}  // namespace

void BuildHomeNavigation(engine::Node& canvas, Services& services, widgets::Kit& kit,
                         foundation::UIStateBase* collections) {
  auto& engine = services.GetEngine();
  // Whether a banner shows is passed as a question, since banners come and go while the bar stays.
  // The caller supplies the collections' state, while home's and the shop's are taken from the
  // services.
  shell::BuildBottomNavigation(
      kit, canvas,
      shell::BottomNavigationParts{
          .panel = {services.ui, services.Audio(), services.Haptic(), engine.GetClock()},
          .states = {collections, &services.states.home, &services.states.shop},
          .safeAreaSystem = services.safeArea,
          .bannerShowing = [&services] { return services.GetAds().system.bannerAds.IsShowing(); },
      });
}

}  // namespace app
