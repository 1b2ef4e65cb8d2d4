// The matchmaking screen's picture: the mode's banner at the top, the player's card sliding in from
// the left over the opponent's from the right, the versus badge between them with its lightning, and
// online the search ring round the opponent's portrait until someone is found.
#pragma once

#include <array>

#include "engine/render/image.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/text/label.hpp"
#include "widgets/kit.hpp"

namespace match {

// Sparks thrown from the versus badge for as long as it plays.
class LightningSparks : public engine::Component {
 public:
  explicit LightningSparks(engine::Random& random) : random_(random) {}
  void Play();
  void Stop();
  bool Playing() const { return playing_; }

 protected:
  void Awake() override;
  void Update(float deltaSeconds) override;

 private:
  engine::Random& random_;
  engine::ParticleSystem* particles_ = nullptr;
  bool playing_ = false;
  float untilBurst_ = 0;
};

struct MatchMakingLayout {
  engine::Node& root;     // the screen's own object, shown for a sequence
  engine::Node& content;  // what the screen shows and hides
  engine::Node& leftPanel;
  engine::Node& rightPanel;
  engine::Node& header;
  engine::Image& headerBackground;
  engine::Label& modeText;
  std::array<engine::Image*, 2> icons;
  engine::Node& matchText;
  engine::Node& playerGroup;
  engine::Node& opponentGroup;
  engine::Node& vsGroup;
  engine::Node& offlineGroup;
  engine::Node& vsCenter;
  engine::Node& opponentLevel;
  engine::Label& opponentLevelText;
  engine::Node& waitingIndicator;
  engine::Image& playerAvatar;
  engine::Label& playerName;
  engine::Image& opponentAvatar;
  engine::Label& opponentName;
  engine::Node& opponentAvatarRoot;
  engine::Node& botAvatarRoot;
  engine::Node& botAvatar;
  engine::Image& botAvatarPicture;
  LightningSparks& lightningParticles;
};

MatchMakingLayout BuildMatchMakingLayout(widgets::Kit& kit, engine::Node& parent, engine::Random& random);

}  // namespace match
