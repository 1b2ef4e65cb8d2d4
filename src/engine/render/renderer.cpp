/*
 * Owns the GL objects that outlive a frame, chooses where frames go, and reads the last one back.
 * The constructor records the sprite vertex layout once in a vertex array that later frames only
 * bind. SetTarget makes or drops the offscreen frame that drawing and ReadPixels use, and SavePng
 * builds on ReadPixels.
 */
#include "engine/render/renderer.hpp"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <cstddef>

#include "engine/core/log.hpp"
#include "engine/render/gl/state.hpp"

namespace engine {

Renderer::Gl::Gl() {
  static_assert(sizeof(Vertex) == 28, "the sprite vertex layout below assumes a packed Vertex");
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  glGenBuffers(1, &vertices);
  glGenBuffers(1, &indices);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  // The element buffer binding belongs to the vertex array, so binding the array later brings the
  // index buffer back with it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  constexpr auto kStride = static_cast<GLsizei>(sizeof(Vertex));
  auto offset = [](size_t bytes) { return reinterpret_cast<void*>(bytes); };
  glEnableVertexAttribArray(gl::attribute::kPosition);
  glVertexAttribPointer(gl::attribute::kPosition, 3, GL_FLOAT, GL_FALSE, kStride, offset(offsetof(Vertex, position)));
  glEnableVertexAttribArray(gl::attribute::kUv);
  glVertexAttribPointer(gl::attribute::kUv, 2, GL_FLOAT, GL_FALSE, kStride, offset(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(gl::attribute::kPage);
  glVertexAttribPointer(gl::attribute::kPage, 1, GL_FLOAT, GL_FALSE, kStride, offset(offsetof(Vertex, page)));
  glEnableVertexAttribArray(gl::attribute::kColor);
  // Normalised: a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(gl::attribute::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, offset(offsetof(Vertex, color)));
  glBindVertexArray(0);
}

Renderer::Gl::~Gl() {
  glDeleteVertexArrays(1, &vao);
  glDeleteBuffers(1, &vertices);
  glDeleteBuffers(1, &indices);
}

Renderer::Renderer() : gl_(std::make_unique<Gl>()) {}
// Defined here, where Gl is a complete type, as unique_ptr needs that to delete it.
Renderer::~Renderer() = default;

void Renderer::SetTarget(Target target, glm::ivec2 size) {
  size = glm::max(size, glm::ivec2(1));
  // An offscreen frame of the same size is kept, so calling this before every frame allocates
  // nothing new.
  if (target == Target::Offscreen && (!gl_->offscreen || gl_->offscreen->Size() != size)) {
    gl_->offscreen = std::make_unique<gl::FrameTarget>(size);
  }
  if (target == Target::Screen) gl_->offscreen.reset();
  target_ = target;
  size_ = size;
}

std::vector<uint8_t> Renderer::ReadPixels() const {
  if (target_ == Target::Offscreen) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // glReadPixels cannot read a multisampled framebuffer, so the samples are merged first.
    gl_->offscreen->Resolve();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  auto row = static_cast<size_t>(size_.x) * 4;
  std::vector<uint8_t> bottomUp(row * static_cast<size_t>(size_.y));
  // Rows are whole 4-byte pixels, so this alignment adds no padding and the buffer size is exact.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<uint8_t> pixels(bottomUp.size());
  for (int y = 0; y < size_.y; ++y) {
    // GL returns the bottom row first: at a height of 3, output row 0 comes from row 2.
    std::copy_n(bottomUp.begin() + static_cast<long>(row * static_cast<size_t>(size_.y - 1 - y)), row,
                pixels.begin() + static_cast<long>(row * static_cast<size_t>(y)));
  }
  return pixels;
}

bool Renderer::SavePng(const std::string& path) const {
  std::vector<uint8_t> pixels = ReadPixels();
  // The frame holds premultiplied colour; a PNG wants it straight where it is not opaque.
  for (size_t i = 0; i < pixels.size(); i += 4) {
    // Alpha 0 would divide by zero and 255 changes nothing. Otherwise 64 at alpha 128 becomes
    // (16320 + 64) / 128 = 128.
    unsigned a = pixels[i + 3];
    if (a == 0 || a == 255) continue;
    for (size_t c = 0; c < 3; ++c)
      pixels[i + c] = static_cast<uint8_t>(std::min(255u, (pixels[i + c] * 255u + a / 2) / a));
  }
  // The surface points into pixels, which must outlive it.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size_.x, size_.y, 32, size_.x * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    log::Error("render", "cannot wrap the frame for saving: {}", SDL_GetError());
    return false;
  }
  bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) log::Error("render", "cannot save the frame to {}: {}", path, IMG_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace engine
