// A domino in 3D: the ivory body with a pip picture on each half of its face and the brass pin in
// the middle. Its local x is its width (2), z its length (4) and +y its face; the left end lies
// towards +z.
#pragma once

#include <optional>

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
  // Replaces the pip pictures by a material of the caller's: the picture of each slot (0 the right
  // end, 1 the left end), a tint and the strength of the cavity shading. Setting pips undoes it.
  void SetFaces(const engine::MeshMaterial& faces);
  engine::MeshRenderer* Body() const { return body_; }

 protected:
  void Awake() override;

 private:
  void Apply();

  DominoModel model_;
  int left_;
  int right_;
  engine::MeshRenderer* body_ = nullptr;
  engine::Color tint_ = engine::Color::White();
  std::optional<engine::MeshMaterial> faces_;
};

}  // namespace widgets
