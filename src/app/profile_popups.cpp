/*
 * Builds the gallery and the profile popup on one canvas and joins them through the photo service:
 * the profile popup has it as its picker, a pick request from it opens the gallery, and the
 * gallery's answer goes back to it.
 */
#include "app/profile_popups.hpp"

#include "engine/ui/button.hpp"
#include "profile/ui/gallery_popup.hpp"
#include "profile/ui/profile_popup.hpp"
#include "profile/ui/user_profile_picture.hpp"
#include "widgets/binding.hpp"
#include "widgets/effects/motion_effects.hpp"
#include "widgets/portrait.hpp"

namespace app {

void BuildProfilePopups(widgets::Kit& kit, engine::Engine& engine, Services& services, engine::Node& canvas) {
  auto& photos = services.Photos();
  auto& gallery =
      profile::BuildGalleryPopup(kit, canvas, {services.ui, services.states.gallery, photos, engine.Textures()});
  // The desktop's picker shows its pictures in the game's own gallery, which answers the pick.
  gallery.GetNode().Add<widgets::ClickBinding>(
      photos.pickRequested.Subscribe([&gallery, &photos](const std::vector<std::filesystem::path>& pictures) {
        // Choose gets the gallery's answer as it is, an empty optional included. The handler
        // refers to the gallery, so its subscription is kept on the gallery's own node.
        gallery.Open(pictures,
                     [&photos](std::optional<std::filesystem::path> picture) { photos.Choose(std::move(picture)); });
      }));
  auto& profileParts = services.Profile();
  // Holds services.ui by reference, so the UI system must outlive the popup.
  auto back = [&ui = services.ui] { ui.OnBack(); };
  profile::BuildProfilePopup(kit, canvas,
                             {.ui = services.ui,
                              .state = services.states.profile,
                              .input = engine.GetInput(),
                              .photo = profileParts.Photo(),
                              .picker = photos,
                              .analytics = profileParts.Events()},
                             {.profile = profileParts.Handler(),
                              .stored = profileParts.Stored(),
                              .popupOpenEvent = services.popup,
                              .back = back});
}

}  // namespace app
