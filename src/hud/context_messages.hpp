// The one-line messages at the foot of the board that tell the player what just happened: whose
// turn it is, who draws or is blocked, a score. The controller turns a message key into its text key
// and a display time from the remote configuration; the display shows the messages one after another
// and never drops or merges one.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/task/cancellation.hpp"
#include "engine/task/task.hpp"
#include "engine/text/label.hpp"
#include "foundation/localization/localizer.hpp"
#include "foundation/variables/serializers.hpp"
#include "match/level_ui.hpp"

namespace hud {

class LevelUIController;

class UI_ContextMessages : public engine::Component {
 public:
  struct MessageData {
    std::string Message;  // the text key
    std::string Param;
    float DisplayTime = 0;
  };

  UI_ContextMessages(const foundation::Localizer* localizer, engine::Label& text)
      : localizer_(localizer), text_(text) {}

  // Binds the display to a match. What the last match left queued or on screen goes with it.
  void Init(engine::CancellationToken token);
  void ShowMessage(std::string_view text, float displayTime, std::string_view param);
  void Activated();

  bool IsBusy() const { return isBusy_; }
  size_t Queued() const { return messagesQueue_.size(); }
  const engine::Label& Text() const { return text_; }

 private:
  void TryToDequeue();
  static engine::Task<> Display(engine::Handle<UI_ContextMessages> self, MessageData message, int generation,
                                engine::CancellationToken token);
  void Write(const MessageData& message);

  const foundation::Localizer* localizer_;
  engine::Label& text_;
  std::deque<MessageData> messagesQueue_;
  bool isBusy_ = false;
  // A display started for an earlier match leaves this one's queue alone.
  int generation_ = 0;
  engine::CancellationToken cancellationToken_;
};

class ContextMessagesController : public match::ContextMessages {
 public:
  static constexpr std::string_view GAME_START = "game_start";
  static constexpr std::string_view PLAYER_TURN = "player_turn";
  static constexpr std::string_view OPPONENT_BONEYARD = "opponent_boneyard";
  static constexpr std::string_view OPPONENT_BLOCKED = "opponent_blocked";
  static constexpr std::string_view PLAYER_DOMINO = "player_domino";
  static constexpr std::string_view PLAYER_BLOCKED = "player_blocked";
  static constexpr std::string_view PLAYER_BONEYARD = "player_boneyard";
  static constexpr std::string_view SCORES_SUMMARY = "scores_summary";
  static constexpr std::string_view OPPONENT_DOMINO = "opponent_domino";
  static constexpr std::string_view BOARD_BLOCKED = "board_blocked";
  static constexpr std::string_view SCORE_REACHED = "score_reached";
  static constexpr std::string_view ALL_FIVES_SCORE_PLAYER = "all_fives_score_player";
  static constexpr std::string_view ALL_FIVES_SCORE_OPPONENT = "all_fives_score_opponent";

  // Display times in whole seconds, each stored under its message key.
  explicit ContextMessagesController(std::vector<const foundation::IntVariable*> displayTimeConfigs)
      : displayTimeConfigs_(std::move(displayTimeConfigs)) {}

  void Init(LevelUIController& uiController);
  void SetKeys();
  // Shows nothing for a key with no positive display time.
  void ShowMessage(std::string_view key, std::string_view param = {});
  void ShowMessage(const std::string& key, const std::string& param) override {
    ShowMessage(std::string_view(key), std::string_view(param));
  }

  const std::vector<std::pair<std::string, std::string>>& Messages() const { return messages_; }

 private:
  std::vector<const foundation::IntVariable*> displayTimeConfigs_;
  // In the order of the keys above: message key, text key.
  std::vector<std::pair<std::string, std::string>> messages_;
  LevelUIController* uiController_ = nullptr;
};

}  // namespace hud
