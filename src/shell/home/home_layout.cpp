#include "shell/home/home_layout.hpp"

#include "engine/tween/node_tweens.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "engine/render/shapes.hpp"
#include "engine/scene/camera.hpp"
#include "shell/home/sky_decorations.hpp"
#include "widgets/art.hpp"
#include "widgets/domino.hpp"
#include "widgets/effects/button_shine.hpp"
#include "widgets/effects/motion_effects.hpp"
#include "widgets/effects/screen_effects.hpp"
#include "widgets/type.hpp"

namespace shell {
namespace {

using widgets::Place;

constexpr glm::vec2 kTop{0.5f, 1};
constexpr glm::vec2 kModeButtonSize{940, 200};
// Beyond the sides of the widest screen, 3:4, where the sky's travellers come and go.
constexpr float kOffstage = 760;
constexpr float kSettingsSize = 128;
constexpr float kCornerMargin = 30;
// The die: its side in canvas units, and how much larger than it a finger may touch.
constexpr float kDieSide = 132;
constexpr float kDieTouch = 1.25f;

void Sky(engine::Node& root) {
  widgets::Picture(root, "sky", art::home::sky, Place::Fill());
  auto& hills = widgets::Picture(root, "hills", art::home::hills, Place::At({0.5f, 0}, {0, 0}, art::home::hills.size));
  hills.GetNode().SetAnchors({0, 0}, {1, 0});
  hills.GetNode().SetSizeDelta({0, art::home::hills.size.y});
}

void Cloud(engine::Node& content, const engine::SpriteFrame& frame, glm::vec2 at, float scale, float seconds) {
  auto& cloud = widgets::Picture(content, "cloud", frame, Place::At(kTop, at, frame.size * scale));
  glm::vec3 start{at.x, cloud.GetNode().LocalPosition().y, 0};
  float offscreen = kOffstage + frame.size.x * scale / 2;
  cloud.GetNode().Add<UI_Clouds>(start, glm::vec3(-offscreen, start.y, 0), glm::vec3(offscreen, start.y, 0), seconds);
}

// A domino standing on its end, face to the camera, leaning a little, turning to and fro about the
// vertical and bobbing gently, the two on cycles of their own so that they never move in step.
void StandingDomino(widgets::Kit& kit, engine::Node& content, glm::vec2 at, float lean, int top, int bottom,
                    float swing) {
  constexpr float kWidth = 150;
  constexpr float kBob = 14;
  auto& holder = widgets::Add(content, "domino", Place::At(kTop, at, {kWidth, kWidth * 2}));
  holder.SetLocalEuler({0, 0, lean});
  auto& turning = holder.AddChild("turning");
  auto& sway = turning.Add<widgets::SmoothRotationEffect>();
  sway.axis = widgets::EAxis::Y;
  sway.deltaAngle = swing;
  sway.cycleTime = 7;
  auto& bob = turning.Add<widgets::SmoothMoveEffect>(-kBob, kBob);
  bob.axis = widgets::EAxis::Y;
  bob.cycleTime = 3.2f;
  auto& tile = turning.AddChild("tile");
  tile.SetLocalScale(kWidth / widgets::kDominoSize.x);
  // Face towards the camera, the left end down.
  tile.SetLocalEuler({90, 0, -180});
  tile.Add<widgets::Domino>(kit.domino, bottom, top);
}

// The flock: each bird flaps its three frames and flies once across when the controller sends it,
// at a height and speed of its own, one of them from right to left.
UI_HomeBirdsController& Birds(engine::Node& content, engine::Random& random) {
  struct Flight {
    float fromX, fromY, toX, toY, seconds, scale;
  };
  constexpr Flight kFlights[] = {{-kOffstage, -250, kOffstage, -215, 9, 0.9f},
                                 {kOffstage, -230, -kOffstage, -285, 11, 0.7f},
                                 {-kOffstage, -300, kOffstage, -260, 10, 0.6f}};
  auto& flock = widgets::Add(content, "birds", Place::Fill());
  std::vector<engine::Node*> birds;
  for (const auto& flight : kFlights) {
    auto& bird = widgets::Picture(flock, "bird", art::home::bird_1,
                                  Place::At(kTop, {flight.fromX, flight.fromY}, art::home::bird_1.size));
    bird.GetNode().SetLocalScale(glm::vec3(flight.scale));
    glm::vec3 from{flight.fromX, bird.GetNode().LocalPosition().y, 0};
    glm::vec3 to{flight.toX, from.y + flight.toY - flight.fromY, 0};
    bird.GetNode().Add<BirdFlight>(from, to, flight.seconds);
    auto& flap = bird.GetNode().Add<widgets::SpriteAnimation>(
        std::vector<engine::SpriteFrame>{art::home::bird_1, art::home::bird_2, art::home::bird_3, art::home::bird_2},
        random);
    flap.speed = 10;
    bird.GetNode().SetActive(false);
    birds.push_back(&bird.GetNode());
  }
  return flock.Add<UI_HomeBirdsController>(std::move(birds), random);
}

// A die with rounded edges beside the dominoes, tipped so that three faces show.
engine::Node& Die(engine::Node& content, engine::MeshStore& meshes) {
  auto& holder = widgets::Add(content, "die", Place::At(kTop, {350, -470}, glm::vec2(kDieSide)));
  auto& die = holder.AddChild("cube");
  die.SetLocalScale(kDieSide / 2);
  die.SetLocalEuler({-28, 36, 0});
  engine::MeshMaterial faces;
  faces.slots[0] = art::home::die_faces;
  die.Add<engine::MeshRenderer>(meshes.Add(engine::MakeRoundedCube(2, 0.36f, 5)), faces);
  auto& collider = die.Add<engine::BoxCollider>();
  collider.box = {glm::vec3(-kDieTouch), glm::vec3(kDieTouch)};
  return die;
}

engine::ui::Button& OnlineSwitch(widgets::Kit& kit, engine::Node& content, engine::Image*& knob, engine::Label*& online,
                                 engine::Label*& offline) {
  auto& track = widgets::Picture(content, "online_toggle", art::ui::pill, Place::At(kTop, {0, -830}, {540, 104}));
  track.raycastTarget = true;
  auto& node = track.GetNode();
  knob = &widgets::Picture(node, "knob", art::ui::segment_knob, Place::At({0, 0.5f}, {8, 0}, {262, 88}));
  knob->GetNode().SetPivot({0, 0.5f});
  online = &widgets::Text(kit, node, "online", "online", Place::At({0, 0.5f}, {8, 0}, {262, 88}),
                          {.type = widgets::Type::Body});
  online->GetNode().SetPivot({0, 0.5f});
  offline = &widgets::Text(kit, node, "offline", "offline", Place::At({1, 0.5f}, {-8, 0}, {262, 88}),
                           {.type = widgets::Type::Body});
  offline->GetNode().SetPivot({1, 0.5f});
  auto& control = node.Add<engine::ui::Button>();
  control.squash = false;
  control.touchPadding = {0, 10, 0, 10};  // a finger's height at least
  // The switch dips as it is pressed.
  node.Add<widgets::ButtonOnClickPunchScale>();
  return control;
}

widgets::GameButton ModeButton(widgets::Kit& kit, engine::Node& content, std::string name, std::string title,
                               std::string subtitle, const engine::SpriteFrame& icon, widgets::ButtonColor color,
                               float y) {
  // Pivoted at its middle, so that it pops in about its centre.
  const Place place{.anchor = kTop, .position = {0, y - kModeButtonSize.y / 2}, .size = kModeButtonSize};
  auto button = widgets::MakeButton(kit, content,
                                    {.name = std::move(name),
                                     .label = std::move(title),
                                     .color = color,
                                     .place = place,
                                     .type = widgets::Type::Large,
                                     .icon = icon,
                                     .subtitle = std::move(subtitle)});
  widgets::Picture(button.node, "chevron", art::ui::icon_chevron, Place::At({1, 0.5f}, {-100, 16}, {72, 72}));
  widgets::AddButtonShine(button);
  // The mode button's own press plays instead of the ordinary squash.
  button.control.squash = false;
  return button;
}

widgets::GameButton SettingsButton(widgets::Kit& kit, engine::Node& root) {
  // Kept in the screen's top right corner on every shape of screen.
  return widgets::MakeRoundButton(
      kit, root,
      {.name = "settings",
       .color = widgets::ButtonColor::Blue,
       .place = Place::At({1, 1}, {-kCornerMargin, -kCornerMargin}, glm::vec2(kSettingsSize)),
       .icon = art::ui::icon_gear});
}

}  // namespace

void DrawOnlineSwitch(const HomeLayout& layout, bool online, bool animate) {
  constexpr float kSwitchSeconds = 0.18f;
  constexpr float kKnobMargin = 8;
  auto& knob = layout.onlineKnob.GetNode();
  float x = online ? kKnobMargin : knob.Parent()->Size().x - knob.Size().x - kKnobMargin;
  engine::TweenSystem::Current().Kill(knob);
  if (animate) {
    engine::tween::AnchorPositionX(knob, x, kSwitchSeconds).SetEase(engine::Ease::OutCubic);
  } else {
    knob.SetAnchoredPosition({x, 0});
  }
  layout.onlineText.SetColor(online ? widgets::palette::kInk : widgets::palette::kWhite);
  layout.offlineText.SetColor(online ? widgets::palette::kWhite : widgets::palette::kInk);
}

HomeLayout BuildHomeLayout(widgets::Kit& kit, engine::Node& canvas, engine::MeshStore& meshes, engine::Random& random) {
  auto& screen = widgets::Add(canvas, "home", Place::Fill());
  // What the screen's state shows and hides.
  auto& root = widgets::Add(screen, "Content", Place::Fill());
  Sky(root);
  // The content keeps the 9:16 proportions and stays centred on taller or wider screens.
  auto& content = widgets::Add(root, "content", Place::Centre({0, 0}, {1080, 1920}));
  Cloud(content, art::home::cloud_1, {-390, -470}, 1.0f, 70);
  Cloud(content, art::home::cloud_2, {390, -380}, 0.8f, 90);
  Cloud(content, art::home::cloud_3, {410, -590}, 0.5f, 120);
  auto& birds = Birds(content, random);
  // The title: the standing dominoes and the die, which the first match's start puts away, over the
  // logo. The events hub takes its place when it shows.
  auto& title = widgets::Add(content, "title", Place::Fill());
  auto& dominoes = widgets::Add(title, "dominoes", Place::Fill());
  StandingDomino(kit, dominoes, {-120, -470}, 16, 5, 3, 50);
  StandingDomino(kit, dominoes, {115, -470}, -15, 6, 4, -42);
  auto& die = Die(dominoes, meshes);
  widgets::Picture(title, "logo", art::home::logo, Place::At(kTop, {0, -625}, art::home::logo.size));

  engine::Image* knob = nullptr;
  engine::Label* online = nullptr;
  engine::Label* offline = nullptr;
  auto& toggle = OnlineSwitch(kit, content, knob, online, offline);
  // The mode buttons pop in one after another each time home opens.
  auto& modes = widgets::Add(content, "modes", Place::Fill());
  modes.Add<widgets::UI_ContentScaleEffect>(modes);
  auto topBar = BuildHomeTopBar(kit, root, kCornerMargin + kSettingsSize + 22);
  return HomeLayout{
      .root = screen,
      .content = content,
      .onlineToggle = toggle,
      .onlineKnob = *knob,
      .onlineText = *online,
      .offlineText = *offline,
      .allFives = ModeButton(kit, modes, "mode_all_fives", "mode_all_fives", "mode_all_fives_info",
                             art::home::mode_all_fives, widgets::ButtonColor::Orange, -960),
      .draw = ModeButton(kit, modes, "mode_draw", "mode_draw", "mode_draw_info", art::home::mode_draw,
                         widgets::ButtonColor::Blue, -1200),
      .block = ModeButton(kit, modes, "mode_block", "mode_block", "mode_block_info", art::home::mode_block,
                          widgets::ButtonColor::Purple, -1440),
      .settings = SettingsButton(kit, root),
      .topBar = topBar,
      .title = title,
      .dominoes = dominoes,
      .die = die,
      .birds = birds,
  };
}

}  // namespace shell
