/*
 * Builds the settings popup from its rows down and joins it to DominoesSettings. Each option is
 * made of a row, a stored flag and a switch that share one index, in the order of SettingOption.
 * The switches start from the flags' values, then go to DominoesSettings with the same flags, and
 * the buttons and links call its methods. The transition behaviour joins the root last, over the
 * finished content.
 */
#include "shell/settings/settings_popup.hpp"

#include "art/sprites.hpp"
#include "engine/ui/button.hpp"
#include "foundation/localization/localizer.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "foundation/ui/ui_transition.hpp"
#include "widgets/binding.hpp"
#include "widgets/panels.hpp"
#include "widgets/type.hpp"

namespace shell {
namespace {

using widgets::Place;

constexpr glm::vec2 kSize{940, 1560};
constexpr float kRowHeight = 130;
constexpr glm::vec2 kSwitchSize{185, 80};
constexpr float kOpenSeconds = 0.25f;

// `name` names the row's node and its switch, `label` is the text key; they differ for the
// vibration row.
struct Row {
  const char* name;
  const char* label;
};

// The index pairs each row with its flag in BuildSettingsPopup and with SettingOption in
// DominoesSettings, so a row that is added or moved here must be added or moved in all of them.
constexpr std::array<Row, 5> kRows{{{"music", "music"},
                                    {"sound", "sound"},
                                    {"vibration", "vibrations"},
                                    {"hints", "hints"},
                                    {"scoring_hints", "scoring_hints"}}};

widgets::Switch& OptionRow(widgets::Kit& kit, engine::Node& body, const Row& row, bool on) {
  auto& panel = widgets::Picture(body, std::string(row.name) + "_row", art::ui::row,
                                 Place::Centre({0, 0}, {body.Size().x, kRowHeight}));
  auto& node = panel.GetNode();
  float width = node.Size().x;
  // The 100 taken off is the 36 before the label, the 30 after the switch and a gap of 34 between
  // them. In a row 860 wide the label gets 575, from 36 to 611, and the switch starts at 645.
  widgets::Text(
      kit, node, "label", row.label, Place::At({0, 0.5f}, {36, 0}, {width - kSwitchSize.x - 100, 64}),
      {.type = widgets::Type::Heading, .color = widgets::palette::kInk, .align = engine::HorizontalAlign::Left});
  // Nothing is bound to the switch here: DominoesSettings listens to it while the screen is
  // active.
  return widgets::MakeSwitch(kit, node, row.name, Place::At({1, 0.5f}, {-30, 0}, kSwitchSize), on, {});
}

// A link reads as text, with a touch area of a finger's size around it.
void Link(widgets::Kit& kit, engine::Node& row, const char* name, std::function<void()> open) {
  auto& node = widgets::Add(row, name, Place::Centre({0, 0}, {240, 120}));
  auto& control = node.Add<engine::ui::Button>();
  // The node keeps the subscription, so the link answers for as long as the node lives.
  node.Add<widgets::ClickBinding>(control.clicked.Subscribe(std::move(open)));
  widgets::Text(kit, node, "label", name, Place::Fill(),
                {.type = widgets::Type::Heading, .color = widgets::palette::kBlue.lip});
}

engine::Node& HorizontalRow(engine::Node& body, const char* name, float height, float spacing) {
  auto& row = widgets::Add(body, name, Place::Centre({0, 0}, {body.Size().x, height}));
  auto& layout = row.Add<engine::ui::LayoutGroup>(engine::ui::LayoutGroup::Kind::Horizontal);
  layout.spacing = spacing;
  layout.childAlignment = engine::ui::align::kMiddleCenter;
  return row;
}

}  // namespace

DominoesSettings& BuildSettingsPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                     foundation::UIStatePopup& state, SettingsFlags flags,
                                     DominoesSettings::Services services) {
  auto& root = widgets::Add(canvas, "settings_popup", Place::Fill());
  auto back = [&ui] { ui.OnBack(); };
  widgets::PopupFrame popup(kit, root, {.name = "Content", .title = "settings", .size = kSize, .onClose = back});
  auto& body = popup.Body();
  std::array<foundation::BoolVariable*, 5> variables{&flags.music, &flags.sound, &flags.vibrations, &flags.hints,
                                                     &flags.scoringHints};
  std::array<widgets::Switch*, 5> switches{};
  for (size_t i = 0; i < kRows.size(); ++i) switches[i] = &OptionRow(kit, body, kRows[i], variables[i]->Value());
  auto& buttons = HorizontalRow(body, "buttons", 150, 30);
  // The 30 is the row's spacing: at a width of 860 each button gets 415, and 415 + 30 + 415 fills
  // the row.
  float half = (body.Size().x - 30) / 2;
  auto& links = HorizontalRow(body, "links", 120, 10);
  // The label is made with its key alone; DominoesSettings fills in the version each time it is
  // activated.
  auto& version = widgets::Text(kit, body, "version", "app_version", Place::Centre({0, 0}, {body.Size().x, 40}),
                                {.type = widgets::Type::Small, .color = widgets::palette::kInkSoft});
  auto* settings = &root.Add<DominoesSettings>(
      std::array<DominoesSettings::Option, 5>{
          DominoesSettings::Option{*switches[0], flags.music}, DominoesSettings::Option{*switches[1], flags.sound},
          DominoesSettings::Option{*switches[2], flags.vibrations}, DominoesSettings::Option{*switches[3], flags.hints},
          DominoesSettings::Option{*switches[4], flags.scoringHints}},
      version, std::move(services));
  // The closures copy this pointer. It stays good for them because the component sits on the root
  // above the buttons and links.
  auto* self = settings;
  for (auto [name, click] : {std::pair{"language", &DominoesSettings::LanguageClick},
                             std::pair{"rules", &DominoesSettings::ScoringAndRulesClick}}) {
    widgets::MakeButton(kit, buttons,
                        {.name = name,
                         .label = name,
                         .color = widgets::ButtonColor::Blue,
                         .place = Place::Centre({0, 0}, {half, 140}),
                         .onClick = [self, click] { (self->*click)(); }});
  }
  Link(kit, links, "support", [self] { self->SupportClick(); });
  Link(kit, links, "privacy", [self] { self->PrivacyPolicyClick(); });
  Link(kit, links, "terms", [self] { self->TermsAndConditionsClick(); });
  // The root takes its content as it stands when it wakes.
  root.Add<foundation::UIBehaviour>(ui, std::vector<const foundation::UIStateBase*>{&state},
                                    foundation::PopupTransition(kOpenSeconds, "card_root"));
  return *settings;
}

}  // namespace shell
