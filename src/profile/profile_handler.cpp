/*
 * Keeps the match statistics, the results per mode and the name in stored variables, and decides
 * when a collection item is announced. The counters and lists are read, changed and put back
 * through SetValue. CheckCollectibles relies on IsCollectibleUnlocked, which is no plain query: it
 * notes what it found in lastUnlocked_ and lastCollectionPopupLevelCheck_, so that the next call
 * does not find the same item again.
 */
#include "profile/profile_handler.hpp"

#include <algorithm>
#include <cctype>

#include "profile/reward_names.hpp"

namespace profile {
namespace {
void Increment(foundation::IntVariable& count) { count.SetValue(count.Value() + 1); }

// The cast matters: std::isspace is undefined for a negative char, which bytes outside ASCII can
// be.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string Trimmed(const std::string& text) {
  auto begin = std::find_if_not(text.begin(), text.end(), IsSpace);
  // The base of the reverse iterator lies just past the last character that is no space. For text
  // of nothing but spaces it is the start of the text while `begin` is its end, hence the
  // comparison below.
  auto end = std::find_if_not(text.rbegin(), text.rend(), IsSpace).base();
  return begin < end ? std::string(begin, end) : std::string();
}

// Fills the first empty slot, or drops the oldest result when none is left. A list with no slots at
// all is a fresh one: it would otherwise keep a single result for ever.
void Record(foundation::IntArrayVariable& array, bool won) {
  auto slots = array.Value().empty() ? EmptyLastGames() : array.Value();
  // -1 marks a free slot, so a win after {1, 0, -1, -1} gives {1, 0, 1, -1}. With no slot free the
  // front goes and the new result joins the back, which keeps the length and the order from oldest
  // to newest.
  auto empty = std::find(slots.begin(), slots.end(), -1);
  if (empty != slots.end()) {
    *empty = won ? 1 : 0;
  } else {
    if (!slots.empty()) slots.erase(slots.begin());
    slots.push_back(won ? 1 : 0);
  }
  array.SetValue(std::move(slots));
}
}  // namespace

// Counted at the start, so a round that never reaches RoundEnd still counts here but not as
// played.
void ProfileHandler::RoundStart() { Increment(parts_.stored.roundsStarted); }

void ProfileHandler::RoundEnd(bool isRoundWon) {
  Increment(parts_.stored.roundsPlayed);
  Increment(parts_.stored.globalRoundsPlayed);
  if (isRoundWon) Increment(parts_.stored.roundsWon);
}

void ProfileHandler::MatchEnd(bool wasMatchWon, rules::EMode mode) {
  Increment(parts_.stored.gamesPlayed);
  SetLastGamesArray(mode, wasMatchWon);
  if (wasMatchWon) Increment(parts_.stored.gamesWon);
}

foundation::IntArrayVariable* ProfileHandler::LastGamesOf(rules::EMode mode) {
  // The switch is kept once, in the const version. The cast only takes off the const added on the
  // way, as the variable itself is not const.
  return const_cast<foundation::IntArrayVariable*>(std::as_const(*this).LastGames(mode));
}

const foundation::IntArrayVariable* ProfileHandler::LastGames(rules::EMode mode) const {
  switch (mode) {
    case rules::EMode::Draw:
      return &parts_.stored.drawLastGames;
    case rules::EMode::Block:
      return &parts_.stored.blockLastGames;
    case rules::EMode::AllFives:
      return &parts_.stored.allFivesLastGames;
  }
  // For a value outside the three modes; SetLastGamesArray then records nothing.
  return nullptr;
}

void ProfileHandler::SetLastGamesArray(rules::EMode mode, bool won) {
  if (auto* array = LastGamesOf(mode)) Record(*array, won);
}

void ProfileHandler::ResetStats() {
  // The counts of rounds started and of global rounds are left alone. GetRoundRewards unlocks by
  // the rounds started, so a reset does not lock the round rewards again.
  auto& stored = parts_.stored;
  stored.roundsPlayed.SetValue(0);
  stored.roundsWon.SetValue(0);
  stored.gamesPlayed.SetValue(0);
  stored.gamesWon.SetValue(0);
  stored.allFivesLastGames.SetValue(EmptyLastGames());
  stored.drawLastGames.SetValue(EmptyLastGames());
  stored.blockLastGames.SetValue(EmptyLastGames());
  parts_.analytics.SendResetStatisticsEvent();
}

std::string ProfileHandler::Name() const {
  const auto& name = parts_.stored.playerName.Value();
  return name ? *name : std::string();
}

void ProfileHandler::SetPlayerName(const std::string& name) {
  // A name of nothing but white space is no name either: the profile keeps the one it has.
  auto trimmed = Trimmed(name);
  if (trimmed.empty()) return;
  parts_.analytics.SendProfileNameChangedEvent();
  parts_.stored.playerName.SetValue(std::move(trimmed));
}

bool ProfileHandler::CheckCollectibles() {
  if (!parts_.reachability.hasInternet()) return false;
  if (lastCollectionPopupLevelCheck_ == CollectionGamesCount()) return false;
  // The popup state is tested first, because IsCollectibleUnlocked marks the item as announced;
  // the other way round an item could be used up with no popup to show it.
  if (!collections_.unlockState || !IsCollectibleUnlocked()) return false;
  collections_.unlockState->Activate();
  return true;
}

int ProfileHandler::CollectionGamesCount() const {
  return collections_.gamesCount ? collections_.gamesCount() : GamesPlayed();
}

bool ProfileHandler::IsCollectibleUnlocked() {
  const int played = CollectionGamesCount();
  auto find = [&](const std::function<std::vector<CollectibleRule>()>& list) -> std::optional<std::string> {
    if (!list) return std::nullopt;
    for (const auto& item : list()) {
      // The count must match exactly: an item set for 5 matches is found only while the count is
      // 5. Only the last announced name is held back.
      if (item.unlockMethod == "level" && item.unlockAmountRequired == played && item.name != lastUnlocked_) {
        return item.name;
      }
    }
    return std::nullopt;
  };
  // Tiles go first. With a tile and a theme both set for 10 matches, the first check announces the
  // tile, the second the theme, and a third stops early in CheckCollectibles.
  if (auto tile = find(collections_.tiles)) {
    lastUnlocked_ = *tile;
    return true;
  }
  if (auto theme = find(collections_.themes)) {
    lastUnlocked_ = *theme;
    // A theme closes the announcements of this count; a tile leaves room for a theme after it.
    lastCollectionPopupLevelCheck_ = played;
    return true;
  }
  return false;
}

bool ProfileHandler::IsCollectiblesPopupActive() const {
  return collections_.unlockState && parts_.ui.CurrentState() == collections_.unlockState;
}

const engine::SpriteFrame& ProfileHandler::GetRewardIcon(const std::string& rewardName) const {
  // A reward without a picture of its own falls back to the first, so element 0 must be set.
  const auto* icon = parts_.rewardIcons[static_cast<size_t>(RewardIconIndex(rewardName))];
  return icon ? *icon : *parts_.rewardIcons[0];
}

}  // namespace profile
