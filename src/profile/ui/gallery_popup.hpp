// The in-game gallery: a popup with a scrolling grid of the pictures that the photo picker found, one
// control each, and a way out without choosing. Thumbnails are made a few at a time once the popup is
// open, so that opening it costs nothing however many pictures there are; each is kept for the next
// opening.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/render/image.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "platform/photo_picker.hpp"
#include "widgets/kit.hpp"

namespace profile {

using Chosen = std::function<void(std::optional<std::filesystem::path>)>;

class GalleryPicker : public foundation::UIBehaviour_Component {
 public:
  // Past these the grid stops: their thumbnails would fill more than two texture pages.
  static constexpr size_t kMaxPictures = 128;
  static constexpr int kThumbnailSide = 256;

  struct Services {
    foundation::UISystem& ui;
    foundation::UIStateBase& state;
    const platform::PhotoPicker& loader;
    engine::TextureStore& textures;
  };
  struct Views {
    engine::Node& grid;   // the scrolled content
    engine::Node& empty;  // the note shown when there is no picture
  };

  GalleryPicker(Services services, Views views) : services_(services), views_(views) {}

  // Opens the popup over the pictures; `chosen` is answered once, with nothing when the player leaves.
  void Open(std::vector<std::filesystem::path> pictures, Chosen chosen);
  void Choose(size_t index);
  void Deactivated() override;

  // Whether every picture shown has its thumbnail, or its mark of a picture that cannot be read.
  bool ThumbnailsDone() const { return next_ >= pictures_.size(); }

 protected:
  void Update(float deltaSeconds) override;

 private:
  struct Cell {
    engine::Handle<engine::Image> thumbnail;
  };
  void BuildGrid();
  void MakeNextThumbnail();
  std::optional<engine::SpriteFrame> Thumbnail(const std::filesystem::path& picture);
  engine::SpriteFrame PlaceOnPage(const std::vector<uint8_t>& premultiplied);
  void Answer(std::optional<std::filesystem::path> picture);

  Services services_;
  Views views_;
  std::vector<std::filesystem::path> pictures_;
  std::vector<Cell> cells_;
  Chosen chosen_;
  size_t next_ = 0;
  // Thumbnails made, or nothing for a file that is no picture.
  std::map<std::filesystem::path, std::optional<engine::SpriteFrame>> made_;
  std::vector<int> pages_;
  int placed_ = 0;
};

// Builds the popup's root for the gallery's state.
GalleryPicker& BuildGalleryPopup(widgets::Kit& kit, engine::Node& canvas, GalleryPicker::Services services);

}  // namespace profile
