/*
 * Creates and places the nodes that widgets are built from. The picture and fill helpers go
 * through Add, and Add through Put, so placement rules live in Put alone.
 */
#include "widgets/kit.hpp"

namespace widgets {

engine::Node& Add(engine::Node& parent, std::string name, const Place& place) {
  auto& node = parent.AddChild(std::move(name));
  Put(node, place);
  return node;
}

void Put(engine::Node& node, const Place& place) {
  if (place.stretch) {
    node.Stretch(place.insets);
  } else {
    node.SetLayout({.anchorMin = place.anchor,
                    .anchorMax = place.anchor,
                    .pivot = place.pivot,
                    .anchoredPosition = place.position,
                    .sizeDelta = place.size});
  }
}

engine::Image& Picture(engine::Node& parent, std::string name, const engine::SpriteFrame& frame, const Place& place,
                       engine::Color tint) {
  auto& image = Add(parent, std::move(name), place).Add<engine::Image>(frame, tint);
  // One non-zero border is enough to slice the picture.
  bool sliced = frame.border != glm::vec4(0);
  image.mode = sliced ? engine::Image::Mode::Sliced : engine::Image::Mode::Simple;
  // Pictures let touches through by default; a caller that wants one to catch them turns this back
  // on, as the popup's dim does.
  image.raycastTarget = false;
  return image;
}

engine::Image& Picture(engine::Node& parent, std::string name, const engine::SpriteFrame& frame, glm::vec2 anchor,
                       glm::vec2 position) {
  // The anchor serves as pivot too: {1, 1} with position {-20, -20} puts the picture's top right
  // corner 20 units inside the parent's.
  return Picture(parent, std::move(name), frame, Place::At(anchor, position, frame.size));
}

engine::Image& Fill(engine::TextureStore& textures, engine::Node& parent, std::string name, engine::Color color) {
  auto& image = Add(parent, std::move(name), Place::Fill()).Add<engine::Image>(textures.White(), color);
  image.raycastTarget = false;
  return image;
}

}  // namespace widgets
