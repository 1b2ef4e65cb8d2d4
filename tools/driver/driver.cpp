/*
 * Turns one line of text into calls on the running app and one JSON answer. Run drops the comment,
 * splits the line into words and looks the first one up in the command table, whose handler gets
 * the rest. Handlers that act put touches, keys or text into the app's input and then step the app
 * through Frames, the one place that calls Update, so the app moves on in whole frames. Frames
 * also notes what each update cost, which Stats reports and then clears. The event checks take the
 * events they look at, so the order of commands decides what a later check can see.
 */
#include "driver/driver.hpp"

#include "driver/answers.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <ranges>
#include <sstream>

#include "engine/core/log.hpp"
#include "platform/wall_clock.hpp"

namespace driver {
namespace {

using nlohmann::json;

// The same step goes into each update however long the update really took, so the machine's speed
// does not change the length of a run in game time.
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kDefaultTimeoutMs = 10000;
// Taps and drags share this finger. Pinch numbers its fingers from nextFinger_, which starts at
// 100 and only grows, so the two never meet.
constexpr int kMouseFinger = 0;

// Any run of whitespace parts two words, so a blank line gives an empty list and extra spaces
// leave no empty words.
std::vector<std::string> Split(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// Puts words back together with single spaces, so wider gaps in the typed line are lost. {"text",
// "Well", "done"} from 1 gives "Well done"; a start past the last word gives an empty string.
std::string Join(const std::vector<std::string>& words, size_t from) {
  std::string joined;
  for (size_t i = from; i < words.size(); ++i) joined += (i > from ? " " : "") + words[i];
  return joined;
}

// The order is x, y, width, height, each rounded to the nearest whole number, halves away from
// zero: 10.5 becomes 11.
json Rect(glm::vec4 r) { return json::array({std::lround(r.x), std::lround(r.y), std::lround(r.z), std::lround(r.w)}); }

}  // namespace

// The app is held by reference and must outlive the driver. The seed fixes the random sequence
// that Monkey draws from.
Driver::Driver(app::GameApp& app, uint64_t seed) : app_(app), random_(seed ^ 0x9e3779b97f4a7c15ULL) {
  // Wraps a member function so that it fits the table. The wrapper keeps this object's address, so
  // a copied or moved Driver would hold commands that still act on the old one.
  auto bind = [this](json (Driver::*method)(const Args&)) {
    return [this, method](const Args& a) { return (this->*method)(a); };
  };
  commands_ = {
      {"wait", bind(&Driver::Wait)},
      {"tap", bind(&Driver::TapCommand)},
      {"drag", bind(&Driver::DragCommand)},
      {"pinch", bind(&Driver::Pinch)},
      {"back", bind(&Driver::Back)},
      {"type", bind(&Driver::Type)},
      {"background", bind(&Driver::Background)},
      {"clock", bind(&Driver::Clock)},
      {"net", [this](const Args& a) { return Switch(a, "net on|off", [this](bool on) { app_.SetNetwork(on); }); }},
      {"ads", [this](const Args& a) { return Switch(a, "ads on|off", [this](bool on) { app_.SetAds(on); }); }},
      {"monkey", bind(&Driver::Monkey)},
      {"shot", bind(&Driver::Shot)},
      {"ui", bind(&Driver::Ui)},
      {"match", bind(&Driver::Match)},
      {"profile", bind(&Driver::Profile)},
      {"events", bind(&Driver::Events)},
      {"stats", bind(&Driver::Stats)},
      {"wait_for", bind(&Driver::WaitFor)},
      {"expect", bind(&Driver::Expect)},
      {"kill", bind(&Driver::Kill)},
      {"play", bind(&Driver::Play)},
      {"play_until", bind(&Driver::PlayUntil)},
  };
  // Errors logged before the driver existed, such as during the app's start, stay out of the first
  // stats answer.
  errorsAtLastStats_ = engine::log::ErrorCount();
}

json Driver::Run(const std::string& line) {
  // The first '#' ends the command wherever it stands, even inside a word, so neither a text nor a
  // file name can contain one.
  auto hash = line.find('#');
  auto words = Split(hash == std::string::npos ? line : line.substr(0, hash));
  // Blank lines and lines with only a comment succeed without running a frame, so scripts may use
  // them freely.
  if (words.empty()) return Ok();
  auto it = commands_.find(words[0]);
  if (it == commands_.end()) return Fail("unknown command " + words[0]);
  // `type` keeps the spaces of its text.
  if (words[0] == "type") {
    // Works on the raw line, because Split has already lost the spacing. Only whitespace can stand
    // before the command here, so the first "type" found is the command itself.
    std::string text = hash == std::string::npos ? line : line.substr(0, hash);
    auto start = text.find("type") + 4;
    // Skips the one separator after the command; further spaces belong to the text, so two spaces
    // before "hi" type " hi". The min covers a bare "type", where start + 1 would lie past the end
    // and substr would throw.
    text = text.substr(std::min(text.size(), start + 1));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return Type({text});
  }
  // The command's own name is left out, so args[0] is the first real argument.
  return it->second(Args(words.begin() + 1, words.end()));
}

namespace {
// Processor time of this thread, in milliseconds.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  // Both parts are brought to milliseconds: 2 s and 500000000 ns give 2500.
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}
}  // namespace

void Driver::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    // Only the update lies between the two readings; the cost of the input calls and of the
    // driver's own checks is not in the figure.
    double start = ThreadMilliseconds();
    app_.Update(kFrameSeconds);
    frameMs_.push_back(ThreadMilliseconds() - start);
  }
}

void Driver::RunFor(double milliseconds) {
  // Rounds up to whole frames, so any wait above a rounding error runs at least one: 10 ms is 0.6
  // of a frame and runs 1. The small subtraction stops floating-point error from adding a frame to
  // an exact multiple: 100 ms stays at 6.
  Frames(static_cast<int>(std::ceil(milliseconds / 1000.0 / kFrameSeconds - 1e-9)));
}

glm::vec2 Driver::ScreenSize() const { return glm::vec2(app_.ScreenSize()); }

void Driver::Tap(glm::vec2 at) {
  // The frame between press and release lets the app see the finger down; without it both would
  // arrive in the same update. The two frames after give the app time to react before the command
  // answers.
  app_.Input().Press(kMouseFinger, at);
  Frames(1);
  app_.Input().Release(kMouseFinger, at);
  Frames(2);
}

void Driver::Drag(glm::vec2 from, glm::vec2 to, double seconds) {
  // Half a second gives 30 moves, one a frame. At least two are made, so even a very short drag
  // passes through a point between its ends.
  int steps = std::max(2, static_cast<int>(seconds / kFrameSeconds));
  app_.Input().Press(kMouseFinger, from);
  Frames(1);
  for (int i = 1; i <= steps; ++i) {
    // The last step has i equal to steps, so the finger reaches the target before it is released
    // there.
    app_.Input().Move(kMouseFinger, glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    Frames(1);
  }
  app_.Input().Release(kMouseFinger, to);
  Frames(2);
}

bool Driver::WaitUntil(double timeoutMs, const std::function<bool()>& done) {
  // The condition is tested before each frame, so one that already holds costs no game time. The
  // timeout counts simulated milliseconds, not real ones.
  for (double waited = 0; waited <= timeoutMs; waited += kFrameSeconds * 1000) {
    if (done()) return true;
    Frames(1);
  }
  // The loop ends just after a frame, so this last look catches a condition which that frame made
  // true.
  return done();
}

json Driver::Wait(const Args& args) {
  double ms = 0;
  if (args.size() != 1 || !ToNumber(args[0], ms) || ms < 0) return Fail("usage: wait MS");
  RunFor(ms);
  return Ok();
}

json Driver::TapCommand(const Args& args) {
  double x = 0;
  double y = 0;
  // Two words that are not both numbers fall through to the usage answer below.
  if (args.size() == 2 && ToNumber(args[0], x) && ToNumber(args[1], y)) {
    glm::vec2 size = ScreenSize();
    // The right and bottom edges are outside: on a screen 1080 wide, x may be 0 up to but not
    // including 1080.
    if (x < 0 || y < 0 || x >= size.x || y >= size.y) return Fail("tap outside the screen");
    Tap({x, y});
    return Ok();
  }
  // `tap tile A B`: the tile of the human's hand with those ends, in either order.
  if (args.size() == 3 && args[0] == "tile") {
    double a = 0;
    double b = 0;
    if (!ToNumber(args[1], a) || !ToNumber(args[2], b)) return Fail("usage: tap tile A B");
    // Kept in a local because the loop below walks references into it.
    const json match = app_.MatchReport();
    for (const auto& tile : match["hands"][0]) {
      const double left = tile["ends"][0].get<double>();
      const double right = tile["ends"][1].get<double>();
      // Of several tiles with these ends, the first in the hand is taken.
      if ((left == a && right == b) || (left == b && right == a)) {
        const auto& rect = tile["rect"];
        Tap({rect[0].get<float>() + rect[2].get<float>() / 2, rect[1].get<float>() + rect[3].get<float>() / 2});
        return Ok();
      }
    }
    return Fail("no tile " + args[1] + "-" + args[2] + " in the hand");
  }
  if (args.size() != 1) return Fail("usage: tap X Y | tap NAME | tap tile A B");
  // Held in a local so that the iterator stays valid until the tap. The name must match in full,
  // and the first match wins.
  auto controls = app_.Controls();
  auto it = std::ranges::find_if(controls, [&](const app::ControlInfo& c) { return c.name == args[0]; });
  if (it == controls.end()) return Fail("no control named " + args[0] + " that a touch would reach");
  // The rect holds x, y, width and height, so this is its middle: 100, 200, 80, 160 is touched at
  // 140, 280.
  Tap({it->rect.x + it->rect.z / 2, it->rect.y + it->rect.w / 2});
  return Ok();
}

json Driver::DragCommand(const Args& args) {
  double v[4];
  if (args.size() != 4 || !std::ranges::all_of(std::views::iota(0, 4), [&](int i) { return ToNumber(args[i], v[i]); }))
    return Fail("usage: drag X1 Y1 X2 Y2");
  Drag({v[0], v[1]}, {v[2], v[3]}, 0.5);
  return Ok();
}

json Driver::Pinch(const Args& args) {
  double v[4];
  if (args.size() != 4 || !std::ranges::all_of(std::views::iota(0, 4), [&](int i) { return ToNumber(args[i], v[i]); }))
    return Fail("usage: pinch X Y FROM TO");
  glm::vec2 centre{v[0], v[1]};
  // Each pinch takes two new finger numbers, so its touches are not mixed up with those of an
  // earlier one.
  int a = nextFinger_++;
  int b = nextFinger_++;
  // The fingers lie on a level line, each half the distance from the centre: 300 puts them 150 to
  // the left and right.
  auto place = [&](float distance) {
    return std::pair{centre - glm::vec2(distance / 2, 0), centre + glm::vec2(distance / 2, 0)};
  };
  auto [a0, b0] = place(static_cast<float>(v[2]));
  app_.Input().Press(a, a0);
  app_.Input().Press(b, b0);
  Frames(1);
  constexpr int kSteps = 30;
  for (int i = 1; i <= kSteps; ++i) {
    // The distance changes evenly: from 200 to 400, step 15 of 30 is at 300. A FROM larger than TO
    // draws the fingers together.
    auto [ai, bi] = place(static_cast<float>(v[2] + (v[3] - v[2]) * i / kSteps));
    app_.Input().Move(a, ai);
    app_.Input().Move(b, bi);
    Frames(1);
  }
  auto [a1, b1] = place(static_cast<float>(v[3]));
  app_.Input().Release(a, a1);
  app_.Input().Release(b, b1);
  Frames(2);
  return Ok();
}

json Driver::Back(const Args& args) {
  if (!args.empty()) return Fail("usage: back");
  app_.Input().BackKey();
  Frames(2);
  return Ok();
}

json Driver::Type(const Args& args) {
  app_.Input().Text(args.empty() ? std::string() : args[0]);
  Frames(2);
  return Ok();
}

json Driver::Background(const Args& args) {
  double seconds = 0;
  if (args.size() != 1 || !ToNumber(args[0], seconds) || seconds < 0) return Fail("usage: background SECONDS");
  app_.EnterBackground();
  // Away, real time passes and game time stands still.
  app_.PassTime(seconds);
  // The frames come after the return, so the answer is given once the app has run on in the
  // foreground.
  app_.ReturnFromBackground();
  Frames(2);
  return Ok();
}

// `clock SECONDS`: the device's clock set forward (or back, when negative) while the app runs on;
// neither game time nor real time moves. Answers the clock's UTC time.
json Driver::Clock(const Args& args) {
  double seconds = 0;
  if (args.size() != 1 || !ToNumber(args[0], seconds)) return Fail("usage: clock SECONDS");
  // floor goes down where a bare cast would go towards zero: -0.5 becomes -1, not 0. The time is
  // read before the two frames run.
  const auto now = static_cast<int64_t>(std::floor(app_.SetWallClockBy(seconds)));
  const auto utc = platform::ToCalendar(now);
  Frames(2);
  return {{"ok", true},
          {"now", fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", utc.year, utc.month, utc.day, utc.hour,
                              utc.minute, utc.second)}};
}

// A wrong word leaves the setting as it was, since set is called only after the check.
json Driver::Switch(const Args& args, const std::string& usage, const std::function<void(bool)>& set) {
  if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) return Fail("usage: " + usage);
  set(args[0] == "on");
  Frames(2);
  return Ok();
}

json Driver::Monkey(const Args& args) {
  double count = 0;
  if (args.size() != 1 || !ToNumber(args[0], count) || count < 0) return Fail("usage: monkey COUNT");
  glm::vec2 size = ScreenSize();
  auto uniform = [&](float max) { return std::uniform_real_distribution<float>(0, max)(random_); };
  for (int i = 0; i < static_cast<int>(count); ++i) {
    int kind = std::uniform_int_distribution<int>(0, 99)(random_);
    // Read anew each round, because the action before may have changed the screen.
    auto controls = app_.Controls();
    // Out of 100, 60 go to a control, 15 to a random point, 10 to a drag, 5 to a pinch, 4 to the
    // back key and 6 to a wait of up to two seconds. With no control to touch, the first 60 become
    // random points as well.
    if (kind < 60 && !controls.empty()) {
      auto& c = controls[std::uniform_int_distribution<size_t>(0, controls.size() - 1)(random_)];
      Tap({c.rect.x + c.rect.z / 2, c.rect.y + c.rect.w / 2});
    } else if (kind < 75) {
      Tap({uniform(size.x - 1), uniform(size.y - 1)});
    } else if (kind < 85) {
      Drag({uniform(size.x - 1), uniform(size.y - 1)}, {uniform(size.x - 1), uniform(size.y - 1)}, 0.5);
    } else if (kind < 90) {
      // Goes through the command's text arguments; the fingers start 200 apart and spread to
      // between 200 and 600.
      Pinch({std::to_string(size.x / 2), std::to_string(size.y / 2), "200", std::to_string(200 + uniform(400))});
    } else if (kind < 94) {
      app_.Input().BackKey();
      Frames(2);
    } else {
      RunFor(uniform(2000));
    }
  }
  return Ok();
}

json Driver::Shot(const Args& args) {
  if (args.size() != 1) return Fail("usage: shot FILE");
  std::string error;
  if (!app_.Shot(args[0], error)) return Fail(error);
  return Ok();
}

json Driver::Ui(const Args& args) {
  if (!args.empty()) return Fail("usage: ui");
  json controls = json::array();
  for (const auto& c : app_.Controls()) controls.push_back({{"name", c.name}, {"rect", Rect(c.rect)}});
  json texts = json::array();
  for (const auto& t : app_.Texts())
    texts.push_back({{"text", t.text}, {"rect", Rect(t.rect)}, {"overflows", t.overflows}});
  return {{"ok", true}, {"state", app_.UiState()}, {"controls", controls}, {"texts", texts}};
}

// Ends the process at once, as a phone kills an app: nothing is saved or shut down.
json Driver::Kill(const Args& args) {
  if (!args.empty()) return Fail("usage: kill");
  // The answer is written here because control never gets back to the caller that prints answers.
  // It must be flushed first, as _Exit does not promise to write out buffered output.
  std::fputs("{\"ok\":true}\n", stdout);
  std::fflush(stdout);
  std::_Exit(0);
}

json Driver::Match(const Args& args) {
  if (!args.empty()) return Fail("usage: match");
  // Passed on as the app made it, with no "ok" added here, unlike Profile.
  return app_.MatchReport();
}

json Driver::Profile(const Args& args) {
  if (!args.empty()) return Fail("usage: profile");
  json answer = app_.ProfileReport();
  answer["ok"] = true;
  return answer;
}

// expect profile FIELD VALUE, or expect profile FIELD above VALUE
json Driver::ExpectProfile(const Args& args) {
  // Expect calls this with three or four words, the first being "profile", so args[1] and
  // args.back() exist.
  json profile = app_.ProfileReport();
  const std::string& field = args[1];
  if (!profile.contains(field)) return Fail("the profile has no " + field);
  const bool above = args.size() == 4 && args[2] == "above";
  double value = 0;
  // The number is the last word in both forms; a fourth word is allowed only when the third is
  // "above".
  if ((args.size() == 4 && !above) || !ToNumber(args.back(), value)) {
    return Fail("usage: expect profile FIELD [above] NUMBER");
  }
  // The field must be numeric, since get<double> throws on a text. Without "above" the comparison
  // is exact equality.
  const double held = profile[field].get<double>();
  if (above ? held > value : held == value) return Ok();
  return Fail(fmt::format("the profile's {} is {}, not {}{}", field, held, above ? "above " : "", value));
}

json Driver::Events(const Args& args) {
  if (!args.empty()) return Fail("usage: events");
  // Shares the app's event list with the event checks of Expect: what is taken here is no longer
  // there for them.
  return {{"ok", true}, {"events", app_.TakeEvents()}};
}

json Driver::Stats(const Args& args) {
  if (!args.empty()) return Fail("usage: stats");
  std::vector<double> sorted = frameMs_;
  std::ranges::sort(sorted);
  // With 200 frames this is index 198, the second largest; with 100 it is index 99, the largest.
  // The min keeps the index within the list, and no frames at all gives 0.
  double p99 = sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, static_cast<size_t>(sorted.size() * 0.99))];
  double max = sorted.empty() ? 0 : sorted.back();
  int errors = engine::log::ErrorCount() - errorsAtLastStats_;
  // The baseline moves up, so each answer counts only the errors logged since the one before.
  errorsAtLastStats_ = engine::log::ErrorCount();
  json answer = {{"ok", true},
                 {"frames", frameMs_.size()},
                 {"frame_ms_p99", p99},
                 {"frame_ms_max", max},
                 {"errors", errors},
                 {"nodes", app_.Engine().GetScene().NodeCount()},
                 {"tasks", app_.Engine().Frames().Pending()},
                 {"tweens", app_.Engine().Tweens().Count()},
                 {"draw_calls", app_.LastDrawCalls()},
                 {"texture_pages", app_.Engine().Textures().PageCount()},
                 {"texture_bytes", app_.Engine().Textures().Bytes()}};
  // Cleared only once the answer holds the count and the figures, so the next stats starts from an
  // empty list.
  frameMs_.clear();
  return answer;
}

// wait_for state|control|text VALUE [TIMEOUT_MS]
json Driver::WaitFor(const Args& given) {
  Args args = given;
  // Joins a text of several words into one argument. A number at the end is read as the timeout:
  // "text Round 2" waits 2 ms for "Round", while "text Round 2 5000" waits 5000 ms for "Round 2".
  if (args.size() > 2 && args[0] == "text") {
    double timeout = 0;
    bool timed = ToNumber(args.back(), timeout);
    args = {"text", Join(Args(args.begin(), args.end() - (timed ? 1 : 0)), 1)};
    // Taken from given, because args has just been replaced by the joined form.
    if (timed) args.push_back(given.back());
  }
  double timeout = kDefaultTimeoutMs;
  if (args.size() < 2 || args.size() > 3 || (args.size() == 3 && !ToNumber(args[2], timeout)))
    return Fail("usage: wait_for state|control|text VALUE [TIMEOUT_MS]");
  const std::string& what = args[0];
  const std::string& value = args[1];
  // The conditions below refer to locals of this call, which is sound because WaitUntil finishes
  // with them before it returns. State and control names must match in full; a text need only
  // contain the value.
  std::function<bool()> done;
  if (what == "state") {
    done = [&] { return app_.UiState() == value; };
  } else if (what == "control") {
    done = [&] { return std::ranges::any_of(app_.Controls(), [&](const auto& c) { return c.name == value; }); };
  } else if (what == "text") {
    done = [&] {
      return std::ranges::any_of(app_.Texts(), [&](const auto& t) { return t.text.find(value) != std::string::npos; });
    };
  } else {
    return Fail("wait_for takes state, control or text");
  }
  if (!WaitUntil(timeout, done)) return Fail("timed out waiting for " + what + " " + value);
  return Ok();
}

// expect state NAME | control NAME | no_control NAME | text TEXT | errors N | variable KEY VALUE |
//        variable KEY above N |
//        event NAME (among the events since they were last taken, which it takes) |
//        event NAME PARAMETER VALUE (the same, and the last such event has the parameter at that value) |
//        no_event NAME (none among the events since they were last taken, which it takes) |
//        profile FIELD VALUE | profile FIELD above VALUE | match FIELD VALUE
json Driver::ExpectEventParameter(const std::string& name, const std::string& parameter, const std::string& value) {
  // The events are taken even when the check then fails, so a second check cannot look at them
  // again.
  auto events = app_.TakeEvents();
  // Searches from the end: if the event was sent three times, only the third is compared.
  auto last = std::find_if(events.rbegin(), events.rend(), [&](const json& e) { return e.value("name", "") == name; });
  if (last == events.rend()) return Fail("no event " + name + " since events were last taken");
  // An event without parameters counts as having an empty set. value() returns a copy, which this
  // reference keeps alive to the end of the method.
  const json& parameters = last->value("parameters", json::object());
  if (!parameters.contains(parameter)) return Fail(name + " has no parameter " + parameter);
  const json& sent = parameters[parameter];
  // A text is compared as it is, a number by its decimal form.
  std::string text = sent.is_string() ? sent.get<std::string>() : sent.dump();
  return text == value ? Ok() : Fail(fmt::format("{} has {} {}, not {}", name, parameter, text, value));
}

// A field of `match`, a text compared as it is and anything else by its JSON form.
json Driver::ExpectMatch(const std::string& field, const std::string& value) {
  const json report = app_.MatchReport();
  // Must come before the lookup: operator[] on a const json has undefined behaviour for a missing
  // key.
  if (!report.contains(field)) return Fail("match reports no " + field);
  const json& reported = report[field];
  // dump() writes no spaces, so a list is given as one word such as [3,5], and true or 4 as they
  // stand.
  std::string text = reported.is_string() ? reported.get<std::string>() : reported.dump();
  return text == value ? Ok() : Fail(fmt::format("match has {} {}, not {}", field, text, value));
}

// Looks once at the present state and runs no frame; WaitFor is the one that lets the app run on.
// The number of words and the first of them pick the form, and what is left after the longer forms
// must be exactly two words.
json Driver::Expect(const Args& given) {
  // A text may hold spaces: everything after the word "text" or "no_text" is the text.
  Args args = given;
  if (args.size() > 2 && (args[0] == "text" || args[0] == "no_text")) args = {args[0], Join(args, 1)};
  if (args.size() == 2 && args[0] == "event") {
    auto events = app_.TakeEvents();
    bool found = std::ranges::any_of(events, [&](const json& e) { return e.value("name", "") == args[1]; });
    return found ? Ok() : Fail("no event " + args[1] + " since events were last taken");
  }
  if (args.size() == 4 && args[0] == "event") return ExpectEventParameter(args[1], args[2], args[3]);
  if (args.size() == 2 && args[0] == "no_event") {
    // Takes the events as the positive check does, so each check covers only the stretch since the
    // last taking.
    auto events = app_.TakeEvents();
    bool found = std::ranges::any_of(events, [&](const json& e) { return e.value("name", "") == args[1]; });
    return found ? Fail("event " + args[1] + " since events were last taken") : Ok();
  }
  if ((args.size() == 3 || args.size() == 4) && args[0] == "profile") return ExpectProfile(args);
  if (args.size() == 3 && args[0] == "match") return ExpectMatch(args[1], args[2]);
  if (args.size() == 4 && args[0] == "variable" && args[2] == "above") {
    auto text = app_.VariableText(args[1]);
    double value = 0, least = 0;
    if (!text) return Fail("no stored variable with the key " + args[1]);
    if (!ToNumber(*text, value) || !ToNumber(args[3], least)) return Fail("expect variable KEY above N takes numbers");
    // Strictly above: a stored 5 does not pass "above 5".
    return value > least ? Ok() : Fail(args[1] + " holds " + *text + ", not above " + args[3]);
  }
  if (args.size() == 3 && args[0] == "variable") {
    auto text = app_.VariableText(args[1]);
    if (!text) return Fail("no stored variable with the key " + args[1]);
    // Compared as text, not as a number: a stored "5.0" does not equal "5".
    return *text == args[2] ? Ok() : Fail(args[1] + " holds " + *text + ", not " + args[2]);
  }
  if (args.size() != 2) {
    return Fail("usage: expect state|control|no_control|text|no_text|errors VALUE | variable KEY VALUE");
  }
  const std::string& what = args[0];
  const std::string& value = args[1];
  // Asks the app for its controls when called, so only the two control checks pay for it.
  auto hasControl = [&] {
    return std::ranges::any_of(app_.Controls(), [&](const auto& c) { return c.name == value; });
  };
  if (what == "state") {
    auto state = app_.UiState();
    return state == value ? Ok() : Fail("state is " + state + ", not " + value);
  }
  if (what == "control") return hasControl() ? Ok() : Fail("no reachable control " + value);
  if (what == "no_control") return hasControl() ? Fail("control " + value + " is reachable") : Ok();
  if (what == "text" || what == "no_text") {
    bool found =
        std::ranges::any_of(app_.Texts(), [&](const auto& t) { return t.text.find(value) != std::string::npos; });
    if (what == "no_text") return found ? Fail("a visible text contains " + value) : Ok();
    return found ? Ok() : Fail("no visible text contains " + value);
  }
  if (what == "errors") {
    double expected = 0;
    if (!ToNumber(value, expected)) return Fail("expect errors takes a number");
    // This is the log's whole count, not the count since stats last answered, so a stats command
    // in between does not alter it.
    int errors = engine::log::ErrorCount();
    return errors == static_cast<int>(expected) ? Ok() : Fail(fmt::format("{} errors logged", errors));
  }
  return Fail("expect takes state, control, no_control, text, no_text or errors");
}

}  // namespace driver
