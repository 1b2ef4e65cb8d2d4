// The player's photo gallery, for choosing a profile picture: whether it may be read, picking one
// picture, loading it into pixels, and the way to the app's settings when reading is not allowed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Straight (not premultiplied) RGBA8, rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

struct ImageLimits {
  uintmax_t maxFileBytes = 16u << 20;
  int maxSide = 4096;
};

class PhotoPicker {
 public:
  using Picked = std::function<void(std::optional<std::filesystem::path>)>;

  virtual ~PhotoPicker() = default;
  virtual bool CanRead() const = 0;
  // Answers once: the chosen picture's path, or nothing when the player backs out.
  virtual void Pick(Picked done) = 0;
  // Nothing, with the reason in `error`, for a file that is not a PNG or JPEG picture or is too large.
  virtual std::optional<Image> Load(const std::filesystem::path& file, const ImageLimits& limits,
                                    std::string& error) const = 0;
  virtual void OpenSettings() = 0;
};

}  // namespace platform
