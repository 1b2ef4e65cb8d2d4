// The leagues screen as a picture: the title ribbon and the way back, one league's page in its frame
// (top bar with badge and name, the emblem with its crown, wings and ribbons, the arrows to the
// leagues beside it, the player count, the rank or the level needed or the completed mark), its three
// rooms, the three mode buttons, the fee and the play button or its grey stand-in.
#pragma once

#include <array>
#include <vector>

#include "engine/render/image.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/label.hpp"
#include "widgets/buttons.hpp"
#include "widgets/kit.hpp"

namespace events {

// Drawn in this many rooms a page; a league of more rooms shows its first ones.
inline constexpr int kRoomsPerPage = 3;
inline constexpr int kModeButtons = 3;
// From the middle of one room, or mode button, to the next.
inline constexpr float kRoomGap = 318;

struct LeaguesRoomView {
  engine::Node& root;
  engine::Image& selectedBkg;
  engine::Image& deselectedBkg;
  engine::Label& prize;
  engine::Label& scoreToWin;
  engine::Label& roomTitle;
};

struct LeaguesLayout {
  engine::Node& root;
  engine::Node& content;
  widgets::GameButton back;
  engine::Image& frame;
  engine::Image& topBar;
  engine::Node& topBarRoot;
  engine::Image& rankBadge;
  engine::Label& roomTitle;
  engine::Image& mainImg;
  engine::Image& crown;
  std::vector<engine::Image*> wings;
  std::vector<engine::Image*> ribbons;
  // Each arrow pair: the dimmed look at 0 and the arrow that moves at 1.
  std::array<engine::Image*, 2> leftArrows;
  std::array<engine::Image*, 2> rightArrows;
  engine::ui::Button& leftArrow;
  engine::ui::Button& rightArrow;
  engine::Label& playersInLeague;
  // "Your rank" over the current league's page; the rank itself shows on every page reached.
  engine::Node& stats;
  engine::Node& rankRow;
  engine::Label& playerRankInLeague;
  engine::Label& playerRankDifference;
  std::array<engine::Node*, 2> rankArrows;  // up, down
  engine::Label& completedText;
  engine::Label& reachLevelText;
  std::vector<LeaguesRoomView> rooms;
  // The selection mark of each mode button, and the buttons themselves, in the screen's order.
  std::vector<engine::Node*> modeMarks;
  std::vector<engine::Node*> modeButtons;
  engine::Node& costPill;
  engine::Label& playCost;
  widgets::GameButton playButton;
  widgets::GameButton grayButton;
  // The tutorial's bubble, over the emblem.
  engine::Node& bubble;
  engine::Label& bubbleText;
};

LeaguesLayout BuildLeaguesLayout(widgets::Kit& kit, engine::Node& canvas);

}  // namespace events
