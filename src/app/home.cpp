#include "app/home.hpp"

#include "profile/ui/profile_exp.hpp"
#include "profile/ui/user_profile_picture.hpp"
#include "shell/home/dice_controller.hpp"
#include "shell/home/navigation_bar.hpp"
#include "shell/tutorial/tutorial_bubble.hpp"

namespace app {

shell::UI_DominoesHomeScreen& BuildHome(engine::Node& canvas, HomeParts parts) {
  auto& services = parts.services;
  auto& engine = services.GetEngine();
  auto& profile = services.Profile();
  auto layout = shell::BuildHomeLayout(parts.kit, canvas, engine.Meshes(), engine.GetRandom());
  // The live events' tutorials speak through the bubble over home.
  shell::BuildTutorialHelper(parts.kit, layout.content, engine.GetRandom(), services.tutorialHelper);
  auto& bar = layout.topBar;
  auto& area = bar.profile.GetNode();
  area.Add<profile::UI_ProfileExp>(profile.Exp(), bar.exp, nullptr, &bar.level);
  area.Add<shell::UI_HomeProfile>(profile.Handler(), profile.Stored().playerName, bar.name, bar.portrait.picture);
  area.Add<profile::UI_UserProfilePicture>(profile.Handler().Photo(), bar.portrait.picture);
  auto& coins =
      bar.coins.node.Add<widgets::UI_AnimatedResourceCounter>(profile.GetInventory().Coins(), &bar.coins.value);
  layout.die.Add<shell::UI_DiceController>(
      shell::UI_DiceController::Parts{engine.GetInput(), parts.camera, parts.events, services.Accelerometer()});
  return layout.root.Add<shell::UI_DominoesHomeScreen>(
      services.ui, services.states.home,
      foundation::UI_HomeScreen::Services{services.settings.lastPlayedDate, services.globalInputBlocked,
                                          services.WallClock()},
      layout, services.settings.online, coins,
      shell::UI_DominoesHomeScreen::Actions{.play = std::move(parts.play),
                                            .openSettings = [&services] { services.states.settings.Activate(); },
                                            .openProfile = [&services] { services.states.profile.Activate(); }});
}

void BuildHomeNavigation(engine::Node& canvas, Services& services, widgets::Kit& kit) {
  auto& engine = services.GetEngine();
  shell::BuildBottomNavigation(kit, canvas,
                               shell::BottomNavigationParts{
                                   .panel = {services.ui, services.Audio(), services.Haptic(), engine.GetClock()},
                                   // The collections and the shop come with their screens.
                                   .states = {nullptr, &services.states.home, nullptr},
                                   .safeAreaSystem = services.safeArea,
                                   // No banner yet.
                                   .bannerShowing = [] { return false; },
                               });
}

}  // namespace app
