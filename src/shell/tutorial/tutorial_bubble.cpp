/*
 * Builds the tutorial helper's node tree: a resting mark, a bubble with two like containers
 * stacked in it, and a hand added after them. The containers, the bubble and the hand start at
 * scale 0, so nothing shows until the helper or its text panel scales them up. The references
 * gathered on the way are handed to the component that drives them.
 */
#include "shell/tutorial/tutorial_bubble.hpp"

#include "art/sprites.hpp"
#include "widgets/panels.hpp"
#include "widgets/tutorial/tutorial_figures.hpp"
#include "widgets/type.hpp"

namespace shell {
namespace {

constexpr glm::vec2 kBubbleSize{820, 330};
// Half the width, 95, less the 30 it is moved inwards leaves 65 past the card's edge; with the
// margin the half reach is 410 + 65 + 30 = 505.
constexpr glm::vec2 kMascotSize{190, 270};
// The mascot stands out past the card's left edge; a margin keeps both off the screen's edges.
constexpr float kHalfReach = kBubbleSize.x * 0.5f + 65 + 30;
// Where the bubble rests, and grows from, when nothing shows: the middle of the screen.
constexpr glm::vec2 kRestingPlace{0, 0};

// The card, label and logo hang under text_root and the mascot beside it, so the container can
// switch the two apart while both still scale with its node.
NMTutorialTextContainer& BuildContainer(widgets::Kit& kit, engine::Node& bubble, std::string name,
                                        engine::Random& random) {
  auto& node = widgets::Add(bubble, std::move(name), widgets::Place::Fill());
  auto& textRoot = widgets::Add(node, "text_root", widgets::Place::Fill());
  widgets::Card(textRoot, "card", widgets::Place::Fill());
  auto& label = widgets::Literal(kit, textRoot, "text", "", widgets::Place::Fill({250, 50, 50, 50}),
                                 {.type = widgets::Type::Body, .color = widgets::palette::kInk, .wrap = true});
  auto& logo = widgets::Picture(textRoot, "logo", {}, widgets::Place::At({1, 1}, {-20, -20}, {120, 120}));
  logo.GetNode().SetActive(false);
  auto& mascot = widgets::BuildMascot(node, widgets::Place::At({0, 0.5f}, {30, 0}, kMascotSize), random);
  node.SetLocalScale(0.0f);
  return node.Add<NMTutorialTextContainer>(NMTutorialTextContainer::Parts{{&label}, &logo, &mascot, textRoot},
                                           *kit.localizer);
}

}  // namespace

NMTutorialHelper& BuildTutorialHelper(widgets::Kit& kit, engine::Node& parent, engine::Random& random,
                                      foundation::TutorialHelperEvents& events) {
  auto& root = widgets::Add(parent, "tutorial_helper", widgets::Place::Fill());
  auto& resting = widgets::Add(root, "helper_default_position", widgets::Place::Centre(kRestingPlace, {10, 10}));
  auto& bubble = widgets::Add(root, "tutorial_bubble", widgets::Place::Centre(kRestingPlace, kBubbleSize));
  auto& first = BuildContainer(kit, bubble, "text_container_1", random);
  auto& second = BuildContainer(kit, bubble, "text_container_2", random);
  auto& panel = bubble.Add<NMTutorialTextPanel>(first, second);
  // The bubble's scale is the size an event asks for, while the containers grow from 0 to 1 inside
  // it; both must be above 0 for a card to be seen.
  bubble.SetLocalScale(0.0f);
  auto& hand = widgets::Picture(root, "tutorial_pointer", art::tutorial::hand,
                                widgets::Place::Centre({0, 0}, art::tutorial::hand.size));
  hand.GetNode().SetLocalScale(0.0f);
  return root.Add<NMTutorialHelper>(
      NMTutorialHelper::Parts{events, panel, bubble, resting, hand.GetNode(), kHalfReach});
}

}  // namespace shell
