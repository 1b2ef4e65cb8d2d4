// The button that changes the player's photo: it asks the gallery for one picture, or explains how
// to allow reading the photos when that is refused, and keeps the centred square of the picture
// chosen as the new photo. Whether that worked reaches the analytics as "success" or "fail".
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "foundation/events/payloads.hpp"
#include "foundation/ui/ui_widgets.hpp"
#include "platform/photo_picker.hpp"
#include "profile/photo/stored_photo.hpp"

namespace profile {

class UI_PhotosButton : public foundation::ButtonElement {
 public:
  static constexpr int FinalTextureSize = StoredPhoto::kSide;

  struct Services {
    StoredPhoto& profilePic;
    platform::PhotoPicker& picker;
    foundation::PopupEvent& popupOpenEvent;
    // Closes the popup that the event opened.
    std::function<void()> popUpClose;
    ProfileAnalytics& analytics;
  };

  explicit UI_PhotosButton(Services services) : services_(std::move(services)) {}

  void PickImage();
  void ShowPermissionPopup();
  // Nothing for a cancelled pick.
  void GetImage(const std::optional<std::filesystem::path>& path);

 protected:
  void OnButtonClick() override;

 private:
  bool StoreSquareOf(const std::filesystem::path& path);
  void ShowUnreadable();

  Services services_;
};

}  // namespace profile
