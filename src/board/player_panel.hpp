// One seat's panel on the match screen: the player's name and portrait, the points and a bar of
// them towards the target, and the turn clock, a ring about the portrait that empties as the turn
// runs out. The human's panel sits at the top left, the opponent's mirrored at the top right.
#pragma once

#include <functional>
#include <string>

#include "board/player_panel_clock.hpp"
#include "engine/core/random.hpp"
#include "engine/render/particle_system.hpp"
#include "widgets/counters.hpp"
#include "widgets/kit.hpp"

namespace board {

struct PlayerPanelParts {
  engine::Image& avatar;
  engine::Node& timerOn;
  engine::Node& timerOff;
  engine::Node& timerTextRoot;
  TurnCounter& timer;
  engine::Label& points;
  engine::Label& name;
  widgets::FilledProgressBar& progressBar;
  engine::Node& playerAvatarObject;
  engine::ParticleSystem& particles;
};

class PlayerPanel : public engine::Component {
 public:
  PlayerPanel(int id, PlayerPanelParts parts, engine::Random& random) : id_(id), parts_(parts), random_(random) {}

  // 1 for the human, 2 for the opponent.
  int Id() const { return id_; }
  // Where flying points aim.
  glm::vec3 AvatarPosition() const { return parts_.avatar.GetNode().WorldPosition(); }
  engine::Node& AvatarToScaleUp() const { return parts_.playerAvatarObject; }
  const PlayerPanelParts& Parts() const { return parts_; }

  void SetPlayerPanel(std::string_view name, const engine::SpriteFrame& avatar, std::function<void()> onTimerCallback);
  void SetPlayerName(std::string_view playerName);
  void SetPoints(std::string_view amount);
  void SetProgressBar(int amount, int maxAmount);
  void PlayParticles();
  // A running clock is never restarted.
  void StartTimer();
  void StopTimer();
  bool TimerShowing() const { return parts_.timerOn.ActiveSelf(); }

 private:
  int id_;
  PlayerPanelParts parts_;
  engine::Random& random_;
};

struct PlayerPanelSpec {
  int id = 1;
  // The opponent's panel: portrait at the right, texts aligned to it.
  bool mirrored = false;
  widgets::Place place;
  widgets::ButtonColor barColor = widgets::ButtonColor::Green;
};

PlayerPanel& BuildPlayerPanel(widgets::Kit& kit, engine::Node& parent, const PlayerPanelSpec& spec,
                              const engine::Clock& clock, TurnClockHooks hooks, engine::Random& random);

}  // namespace board
