// A domino on screen: the view of one `rules::TileValue`, whose object is its identity. It faces a
// direction on the table, answers the value questions of the rules and the hands, takes a press, a
// drag and a release and passes them on through three callbacks, and switches its looks (fades,
// glows, lock, shadow, shakes, bursts) through its visual half.
#pragma once

#include <functional>
#include <map>
#include <string>

#include <glm/glm.hpp>

#include "board/tile_material.hpp"
#include "board/tile_prefab_handler.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/camera.hpp"
#include "engine/task/task.hpp"
#include "foundation/variables/serializers.hpp"
#include "rules/tile_value.hpp"

namespace board {

class Tile : public engine::Component {
 public:
  using EDirection = rules::EDirection;
  using ETiles = rules::ETiles;
  using TileCallback = std::function<void(Tile&)>;
  using ClickCallback = std::function<void(Tile&, bool isDragging)>;

  static constexpr float SIZE_H = 4;
  static constexpr float SIZE_W = 2;
  static inline const glm::vec3 SCALE{50, 50, 50};
  // Euler angles of a tile laid in each direction on the table.
  static inline const std::map<EDirection, glm::vec3> DirectionRotation{{EDirection::North, {90, 0, -180}},
                                                                        {EDirection::East, {0, 90, -90}},
                                                                        {EDirection::South, {270, 90, -90}},
                                                                        {EDirection::West, {180, 90, -90}}};
  static inline const glm::vec3 LastTileEffectRotation{105, -25, -180};
  // Lift of the tile above the finger while it is dragged.
  static constexpr float touchOffsetValue = 0.2f;

  // `random` makes the tile's GUID and its shake; `hintHighlightEnabled` is the hints setting.
  Tile(TilePrefabHandler& prefab, foundation::BoolVariable& hintHighlightEnabled, engine::Random& random)
      : prefabHandler_(prefab), hintHighlightEnabled_(hintHighlightEnabled), random_(random) {}

  // `materials` and `materialsFaded` are a theme's seven faces, by pip value.
  void Init(const engine::Camera& mainCamera, rules::TileRef tileValue, const MaterialList& materials,
            const MaterialList& materialsFaded, const TileMaterial& shadowMaterial, const TileMaterial& lockedMaterial,
            ClickCallback OnClickCallback, TileCallback OnDragCallback, TileCallback OnDropCallback,
            engine::CancellationToken cancellationToken);
  void InitGoldTile(const engine::Camera& mainCamera, rules::TileRef tileValue,
                    engine::CancellationToken cancellationToken, ClickCallback OnClickCallback);

  const rules::TileRef& Value() const { return value_; }
  EDirection Direction() const { return direction_; }
  const std::string& GUID() const { return guid_; }
  bool IsDragging() const { return isDragging_; }
  bool MarkedAsPossibleToRemove() const { return markedAsPossibleToRemove_; }
  void IsDraggable(bool draggable) { isDraggable_ = draggable; }
  bool Draggable() const { return isDraggable_; }
  glm::vec3 StartPos() const { return startPos_; }
  TilePrefabHandler& PrefabHandler() const { return prefabHandler_; }
  const std::vector<engine::Node*>& Markers() const { return prefabHandler_.Markers(); }
  engine::Node* AdIconTransform() const { return prefabHandler_.AdIconTransform(); }

  bool IsSuit(int suit) const;
  bool IsSuit(ETiles suit) const { return IsSuit(rules::Pips(suit)); }
  bool IsDoublet() const;
  bool IsGolden() const;
  int Rank() const;

  void OnPointerDown(glm::vec2 pos);
  void OnDrag(glm::vec2 pos);
  void OnPointerUp();
  void DropTile();

  void SetDirection(EDirection dir) { direction_ = dir; }
  void SortMove(float posX, float duration, float delay);
  void Shake(float delay);
  engine::Task<> ShakeJump(int delay);
  engine::Bounds GetBounds() const { return prefabHandler_.GetBounds(); }
  glm::vec3 GetAllFivesPointPosition() const;
  glm::vec3 GetAllFivesPointPosition(EDirection dir) const;
  glm::vec3 AdIconPos() const;

  engine::Task<> ShowShadow(bool isTileFrontVisible, int delay);
  void HideShadow() { prefabHandler_.HideShadow(); }
  void FadeOut();
  void FadeIn();
  void EnableCollider();
  void DisableCollider();
  bool ColliderEnabled() const;
  void OnHintChanged();
  void EnableGreenGlow() { prefabHandler_.EnableGreenGlow(); }
  void EnableYellowGlow() { prefabHandler_.EnableYellowGlow(); }
  void DisableGlows() { prefabHandler_.DisableGlows(); }
  void ShowHint() { prefabHandler_.EnableHint(); }
  void ShowLockedIcon(bool hideIcon);
  void ShowPickerGlow(bool isLeftMatching, bool isRightMatching);
  void MarkAsPossibleToRemove();
  void UnMarkAsPossibleToRemove();
  void PlayParticlesSparks() { prefabHandler_.PlayParticlesSparks(); }
  void PlayParticlesBoom() { prefabHandler_.PlayParticlesBoom(); }
  void PlayParticlesPowerup() { prefabHandler_.PlayParticlesPowerup(); }
  void PlayParticlesRemoveDominoPowerup() { prefabHandler_.PlayParticlesRemoveDominoPowerup(); }

 protected:
  void Awake() override;
  void OnDestroy() override { hintSubscription_.Reset(); }

 private:
  void InitCommon(const engine::Camera& mainCamera, rules::TileRef tileValue, engine::CancellationToken token);
  // The touch projected onto the plane of the tile's parent.
  glm::vec3 Project(glm::vec2 pos) const;
  static engine::Task<> ShowShadowAfter(engine::Handle<Tile> self, bool isTileFrontVisible, int delay,
                                        engine::CancellationToken token);

  TilePrefabHandler& prefabHandler_;
  engine::Handle<engine::BoxCollider> collider_;
  foundation::BoolVariable& hintHighlightEnabled_;
  engine::Random& random_;
  TileCallback OnDragCallback_;
  TileCallback OnDropCallback_;
  ClickCallback OnClickCallback_;
  std::string guid_;
  rules::TileRef value_;
  EDirection direction_ = EDirection::North;
  engine::Handle<engine::Node> parentTransform_;
  glm::vec3 startPos_{0};
  const engine::Camera* camera_ = nullptr;
  glm::vec3 moveVector_{0};
  glm::vec3 touchOffset_{0};
  glm::vec3 currentScale_{1};
  bool isDragging_ = false;
  bool isDraggable_ = false;
  engine::CancellationToken cancellationToken_;
  bool markedAsPossibleToRemove_ = false;
  engine::Subscription hintSubscription_;
};

// A new random GUID in its 36-character hyphenated lowercase form.
std::string NewGuid(engine::Random& random);

}  // namespace board
