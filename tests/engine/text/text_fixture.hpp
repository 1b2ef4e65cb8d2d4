// Tests of text with the fonts of the build and a label on a rectangle node ready to draw.
#pragma once

#include <gtest/gtest.h>

#include "../engine_fixture.hpp"
#include "engine/render/graphic.hpp"
#include "engine/text/label.hpp"
#include "engine/text/text_system.hpp"

namespace engine::testing {

class TextTest : public EngineTest {
 protected:
  Label& MakeLabel(glm::vec2 size, std::string_view markup = {}) {
    Node& node = Root().AddChild("label");
    node.SetSizeDelta(size);
    Label& label = node.Add<Label>(text);
    label.SetText(markup);
    return label;
  }

  // Draws the label alone into a fresh list.
  const DrawList& DrawOnly(Label& label) {
    list.Clear();
    DrawContext context{
        list, engine.Textures(), engine.Meshes(), camera, label.GetNode().WorldMatrix(), label.GetNode().GroupAlpha()};
    label.Draw(context);
    return list;
  }

  size_t QuadCount(const DrawList& drawn) const { return drawn.Vertices().size() / 4; }

  TextSystem text{engine.Textures(), DOMINOES_FONT_DIR};
  DrawList list;
  Camera camera;
};

}  // namespace engine::testing
