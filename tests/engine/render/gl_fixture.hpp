// A hidden window with a GL ES 3 context, made once for a test program, and a renderer that draws
// into an offscreen frame of a chosen size. Pixels are read back as RGBA rows from the top.
#pragma once

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/engine.hpp"
#include "engine/render/renderer.hpp"
#include "gl_context.hpp"

namespace engine::testing {

class GlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(testing_support::EnsureHiddenGlContext()) << SDL_GetError(); }

  void SetUp() override {
    renderer = std::make_unique<Renderer>();
    renderer->SetTarget(Renderer::Target::Offscreen, size);
  }
  void TearDown() override { renderer.reset(); }

  // World units are pixels here: the origin at the centre, y up.
  glm::mat4 PixelProjection() const {
    glm::mat4 p(1);
    p[0][0] = 2.0f / static_cast<float>(size.x);
    p[1][1] = 2.0f / static_cast<float>(size.y);
    p[2][2] = 2.0f / 2000.0f;
    return p;
  }

  void Draw(const DrawList& list, Color clear = Color::Black()) {
    renderer->Draw(list, textures, meshes, PixelProjection(), clear);
    pixels = renderer->ReadPixels();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }

  // Pixels whose red, green or blue is above half.
  int LitPixels() const {
    int lit = 0;
    for (size_t i = 0; i < pixels.size(); i += 4) lit += pixels[i] > 127 || pixels[i + 1] > 127 || pixels[i + 2] > 127;
    return lit;
  }

  // The pixel at a screen position, from the top left.
  glm::ivec4 Pixel(int x, int y) const {
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
  }

  glm::ivec2 size{64, 64};
  Engine engine{7};
  TextureStore& textures = engine.Textures();
  MeshStore& meshes = engine.Meshes();
  std::unique_ptr<Renderer> renderer;
  std::vector<uint8_t> pixels;
};

}  // namespace engine::testing
