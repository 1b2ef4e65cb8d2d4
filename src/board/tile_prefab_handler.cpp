/*
 * Builds the parts of a tile's look once, in Awake, and afterwards only shows, hides, tints or
 * animates them. The part pointers are null until then, so Awake must precede the other calls.
 * SetTile stores the normal and faded pairs, and the two material switches dress the mesh from
 * them. The shadow is shown and hidden by scale, the glows and the lock by activating their nodes,
 * and the bursts are rescaled at each play.
 */
#include "board/tile_prefab_handler.hpp"

#include "art/sprites.hpp"
#include "engine/tween/node_tweens.hpp"
#include "widgets/palette.hpp"

namespace board {
namespace {

// The glow and shadow pictures frame a 128 × 256 tile with room around it; a tile is 2 × 4.
constexpr float kPixelsPerUnit = 64;
constexpr float kCanvasUnitsPerWorldUnit = 192;
// Lies the pictures in the tile's face plane, their tall side along the tile.
constexpr glm::vec3 kInFacePlane{90, 0, 0};
// Just over the face, so marks and the lock read over the pips from either side.
constexpr float kOverFace = widgets::kDominoSize.y / 2 + 0.02f;

constexpr glm::vec3 kMarkStartScale{2.3f, 2.15f, 0.75f};
constexpr glm::vec3 kMarkEndScale{3.3f, 2.9f, 1};
constexpr float kMarkSeconds = 0.75f;
constexpr float kMarkAlpha = 0.8f;

// Turns pixels into world units: art 192 pixels wide spans 3 units, the tile's 2 and half a unit
// of room on each side.
glm::vec2 FramedSize(const engine::SpriteFrame& art) { return art.size / kPixelsPerUnit; }

// Speeds and sizes are in canvas units, which Play shrinks by 192: a speed of 576 covers 3 world
// units a second. The end colours passed in have alpha 0, so the sparks fade out.
engine::ParticleSettings Burst(int count, glm::vec2 speed, glm::vec2 size, engine::Color start, engine::Color end) {
  return {.sprite = art::board::spark,
          .burst = count,
          .lifetime = {0.45f, 0.8f},
          .speed = speed,
          .gravity = -900,
          .size = size,
          .startColor = start,
          .endColor = end,
          .blend = engine::Blend::Premultiplied};
}

}  // namespace

void TilePrefabHandler::Awake() {
  auto& node = GetNode();
  shadow_ = &node.AddChild("shadow");
  auto& shadowPicture = shadow_->AddChild("picture");
  // The shadow's own turn is set by ShowShadow; this undoes its quarter turn about the picture's normal.
  shadowPicture.SetLocalEuler({0, 0, -90});
  shadowPicture_ = &shadowPicture.Add<engine::Image>(art::board::tile_shadow);
  shadowPicture_->size = FramedSize(art::board::tile_shadow);
  // Needs only shadow_ and the initial default scale of 1, so it can run before the other parts
  // exist.
  ShowShadow(true);
  green_ = &Glow("glow_green", art::board::glow_green);
  yellow_ = &Glow("glow_yellow", art::board::glow_yellow);
  hint_ = &Glow("glow_hint", art::board::glow_hint);

  auto& body = node.AddChild("body");
  domino_ = &body.Add<widgets::Domino>(model_, 0, 0);

  // A quarter of the length is the middle of a half: on a tile 4 long, the E half runs from 0 to 2
  // and its mark sits at 1. The W marks mirror this on the negative side.
  selectedE_ = &EndMark("selected_e", widgets::kDominoSize.z / 4, false);
  selectedEOverlay_ = &EndMark("selected_e_overlay", widgets::kDominoSize.z / 4, true);
  selectedW_ = &EndMark("selected_w", -widgets::kDominoSize.z / 4, false);
  selectedWOverlay_ = &EndMark("selected_w_overlay", -widgets::kDominoSize.z / 4, true);

  locked_ = &node.AddChild("locked");
  locked_->SetLocalEuler(kInFacePlane);
  lockedPicture_ = &locked_->Add<engine::Image>(art::board::tile_locked);
  lockedPicture_->size = {widgets::kDominoSize.x, widgets::kDominoSize.z};
  locked_->SetActive(false);

  // The two ends and the two sides; the score label takes the one on the side it is asked for.
  for (glm::vec3 at : {glm::vec3{0, 0, 2}, glm::vec3{0, 0, -2}, glm::vec3{1, 0, 0}, glm::vec3{-1, 0, 0}}) {
    auto& marker = node.AddChild("marker");
    marker.SetLocalPosition(at);
    markers_.push_back(&marker);
  }
  // Where the offer puts its film badge while the golden tile is paid by an ad.
  if (golden_) {
    adIcon_ = &node.AddChild("ad_icon");
    adIcon_->SetLocalPosition({0, kOverFace, -1.2f});
  }

  sparks_ = &Particles("sparks",
                       Burst(26, {250, 650}, {26, 4}, engine::Color::Hex(0xfff2b0), engine::Color::Hex(0xf5a623, 0)));
  boom_ =
      &Particles("boom", Burst(40, {400, 900}, {40, 6}, engine::Color::Hex(0xffe680), engine::Color::Hex(0xe8770f, 0)));
  powerup_ = &Particles("powerup",
                        Burst(34, {300, 700}, {34, 6}, engine::Color::Hex(0xe0c8ff), engine::Color::Hex(0x7d4be0, 0)));
  removeDomino_ = &Particles(
      "remove_domino", Burst(34, {300, 700}, {34, 6}, engine::Color::Hex(0xffb3a8), engine::Color::Hex(0xe04240, 0)));
  // Has to follow the creation of the body and the shadow, both of which SetGoldenTile uses.
  if (golden_) SetGoldenTile();
}

engine::Node& TilePrefabHandler::Glow(const char* name, const engine::SpriteFrame& art) {
  auto& glow = GetNode().AddChild(name);
  glow.SetLocalEuler(kInFacePlane);
  glow.Add<engine::Image>(art).size = FramedSize(art);
  glow.SetActive(false);
  return glow;
}

// The overlay covers its whole half of the tile, while the plain mark is a small square that
// ShowSelectedGlow scales up. Both start hidden.
engine::Node& TilePrefabHandler::EndMark(const char* name, float z, bool overlay) {
  auto& mark = GetNode().AddChild(name);
  mark.SetLocalPosition({0, kOverFace, z});
  mark.SetLocalEuler(kInFacePlane);
  auto& picture = mark.Add<engine::Image>(overlay ? art::board::select_overlay : art::board::select_mark);
  picture.size = overlay ? glm::vec2{widgets::kDominoSize.x, widgets::kDominoSize.z / 2} : glm::vec2{0.9f, 0.9f};
  mark.SetActive(false);
  return mark;
}

engine::ParticleSystem& TilePrefabHandler::Particles(const char* name, const engine::ParticleSettings& settings) {
  return GetNode().AddChild(name).Add<engine::ParticleSystem>(settings);
}

// Index 0 of each pair is the left end, shown as the top, and index 1 the right. A shadow or lock
// material without a valid picture keeps the present sprite and changes only the colour.
void TilePrefabHandler::SetTile(const TileMaterial& left, const TileMaterial& right, const TileMaterial& leftFaded,
                                const TileMaterial& rightFaded, const TileMaterial& shadow,
                                const TileMaterial& locked) {
  materials_ = {left, right};
  materialsFaded_ = {leftFaded, rightFaded};
  if (shadow.mainTexture.Valid()) shadowPicture_->sprite = shadow.Frame();
  shadowPicture_->color = shadow.color;
  if (locked.mainTexture.Valid()) lockedPicture_->sprite = locked.Frame();
  lockedPicture_->color = locked.color;
  // This becomes the size that ShowShadow grows back to, so call SetTile while the shadow is at
  // full size. Read after HideShadow has finished, it would be 0 and the shadow would stay
  // invisible.
  shadowDefaultScale_ = shadow_->LocalScale();
  SetNormalMaterials();
}

void TilePrefabHandler::SetGoldenTile() {
  engine::MeshMaterial gold;
  gold.slots[0] = art::board::tile_golden;
  gold.slots[1] = art::board::tile_golden;
  gold.occlusion = 1;
  domino_->SetFaces(gold);
  shadowDefaultScale_ = shadow_->LocalScale();
}

void TilePrefabHandler::OverrideMaterials(const TileMaterial& top, const TileMaterial& bottom) {
  domino_->SetFaces(MeshFaces(top, bottom));
}

void TilePrefabHandler::SetNormalMaterials() {
  OverrideMaterials(materials_[0], materials_[1]);
  showsFaded_ = false;
}

void TilePrefabHandler::SetFadedMaterials() {
  OverrideMaterials(materialsFaded_[0], materialsFaded_[1]);
  showsFaded_ = true;
}

void TilePrefabHandler::ShowLockedIcon() { locked_->SetActive(true); }
void TilePrefabHandler::HideLockedIcon() { locked_->SetActive(false); }
bool TilePrefabHandler::LockedIconShown() const { return locked_->ActiveSelf(); }

void TilePrefabHandler::EnableGreenGlow() { green_->SetActive(true); }
void TilePrefabHandler::EnableYellowGlow() { yellow_->SetActive(true); }
void TilePrefabHandler::EnableHint() { hint_->SetActive(true); }

// Clears the picker's end marks along with the three glows, so a caller that wants only one of
// them off can't use this.
void TilePrefabHandler::DisableGlows() {
  for (auto* glow : {green_, yellow_, hint_, selectedE_, selectedW_, selectedEOverlay_, selectedWOverlay_})
    glow->SetActive(false);
}

// The world offset goes in first, because setting the world position afterwards would overwrite
// the local y. That y puts the shadow 0.35 behind whichever face is seen: below the front when it
// shows, on the front's side when the back shows. The scale tween then undoes a HideShadow.
void TilePrefabHandler::ShowShadow(bool isTileFrontVisible) {
  shadow_->SetWorldPosition(GetNode().WorldPosition() + shadowOffset);
  glm::vec3 local = shadow_->LocalPosition();
  local.y = isTileFrontVisible ? -0.35f : 0.35f;
  shadow_->SetLocalPosition(local);
  shadow_->SetLocalEuler(isTileFrontVisible ? glm::vec3{90, 0, 90} : glm::vec3{-90, -90, 0});
  engine::tween::ScaleLocal(*shadow_, shadowDefaultScale_, 0.15f);
}

// The node stays active at scale 0, so ShowShadow has only to scale it up again.
void TilePrefabHandler::HideShadow() { engine::tween::ScaleLocal(*shadow_, glm::vec3(0), 0.1f); }

// Expects a mark from EndMark, which gives it the picture used here. Scale loops belong to the
// node and alpha loops to the picture, so both are killed before new ones start; otherwise
// repeated calls would stack endless loops.
void TilePrefabHandler::ShowSelectedGlow(engine::Node& mark) {
  auto& tweens = engine::TweenSystem::Current();
  tweens.Kill(mark, true);
  mark.SetActive(true);
  auto& picture = *mark.Get<engine::Image>();
  tweens.Kill(picture, true);
  // Set after the kill, because the completion step of an earlier loop leaves the alpha at 0.
  picture.color.a = kMarkAlpha;
  const engine::Color remembered = picture.color;
  mark.SetLocalScale(kMarkStartScale);
  engine::tween::ScaleLocal(mark, kMarkEndScale, kMarkSeconds).Loops(-1, engine::LoopType::Restart);
  engine::Handle<engine::Image> handle(picture);
  engine::tween::Float(picture, kMarkAlpha, 0, kMarkSeconds, [handle](float a) { handle->color.a = a; })
      .Loops(-1, engine::LoopType::Restart)
      .OnComplete([handle, remembered] { handle->color = remembered.WithAlpha(0); });
}

// Prefers the matrix of the mesh body, so the bounds follow any movement of the body within the
// tile, and falls back to the tile's own node when there is no body.
engine::Bounds TilePrefabHandler::GetBounds() const {
  const auto* body = domino_->Body();
  const engine::Bounds local{-widgets::kDominoSize * 0.5f, widgets::kDominoSize * 0.5f};
  return engine::TransformBounds(body ? body->GetNode().WorldMatrix() : GetNode().WorldMatrix(), local);
}

// Rotation and scale are set anew at each play, since the tile may have turned or been resized.
// Dividing by the tile's scale cancels it: at scale 50 the node gets 1 / 9600, and 50 / 9600 is 1
// / 192 again. The floor of 1e-6 avoids a division by zero when the tile is scaled to nothing.
void TilePrefabHandler::Play(engine::ParticleSystem& particles) {
  auto& node = particles.GetNode();
  node.SetWorldRotation(glm::quat(1, 0, 0, 0));
  const glm::vec3 parentScale = GetNode().LossyScale();
  node.SetLocalScale(glm::vec3(1 / kCanvasUnitsPerWorldUnit) / glm::max(parentScale, glm::vec3(1e-6f)));
  particles.Play(random_);
}

}  // namespace board
