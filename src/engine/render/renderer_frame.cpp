// One frame of the renderer: walks the sorted items, batching sprites and instancing meshes, and
// keeps the clip, mask and depth state between them.
#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/gl/state.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

namespace {

using Item = DrawList::Item;
using Kind = DrawList::Kind;

// The blend functions below add the source colour at full weight, so it must already carry its
// alpha.
glm::vec4 Premultiplied(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

gl::MeshInstance Instance(const Item& item, const SpriteFrame& white) {
  const MeshMaterial& m = item.material;
  // An empty slot falls back to the white frame. Run fetches that frame only when NeedsWhite finds
  // such a slot, so the two conditions must agree.
  const SpriteFrame& a = m.slots[0].Valid() ? m.slots[0] : white;
  const SpriteFrame& b = m.slots[1].Valid() ? m.slots[1] : white;
  return {item.world,
          {a.uvMin, a.uvMax},
          {b.uvMin, b.uvMax},
          Premultiplied(m.tint),
          {a.page, b.page, m.occlusion, m.lit ? 1 : 0}};
}

bool NeedsWhite(const DrawList& list) {
  return std::ranges::any_of(list.Items(), [](const Item& item) {
    return item.kind == Kind::Mesh && !(item.material.slots[0].Valid() && item.material.slots[1].Valid());
  });
}

}  // namespace

// The state of one frame, made anew by each Renderer::Draw, so the clip and mask stacks start
// empty. It keeps references to the list and pointers to its items, so the list must not change
// while Run works.
class Renderer::Frame {
 public:
  Frame(Renderer& renderer, const DrawList& list) : r_(renderer), gl_(*renderer.gl_), list_(list) {}

  void Run(TextureStore& textures, const MeshStore& meshes, const glm::mat4& viewProjection, Color clear);

 private:
  void Begin(Color clear);
  void UploadTriangles();
  void SetUniforms(const glm::mat4& viewProjection);
  size_t DrawTriangles(size_t first);
  size_t DrawMeshes(size_t first, const MeshStore& meshes);
  void PushClip(glm::vec4 rect);
  void PopClip();
  void Mask(const Item& mask, bool push);
  void DrawRange(const Item& first, const Item& last);
  void SpriteState(Blend blend);

  Renderer& r_;
  Renderer::Gl& gl_;
  const DrawList& list_;
  SpriteFrame white_;
  std::vector<uint32_t> firstIndex_;  // per item, into the frame's index buffer
  // Open clips as x, y, width and height in scissor coordinates, each already cut by the clips
  // around it.
  std::vector<glm::ivec4> clips_;
  // Open masks, outermost first; their number is the stencil value that content must match.
  std::vector<const Item*> masks_;
  std::optional<int> depthOrder_;  // the order whose meshes the depth buffer holds
};

void Renderer::Frame::Run(TextureStore& textures, const MeshStore& meshes, const glm::mat4& viewProjection,
                          Color clear) {
  // Fetched before the pages sync, so that anything this call changes in the store can still reach
  // the GPU this frame.
  if (NeedsWhite(list_)) white_ = textures.White();
  Begin(clear);
  gl_.pages.Sync(textures);
  UploadTriangles();
  SetUniforms(viewProjection);
  const auto& items = list_.Items();
  // The two drawing cases return the index after their run and skip the increment; the others use
  // up one item and fall through to it.
  for (size_t i = 0; i < items.size();) {
    const Item& item = items[i];
    switch (item.kind) {
      case Kind::Triangles:
        i = DrawTriangles(i);
        continue;
      case Kind::Mesh:
        i = DrawMeshes(i, meshes);
        continue;
      case Kind::PushClip:
        PushClip(item.clip);
        break;
      case Kind::PopClip:
        PopClip();
        break;
      case Kind::PushMask:
        Mask(item, true);
        break;
      case Kind::PopMask:
        // The mask's own item is drawn again to undo its stencil marks, so the pop item needs no
        // geometry. A pop with no open mask is ignored.
        if (!masks_.empty()) Mask(*masks_.back(), false);
        break;
    }
    ++i;
  }
  // A list that ends with a clip or mask still open would otherwise leave its test on for later
  // drawing.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glBindVertexArray(0);
  if (r_.target_ == Target::Offscreen) gl_.offscreen->Resolve();
}

void Renderer::Frame::Begin(Color clear) {
  r_.drawCalls_ = 0;
  if (r_.target_ == Target::Offscreen) {
    gl_.offscreen->Bind();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glViewport(0, 0, r_.size_.x, r_.size_.y);
  // glClear obeys the scissor and the write masks, so these are reset first. SpriteState, for one,
  // leaves depth writes off, and the depth buffer would then keep the last frame's values.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_CULL_FACE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glStencilMask(0xff);
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  glClearDepthf(1);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glEnable(GL_BLEND);
  // With equality allowed, a later mesh at the same depth draws over an earlier one.
  glDepthFunc(GL_LEQUAL);
}

void Renderer::Frame::UploadTriangles() {
  // Sorting reorders the items, so the frame's indices are laid out anew in drawing order, each
  // made absolute, so that any run of consecutive items is one range.
  const auto& items = list_.Items();
  const auto& source = list_.Indices();
  std::vector<uint32_t> indices;
  indices.reserve(source.size());
  firstIndex_.assign(items.size(), 0);
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    firstIndex_[i] = static_cast<uint32_t>(indices.size());
    if (item.kind != Kind::Triangles && item.kind != Kind::PushMask) continue;
    // Source indices count from the item's first vertex: index 2 of an item that starts at vertex
    // 100 becomes 102. The sums can pass 65535, hence 32 bits.
    for (uint32_t k = 0; k < item.indexCount; ++k) indices.push_back(source[item.firstIndex + k] + item.firstVertex);
  }
  // Bound before the uploads because the element buffer is reached through the vertex array. The
  // array buffer binding is not part of that state, so it is bound by itself.
  glBindVertexArray(gl_.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gl_.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list_.Vertices().size() * sizeof(Vertex)),
               list_.Vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STREAM_DRAW);
}

void Renderer::Frame::SetUniforms(const glm::mat4& viewProjection) {
  gl_.meshes.Use();
  glUniformMatrix4fv(gl_.meshes.Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
  glUniform1i(gl_.meshes.Uniform("uPages"), 0);
  gl_.sprites.Use();
  glUniformMatrix4fv(gl_.sprites.Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
  glUniform1i(gl_.sprites.Uniform("uPages"), 0);
  // Uniforms stay with the program, so Mask, which sets 0.5 for its own shape, has to put -1 back.
  glUniform1f(gl_.sprites.Uniform("uAlphaCut"), -1);
}

void Renderer::Frame::SpriteState(Blend blend) {
  gl_.sprites.Use();
  glBindVertexArray(gl_.vao);
  // Sprites neither test nor write depth: they lie over whatever was drawn before them, and meshes
  // that follow in the same order still see the depth of earlier meshes.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glBlendFunc(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

// Both items must be elements of the list itself, as their addresses give their indices. If the
// first starts at index 12 and the last at 30 with 6 indices, this draws 24 indices from byte 48.
void Renderer::Frame::DrawRange(const Item& first, const Item& last) {
  size_t begin = firstIndex_[static_cast<size_t>(&first - list_.Items().data())];
  size_t end = firstIndex_[static_cast<size_t>(&last - list_.Items().data())] + last.indexCount;
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - begin), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(begin * sizeof(uint32_t)));
  ++r_.drawCalls_;
}

size_t Renderer::Frame::DrawTriangles(size_t first) {
  const auto& items = list_.Items();
  size_t last = first;
  // Only a change of blend or another kind of item ends the run. The page travels in each vertex,
  // and the items are already in drawing order, so neither page nor order splits a batch.
  while (last + 1 < items.size() && items[last + 1].kind == Kind::Triangles &&
         items[last + 1].blend == items[first].blend) {
    ++last;
  }
  SpriteState(items[first].blend);
  DrawRange(items[first], items[last]);
  return last + 1;
}

size_t Renderer::Frame::DrawMeshes(size_t first, const MeshStore& meshes) {
  const auto& items = list_.Items();
  const Item& head = items[first];
  // The first order with meshes needs no clear, as Begin has just done it.
  if (depthOrder_ && *depthOrder_ != head.order) {
    // A higher order lies above whatever depth the meshes below it left; the clear ignores the clip.
    glDisable(GL_SCISSOR_TEST);
    // Depth writes may be off after sprites, and glClear would then leave the depth untouched.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Only the test was switched off; the scissor rectangle itself is still the innermost clip's.
    if (!clips_.empty()) glEnable(GL_SCISSOR_TEST);
  }
  depthOrder_ = head.order;
  std::vector<gl::MeshInstance> instances;
  size_t next = first;
  // The head always matches itself, so next moves on by at least one and Run cannot stall. A new
  // order ends the run even for the same mesh, so that the depth can be cleared in between.
  for (; next < items.size() && items[next].kind == Kind::Mesh && items[next].mesh == head.mesh &&
         items[next].order == head.order;
       ++next) {
    instances.push_back(Instance(items[next], white_));
  }
  // An unknown mesh skips its whole run.
  if (head.mesh == 0 || head.mesh > meshes.Count()) return next;
  gl_.meshes.Use();
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl_.meshCache.Draw(meshes, head.mesh, instances);
  ++r_.drawCalls_;
  return next;
}

void Renderer::Frame::PushClip(glm::vec4 rect) {
  // Screen rectangles run from the top left; the scissor counts rows from the bottom.
  glm::ivec2 min{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(r_.size_.y - rect.y - rect.w))};
  // Edges round outwards, so partly covered pixels stay in. In a target 600 high, a clip at y 100
  // with height 50 spans scissor rows 450 to 500.
  glm::ivec2 max{static_cast<int>(std::ceil(rect.x + rect.z)), static_cast<int>(std::ceil(r_.size_.y - rect.y))};
  if (!clips_.empty()) {
    glm::ivec4 outer = clips_.back();
    min = glm::max(min, glm::ivec2(outer.x, outer.y));
    max = glm::min(max, glm::ivec2(outer.x + outer.z, outer.y + outer.w));
  }
  // Clips that do not overlap give a negative extent, which glScissor rejects; zero lets nothing
  // through.
  glm::ivec2 size = glm::max(max - min, glm::ivec2(0));
  clips_.emplace_back(min.x, min.y, size.x, size.y);
  glEnable(GL_SCISSOR_TEST);
  glScissor(min.x, min.y, size.x, size.y);
}

void Renderer::Frame::PopClip() {
  if (clips_.empty()) return;
  // The stored clips are already intersected, so going back to the outer one needs no
  // recalculation.
  clips_.pop_back();
  if (clips_.empty()) {
    glDisable(GL_SCISSOR_TEST);
  } else {
    glScissor(clips_.back().x, clips_.back().y, clips_.back().z, clips_.back().w);
  }
}

void Renderer::Frame::Mask(const Item& mask, bool push) {
  // Each open mask adds one to the stencil where it covers and where every outer mask covers too;
  // its content draws where the stencil equals the depth of open masks.
  auto level = static_cast<GLint>(masks_.size());
  SpriteState(Blend::Premultiplied);
  glEnable(GL_STENCIL_TEST);
  // The shape marks only the stencil and must not show in the picture.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glUniform1f(gl_.sprites.Uniform("uAlphaCut"), 0.5f);
  glStencilFunc(GL_EQUAL, level, 0xff);
  // Only the last operation takes effect where the stencil matches, as the depth test is off. With
  // one mask open, a push tests for 1 and raises covered pixels to 2; its pop tests for 2 and
  // lowers them to 1.
  glStencilOp(GL_KEEP, GL_KEEP, push ? GL_INCR : GL_DECR);
  DrawRange(mask, mask);
  glUniform1f(gl_.sprites.Uniform("uAlphaCut"), -1);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  if (push) {
    masks_.push_back(&mask);
  } else {
    masks_.pop_back();
  }
  // Read again after the stack has changed: content now tests against the new depth and leaves the
  // stencil as it is.
  level = static_cast<GLint>(masks_.size());
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glStencilFunc(GL_EQUAL, level, 0xff);
  if (level == 0) glDisable(GL_STENCIL_TEST);
}

void Renderer::Draw(const DrawList& list, TextureStore& textures, const MeshStore& meshes,
                    const glm::mat4& viewProjection, Color clear) {
  Frame(*this, list).Run(textures, meshes, viewProjection, clear);
}

}  // namespace engine
