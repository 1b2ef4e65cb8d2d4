// The pictures that drawing samples from, kept on the processor side: pages of one size, in RGBA with
// premultiplied alpha, that the art atlases and the glyph cache fill, each with its chain of smaller
// levels. The renderer uploads every page into one texture array and re-uploads the parts marked
// changed, so sprites and text of any page draw in one batch. The smaller levels are made here, for
// the changed rectangle only: a glyph costs a few hundred texels, not a whole array of pages.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct SpriteFrame {
  uint16_t page = 0;
  // Texture coordinates, v growing downwards with the stored rows: uvMin is the picture's top-left
  // corner and uvMax its bottom-right one.
  glm::vec2 uvMin{0};
  glm::vec2 uvMax{1};
  glm::vec2 size{0};    // size in canvas units at which it was drawn
  glm::vec4 border{0};  // nine-slice insets in canvas units: left, bottom, right, top
  bool Valid() const { return size.x > 0 && size.y > 0; }
};

class TextureStore {
 public:
  static constexpr int kPageSize = 2048;
  // Levels of a page, from kPageSize² down to 1².
  static constexpr int kLevels = 12;

  struct Page {
    // levels[0] holds kPageSize² texels, RGBA, premultiplied, rows from the top; each next level is
    // half as wide and high, every texel the mean of four of the level above.
    std::vector<std::vector<uint8_t>> levels;
    bool dirty = true;
    glm::ivec4 dirtyRect{0, 0, kPageSize, kPageSize};  // x, y, width, height of level 0
    bool levelsStale = false;                          // the smaller levels lag behind dirtyRect

    std::vector<uint8_t>& Pixels() { return levels[0]; }
  };

  // A blank page, or one made of kPageSize² RGBA texels, with its smaller levels made.
  static Page MakePage(std::vector<uint8_t> pixels = {});
  // Remakes the smaller levels under the page's changed rectangle.
  static void UpdateLevels(Page& page);
  // The part of `level` that a rectangle of level 0 covers.
  static glm::ivec4 LevelRect(glm::ivec4 rect, int level);

  // A new blank page; returns its index.
  int AddPage();
  // Appends a page made ahead, whole, to be uploaded as it is; returns its index.
  int AddPage(Page page);
  // Copies a region of RGBA texels into a page and marks it for upload.
  void Write(int page, int x, int y, int width, int height, const uint8_t* rgba);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  Page& GetPage(int index) { return pages_[static_cast<size_t>(index)]; }
  // What the pages take in memory, every level counted; the texture array holds as much again.
  size_t Bytes() const;
  // Incremented whenever a page is added or changed, so a renderer can tell it has work.
  uint64_t Version() const { return version_; }

  // A page with one opaque white texel at its origin, for untextured shapes.
  SpriteFrame White();

 private:
  std::vector<Page> pages_;
  uint64_t version_ = 0;
  int whitePage_ = -1;
};

}  // namespace engine
