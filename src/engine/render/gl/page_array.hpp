// The texture store's pages on the graphics side: one mipmapped 2D texture array, sampled
// trilinearly so that shrunken pictures stay calm. Only the changed rectangles of a page go up, at
// every level, as the store made them: nothing regenerates the levels of the whole array.
#pragma once

#include <GLES3/gl3.h>

#include "engine/render/texture_store.hpp"

namespace engine::gl {

class PageArray {
 public:
  PageArray();
  ~PageArray();
  PageArray(const PageArray&) = delete;
  PageArray& operator=(const PageArray&) = delete;

  // Brings the texture up to date with the store and binds it to texture unit 0.
  void Sync(TextureStore& store);

 private:
  void Allocate(int layers);
  void Upload(TextureStore::Page& page, int layer);

  GLuint texture_ = 0;
  int layers_ = 0;
  uint64_t version_ = ~uint64_t{0};
};

}  // namespace engine::gl
