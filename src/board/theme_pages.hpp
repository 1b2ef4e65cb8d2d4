// The texture room that downloaded themes are laid in. Themes share pages: a picture goes in the first
// row of any page with room for it, a new row or page is opened only when none has, so a theme costs
// about what its pictures hold and not a whole page.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/picture_decode.hpp"
#include "engine/render/texture_store.hpp"

namespace board {

class ThemePages {
 public:
  explicit ThemePages(engine::TextureStore& textures) : textures_(textures) {}

  // The frames of the pictures; none when one is larger than a page, and then nothing is written.
  std::optional<std::map<std::string, engine::SpriteFrame>> Pack(
      const std::map<std::string, engine::DecodedPicture>& pictures);

 private:
  // A row of pictures across a page, as high as the first picture laid in it.
  struct Row {
    int y = 0;
    int height = 0;
    int x = 0;  // where its room begins
  };
  struct Page {
    int index = 0;
    std::vector<Row> rows;
    int bottom = 0;  // where the room below the rows begins
  };
  // The page and top-left corner of a box of that size, in the room the pages have left or on a new page.
  std::pair<int, glm::ivec2> Place(glm::ivec2 box);

  engine::TextureStore& textures_;
  std::vector<Page> pages_;
};

}  // namespace board
