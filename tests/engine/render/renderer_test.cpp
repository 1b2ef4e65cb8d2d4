/*
 * Feeds hand-built draw lists to the renderer and compares single pixels with colours worked out
 * beforehand. A test fills a DrawList with quads, clips, masks or meshes and hands it to the
 * fixture's Draw, which renders it, refreshes `pixels` and checks for GL errors; ExpectColor then
 * looks at that last frame, and LastDrawCalls tells whether items were batched. World (x, y) lies
 * at screen (32 + x, 32 - y), since the world counts from the centre with y up and Pixel from the
 * top left.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list.hpp"
#include "engine/render/gl_fixture.hpp"
#include "engine/render/shapes.hpp"

namespace engine {
namespace {

using RendererTest = testing::GlTest;

// A rectangle in pixel-world units (origin at the centre, y up) of one frame's picture.
std::vector<Vertex> Quad(glm::vec2 min, glm::vec2 max, const SpriteFrame& frame, Color color, float z = 0) {
  uint32_t c = PackColor(color);
  auto page = static_cast<float>(frame.page);
  // Corners run top-left, top-right, bottom-right, bottom-left, and the index lists below rely on
  // that order. The top corners take the smaller v because texture rows grow downwards. Each
  // vertex carries its page, so quads of different pages can share a batch.
  return {{{min.x, max.y, z}, frame.uvMin, page, c},
          {{max.x, max.y, z}, {frame.uvMax.x, frame.uvMin.y}, page, c},
          {{max.x, min.y, z}, frame.uvMax, page, c},
          {{min.x, min.y, z}, {frame.uvMin.x, frame.uvMax.y}, page, c}};
}

// The whole 64² view.
std::vector<Vertex> FullQuad(const SpriteFrame& frame, Color color) { return Quad({-32, -32}, {32, 32}, frame, color); }

void ExpectColor(glm::ivec4 actual, glm::ivec4 expected, int tolerance = 2) {
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(actual[c], expected[c], tolerance) << "channel " << c;
}

constexpr glm::ivec4 kBlack{0, 0, 0, 255};

TEST_F(RendererTest, QuadLandsOnItsPixels) {
  DrawList list;
  // Screen pixels 16..48 across and 8..24 down.
  list.AddQuads(Quad({-16, 8}, {16, 24}, textures.White(), Color::Hex(0x3366cc)));
  Draw(list);
  // World y 24 is screen row 32 - 24 = 8, and y 8 is row 24. The first two are the outermost
  // covered pixels, the other two lie just below and just left of the quad.
  ExpectColor(Pixel(16, 8), {0x33, 0x66, 0xcc, 255});
  ExpectColor(Pixel(47, 23), {0x33, 0x66, 0xcc, 255});
  ExpectColor(Pixel(20, 24), kBlack);
  ExpectColor(Pixel(15, 12), kBlack);
  EXPECT_EQ(renderer->LastDrawCalls(), 1);
}

TEST_F(RendererTest, BlendsPremultipliedAndAdditive) {
  struct Case {
    Blend blend;
    Color over;
    glm::ivec4 expected;
  };
  // Premultiplied blending gives over + under × (1 - alpha): half white on red is 128 + 127 = 255
  // in red and 128 in green and blue, and a clear colour changes nothing. Additive keeps the red
  // whole and adds half of the green.
  for (const Case& c : {Case{Blend::Premultiplied, Color::White().WithAlpha(0.5f), {255, 128, 128, 255}},
                        Case{Blend::Premultiplied, Color::Clear(), {255, 0, 0, 255}},
                        Case{Blend::Additive, Color::Hex(0x00ff00, 0.5f), {255, 128, 0, 255}}}) {
    DrawList list;
    list.AddQuads(FullQuad(textures.White(), Color::Hex(0xff0000)));
    list.AddQuads(FullQuad(textures.White(), c.over), c.blend);
    Draw(list);
    ExpectColor(Pixel(32, 32), c.expected);
  }
}

TEST_F(RendererTest, SpritesOfDifferentPagesBatchIntoOneCall) {
  SpriteFrame white = textures.White();
  int page = textures.AddPage();
  std::vector<uint8_t> blue(16 * 4, 0);
  for (size_t i = 0; i < blue.size(); i += 4) blue[i + 2] = blue[i + 3] = 255;
  textures.Write(page, 0, 0, 4, 4, blue.data());
  // The uv range has to stay inside the 4² texels just written; 0.0015 of a page's edge is under 4
  // texels while kPageSize is below 2667.
  SpriteFrame other{static_cast<uint16_t>(page), {0.0001f, 0.0001f}, {0.0015f, 0.0015f}, {1, 1}, {}};
  DrawList list;
  list.AddQuads(Quad({-32, -32}, {0, 32}, white, Color::Hex(0xff0000)));
  list.AddQuads(Quad({0, -32}, {32, 32}, other, Color::White()));
  Draw(list);
  EXPECT_EQ(renderer->LastDrawCalls(), 1);
  ExpectColor(Pixel(10, 32), {255, 0, 0, 255});
  ExpectColor(Pixel(50, 32), {0, 0, 255, 255});
}

TEST_F(RendererTest, ChangedTexelsReachTheNextFrame) {
  int page = textures.AddPage();
  SpriteFrame frame{static_cast<uint16_t>(page), {0.0001f, 0.0001f}, {0.0015f, 0.0015f}, {1, 1}, {}};
  DrawList list;
  list.AddQuads(FullQuad(frame, Color::White()));
  // This draw uses the page while its texels are still transparent, so the clear colour shows. The
  // same list turning green below proves that a write reaches a page the renderer has already
  // drawn from.
  Draw(list);
  ExpectColor(Pixel(32, 32), kBlack);
  std::vector<uint8_t> green(16 * 4, 0);
  for (size_t i = 0; i < green.size(); i += 4) green[i + 1] = green[i + 3] = 255;
  textures.Write(page, 0, 0, 4, 4, green.data());
  Draw(list);
  ExpectColor(Pixel(32, 32), {0, 255, 0, 255});
}

TEST_F(RendererTest, ClipsNestAndEnd) {
  DrawList list;
  list.PushClip({0, 0, 40, 40});
  // A nested clip is cut by the one around it: 20..60 within 0..40 leaves 20..40 across.
  list.PushClip({20, 20, 40, 40});
  list.AddQuads(FullQuad(textures.White(), Color::Hex(0xff0000)));
  // Each push needs its pop. The blue quad covers screen 0..8 by 56..64, outside the clipped part,
  // so it shows only once the clips have ended.
  list.PopClip();
  list.PopClip();
  list.AddQuads(Quad({-32, -32}, {-24, -24}, textures.White(), Color::Hex(0x0000ff)));  // bottom-left corner
  Draw(list);
  ExpectColor(Pixel(30, 30), {255, 0, 0, 255});
  ExpectColor(Pixel(10, 10), kBlack);  // outside the inner clip
  ExpectColor(Pixel(45, 30), kBlack);  // outside the outer clip
  ExpectColor(Pixel(30, 45), kBlack);
  ExpectColor(Pixel(2, 62), {0, 0, 255, 255});
}

TEST_F(RendererTest, MasksLimitWhatTheyHold) {
  SpriteFrame white = textures.White();
  std::vector<Vertex> left = Quad({-32, -32}, {0, 32}, white, Color::White());
  std::vector<Vertex> top = Quad({-32, 0}, {32, 32}, white, Color::White());
  // Two triangles that share the diagonal from top-left to bottom-right, in Quad's corner order.
  std::vector<uint16_t> indices{0, 1, 2, 0, 2, 3};
  DrawList list;
  list.PushMask(left, indices);
  // Red is left in the top-left quarter, where both halves overlap; the blue quad later fills the
  // quarter that neither mask covers.
  list.PushMask(top, indices);
  list.AddQuads(FullQuad(white, Color::Hex(0xff0000)));
  list.PopMask();
  list.PopMask();
  list.AddQuads(Quad({0, -32}, {32, 0}, white, Color::Hex(0x0000ff)));
  Draw(list);
  ExpectColor(Pixel(16, 16), {255, 0, 0, 255});  // inside both
  ExpectColor(Pixel(48, 16), kBlack);            // outside the left mask
  ExpectColor(Pixel(16, 48), kBlack);            // outside the top mask
  ExpectColor(Pixel(48, 48), {0, 0, 255, 255});  // after both ended
}

class MeshTest : public RendererTest {
 protected:
  void SetUp() override {
    RendererTest::SetUp();
    // Stored once per test, so all boxes of a list share one mesh id and can form a run.
    box = meshes.Add(MakeRoundedBox({16, 16, 16}, 2, 3));
  }
  void AddBox(DrawList& list, glm::vec3 at, Color color) {
    MeshMaterial material;
    material.tint = color;
    // Unlit, so a pixel shows the tint itself and not a shaded colour.
    material.lit = false;
    list.AddMesh(box, glm::translate(glm::mat4(1), at), material);
  }
  MeshId box = 0;
};

TEST_F(MeshTest, RunsOfOneMeshDrawInstanced) {
  DrawList list;
  AddBox(list, {-20, 0, 0}, Color::Hex(0xff0000));
  AddBox(list, {0, 0, 0}, Color::Hex(0x00ff00));
  AddBox(list, {20, 0, 0}, Color::Hex(0x0000ff));
  Draw(list);
  // Position and tint differ between the boxes but the mesh does not, so one call draws all three,
  // centred on screen x 12, 32 and 52.
  EXPECT_EQ(renderer->LastDrawCalls(), 1);
  ExpectColor(Pixel(12, 32), {255, 0, 0, 255});
  ExpectColor(Pixel(32, 32), {0, 255, 0, 255});
  ExpectColor(Pixel(52, 32), {0, 0, 255, 255});
}

TEST_F(MeshTest, HigherOrderLiesAboveNearerMesh) {
  DrawList list;
  // The projection keeps the sign of z, so a smaller z is nearer. The three boxes cover screen x
  // 24..40, 28..44 and 20..36.
  AddBox(list, {0, 0, 20}, Color::Hex(0x00ff00));   // far
  AddBox(list, {4, 0, -20}, Color::Hex(0xff0000));  // near, same order: in front
  // The order holds for what is added from here on; the first two boxes keep the lower one.
  list.SetOrder(1);
  AddBox(list, {-4, 0, 40}, Color::Hex(0x0000ff));  // farther still, but a higher order
  list.Sort();
  Draw(list);
  ExpectColor(Pixel(34, 32), {0, 0, 255, 255});  // all three overlap here
  ExpectColor(Pixel(42, 32), {255, 0, 0, 255});  // the near and the far one
  ExpectColor(Pixel(22, 32), {0, 0, 255, 255});
}

TEST_F(MeshTest, SameListGivesSamePixels) {
  DrawList list;
  list.AddQuads(FullQuad(textures.White(), Color::Hex(0x204060)));
  // Fractional edges and partial alpha make the frame sensitive to small differences between two
  // draws.
  AddBox(list, {3.3f, 1.7f, 0}, Color::Hex(0xc0a080, 0.8f));
  list.AddQuads(Quad({-20.5f, -7.25f}, {11.1f, 19.9f}, textures.White(), Color::Hex(0xffffff, 0.3f)));
  Draw(list);
  std::vector<uint8_t> first = pixels;
  Draw(list);
  EXPECT_EQ(first, pixels);
}

}  // namespace
}  // namespace engine
