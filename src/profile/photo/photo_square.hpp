// The square that the player's photo and the gallery's thumbnails are made of: the centred square of
// a picture, scaled to a given side. The square is cut before scaling, so that a long, narrow picture
// never grows into a huge one on the way.
#pragma once

#include <optional>

#include "platform/photo_picker.hpp"

namespace profile {

// Nothing for a picture with no width or height, or with fewer pixels than its size says.
std::optional<platform::Image> SquarePhoto(const platform::Image& picture, int side);

// The same pixels with their colour multiplied by their alpha, as texture pages hold them.
std::vector<uint8_t> Premultiplied(const platform::Image& picture);

}  // namespace profile
