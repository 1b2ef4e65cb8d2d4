/*
 * Keeps two framebuffers of one size: drawing goes to the multisampled one, and Resolve copies its
 * colour into the single-sampled one, because OpenGL ES cannot read pixels back from a
 * multisampled framebuffer. The size is fixed for the object's life.
 */
#include "engine/render/gl/frame_target.hpp"

#include <stdexcept>

namespace engine::gl {

namespace {

constexpr GLsizei kSamples = 4;

GLuint Storage(GLsizei samples, GLenum format, glm::ivec2 size) {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  return buffer;
}

}  // namespace

FrameTarget::FrameTarget(glm::ivec2 size) : size_(size) {
  colorSamples_ = Storage(kSamples, GL_RGBA8, size);
  depthStencil_ = Storage(kSamples, GL_DEPTH24_STENCIL8, size);
  // Zero samples gives ordinary storage. The format must match the multisampled colour, or the
  // resolving blit fails.
  color_ = Storage(0, GL_RGBA8, size);
  glGenFramebuffers(1, &multisampled_);
  glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorSamples_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
  // The check looks at the framebuffer bound now, so it has to come before the second one is
  // bound.
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glGenFramebuffers(1, &resolved_);
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // Framebuffer 0 is left bound, so Bind must be called before drawing here.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) throw std::runtime_error("the offscreen frame cannot be made");
}

FrameTarget::~FrameTarget() {
  glDeleteFramebuffers(1, &multisampled_);
  glDeleteFramebuffers(1, &resolved_);
  GLuint buffers[] = {colorSamples_, depthStencil_, color_};
  glDeleteRenderbuffers(3, buffers);
}

void FrameTarget::Resolve() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
  // The scissor also limits blits; a clip left on would copy only part of the frame. It stays off
  // afterwards.
  glDisable(GL_SCISSOR_TEST);
  // A multisample resolve needs equal source and target rectangles. Depth and stencil are not
  // copied.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
}

}  // namespace engine::gl
