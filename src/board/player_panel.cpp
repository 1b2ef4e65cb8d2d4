/*
 * Builds one seat's panel and drives it through a turn. BuildPlayerPanel creates the nodes, puts
 * the turn clock on the badge under the portrait and hands references to the pieces to the
 * component on the root; the setters then write straight into them. Whether the running ring's
 * node is active is the panel's only record that a turn is on, so StartTimer and StopTimer both
 * work through it.
 */
#include "board/player_panel.hpp"

#include "art/sprites.hpp"
#include "engine/tween/node_tweens.hpp"
#include "widgets/portrait.hpp"
#include "widgets/type.hpp"

namespace board {
namespace {

using widgets::Place;

constexpr glm::vec2 kPanelSize{470, 190};
constexpr float kAvatar = 150;
constexpr float kBounce = 15;

engine::ParticleSettings Sparks() {
  engine::ParticleSettings settings;
  settings.sprite = art::board::spark;
  settings.burst = 24;
  settings.lifetime = {0.5f, 0.9f};
  settings.speed = {180, 360};
  settings.gravity = -300;
  settings.size = {34, 6};
  settings.startColor = widgets::palette::kGold;
  return settings;
}

}  // namespace

void PlayerPanel::SetPlayerPanel(std::string_view name, const engine::SpriteFrame& avatar,
                                 std::function<void()> onTimerCallback) {
  parts_.name.SetPlainText(name);
  parts_.avatar.sprite = avatar;
  parts_.points.SetPlainText("0");
  // An empty callback is allowed, as the counter tests it before the call.
  parts_.timer.onComplete = std::move(onTimerCallback);
  parts_.timerOff.SetActive(true);
  parts_.timerOn.SetActive(false);
  parts_.timerTextRoot.SetActive(false);
}

void PlayerPanel::SetPlayerName(std::string_view playerName) { parts_.name.SetPlainText(playerName); }

void PlayerPanel::SetPoints(std::string_view amount) { parts_.points.SetPlainText(amount); }

void PlayerPanel::SetProgressBar(int amount, int maxAmount) {
  // A target of nothing is reached by any points at all.
  const float share = maxAmount > 0 ? static_cast<float>(amount) / static_cast<float>(maxAmount) : amount > 0 ? 1 : 0;
  // The share is not capped here: 30 of 120 passes 0.25, and 120 of 100 passes 1.2.
  parts_.progressBar.FillAmount(share);
}

void PlayerPanel::PlayParticles() { parts_.particles.Play(random_); }

void PlayerPanel::StartTimer() {
  // The ring stays up when the count runs out by itself, so StopTimer has to come before the next
  // start, or this returns early.
  if (parts_.timerOn.ActiveSelf()) return;
  parts_.timerOn.SetActive(true);
  parts_.timerOff.SetActive(false);
  parts_.timerTextRoot.SetActive(true);
  // Comes after the switches because a turn time of zero ends the count inside this call, and a
  // callback that stops the timer must have the last word on what shows.
  parts_.timer.Activated();
  auto& frame = parts_.playerAvatarObject;
  // Two yoyo loops, up by 15 and back in half a second; the rings, clock and sparks are children
  // and move along.
  engine::tween::MoveLocalY(frame, frame.LocalPosition().y + kBounce, 0.25f)
      .Loops(2, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::InOutSine);
}

void PlayerPanel::StopTimer() {
  parts_.timerOn.SetActive(false);
  parts_.timerTextRoot.SetActive(false);
  parts_.timerOff.SetActive(true);
  parts_.timer.Deactivated();
}

PlayerPanel& BuildPlayerPanel(widgets::Kit& kit, engine::Node& parent, const PlayerPanelSpec& spec,
                              const engine::Clock& clock, TurnClockHooks hooks, engine::Random& random) {
  const glm::vec2 side = spec.mirrored ? glm::vec2{1, 0.5f} : glm::vec2{0, 0.5f};
  // Sign of the offsets from the anchored edge, so one layout serves both panels: textX is 186
  // from the left or -186 from the right.
  const float inward = spec.mirrored ? -1.0f : 1.0f;
  auto& root = widgets::Add(parent, spec.mirrored ? "opponent_panel" : "player_panel", spec.place);
  root.SetSizeDelta(kPanelSize);

  auto& avatarObject = widgets::Add(root, "avatar", Place::At(side, {inward * 10, 0}, {kAvatar, kAvatar}));
  auto& timerOff = widgets::Picture(avatarObject, "timer_off", art::ui::portrait_ring, Place::Fill({-8, -8, -8, -8}),
                                    widgets::palette::kShade);
  auto portrait = widgets::MakePortrait(avatarObject, "portrait", art::portraits::default_, Place::Fill());
  auto& timerOn = widgets::Picture(avatarObject, "timer_on", art::hud::turn_ring, Place::Fill({-14, -14, -14, -14}));
  timerOn.mode = engine::Image::Mode::Filled;
  timerOn.fill = engine::Image::Fill::Radial;
  timerOn.origin = engine::Image::Origin::Top;
  timerOn.raycastTarget = false;
  auto& particleNode = avatarObject.AddChild("particles");
  auto& particles = particleNode.Add<engine::ParticleSystem>(Sparks());

  // Under the portrait, clear of the points bar beside it.
  const glm::vec2 badgeAt{0, -kAvatar * 0.5f - 16};
  auto& clockRoot = widgets::Add(avatarObject, "clock", Place::Centre(badgeAt, {72, 76}));
  widgets::Picture(clockRoot, "badge", art::hud::clock_badge, Place::Fill());
  auto& clockText = widgets::Literal(kit, clockRoot, "seconds", "", Place::Centre({0, 2}, {56, 44}),
                                     {.type = widgets::Type::Heading});

  const float textX = inward * (kAvatar + 36);
  const auto align = spec.mirrored ? engine::HorizontalAlign::Right : engine::HorizontalAlign::Left;
  auto& name = widgets::Literal(kit, root, "name", "", Place::At(side, {textX, 50}, {270, 44}),
                                {.type = widgets::Type::Caption, .align = align});
  auto& points = widgets::Literal(kit, root, "points", "0", Place::At(side, {textX, -4}, {270, 70}),
                                  {.type = widgets::Type::Large, .align = align});
  auto& bar = widgets::MakeProgressBar(root, "progress", Place::At(side, {textX, -62}, {250, 26}), spec.barColor, 0);

  auto& counter = clockRoot.Add<TurnCounter>(clock, std::move(hooks), &clockText, &timerOn);
  // Filled by position, so the order must follow the fields of PlayerPanelParts. Points and name
  // share a type, as do the three timer nodes, so a swap there would still compile.
  PlayerPanelParts parts{portrait.picture, timerOn.GetNode(), timerOff.GetNode(), clockRoot, counter, points, name, bar,
                         avatarObject,     particles};
  auto& panel = root.Add<PlayerPanel>(spec.id, parts, random);
  // The panel starts idle; with the ring left active the first StartTimer would return at once.
  timerOn.GetNode().SetActive(false);
  clockRoot.SetActive(false);
  return panel;
}

}  // namespace board
