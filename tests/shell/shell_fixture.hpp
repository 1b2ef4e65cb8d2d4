// The shell's popups on a canvas of the phone's size, with a UI system, texts in two languages and
// taps by control name.
#pragma once

#include <gtest/gtest.h>

#include "engine/engine_fixture.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/layout.hpp"
#include "foundation/bus/facade.hpp"
#include "foundation/localization/localization_service.hpp"
#include "foundation/localization/localizer.hpp"
#include "widgets/kit.hpp"

namespace shell::testing {

// Gives no language code, so the locale of the machine running the tests has no part in the texts.
class NoLocale final : public platform::SystemLocale {
 public:
  std::string LanguageCode() const override { return {}; }
};

// Only these keys have texts. Any other key, such as the one for Portuguese, is shown as the key
// itself.
inline foundation::LanguageData Texts() {
  foundation::LanguageData data;
  data.Set(foundation::Language::English, {{"english", "English"}, {"arabic", "Arabic"}, {"mode_draw", "Draw"}});
  data.Set(foundation::Language::Arabic, {{"english", "الإنجليزية"}, {"arabic", "العربية"}, {"mode_draw", "السحب"}});
  return data;
}

// Members are built in declaration order, and later ones hold references to earlier ones: the
// localizer calls the service, the kit uses the localizer, and the UI system needs the empty
// popup. Keep that order when adding to it. The canvas and the event system are ready before a
// derived fixture's constructor body runs.
class ShellTest : public engine::testing::EngineTest {
 protected:
  ShellTest() {
    canvas = &Root().AddChild("canvas");
    canvas->Add<engine::ui::Canvas>(0);
    events = &Root().AddChild("events").Add<engine::ui::EventSystem>(engine.GetInput());
    events->SetScreen({});
  }

  bool Tap(const std::string& name) {
    auto control = events->FindControl(name);
    if (!control) return false;
    // The rectangle holds a corner and then a size, so the tap lands in the middle: {100, 40, 60,
    // 20} gives (130, 50).
    glm::vec2 at{control->rect.x + control->rect.z / 2, control->rect.y + control->rect.w / 2};
    engine.GetInput().Press(0, at);
    // A frame between press and release lets the input be seen as two events. With the two frames
    // after it, a tap takes three in all.
    Step(1);
    engine.GetInput().Release(0, at);
    Step(2);
    return true;
  }
  // Searches depth first, starting with the node itself, so the first match in child order wins;
  // null means that no node has the name.
  static engine::Node* Find(engine::Node& node, std::string_view name) {
    if (node.Name() == name) return &node;
    for (size_t i = 0; i < node.ChildCount(); ++i) {
      if (auto* found = Find(node.Child(i), name)) return found;
    }
    return nullptr;
  }
  // Opens a state and lets its popup scale in.
  void Open(foundation::UIStateBase& state) {
    // Gives newly built nodes a frame and a layout before the state changes.
    Step(1);
    state.Activate();
    Step(30);
  }
  // Frames with the layout run after each, as the app runs them.
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      // Taps aim at control rectangles, so the layout has to follow each frame; calling Frames
      // alone skips it.
      layout.Run(Root());
    }
  }

  foundation::VariableRegistry registry{engine.GetDispatcher()};
  foundation::LanguageVariable language{registry, {"language", "settings_language"}, foundation::Language::English};
  NoLocale locale;
  foundation::LocalizationSystem localization{language, Texts(), locale};
  foundation::LocalizationSubsystem service{localization};
  foundation::Localizer localizer{
      [this](std::string_view key) { return service.Localize(std::string(key), foundation::TextCase::AsIs); },
      &localization};
  engine::TextSystem text{engine.Textures(), DOMINOES_FONT_DIR};
  widgets::Kit kit{text, engine.Textures(), widgets::DominoModel::Make(engine.Meshes()), &localizer,
                   &localization.languageChanged};
  foundation::Facade bus;
  foundation::CustomAnalyticsShortcuts analytics{bus};
  foundation::UIStatePopup empty{"empty"};
  foundation::UISystem ui{empty, analytics};
  engine::ui::LayoutSystem layout;
  engine::Node* canvas = nullptr;
  engine::ui::EventSystem* events = nullptr;
};

}  // namespace shell::testing
