// The summary shown after every round and at the end of a match: who took the round, both sides'
// round and total points against the target, and the way on (the next round, or home and a
// rematch once the match is over). It tells dynamic difficulty how the round went the first time it
// shows a record.
#pragma once

#include <functional>
#include <optional>

#include "foundation/ui/ui_state.hpp"
#include "match/match_services.hpp"
#include "widgets/kit.hpp"
#include "widgets/portrait.hpp"

namespace hud {

struct SummaryLinks {
  std::function<void()> nextRound;
  std::function<void()> rematch;
  std::function<void()> home;
  // Once per record, the first time it is shown: whether the human won it.
  std::function<void(bool won)> firstShown;
  // The match summary closes: the match's tournament and league flags are over.
  std::function<void()> matchClosed;
};

class PlainSummary : public match::SummaryScreens {
 public:
  PlainSummary(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui, foundation::UIStatePopup& state,
               SummaryLinks links);

  void SetMatchSummary(bool isGameWon, match::SummaryData data, match::SummaryData::ESummary summaryType) override;
  const std::optional<match::SummaryData>& Current() const { return data_; }

 private:
  struct Side {
    widgets::Portrait portrait;
    engine::Label& name;
    engine::Label& roundPoints;
    engine::Label& totalPoints;
  };

  void Build(widgets::Kit& kit, engine::Node& canvas);
  Side BuildSide(widgets::Kit& kit, engine::Node& card, float x, const std::string& name);
  void Fill(Side& side, const match::SummaryPlayerData& data, bool won);
  void Leave(const std::function<void()>& next);

  foundation::UISystem& ui_;
  foundation::UIStatePopup& state_;
  SummaryLinks links_;
  std::optional<match::SummaryData> data_;
  bool won_ = false;
  engine::Label* title_ = nullptr;
  engine::Label* subtitle_ = nullptr;
  std::optional<Side> player_;
  std::optional<Side> opponent_;
  engine::Node* roundButtons_ = nullptr;
  engine::Node* matchButtons_ = nullptr;
};

}  // namespace hud
