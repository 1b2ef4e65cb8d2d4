// Carries a granted reward from where it was earned to the counter that shows it: a few copies of the
// reward's icon pop up at the start with a burst, spin, fly along two eased paths to the target and
// shrink away; then a callback lets the caller count its counter up. Flights belong to the parent
// they are made under: destroying it ends them, and their callbacks never run.
#pragma once

#include <array>
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/random.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/node.hpp"
#include "engine/task/task.hpp"
#include "engine/tween/ease.hpp"
#include "foundation/sound/audio_controller.hpp"

namespace profile {

// The icons that can fly, one per reward that the game credits.
enum class RewardFlight {
  Coin,
  Exp,
  LuckyDraw,
  ChangeDomino,
  RedrawDominoes,
  RemoveDomino,
  Hints,
  ShowDominoes,
  LuckySpin
};
inline constexpr int kRewardFlights = 9;

// How the flights look and move: the path's two eases and its time, and each icon's picture.
struct FlightLook {
  engine::Ease pathX = engine::Ease::InOutSine;
  engine::Ease pathY = engine::Ease::InBack;
  float time = 0.8f;
  std::array<const engine::SpriteFrame*, kRewardFlights> icons{};
  const engine::SpriteFrame* spark = nullptr;
  const engine::SpriteFrame* showDominoesEffect = nullptr;
};

class FlyingRewardController {
 public:
  FlyingRewardController(FlightLook look, foundation::AudioController& audio, engine::Random& random)
      : look_(look), audio_(audio), random_(random) {}

  // One flight of `amount`; nothing, and no callback, for an amount of 0.
  engine::Task<> Show(RewardFlight kind, int amount, glm::vec3 start, glm::vec3 target, engine::Node& parent,
                      std::function<void()> callback);
  engine::Task<> ShowCoinReward(int amount, glm::vec3 start, glm::vec3 target, engine::Node& parent,
                                std::function<void()> callback) {
    return Show(RewardFlight::Coin, amount, start, target, parent, std::move(callback));
  }
  engine::Task<> ShowExpReward(int amount, glm::vec3 start, glm::vec3 target, engine::Node& parent,
                               std::function<void()> callback) {
    return Show(RewardFlight::Exp, amount, start, target, parent, std::move(callback));
  }
  // A pack of coins that bursts at the start and sends its coins one by one to the target.
  engine::Task<> ShowRewardPack(int amount, glm::vec3 start, glm::vec3 target, engine::Node& parent);
  // The show-dominoes power-up: a glow that flies from the start to the target and goes out.
  void ShowDominoesEffect(glm::vec3 start, glm::vec3 target, engine::Node& parent);

  // How many copies fly for an amount: one a hundred, at least one and at most four.
  static int Copies(int amount);

 private:
  engine::Task<> ShowReward(RewardFlight kind, glm::vec3 start, glm::vec3 target, engine::Handle<engine::Node> parent,
                            int copies, std::function<void()> callback);
  engine::Task<> ShowPack(glm::vec3 start, glm::vec3 target, engine::Handle<engine::Node> parent);
  void LaunchCopy(engine::Node& copy, engine::Handle<engine::Node> burst, glm::vec3 target);
  engine::Node& MakeBurst(engine::Node& parent, glm::vec3 at, float size);
  engine::Node& MakeIcon(engine::Node& parent, const engine::SpriteFrame& sprite, glm::vec3 at);

  FlightLook look_;
  foundation::AudioController& audio_;
  engine::Random& random_;
};

}  // namespace profile
