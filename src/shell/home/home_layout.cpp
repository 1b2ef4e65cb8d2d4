#include "shell/home/home_layout.hpp"

#include "shell/home/decorations.hpp"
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

void Sky(engine::Node& root) {
  widgets::Picture(root, "sky", art::home::sky, Place::Fill());
  auto& hills = widgets::Picture(root, "hills", art::home::hills, Place::At({0.5f, 0}, {0, 0}, art::home::hills.size));
  hills.GetNode().SetAnchors({0, 0}, {1, 0});
  hills.GetNode().SetSizeDelta({0, art::home::hills.size.y});
}

void Cloud(engine::Node& content, const engine::SpriteFrame& frame, glm::vec2 at, float scale, float seconds) {
  auto& cloud = widgets::Picture(content, "cloud", frame, Place::At(kTop, at, frame.size * scale));
  glm::vec3 start{at.x, cloud.GetNode().LocalPosition().y, 0};
  float offscreen = 540 + frame.size.x * scale;
  cloud.GetNode().Add<Clouds>(start, glm::vec3(-offscreen, start.y, 0), glm::vec3(offscreen, start.y, 0), seconds);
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

engine::ui::Button& OnlineSwitch(widgets::Kit& kit, engine::Node& content, HomeLayout* out, engine::Image*& knob,
                                 engine::Label*& online, engine::Label*& offline) {
  auto& track = widgets::Picture(content, "online_toggle", art::ui::pill, Place::At(kTop, {0, -880}, {540, 104}));
  (void)out;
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
  return button;
}

widgets::GameButton SettingsButton(widgets::Kit& kit, engine::Node& root) {
  // Kept in the screen's top right corner on every shape of screen.
  return widgets::MakeRoundButton(kit, root,
                                  {.name = "settings",
                                   .color = widgets::ButtonColor::Blue,
                                   .place = Place::At({1, 1}, {-30, -30}, {128, 128}),
                                   .icon = art::ui::icon_gear});
}

}  // namespace

HomeLayout BuildHomeLayout(widgets::Kit& kit, engine::Node& canvas) {
  auto& screen = widgets::Add(canvas, "home", Place::Fill());
  // What the screen's state shows and hides.
  auto& root = widgets::Add(screen, "Content", Place::Fill());
  Sky(root);
  // The content keeps the 9:16 proportions and stays centred on taller or wider screens.
  auto& content = widgets::Add(root, "content", Place::Centre({0, 0}, {1080, 1920}));
  Cloud(content, art::home::cloud_1, {-390, -470}, 1.0f, 70);
  Cloud(content, art::home::cloud_2, {390, -380}, 0.8f, 90);
  Cloud(content, art::home::cloud_3, {410, -590}, 0.5f, 120);
  StandingDomino(kit, content, {-120, -510}, 16, 5, 3, 50);
  StandingDomino(kit, content, {115, -510}, -15, 6, 4, -42);
  widgets::Picture(content, "logo", art::home::logo, Place::At(kTop, {0, -665}, art::home::logo.size));

  engine::Image* knob = nullptr;
  engine::Label* online = nullptr;
  engine::Label* offline = nullptr;
  auto& toggle = OnlineSwitch(kit, content, nullptr, knob, online, offline);
  // The mode buttons pop in one after another each time home opens.
  auto& modes = widgets::Add(content, "modes", Place::Fill());
  modes.Add<widgets::UI_ContentScaleEffect>(modes);
  return HomeLayout{
      .root = screen,
      .content = root,
      .onlineToggle = toggle,
      .onlineKnob = *knob,
      .onlineText = *online,
      .offlineText = *offline,
      .allFives = ModeButton(kit, modes, "mode_all_fives", "mode_all_fives", "mode_all_fives_info",
                             art::home::mode_all_fives, widgets::ButtonColor::Orange, -1050),
      .draw = ModeButton(kit, modes, "mode_draw", "mode_draw", "mode_draw_info", art::home::mode_draw,
                         widgets::ButtonColor::Blue, -1315),
      .block = ModeButton(kit, modes, "mode_block", "mode_block", "mode_block_info", art::home::mode_block,
                          widgets::ButtonColor::Purple, -1580),
      .settings = SettingsButton(kit, root),
  };
}

}  // namespace shell
