/*
 * Cuts the largest centred square out of a picture and resamples it to the side asked for.
 * SquarePhoto checks the input, describes the cut as a view on the caller's pixels and fills a new
 * image through Shrink or Grow, both of which read their source through that view. Premultiplied
 * is a separate step for pixels on their way to a texture, so that the square itself keeps its
 * plain colours.
 */
#include "profile/photo/photo_square.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace profile {
namespace {

// The part of the picture that the square is cut from.
struct Square {
  // Held by reference, so a Square must not outlive the picture it was made from.
  const platform::Image& picture;
  int left = 0;
  int top = 0;
  int side = 0;

  const uint8_t* Texel(int x, int y) const {
    // Four bytes a texel. The cast comes before the product, so that the offset is worked out in
    // size_t and not in int.
    return &picture.rgba[(static_cast<size_t>(top + y) * picture.width + left + x) * 4];
  }
};

// Shrinking averages every source texel under a target texel, so that no detail flickers away.
void Shrink(const Square& from, platform::Image& to) {
  const int side = to.width;
  for (int y = 0; y < side; ++y) {
    // Neighbouring target rows share a border, so each source row is counted once: shrinking 5
    // rows to 2 averages rows 0 to 1 and then rows 2 to 4.
    const int y0 = y * from.side / side;
    const int y1 = std::max(y0 + 1, (y + 1) * from.side / side);
    for (int x = 0; x < side; ++x) {
      const int x0 = x * from.side / side;
      const int x1 = std::max(x0 + 1, (x + 1) * from.side / side);
      std::array<uint32_t, 4> sum{};
      for (int sy = y0; sy < y1; ++sy) {
        for (int sx = x0; sx < x1; ++sx) {
          const uint8_t* texel = from.Texel(sx, sy);
          for (size_t c = 0; c < 4; ++c) sum[c] += texel[c];
        }
      }
      const auto count = static_cast<uint32_t>((y1 - y0) * (x1 - x0));
      uint8_t* out = &to.rgba[(static_cast<size_t>(y) * side + x) * 4];
      // Adding half the count rounds to the nearest value: a sum of 7 over 4 texels gives 2, where
      // plain division would give 1.
      for (size_t c = 0; c < 4; ++c) out[c] = static_cast<uint8_t>((sum[c] + count / 2) / count);
    }
  }
}

// Growing blends the four nearest texels.
void Grow(const Square& from, platform::Image& to) {
  const int side = to.width;
  const float step = static_cast<float>(from.side) / static_cast<float>(side);
  auto along = [&](int target, int& low, int& high, float& weight) {
    // Texel centres are matched, not corners. Growing 2 to 4 makes the step 0.5: target 1 falls at
    // 0.25, three parts texel 0 and one part texel 1, while target 0 falls at -0.25 and is clamped
    // to 0.
    const float at =
        std::clamp((static_cast<float>(target) + 0.5f) * step - 0.5f, 0.0f, static_cast<float>(from.side - 1));
    low = static_cast<int>(at);
    // At the last texel both neighbours are the same one, so that nothing outside the square is
    // read.
    high = std::min(low + 1, from.side - 1);
    weight = at - static_cast<float>(low);
  };
  for (int y = 0; y < side; ++y) {
    int y0 = 0, y1 = 0;
    float wy = 0;
    along(y, y0, y1, wy);
    for (int x = 0; x < side; ++x) {
      int x0 = 0, x1 = 0;
      float wx = 0;
      along(x, x0, x1, wx);
      uint8_t* out = &to.rgba[(static_cast<size_t>(y) * side + x) * 4];
      for (size_t c = 0; c < 4; ++c) {
        const float top = from.Texel(x0, y0)[c] * (1 - wx) + from.Texel(x1, y0)[c] * wx;
        const float bottom = from.Texel(x0, y1)[c] * (1 - wx) + from.Texel(x1, y1)[c] * wx;
        out[c] = static_cast<uint8_t>(std::lround(top * (1 - wy) + bottom * wy));
      }
    }
  }
}

}  // namespace

std::optional<platform::Image> SquarePhoto(const platform::Image& picture, int side) {
  if (picture.width <= 0 || picture.height <= 0 || side <= 0) return std::nullopt;
  // Texel does no bounds check of its own, so a buffer that is too short has to be turned away
  // here.
  if (picture.rgba.size() < static_cast<size_t>(picture.width) * picture.height * 4) return std::nullopt;
  const int cut = std::min(picture.width, picture.height);
  // A 1000 by 600 picture gives a cut of 600 with left 200 and top 0.
  const Square square{picture, (picture.width - cut) / 2, (picture.height - cut) / 2, cut};
  platform::Image result{side, side, std::vector<uint8_t>(static_cast<size_t>(side) * side * 4)};
  // Equal sides go to Shrink too, where each target covers exactly one texel and the result is a
  // plain copy.
  if (cut >= side) {
    Shrink(square, result);
  } else {
    Grow(square, result);
  }
  return result;
}

std::vector<uint8_t> Premultiplied(const platform::Image& picture) {
  std::vector<uint8_t> texels(picture.rgba);
  for (size_t i = 0; i + 3 < texels.size(); i += 4) {
    const unsigned alpha = texels[i + 3];
    // The 127 rounds to the nearest value. Alpha 255 leaves a colour as it is and alpha 0 makes it
    // 0.
    for (size_t c = 0; c < 3; ++c) texels[i + c] = static_cast<uint8_t>((texels[i + c] * alpha + 127) / 255);
  }
  return texels;
}

}  // namespace profile
