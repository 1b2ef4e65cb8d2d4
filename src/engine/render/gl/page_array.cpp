#include "engine/render/gl/page_array.hpp"

#include <bit>

namespace engine::gl {

namespace {

constexpr int kSize = TextureStore::kPageSize;
constexpr int kLevels = std::bit_width(static_cast<unsigned>(kSize));

}  // namespace

PageArray::PageArray() { glGenTextures(1, &texture_); }

PageArray::~PageArray() { glDeleteTextures(1, &texture_); }

void PageArray::Sync(TextureStore& store) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
  if (store.Version() == version_) return;
  version_ = store.Version();
  if (store.PageCount() == 0) return;
  bool grown = store.PageCount() != layers_;
  if (grown) Allocate(store.PageCount());
  bool changed = false;
  for (int i = 0; i < store.PageCount(); ++i) {
    auto& page = store.GetPage(i);
    if (!page.dirty && !grown) continue;
    // A new texture holds nothing yet, so every page goes up whole.
    if (grown) page.dirtyRect = {0, 0, kSize, kSize};
    Upload(page, i);
    changed = true;
  }
  if (changed) glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
}

void PageArray::Allocate(int layers) {
  // Immutable storage cannot grow, so a larger store gets a new texture.
  glDeleteTextures(1, &texture_);
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, kLevels, GL_RGBA8, kSize, kSize, layers);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  layers_ = layers;
}

void PageArray::Upload(TextureStore::Page& page, int layer) {
  glm::ivec4 r = page.dirtyRect;
  if (r.z > 0 && r.w > 0) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, kSize);
    const uint8_t* first = page.pixels.data() + (static_cast<size_t>(r.y) * kSize + static_cast<size_t>(r.x)) * 4;
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, r.x, r.y, layer, r.z, r.w, 1, GL_RGBA, GL_UNSIGNED_BYTE, first);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }
  page.dirty = false;
  page.dirtyRect = {0, 0, 0, 0};
}

}  // namespace engine::gl
