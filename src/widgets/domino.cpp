/*
 * Builds the domino's meshes and keeps its look in step with its pips, tint and optional custom
 * faces. The setters store their value and call Apply, which rewrites the body's material from the
 * stored state. Before Awake there is no body, so setters only store and Awake applies the result.
 */
#include "widgets/domino.hpp"

#include "engine/render/shapes.hpp"
#include "engine/scene/node.hpp"
#include "widgets/art.hpp"

namespace widgets {
namespace {

constexpr float kRounding = 0.32f;
constexpr int kSegments = 5;
constexpr glm::vec3 kPinSize{0.34f, 0.16f, 0.34f};
constexpr engine::Color kBrass = engine::Color::Hex(0xf2b640);

}  // namespace

DominoModel DominoModel::Make(engine::MeshStore& meshes) {
  // Adds two meshes to the store on each call, so one model is best shared by many dominoes.
  return {meshes.Add(engine::MakeRoundedBox(kDominoSize, kRounding, kSegments)),
          meshes.Add(engine::MakeRoundedBox(kPinSize, kPinSize.y * 0.49f, 3))};
}

void Domino::Awake() {
  body_ = &GetNode().Add<engine::MeshRenderer>();
  auto& pin = GetNode().AddChild("pin");
  pin.SetLocalPosition({0, kDominoSize.y / 2, 0});
  engine::MeshMaterial brass;
  brass.tint = kBrass;
  pin.Add<engine::MeshRenderer>(model_.pin, brass);
  Apply();
}

void Domino::SetPips(int left, int right) {
  left_ = left;
  right_ = right;
  faces_.reset();
  Apply();
}

void Domino::SetTint(engine::Color tint) {
  // While custom faces are set the tint is only remembered; it shows once SetPips drops them.
  tint_ = tint;
  Apply();
}

void Domino::SetFaces(const engine::MeshMaterial& faces) {
  faces_ = faces;
  Apply();
}

void Domino::Apply() {
  if (!body_) return;
  body_->mesh = model_.body;
  if (faces_) {
    body_->material = *faces_;
    return;
  }
  // Slot 1 lies towards +z, the left end; slot 0 towards -z, the right end.
  body_->material.slots[0] = PipFace(right_);
  body_->material.slots[1] = PipFace(left_);
  body_->material.tint = tint_;
  // Custom faces may have left another strength behind.
  body_->material.occlusion = 1;
}

}  // namespace widgets
