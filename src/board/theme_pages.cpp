#include "board/theme_pages.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

namespace board {
namespace {

using Picture = engine::DecodedPicture;

// Pictures sit this far apart, their edge texels repeated into the room around them, so that a
// picture drawn to its edge (the table repeated over the felt, a sliced bar) filters in no neighbour
// and no blank, which would draw a seam at each repeat.
constexpr int kExtrude = 2;

std::vector<uint8_t> Extruded(const Picture& picture) {
  const int width = picture.width + 2 * kExtrude, height = picture.height + 2 * kExtrude;
  std::vector<uint8_t> texels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (int y = 0; y < height; ++y) {
    const int from = std::clamp(y - kExtrude, 0, picture.height - 1) * picture.width;
    for (int x = 0; x < width; ++x) {
      const int column = std::clamp(x - kExtrude, 0, picture.width - 1);
      std::memcpy(&texels[(static_cast<size_t>(y) * width + x) * 4],
                  &picture.rgba[(static_cast<size_t>(from) + column) * 4], 4);
    }
  }
  return texels;
}

}  // namespace

std::pair<int, glm::ivec2> ThemePages::Place(glm::ivec2 box) {
  constexpr int kSize = engine::TextureStore::kPageSize;
  for (auto& page : pages_) {
    for (auto& row : page.rows) {
      if (box.y > row.height || row.x + box.x > kSize) continue;
      row.x += box.x;
      return {page.index, {row.x - box.x, row.y}};
    }
    if (page.bottom + box.y > kSize) continue;
    page.rows.push_back({.y = page.bottom, .height = box.y, .x = box.x});
    page.bottom += box.y;
    return {page.index, {0, page.rows.back().y}};
  }
  pages_.push_back({.index = textures_.AddPage()});
  return Place(box);
}

std::optional<std::map<std::string, engine::SpriteFrame>> ThemePages::Pack(
    const std::map<std::string, Picture>& pictures) {
  constexpr int kSize = engine::TextureStore::kPageSize;
  auto box = [](const Picture& picture) { return glm::ivec2(picture.width, picture.height) + 2 * kExtrude; };
  for (const auto& [name, picture] : pictures) {
    if (picture.width <= 0 || picture.height <= 0 || glm::any(glm::greaterThan(box(picture), glm::ivec2(kSize))))
      return std::nullopt;
  }
  // The highest first, so that a row is not as high as one tall picture among low ones.
  std::vector<const std::pair<const std::string, Picture>*> order;
  for (const auto& entry : pictures) order.push_back(&entry);
  std::ranges::sort(order, [](const auto* a, const auto* b) {
    return a->second.height != b->second.height ? a->second.height > b->second.height : a->first < b->first;
  });
  std::map<std::string, engine::SpriteFrame> frames;
  for (const auto* entry : order) {
    const Picture& picture = entry->second;
    const auto [page, corner] = Place(box(picture));
    textures_.Write(page, corner.x, corner.y, box(picture).x, box(picture).y, Extruded(picture).data());
    const glm::vec2 at = glm::vec2(corner + kExtrude);
    const glm::vec2 size{static_cast<float>(picture.width), static_cast<float>(picture.height)};
    frames[entry->first] = {.page = static_cast<uint16_t>(page),
                            .uvMin = at / static_cast<float>(kSize),
                            .uvMax = (at + size) / static_cast<float>(kSize),
                            .size = size};
  }
  return frames;
}

}  // namespace board
