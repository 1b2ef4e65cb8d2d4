// A stepped engine with a canvas, text, stored and remote variables, and one screen root whose
// widgets open with the home state, for testing the shared widgets on real nodes.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/text/label.hpp"
#include "engine/ui/ui_fixture.hpp"
#include "foundation/remote/configurable.hpp"
#include "foundation/ui/analytics_recorder.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "platform/http_client.hpp"
#include "temp_path.hpp"

namespace widgets::testing {

// Get drops its callback and returns an empty id, so a request made through this client never gets
// an answer.
class NoNetwork : public platform::HttpClient {
 public:
  platform::HttpRequestId Get(platform::HttpRequest, Callback) override { return {}; }
  void Cancel(platform::HttpRequestId) override {}
};

// Writes the file anew on each call. The temporary stream closes at the end of its statement, so
// the text is complete on disk before the path is returned.
inline std::filesystem::path WidgetDefaults() {
  auto path = testing_support::TempPath("widget_fixture_defaults", ".json");
  std::ofstream(path) << R"({"feature_on": true, "feature_unlock": 3, "feature_seconds": 3600})";
  return path;
}

class WidgetTest : public engine::testing::UiTest {
 protected:
  WidgetTest() {
    // The states are declared before ui, so they can only be given the system here, once all the
    // members exist.
    for (auto* state : {&home, &shop}) state->SetSystem(&ui);
    screen = &canvas->AddChild("screen");
    content = &screen->AddChild("Content");
    // Only home is listed for the screen; shop knows the system but is not one of this screen's
    // states.
    screen->Add<foundation::UIBehaviour>(ui, std::vector<const foundation::UIStateBase*>{&home},
                                         foundation::InstantTransition());
  }

  engine::Label& AddLabel(engine::Node& parent, std::string name, std::string text = "0") {
    // The label's node is a 300 by 80 box at the origin of its parent.
    auto& node = Box(parent, std::move(name), {0, 0}, {300, 80});
    auto& label = node.Add<engine::Label>(textSystem);
    label.SetPlainText(text);
    return label;
  }

  static foundation::StoredVariable::Identity Key(std::string key) { return {.name = key, .key = key}; }

  // Members are constructed in the order of their declaration, and that order matters: http comes
  // before remote, and empty and analytics come before ui, because the later ones are built from
  // the earlier.
  engine::TextSystem textSystem{engine.Textures(), DOMINOES_FONT_DIR};
  foundation::VariableRegistry registry{engine.GetDispatcher()};
  NoNetwork http;
  foundation::RemoteConfig remote{http, {.defaultsFile = WidgetDefaults()}};
  foundation::testing::RecordedAnalytics analytics;
  foundation::UIStatePopup empty{"empty"};
  foundation::UIState home{"home"}, shop{"shop"};
  foundation::UISystem ui{empty, analytics.shortcuts};
  engine::Node* screen = nullptr;
  engine::Node* content = nullptr;
};

}  // namespace widgets::testing
