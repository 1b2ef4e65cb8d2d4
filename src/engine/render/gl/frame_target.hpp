// An offscreen frame: 4x multisampled colour, depth and stencil, resolved into a plain colour buffer
// that can be read back.
#pragma once

#include <GLES3/gl3.h>

#include <glm/glm.hpp>

namespace engine::gl {

class FrameTarget {
 public:
  explicit FrameTarget(glm::ivec2 size);
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  glm::ivec2 Size() const { return size_; }
  void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, multisampled_); }
  // Averages the samples into the resolved buffer and leaves it bound for reading.
  void Resolve() const;

 private:
  glm::ivec2 size_;
  GLuint multisampled_ = 0, resolved_ = 0;
  GLuint colorSamples_ = 0, depthStencil_ = 0, color_ = 0;
};

}  // namespace engine::gl
