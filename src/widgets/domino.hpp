// A domino in 3D: the ivory body with a pip picture on each half of its face and the brass pin in
// the middle. Its local x is its width (2), z its length (4) and +y its face; the left end lies
// towards +z.
#pragma once

#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/component.hpp"
#include "widgets/kit.hpp"

namespace widgets {

inline constexpr glm::vec3 kDominoSize{2, 0.9f, 4};

class Domino : public engine::Component {
 public:
  Domino(const DominoModel& model, int left, int right) : model_(model), left_(left), right_(right) {}

  int Left() const { return left_; }
  int Right() const { return right_; }
  void SetPips(int left, int right);
  void SetTint(engine::Color tint);

 protected:
  void Awake() override;

 private:
  void Apply();

  DominoModel model_;
  int left_;
  int right_;
  engine::MeshRenderer* body_ = nullptr;
  engine::Color tint_ = engine::Color::White();
};

}  // namespace widgets
