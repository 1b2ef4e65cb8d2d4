// The visual half of a tile on screen: the 3D domino with its normal and faded materials, the
// shadow on the felt, the green, yellow and hint glows, the lock, the direction picker's pulsing
// end marks, the score markers, the golden tile's ad icon and the four particle bursts. The tile's
// behaviour (`Tile`) switches all of them through here.
#pragma once

#include <array>
#include <vector>

#include "board/tile_material.hpp"
#include "engine/core/random.hpp"
#include "engine/render/image.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "widgets/domino.hpp"

namespace board {

class TilePrefabHandler : public engine::Component {
 public:
  TilePrefabHandler(const widgets::DominoModel& model, engine::Random& random, bool golden = false)
      : model_(model), random_(random), golden_(golden) {}

  // World offset of the shadow from the tile: a little to the right and towards the camera.
  static constexpr glm::vec3 shadowOffset{0.05f, 0, -0.12f};

  void SetTile(const TileMaterial& left, const TileMaterial& right, const TileMaterial& leftFaded,
               const TileMaterial& rightFaded, const TileMaterial& shadow, const TileMaterial& locked);
  void SetGoldenTile();
  // The mesh takes [bottom, top]: its first slot shows the right end, its second the left end.
  void OverrideMaterials(const TileMaterial& top, const TileMaterial& bottom);
  void SetNormalMaterials();
  void SetFadedMaterials();
  // Which pair the mesh shows now, for the hint switch's tests.
  bool ShowsFaded() const { return showsFaded_; }

  void ShowLockedIcon();
  void HideLockedIcon();
  bool LockedIconShown() const;

  void EnableGreenGlow();
  void EnableYellowGlow();
  void EnableHint();
  void DisableGlows();
  bool GreenGlowOn() const { return green_->ActiveSelf(); }
  bool YellowGlowOn() const { return yellow_->ActiveSelf(); }
  bool HintOn() const { return hint_->ActiveSelf(); }

  void ShowShadow(bool isTileFrontVisible);
  void HideShadow();
  engine::Node& Shadow() const { return *shadow_; }

  void ShowSelectedE() { ShowSelectedGlow(*selectedE_); }
  void ShowSelectedW() { ShowSelectedGlow(*selectedW_); }
  void ShowSelectedEOverlay() { selectedEOverlay_->SetActive(true); }
  void ShowSelectedWOverlay() { selectedWOverlay_->SetActive(true); }
  bool SelectedEOn() const { return selectedE_->ActiveSelf(); }
  bool SelectedWOn() const { return selectedW_->ActiveSelf(); }

  engine::Bounds GetBounds() const;
  const std::vector<engine::Node*>& Markers() const { return markers_; }
  engine::Node* AdIconTransform() const { return adIcon_; }
  widgets::Domino& Mesh() const { return *domino_; }

  void PlayParticlesSparks() { Play(*sparks_); }
  void PlayParticlesBoom() { Play(*boom_); }
  void PlayParticlesPowerup() { Play(*powerup_); }
  void PlayParticlesRemoveDominoPowerup() { Play(*removeDomino_); }
  const engine::ParticleSystem& ParticlesRemoveDominoPowerup() const { return *removeDomino_; }

 protected:
  void Awake() override;

 private:
  engine::Node& Glow(const char* name, const engine::SpriteFrame& art);
  engine::Node& EndMark(const char* name, float z, bool overlay);
  engine::ParticleSystem& Particles(const char* name, const engine::ParticleSettings& settings);
  void ShowSelectedGlow(engine::Node& mark);
  // Bursts fly in the screen's plane at canvas size, however the tile lies.
  void Play(engine::ParticleSystem& particles);

  widgets::DominoModel model_;
  engine::Random& random_;
  bool golden_;
  std::array<TileMaterial, 2> materials_;
  std::array<TileMaterial, 2> materialsFaded_;
  bool showsFaded_ = false;
  glm::vec3 shadowDefaultScale_{1};

  engine::Node* shadow_ = nullptr;
  engine::Image* shadowPicture_ = nullptr;
  engine::Node *green_ = nullptr, *yellow_ = nullptr, *hint_ = nullptr;
  widgets::Domino* domino_ = nullptr;
  engine::Node *selectedE_ = nullptr, *selectedEOverlay_ = nullptr;
  engine::Node *selectedW_ = nullptr, *selectedWOverlay_ = nullptr;
  engine::Node* locked_ = nullptr;
  engine::Image* lockedPicture_ = nullptr;
  std::vector<engine::Node*> markers_;
  engine::Node* adIcon_ = nullptr;
  engine::ParticleSystem *sparks_ = nullptr, *boom_ = nullptr, *powerup_ = nullptr, *removeDomino_ = nullptr;
};

}  // namespace board
