// The driver: the real app with no window, on a simulated clock, operated by text commands. Each
// command gets one line of JSON. Its touches go through the same input as a finger's.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_app.hpp"

namespace driver {

class Driver {
 public:
  Driver(app::GameApp& app, uint64_t seed);

  // Runs one command line; the answer holds "ok" and, when it is false, "error".
  nlohmann::json Run(const std::string& line);

 private:
  using Args = std::vector<std::string>;
  using Command = std::function<nlohmann::json(const Args&)>;

  void Frames(int count);
  void RunFor(double milliseconds);
  void Tap(glm::vec2 at);
  void Drag(glm::vec2 from, glm::vec2 to, double seconds);
  bool WaitUntil(double timeoutMs, const std::function<bool()>& done);
  glm::vec2 ScreenSize() const;

  nlohmann::json Wait(const Args& args);
  nlohmann::json TapCommand(const Args& args);
  nlohmann::json DragCommand(const Args& args);
  nlohmann::json Pinch(const Args& args);
  nlohmann::json Back(const Args& args);
  nlohmann::json Type(const Args& args);
  nlohmann::json Background(const Args& args);
  nlohmann::json Clock(const Args& args);
  nlohmann::json Switch(const Args& args, const std::string& usage, const std::function<void(bool)>& set);
  nlohmann::json Monkey(const Args& args);
  nlohmann::json Shot(const Args& args);
  nlohmann::json Ui(const Args& args);
  nlohmann::json Kill(const Args& args);
  nlohmann::json Match(const Args& args);
  nlohmann::json Profile(const Args& args);
  nlohmann::json ExpectProfile(const Args& args);
  nlohmann::json Events(const Args& args);
  nlohmann::json Stats(const Args& args);
  nlohmann::json WaitFor(const Args& args);
  nlohmann::json Expect(const Args& args);
  nlohmann::json ExpectMatch(const std::string& field, const std::string& value);
  nlohmann::json ExpectEventParameter(const std::string& name, const std::string& parameter, const std::string& value);
  nlohmann::json Play(const Args& args);
  nlohmann::json PlayUntil(const Args& args);
  // One look at the match and one touch; "home" once the match is over and home is back.
  std::optional<std::string> PlayStep(bool byDrag);

  app::GameApp& app_;
  std::map<std::string, Command> commands_;
  std::mt19937_64 random_;
  int nextFinger_ = 100;

  // Measured since `stats` last answered.
  std::vector<double> frameMs_;
  int errorsAtLastStats_ = 0;
};

}  // namespace driver
