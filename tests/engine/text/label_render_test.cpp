#include <gtest/gtest.h>

#include "../render/gl_fixture.hpp"
#include "engine/render/graphic.hpp"
#include "engine/scene/camera.hpp"
#include "engine/text/label.hpp"
#include "engine/text/text_system.hpp"

namespace engine {
namespace {

class LabelRenderTest : public testing::GlTest {
 protected:
  LabelRenderTest() { size = {160, 64}; }

  // Counts pixels of the frame whose colour is mostly the given channel, left or right of the middle.
  int Count(int channel, bool leftHalf) const {
    int count = 0;
    for (int y = 0; y < size.y; ++y) {
      for (int x = leftHalf ? 0 : size.x / 2; x < (leftHalf ? size.x / 2 : size.x); ++x) {
        glm::ivec4 p = Pixel(x, y);
        count += p[channel] > 160 && p[(channel + 1) % 3] < 60 && p[(channel + 2) % 3] < 60;
      }
    }
    return count;
  }

  TextSystem text{textures, DOMINOES_FONT_DIR};
  Camera camera;
};

TEST_F(LabelRenderTest, ColouredSpansLandWhereTheyAreLaidOut) {
  Node node("label");
  node.SetSizeDelta({150, 60});
  Label& label = node.Add<Label>(text);
  label.SetSize(36);
  label.SetWrap(false);
  label.SetText("<color=#ff0000>HH</color> <color=#00ff00>HH</color>");
  DrawList list;
  DrawContext context{list, textures, meshes, camera, node.WorldMatrix(), 1};
  label.Draw(context);
  Draw(list);
  EXPECT_EQ(renderer->LastDrawCalls(), 1);
  EXPECT_GT(Count(0, true), 100);  // red ink on the left
  EXPECT_EQ(Count(0, false), 0);
  EXPECT_GT(Count(1, false), 100);  // green on the right
  EXPECT_EQ(Count(1, true), 0);
  EXPECT_EQ(Pixel(0, 0), glm::ivec4(0, 0, 0, 255));
}

}  // namespace
}  // namespace engine
