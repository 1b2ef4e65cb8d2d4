/*
 * Takes a tap through to a stored photo. With permission to read, the picker is asked for a path
 * and its answer comes back later to GetImage, which has the file loaded, cut to a square and
 * stored, and then reports the outcome. Without permission a popup offers the way to the settings
 * instead, and the pick has to be started again by another call.
 */
#include "profile/photo/photos_button.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/routines.hpp"
#include "profile/photo/photo_square.hpp"

namespace profile {
namespace {
// Long enough for the settings page to take over before the popup goes.
constexpr double kCloseAfterSettings = 0.1;
}  // namespace

void UI_PhotosButton::OnButtonClick() {
  ButtonElement::OnButtonClick();
  PickImage();
}

void UI_PhotosButton::PickImage() {
  if (!services_.picker.CanRead()) {
    ShowPermissionPopup();
    return;
  }
  // The answer comes through a callback, so the button is held by a handle that is tested then; a
  // captured `this` could dangle.
  engine::Handle<UI_PhotosButton> self(this);
  services_.picker.Pick([self](std::optional<std::filesystem::path> path) {
    if (self) self->GetImage(path);
  });
}

void UI_PhotosButton::ShowPermissionPopup() {
  using foundation::GenericButtonColor;
  engine::Handle<UI_PhotosButton> self(this);
  services_.popupOpenEvent.Invoke("permission_denied", "photos_permission_denied_info",
                                  {foundation::GenericPopupButton(
                                       "close", [close = services_.popUpClose] { close(); }, GenericButtonColor::None),
                                   foundation::GenericPopupButton(
                                       "open_settings",
                                       [self] {
                                         // With the button gone, neither the settings open nor
                                         // does the popup close from here.
                                         if (!self) return;
                                         self->services_.picker.OpenSettings();
                                         engine::Routines::Current().After(*self, kCloseAfterSettings,
                                                                           self->services_.popUpClose);
                                       },
                                       GenericButtonColor::None)});
}

void UI_PhotosButton::GetImage(const std::optional<std::filesystem::path>& path) {
  // A cancelled pick leaves before the analytics, so it counts neither as a success nor as a
  // failure.
  if (!path) return;
  // False covers a file that cannot be loaded, a picture with no square to cut and a photo that
  // cannot be kept; all of them lead to the same popup and to "fail".
  const bool stored = StoreSquareOf(*path);
  if (!stored) ShowUnreadable();
  services_.analytics.SendProfilePicChangedEvent(stored ? "success" : "fail");
}

bool UI_PhotosButton::StoreSquareOf(const std::filesystem::path& path) {
  std::string error;
  auto picture = services_.picker.Load(path, platform::ImageLimits{}, error);
  // A picture without width or height has nothing to cut a square from.
  auto square = picture ? SquarePhoto(*picture, FinalTextureSize) : std::nullopt;
  if (!square) {
    // SquarePhoto gives no reason of its own, so an empty `error` gets its wording here. The log
    // takes the file name without its folders.
    engine::log::Warning("Profile", "the picture {} cannot be used: {}", path.filename().string(),
                         error.empty() ? "it is empty" : error);
    return false;
  }
  // The square was cut to FinalTextureSize, which is StoredPhoto::kSide, the one size that Store
  // accepts.
  return services_.profilePic.Store(*square);
}

void UI_PhotosButton::ShowUnreadable() {
  services_.popupOpenEvent.Invoke(
      "photo_unreadable", "photo_unreadable_info",
      {foundation::GenericPopupButton(
          "ok", [close = services_.popUpClose] { close(); }, foundation::GenericButtonColor::Green)});
}

}  // namespace profile
