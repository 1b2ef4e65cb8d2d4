/*
 * Draws image nodes through a camera into the fixture's offscreen 64² target and judges them by
 * the pixels read back. SetUp puts a camera node and a canvas node side by side under the scene's
 * root; the tests hang images under the canvas, set their fields and call Render, which refreshes
 * `pixels`. Pixel and LitPixels look at the last Render, so a changed field shows only after
 * another call. Node positions count from the centre with y up, screen positions from the top
 * left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/frame_renderer.hpp"
#include "engine/render/gl_fixture.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/node.hpp"

namespace engine {
namespace {

// Images on rectangle nodes, seen by a camera whose world units are the 64² view's pixels.
class ImageTest : public testing::GlTest {
 protected:
  void SetUp() override {
    // The base goes first: it makes the renderer and the target that Render draws into.
    GlTest::SetUp();
    auto& cameraNode = engine.GetScene().Root().AddChild("camera");
    camera = &cameraNode.Add<Camera>();
    // Half the view's height, 32, so 64 world units span 64 rows and one unit is one pixel.
    camera->SetOrthographicSize(static_cast<float>(size.y) / 2);
    camera->SetScreenSize(size);
    canvas = &engine.GetScene().Root().AddChild("canvas");
  }

  // An image over a rectangle whose bottom-left corner is `min`, in pixels from the view's centre.
  Image& AddImage(glm::vec2 min, glm::vec2 extent, const SpriteFrame& frame) {
    Node& node = canvas->AddChild("image");
    // With the pivot in the corner, the anchored position places the rectangle's bottom-left
    // corner, not its middle.
    node.SetPivot({0, 0});
    node.SetSizeDelta(extent);
    node.SetAnchoredPosition(min);
    return node.Add<Image>(frame);
  }

  void Render() {
    FrameRenderer frame(*renderer);
    frame.Render(*canvas, *camera, textures, meshes, Color::Black());
    pixels = renderer->ReadPixels();
  }

  Camera* camera = nullptr;
  Node* canvas = nullptr;
};

// A 16² picture: red 4² corners, green edges, blue middle; borders of 4 on every side.
SpriteFrame Framed(TextureStore& textures) {
  int page = textures.AddPage();
  std::vector<uint8_t> texels(16 * 16 * 4);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // Counts the axes on which the texel lies in a border: (13, 1) gives 2, a red corner; (8, 1)
      // gives 1, a green edge; (8, 8) gives 0, the blue middle.
      int edges = (x < 4 || x >= 12) + (y < 4 || y >= 12);
      uint8_t* t = &texels[static_cast<size_t>(y * 16 + x) * 4];
      t[edges == 2 ? 0 : edges == 1 ? 1 : 2] = 255;
      t[3] = 255;
    }
  }
  textures.Write(page, 0, 0, 16, 16, texels.data());
  // UVs are fractions of the whole page, so 16 texels end at 16 / kPageSize.
  float texel = 1.0f / TextureStore::kPageSize;
  return {static_cast<uint16_t>(page), {0, 0}, {16 * texel, 16 * texel}, {16, 16}, {4, 4, 4, 4}};
}

// Cuts each channel to on or off at half and drops alpha, so slight filtering does not upset a
// comparison with a pure colour.
glm::ivec3 Rgb(glm::ivec4 p) { return {p.r > 127, p.g > 127, p.b > 127}; }
constexpr glm::ivec3 kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

TEST_F(ImageTest, NineSliceKeepsCornersUnscaled) {
  // Screen pixels 8..56 across, 16..48 down.
  Image& image = AddImage({-24, -16}, {48, 32}, Framed(textures));
  image.mode = Image::Mode::Sliced;
  Render();
  // Unscaled corners are 4 pixels wide: the first covers 8..12 by 16..20, the opposite one 52..56
  // by 44..48.
  EXPECT_EQ(Rgb(Pixel(9, 17)), kRed);
  EXPECT_EQ(Rgb(Pixel(13, 17)), kGreen);  // stretched, the corner would reach past here
  EXPECT_EQ(Rgb(Pixel(54, 46)), kRed);
  EXPECT_EQ(Rgb(Pixel(50, 46)), kGreen);
  EXPECT_EQ(Rgb(Pixel(9, 30)), kGreen);
  EXPECT_EQ(Rgb(Pixel(32, 32)), kBlue);

  image.mode = Image::Mode::Simple;
  Render();
  // Stretched whole, the picture grows by 48 / 16 = 3 across and 32 / 16 = 2 down, so the red
  // corner now reaches x 20 and y 24.
  EXPECT_EQ(Rgb(Pixel(13, 17)), kRed);
}

TEST_F(ImageTest, FillsCoverTheirShare) {
  using F = Image::Fill;
  using O = Image::Origin;
  struct Case {
    F fill;
    O origin;
    bool clockwise;
    float amount;
    std::array<bool, 4> lit;  // quadrants: top-left, top-right, bottom-left, bottom-right
  };
  // The amounts are chosen so that a quadrant is either wholly lit or wholly dark. A radial fill
  // starts at its origin's side: from Left, clockwise by 0.75, it sweeps top-left, top-right and
  // bottom-right.
  const Case cases[] = {
      {F::Horizontal, O::Left, true, 0.5f, {true, false, true, false}},
      {F::Horizontal, O::Right, true, 0.5f, {false, true, false, true}},
      {F::Vertical, O::Bottom, true, 0.5f, {false, false, true, true}},
      {F::Radial, O::Top, true, 0.25f, {false, true, false, false}},
      {F::Radial, O::Top, false, 0.25f, {true, false, false, false}},
      {F::Radial, O::Left, true, 0.75f, {true, true, false, true}},
      {F::Radial, O::Bottom, true, 0, {false, false, false, false}},
  };
  Image& image = AddImage({-16, -16}, {32, 32}, textures.White());
  image.mode = Image::Mode::Filled;
  for (const Case& c : cases) {
    image.fill = c.fill;
    image.origin = c.origin;
    image.clockwise = c.clockwise;
    image.fillAmount = c.amount;
    Render();
    SCOPED_TRACE(std::to_string(static_cast<int>(c.fill)) + " " + std::to_string(static_cast<int>(c.origin)) + " " +
                 std::to_string(c.amount));
    const glm::ivec2 centres[] = {{24, 24}, {40, 24}, {24, 40}, {40, 40}};
    int quadrants = 0;
    for (int q = 0; q < 4; ++q) {
      EXPECT_EQ(Pixel(centres[q].x, centres[q].y).r > 127, c.lit[static_cast<size_t>(q)]) << "quadrant " << q;
      quadrants += c.lit[static_cast<size_t>(q)];
    }
    // A quadrant holds 16 × 16 = 256 pixels; the slack allows for the fill's edges.
    EXPECT_NEAR(LitPixels(), quadrants * 256, 24);
  }
}

TEST_F(ImageTest, TintAndGroupAlphaMultiply) {
  Image& image = AddImage({-16, -16}, {32, 32}, textures.White());
  image.color = Color::Hex(0xff8000);
  canvas->SetGroupAlpha(0.5f);
  Render();
  glm::ivec4 p = Pixel(32, 32);
  // Over black, half of red 255 is about 128 and half of green 128 is 64.
  EXPECT_NEAR(p.r, 128, 2);
  EXPECT_NEAR(p.g, 64, 2);
  EXPECT_NEAR(p.b, 0, 2);
}

TEST_F(ImageTest, PreserveAspectFitsInside) {
  SpriteFrame wide = textures.White();
  // Only the stated size sets the aspect, the texels stay white. 2:1 fits a 64² box as 64 × 32,
  // rows 16..48.
  wide.size = {2, 1};
  Image& image = AddImage({-32, -32}, {64, 64}, wide);
  image.preserveAspect = true;
  Render();
  EXPECT_NEAR(LitPixels(), 64 * 32, 64);
  EXPECT_GT(Pixel(32, 20).r, 127);
  EXPECT_LT(Pixel(32, 10).r, 127);
}

}  // namespace
}  // namespace engine
