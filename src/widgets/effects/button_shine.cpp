#include "widgets/effects/button_shine.hpp"

#include "art/sprites.hpp"
#include "engine/render/mask.hpp"

namespace widgets {

ButtonBlink& AddButtonShine(GameButton& button) {
  // The face sits above the middle of the body: the lip and the shadow take the bottom.
  const glm::vec2 face = art::ui::shine_mask_wide.size;
  const float raise = (button.node.Size().y - face.y) / 2 - 6;
  auto& mask = Add(button.node, "shine", Place::Centre({0, raise}, face));
  mask.Add<engine::Mask>(art::ui::shine_mask_wide);
  // Over the body, under the icon and the label.
  mask.SetSiblingIndex(0);
  auto& band = mask.AddChild("band");
  // Set up before it first runs: an active blink starts its cycle as it is enabled.
  band.SetActive(false);
  auto& image = band.Add<engine::Image>(art::ui::shine);
  image.size = art::ui::shine.size;
  // Unseen until the first sweep.
  image.color = engine::Color::White().WithAlpha(0);
  image.raycastTarget = false;
  auto& blink = band.Add<ButtonBlink>();
  const float travel = face.x / 2 + art::ui::shine.size.x;
  blink.startLocalPos = {-travel, 0, 0};
  blink.stopLocalPos = {travel, 0, 0};
  blink.time = 0.6f;
  blink.isActive = true;
  band.SetActive(true);
  return blink;
}

}  // namespace widgets
