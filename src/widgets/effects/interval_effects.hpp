// Effects that come back now and then: a shine that sweeps across a button, and an image or a text
// that pops up and shrinks back at random intervals. Each runs as timed routines bound to its node,
// so a hidden node stops them and showing it again starts a fresh cycle. Another screen may ask for
// an extra cycle at any time; one under way is never stopped.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/random.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/routines.hpp"
#include "engine/text/label.hpp"

namespace widgets {

class ButtonBlink : public engine::Component {
 public:
  glm::vec3 startLocalPos{-400, 100, 0};
  glm::vec3 stopLocalPos{400, 100, 0};
  float startAlpha = 1;
  float stopAlpha = 0;
  float time = 0.5f;
  float intervals = 5;
  bool isActive = false;

  // One sweep after `delay` seconds; while active, the next follows `intervals` seconds after it.
  void Activate(float delay);
  // The sweep under way finishes and no other starts.
  void Deactivate() { isActive = false; }
  bool CycleRunning() const { return routine_.Active(); }

 protected:
  void OnEnable() override;

 private:
  void Sweep();
  engine::RoutineHandle After(double seconds, std::function<void()> call);

  engine::RoutineHandle routine_;
  engine::Image* img_ = nullptr;
};

// Pops its picture (ScaleUpBetweenInterval) or its text (ScaleUpTextBetweenInterval) up from
// nothing and back, fading it in and out, after a random pause between the two intervals.
class ScaleUpEffect : public engine::Component {
 public:
  explicit ScaleUpEffect(engine::Random& random) : random_(random) {}

  float startAlpha = 0;
  float stopAlpha = 1;
  glm::vec3 startScale{0};
  glm::vec3 stopScale{1};
  float time = 0.75f;
  float minInterval = 4;
  float maxInterval = 8;
  bool isActive = false;
  int loops = 2;

  void Activate(float delay);
  void Deactivate() { isActive = false; }
  bool CycleRunning() const { return routine_.Active(); }

 protected:
  void OnEnable() override;
  // Takes the picture or text of the node; false when there is none.
  virtual bool FindTarget() = 0;
  virtual float Alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;

 private:
  void Pop();
  void Fade(float to, float seconds);
  float RandomInterval() { return random_.Range(minInterval, maxInterval); }
  engine::RoutineHandle After(double seconds, std::function<void()> call);

  engine::Random& random_;
  engine::RoutineHandle routine_;
};

class ScaleUpBetweenInterval : public ScaleUpEffect {
 public:
  using ScaleUpEffect::ScaleUpEffect;

 protected:
  bool FindTarget() override;
  float Alpha() const override { return img_->color.a; }
  void SetAlpha(float alpha) override { img_->color = img_->color.WithAlpha(alpha); }

 private:
  engine::Image* img_ = nullptr;
};

class ScaleUpTextBetweenInterval : public ScaleUpEffect {
 public:
  using ScaleUpEffect::ScaleUpEffect;

 protected:
  bool FindTarget() override;
  float Alpha() const override { return txt_->Effects().color.a; }
  void SetAlpha(float alpha) override { txt_->SetColor(txt_->Effects().color.WithAlpha(alpha)); }

 private:
  engine::Label* txt_ = nullptr;
};

}  // namespace widgets
