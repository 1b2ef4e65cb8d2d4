// What the renderer keeps on the graphics side between frames.
#pragma once

#include <GLES3/gl3.h>

#include <memory>

#include "engine/render/gl/frame_target.hpp"
#include "engine/render/gl/mesh_cache.hpp"
#include "engine/render/gl/page_array.hpp"
#include "engine/render/gl/program.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

struct Renderer::Gl {
  gl::Program sprites{gl::kSpriteVertex, gl::kSpriteFragment};
  gl::Program meshes{gl::kMeshVertex, gl::kMeshFragment};
  gl::PageArray pages;
  gl::MeshCache meshCache;
  std::unique_ptr<gl::FrameTarget> offscreen;
  GLuint vao = 0, vertices = 0, indices = 0;

  Gl();
  ~Gl();
};

}  // namespace engine
