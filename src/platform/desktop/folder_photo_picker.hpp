// The desktop's photo gallery: the pictures of one folder, by default the user's pictures folder.
// Pick raises `pickRequested` with the pictures found, for an in-game picker to show; the picker
// answers through Choose.
#pragma once

#include "engine/core/event.hpp"
#include "platform/photo_picker.hpp"

namespace platform {

class FolderPhotoPicker final : public PhotoPicker {
 public:
  // $XDG_PICTURES_DIR, or else Pictures in the home folder.
  static std::filesystem::path DefaultFolder();

  explicit FolderPhotoPicker(std::filesystem::path folder = DefaultFolder()) : folder_(std::move(folder)) {}

  bool CanRead() const override;
  void Pick(Picked done) override;
  std::optional<Image> Load(const std::filesystem::path& file, const ImageLimits& limits,
                            std::string& error) const override;
  void OpenSettings() override;

  // The PNG and JPEG files directly in the folder, by name.
  std::vector<std::filesystem::path> Pictures() const;
  // Ends the pick that is waiting, if any.
  void Choose(std::optional<std::filesystem::path> picture);

  engine::Event<const std::vector<std::filesystem::path>&> pickRequested;

 private:
  std::filesystem::path folder_;
  Picked waiting_;
};

}  // namespace platform
