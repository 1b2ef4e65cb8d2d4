#include "engine/render/gl/page_array.hpp"

#include <bit>

namespace engine::gl {

namespace {

constexpr int kSize = TextureStore::kPageSize;
constexpr int kLevels = std::bit_width(static_cast<unsigned>(kSize));
static_assert(kLevels == TextureStore::kLevels, "the texture holds every level the store makes");
// A layer beyond the store's pages, so that the next page that text adds after the start fits without a
// new texture and a second upload of everything.
constexpr int kSpareLayers = 1;

}  // namespace

PageArray::PageArray() { glGenTextures(1, &texture_); }

PageArray::~PageArray() { glDeleteTextures(1, &texture_); }

void PageArray::Sync(TextureStore& store) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
  if (store.Version() == version_) return;
  version_ = store.Version();
  if (store.PageCount() == 0) return;
  bool grown = store.PageCount() > layers_;
  if (grown) Allocate(store.PageCount() + kSpareLayers);
  for (int i = 0; i < store.PageCount(); ++i) {
    auto& page = store.GetPage(i);
    if (!page.dirty && !grown) continue;
    // A new texture holds nothing yet, so every page goes up whole.
    if (grown && page.dirtyRect != glm::ivec4(0, 0, kSize, kSize)) {
      TextureStore::UpdateLevels(page);
      page.dirtyRect = {0, 0, kSize, kSize};
    }
    Upload(page, i);
  }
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

// The changed rectangle of every level goes up; the store makes the smaller levels first.
void PageArray::Upload(TextureStore::Page& page, int layer) {
  TextureStore::UpdateLevels(page);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  for (int level = 0; level < kLevels && page.dirtyRect.z > 0 && page.dirtyRect.w > 0; ++level) {
    glm::ivec4 r = TextureStore::LevelRect(page.dirtyRect, level);
    const int edge = kSize >> level;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, edge);
    const uint8_t* first = page.levels[static_cast<size_t>(level)].data() +
                           (static_cast<size_t>(r.y) * static_cast<size_t>(edge) + static_cast<size_t>(r.x)) * 4;
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, r.x, r.y, layer, r.z, r.w, 1, GL_RGBA, GL_UNSIGNED_BYTE, first);
  }
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  page.dirty = false;
  page.dirtyRect = {0, 0, 0, 0};
}

}  // namespace engine::gl
