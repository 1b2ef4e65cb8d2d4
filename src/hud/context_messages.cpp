/*
 * Maps message keys to a text key and a display time, and shows messages one at a time. The
 * controller passes what it finds to the LevelUIController, and shows nothing until its Init has
 * run; UI_ContextMessages queues what it is given and runs one Display task per message. isBusy_
 * holds the queue back while a message is up, and generation_ makes tasks begun before the last
 * Init stop.
 */
#include "hud/context_messages.hpp"

#include "engine/core/log.hpp"
#include "engine/task/frame_loop.hpp"
#include "engine/tween/node_tweens.hpp"
#include "hud/level_ui_controller.hpp"

namespace hud {
namespace {
constexpr float kFadeIn = 0.5f;
constexpr float kFadeOut = 0.25f;
// The pause between two messages, so that they read as two.
constexpr int kGapMs = 250;
}  // namespace

void UI_ContextMessages::Init(engine::CancellationToken token) {
  cancellationToken_ = std::move(token);
  // Display tasks still waiting hold the old number and leave at their next check, without
  // touching isBusy_ or the queue.
  ++generation_;
  messagesQueue_.clear();
  isBusy_ = false;
  // A running fade is killed first, or it would go on writing over the alpha set below.
  engine::TweenSystem::Current().Kill(GetNode());
  GetNode().SetGroupAlpha(0);
}

void UI_ContextMessages::Activated() { GetNode().SetGroupAlpha(0); }

void UI_ContextMessages::ShowMessage(std::string_view text, float displayTime, std::string_view param) {
  messagesQueue_.push_back({std::string(text), std::string(param), displayTime});
  TryToDequeue();
}

void UI_ContextMessages::TryToDequeue() {
  if (isBusy_ || messagesQueue_.empty()) return;
  auto message = std::move(messagesQueue_.front());
  messagesQueue_.pop_front();
  isBusy_ = true;
  Display(this, std::move(message), generation_, cancellationToken_).Detach();
}

engine::Task<> UI_ContextMessages::Display(engine::Handle<UI_ContextMessages> self, MessageData message, int generation,
                                           engine::CancellationToken token) {
  self->Write(message);
  engine::tween::GroupAlpha(self->GetNode(), 1, kFadeIn);
  // The fade-in is not awaited, so it counts towards DisplayTime: a message of 3 s takes 3.5 s in
  // all, with 0.25 s of fade-out and a 0.25 s gap.
  co_await engine::DelaySeconds(message.DisplayTime, token);
  if (!self || self->generation_ != generation) co_return;
  engine::tween::GroupAlpha(self->GetNode(), 0, kFadeOut);
  co_await engine::DelaySeconds(kFadeOut, token);
  co_await engine::Delay(kGapMs, token);
  if (!self || self->generation_ != generation) co_return;
  // Must be released first, or TryToDequeue returns at its guard and the queue stalls.
  self->isBusy_ = false;
  self->TryToDequeue();
}

void UI_ContextMessages::Write(const MessageData& message) {
  if (localizer_) {
    localizer_->Localize(message.Message, text_, foundation::TextArgument(message.Param));
  } else {
    text_.SetPlainText(message.Message);
  }
}

void ContextMessagesController::Init(LevelUIController& uiController) {
  uiController_ = &uiController;
  SetKeys();
}

void ContextMessagesController::SetKeys() {
  // Without this, a repeated call would append every pair again.
  messages_.clear();
  for (auto key : {GAME_START, PLAYER_TURN, OPPONENT_BONEYARD, OPPONENT_BLOCKED, PLAYER_DOMINO, PLAYER_BLOCKED,
                   PLAYER_BONEYARD, SCORES_SUMMARY, OPPONENT_DOMINO, BOARD_BLOCKED, SCORE_REACHED,
                   ALL_FIVES_SCORE_PLAYER, ALL_FIVES_SCORE_OPPONENT}) {
    messages_.emplace_back(std::string(key), "context_message_" + std::string(key));
  }
}

void ContextMessagesController::ShowMessage(std::string_view key, std::string_view param) {
  const foundation::IntVariable* config = nullptr;
  for (const auto* candidate : displayTimeConfigs_) {
    // A zero or negative time is passed over, so a later entry with the same key can still serve.
    if (candidate->Key() == key && candidate->Value() > 0) {
      config = candidate;
      break;
    }
  }
  if (!config || !uiController_) return;
  for (const auto& [messageKey, textKey] : messages_) {
    if (messageKey != key) continue;
    uiController_->ShowMessage(textKey, static_cast<float>(config->Value()), param);
    return;
  }
}

}  // namespace hud
