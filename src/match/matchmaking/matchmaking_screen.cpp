/*
 * Runs the matchmaking animation as timed coroutines over one shared layout. InitMatchMakingScreen
 * stores the faces, dresses the banner and detaches the offline or online sequence; both begin
 * with Opening and end in HandOverAndLeave. The match's controller is switched off at the start
 * and on again before the match is built. The screen may go during a wait, so each coroutine holds
 * a handle to it and tests that, or Opening's result, before touching members again.
 */
#include "match/matchmaking/matchmaking_screen.hpp"

#include "art/sprites.hpp"
#include "engine/core/log.hpp"
#include "engine/task/frame_loop.hpp"
#include "engine/tween/node_tweens.hpp"
#include "foundation/localization/localizer.hpp"
#include "widgets/type.hpp"

namespace match {
namespace {

using namespace std::chrono_literals;

// Tweens and waits run side by side: with kSlide at 350 ms, the lightning strikes 150 ms before
// the panels come to rest.
constexpr float kTween = 0.5f;
constexpr auto kSettle = 100ms;
constexpr auto kSlide = 350ms;
constexpr auto kStrike = 400ms;
constexpr auto kFaceOff = 700ms;
constexpr auto kHold = 1500ms;
constexpr auto kHandBack = 100ms;
// Longer than the 500 ms tween, which leaves 250 ms to spare before the content is switched off; a
// wait below kTween would cut the exit short.
constexpr auto kLeave = 750ms;
// How long the pretended search takes, in whole milliseconds.
constexpr int kSearchMin = 1500;
constexpr int kSearchEnd = 2000;

constexpr float kHidden = 400;
constexpr float kShown = -250;
constexpr float kOffside = 2000;
constexpr float kVersusScale = 0.8f;
constexpr float kLevelScale = 0.54f;
constexpr const char* kFtueStep = "step2_matchmaking_screen";

void Fade(engine::Node& node, float alpha) { engine::tween::GroupAlpha(node, alpha, kTween); }
void MoveX(engine::Node& node, float x) { engine::tween::AnchorPositionX(node, x, kTween); }
// Tweens both axes, so a node moved by this also ends at x = 0.
void MoveY(engine::Node& node, float y) { engine::tween::AnchorPosition(node, {0, y}, kTween); }

struct ModeLook {
  const engine::SpriteFrame& background;
  const char* key;
  const engine::SpriteFrame& icon;
  // Horizontal scale of the second icon: -1 mirrors it, 1 leaves it as drawn.
  float secondIconScale;
  engine::Color lip;
};

ModeLook LookOf(DominoesMatchMakingScreen::Mode mode) {
  using Mode = DominoesMatchMakingScreen::Mode;
  switch (mode) {
    case Mode::Draw:
      return {art::match::mode_plate_blue, "mode_draw", art::home::mode_draw, -1, widgets::palette::kBlue.lip};
    case Mode::Block:
      return {art::match::mode_plate_purple, "mode_block", art::home::mode_block, -1, widgets::palette::kPurple.lip};
    case Mode::AllFives:
      break;
  }
  // Reached by AllFives, and also by a value outside the enumerators.
  return {art::match::mode_plate_orange, "mode_all_fives", art::home::mode_all_fives, 1, widgets::palette::kOrange.lip};
}

}  // namespace

DominoesMatchMakingScreen::DominoesMatchMakingScreen(MatchMakingLayout layout, Services services, Gameplay gameplay)
    : layout_(layout), services_(std::move(services)), gameplay_(std::move(gameplay)) {}

void DominoesMatchMakingScreen::Awake() { layout_.content.SetActive(false); }

void DominoesMatchMakingScreen::InitMatchMakingScreen(Mode mode, bool isOnline, Faces faces) {
  // Stored first, because the sequence started below reads the faces in CommonOpening, and online
  // again at the reveal.
  faces_ = std::move(faces);
  SendAnalytics();
  ShowMode(mode);
  if (services_.audio) services_.audio->PlayMatchmaking();
  if (isOnline) {
    InitMatchMakingOnline().Detach();
  } else {
    InitMatchMakingOffline().Detach();
  }
}

void DominoesMatchMakingScreen::SendAnalytics() {
  if (services_.firstMatchmakingScreen.Value()) return;
  // Set before the event goes out, so later calls stop at the check above.
  services_.firstMatchmakingScreen.SetValue(true);
  if (services_.sendFtueEvent) services_.sendFtueEvent(kFtueStep);
}

void DominoesMatchMakingScreen::ShowMode(Mode mode) {
  ModeLook look = LookOf(mode);
  layout_.headerBackground.sprite = look.background;
  SetText(layout_.modeText, look.key);
  widgets::ApplyType(layout_.modeText, {.type = widgets::Type::Title, .lip = look.lip});
  for (auto* icon : layout_.icons) {
    icon->sprite = look.icon;
    icon->GetNode().SetSizeDelta(look.icon.size);
  }
  layout_.icons[1]->GetNode().SetLocalScale({look.secondIconScale, 1, 1});
}

// A label with a LocalizedLabel is given the key and leaves the text to that component. Other
// labels get the translated text now, or the bare key when no localizer was supplied.
void DominoesMatchMakingScreen::SetText(engine::Label& label, std::string_view key) {
  if (auto* localized = label.GetNode().Get<foundation::LocalizedLabel>()) {
    localized->SetKey(std::string(key));
  } else {
    label.SetText(services_.localize ? services_.localize(key) : std::string(key));
  }
}

// Puts the layout back to its starting pose, undoing what an earlier showing left behind, and
// activates the content last so that it appears already posed.
void DominoesMatchMakingScreen::CommonOpening(bool online) {
  // Asked for first, so the photo has the whole search to arrive before RevealOpponent asks for
  // the opponent.
  if (online && faces_.downloadPhoto && services_.hasInternet && services_.hasInternet()) faces_.downloadPhoto();
  if (gameplay_.disableController) gameplay_.disableController();
  auto& l = layout_;
  l.opponentAvatar.sprite = art::match::mystery;
  // Both middle groups start at double size, but only the one this sequence uses is activated
  // below and shrinks to 1.
  l.vsGroup.SetLocalScale(2);
  l.offlineGroup.SetLocalScale(2);
  l.vsCenter.SetLocalScale(0);
  l.opponentLevel.SetLocalScale(0);
  l.leftPanel.SetAnchoredPosition({-kOffside, l.leftPanel.AnchoredPosition().y});
  l.rightPanel.SetAnchoredPosition({kOffside, l.rightPanel.AnchoredPosition().y});
  l.header.SetAnchoredPosition({0, kHidden});
  l.matchText.SetAnchoredPosition({0, kHidden});
  for (auto* node : {&l.waitingIndicator, &l.playerGroup, &l.opponentGroup, &l.vsGroup, &l.offlineGroup}) {
    node->SetGroupAlpha(0);
  }
  l.playerAvatar.sprite = faces_.playerAvatar;
  l.playerName.SetText(faces_.playerName);
  l.vsGroup.SetActive(online);
  l.offlineGroup.SetActive(!online);
  if (online) {
    SetText(l.opponentName, "searching");
  } else {
    // Offline there is no search, so the opponent replaces the mystery picture straight away.
    // Without a supplier the default one stands in, with an empty name and level 1.
    Opponent opponent = faces_.opponent ? faces_.opponent() : Opponent{};
    l.opponentAvatar.sprite = opponent.avatar;
    l.botAvatarPicture.sprite = opponent.avatar;
    l.opponentName.SetText(opponent.name);
    l.opponentLevelText.SetText(std::to_string(opponent.level));
    l.botAvatar.SetLocalEuler({0, 0, -90});
  }
  l.opponentAvatarRoot.SetActive(online);
  l.botAvatarRoot.SetActive(!online);
  l.content.SetActive(true);
}

void DominoesMatchMakingScreen::SlideIn() {
  MoveX(layout_.leftPanel, 0);
  MoveX(layout_.rightPanel, 0);
  MoveY(layout_.header, kShown);
}

void DominoesMatchMakingScreen::Strike() {
  if (services_.haptics) services_.haptics->SoftImpact();
  layout_.lightningParticles.Play();
}

// Reads the opponent only now, so a photo that arrived during the search can be shown. The level
// badge grows from the 0 that CommonOpening set.
void DominoesMatchMakingScreen::RevealOpponent() {
  Opponent opponent = faces_.opponent ? faces_.opponent() : Opponent{};
  layout_.opponentAvatar.sprite = opponent.avatar;
  layout_.opponentName.SetText(opponent.name);
  layout_.opponentLevelText.SetText(std::to_string(opponent.level));
  Fade(layout_.waitingIndicator, 0);
  engine::tween::ScaleLocal(layout_.opponentLevel, kLevelScale, kTween).SetEase(engine::Ease::InOutSine);
}

void DominoesMatchMakingScreen::HandBack() {
  layout_.lightningParticles.Stop();
  if (gameplay_.enableController) gameplay_.enableController();
}

bool DominoesMatchMakingScreen::BuildMatch() {
  // Caught here because the sequence runs detached: no caller would take the exception, and the
  // screen would stay up.
  try {
    if (gameplay_.init) gameplay_.init();
    return true;
  } catch (const std::exception& error) {
    engine::log::Error("Match", "The match could not be built: {}", error.what());
  }
  // A match that cannot be built is no match to watch: back to choosing one.
  layout_.lightningParticles.Stop();
  layout_.content.SetActive(false);
  if (gameplay_.backToMenu) gameplay_.backToMenu();
  return false;
}

// The start of both sequences: the halves slide in and the lightning strikes. False when the screen
// has gone meanwhile.
engine::Task<bool> DominoesMatchMakingScreen::Opening(bool online) {
  engine::Handle<DominoesMatchMakingScreen> self(*this);
  CommonOpening(online);
  co_await engine::Delay(kSettle);
  if (!self) co_return false;
  SlideIn();
  co_await engine::Delay(kSlide);
  if (!self) co_return false;
  Strike();
  co_await engine::Delay(kStrike);
  co_return static_cast<bool>(self);
}

// Counting the waits in Opening and HandOverAndLeave, the match is built about 3150 ms after the
// start: 100 + 350 + 400 + 700 + 1500 + 100.
engine::Task<> DominoesMatchMakingScreen::InitMatchMakingOffline() {
  engine::Handle<DominoesMatchMakingScreen> self(*this);
  if (!co_await Opening(false)) co_return;
  auto& l = layout_;
  for (auto* node : {&l.playerGroup, &l.opponentGroup, &l.offlineGroup}) Fade(*node, 1);
  engine::tween::ScaleLocal(l.offlineGroup, 1.0f, kTween).SetEase(engine::Ease::OutBounce);
  engine::tween::RotateLocal(l.botAvatar, {0, 0, 0}, kTween).SetEase(engine::Ease::OutSine);
  if (services_.audio) services_.audio->PlayFoundPlayer();
  co_await engine::Delay(kFaceOff);
  if (!self) co_return;
  engine::tween::ScaleLocal(l.vsCenter, kVersusScale, kTween);
  co_await HandOverAndLeave(&l.header, &l.offlineGroup);
}

engine::Task<> DominoesMatchMakingScreen::InitMatchMakingOnline() {
  engine::Handle<DominoesMatchMakingScreen> self(*this);
  if (!co_await Opening(true)) co_return;
  auto& l = layout_;
  for (auto* node : {&l.playerGroup, &l.opponentGroup, &l.waitingIndicator, &l.vsGroup}) Fade(*node, 1);
  engine::tween::ScaleLocal(l.vsGroup, 1.0f, kTween).SetEase(engine::Ease::OutBounce);
  // This wait puts the build roughly 4650 to 5150 ms after the start.
  co_await engine::Delay(services_.random.Range(kSearchMin, kSearchEnd));
  if (!self) co_return;
  RevealOpponent();
  co_await engine::Delay(kFaceOff);
  if (!self) co_return;
  if (services_.audio) services_.audio->PlayFoundPlayer();
  // The mode banner goes up as the match text comes down, so the match text is the banner handed
  // on to leave at the end.
  MoveY(l.header, kHidden);
  MoveY(l.matchText, kShown);
  engine::tween::ScaleLocal(l.vsCenter, kVersusScale, kTween);
  co_await HandOverAndLeave(&l.matchText, &l.vsGroup);
}

// The end of both sequences: the face-off holds, the match is built behind the screen, and the screen
// slides away with its banner and its middle group.
engine::Task<> DominoesMatchMakingScreen::HandOverAndLeave(engine::Node* banner, engine::Node* middle) {
  engine::Handle<DominoesMatchMakingScreen> self(*this);
  auto& l = layout_;
  co_await engine::Delay(kHold);
  if (!self) co_return;
  // Must come before BuildMatch: CommonOpening disabled the controller, and it has to be listening
  // again when init starts the first round.
  HandBack();
  co_await engine::Delay(kHandBack);
  if (!self) co_return;
  if (services_.audio) services_.audio->PlayWhooshMain();
  // On failure BuildMatch has already hidden the content and asked for the menu, so nothing is
  // left to animate.
  if (!BuildMatch()) co_return;
  engine::tween::ScaleLocal(l.vsCenter, 0.0f, kTween);
  MoveY(*banner, kHidden);
  MoveX(l.leftPanel, -kOffside);
  MoveX(l.rightPanel, kOffside);
  for (auto* node : {&l.playerGroup, &l.opponentGroup, middle}) Fade(*node, 0);
  co_await engine::Delay(kLeave);
  if (self) l.content.SetActive(false);
}

}  // namespace match
