/*
 * Lists the pictures of a folder, hands one pick at a time to a listener, and decodes a chosen
 * file into tightly packed RGBA pixels. Pick stores its callback and raises the event; Choose
 * answers that callback once. Load is independent of the pick and checks file size, file type and
 * dimensions in turn, reporting the first failure through its error text.
 */
#include "platform/desktop/folder_photo_picker.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

#include "engine/core/log.hpp"

namespace platform {
namespace {

bool HasPictureExtension(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  // Lower-casing lets "Photo.JPG" match. The unsigned char parameter matters because tolower is
  // undefined for negative values.
  std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
  return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Decodes only what its first bytes show to be PNG or JPEG, whatever the file's name says.
Surface Decode(const std::filesystem::path& file, std::string& error) {
  SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
  if (!source) {
    error = "cannot open the file";
    return {nullptr, SDL_FreeSurface};
  }
  // Both checks put the read position back, so the loader below still starts at the first byte.
  if (!IMG_isPNG(source) && !IMG_isJPG(source)) {
    SDL_RWclose(source);
    error = "not a PNG or JPEG picture";
    return {nullptr, SDL_FreeSurface};
  }
  // The 1 makes SDL_image close the source, on failure too, so only the early return above closes
  // it by hand.
  Surface decoded(IMG_Load_RW(source, 1), SDL_FreeSurface);
  if (!decoded) error = "the picture cannot be read";
  return decoded;
}

// Expects four bytes per pixel. Rows are copied one by one because a surface's pitch may be wider
// than its pixels; a row 3 pixels wide copies 12 bytes and skips any padding.
Image ToImage(SDL_Surface& surface) {
  Image image{surface.w, surface.h, std::vector<uint8_t>(static_cast<size_t>(surface.w) * surface.h * 4)};
  const size_t row = static_cast<size_t>(surface.w) * 4;
  for (int y = 0; y < surface.h; ++y) {
    const auto* source = static_cast<const uint8_t*>(surface.pixels) + static_cast<size_t>(y) * surface.pitch;
    std::copy_n(source, row, image.rgba.data() + y * row);
  }
  return image;
}

}  // namespace

std::filesystem::path FolderPhotoPicker::DefaultFolder() {
  if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures) return pictures;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / "Pictures";
}

bool FolderPhotoPicker::CanRead() const {
  std::error_code error;
  return std::filesystem::is_directory(folder_, error);
}

std::vector<std::filesystem::path> FolderPhotoPicker::Pictures() const {
  std::vector<std::filesystem::path> pictures;
  std::error_code error;
  // A folder that cannot be opened gives an end iterator, and so an empty list.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    if (entry.is_regular_file(error) && HasPictureExtension(entry.path())) pictures.push_back(entry.path());
  }
  std::ranges::sort(pictures);
  return pictures;
}

void FolderPhotoPicker::Pick(Picked done) {
  // A pick still waiting is answered with nullopt before its callback is replaced. The new
  // callback is stored before the event, so a listener may call Choose at once.
  Choose(std::nullopt);
  waiting_ = std::move(done);
  pickRequested.Invoke(Pictures());
}

void FolderPhotoPicker::Choose(std::optional<std::filesystem::path> picture) {
  // Emptied before the call, so the callback can start another Pick and a second Choose does
  // nothing.
  if (auto done = std::exchange(waiting_, {})) done(std::move(picture));
}

std::optional<Image> FolderPhotoPicker::Load(const std::filesystem::path& file, const ImageLimits& limits,
                                             std::string& error) const {
  std::error_code sizeError;
  const auto bytes = std::filesystem::file_size(file, sizeError);
  // Checked before decoding, so a file over the limit is never read into memory.
  if (sizeError || bytes > limits.maxFileBytes) {
    error = sizeError ? "cannot open the file" : "the file is too large";
    return std::nullopt;
  }
  Surface decoded = Decode(file, error);
  if (!decoded) return std::nullopt;
  if (decoded->w > limits.maxSide || decoded->h > limits.maxSide) {
    error = "the picture is too large";
    return std::nullopt;
  }
  Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) {
    error = "the picture cannot be converted";
    return std::nullopt;
  }
  return ToImage(*rgba);
}

void FolderPhotoPicker::OpenSettings() {
  engine::log::Info("Photos", "the desktop has no settings page; pictures come from {}", folder_.string());
}

}  // namespace platform
