// Start-up against an empty GL window. Each run is a new process, as a launch is: empty_window, the
// yardstick, and then this program as the game, alternating; each child prints its times from its
// own launch. Prints every run and the medians, in milliseconds and as ratios of the empty window.
//   startup_bench [--runs N] [--size WxH]
// The game keeps one data folder across its runs, so every run after a first, uncounted one starts
// as a returning player's does.
#include <GLES3/gl3.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_app.hpp"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

long long NowNs() { return std::chrono::nanoseconds(Clock::now().time_since_epoch()).count(); }
double MsSince(long long launched) { return static_cast<double>(NowNs() - launched) / 1e6; }

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  size_t n = values.size();
  return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The game from its launch until its first frame is finished, and until a frame of home is.
int GameChild(long long launched, const std::string& dataDir, glm::ivec2 size) {
  app::Options options{.dataDir = dataDir, .network = false, .seed = 1};
  app::GameApp game(options, size, app::Surface::Offscreen);
  if (!game.Ready()) {
    std::fprintf(stderr, "startup_bench: %s\n", game.StartError().c_str());
    return 1;
  }
  double firstFrame =
      std::chrono::duration<double, std::milli>(game.FirstFrameShown().time_since_epoch()).count() - launched / 1e6;
  // As the desktop's loop does: a frame of update, then its drawing.
  game.Update(1.0 / 60.0);
  game.Draw(size);
  glFinish();
  double home = MsSince(launched);
  if (game.UiState() != "home") {
    std::fprintf(stderr, "startup_bench: the first screen is %s, not home\n", game.UiState().c_str());
    return 1;
  }
  std::printf("%.3f %.3f\n", firstFrame, home);
  std::fflush(stdout);
  return 0;
}

// Launches a program with the launch time as its first argument and reads the numbers it prints.
std::vector<double> Launch(std::string program, std::vector<std::string> args) {
  int out[2];
  if (pipe(out) != 0) std::exit(1);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string launched = std::to_string(NowNs());
  args.insert(args.begin(), launched);
  std::vector<char*> argv{program.data()};
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) std::exit(1);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  std::vector<double> numbers;
  for (size_t at = 0; at < text.size();) {
    size_t used = 0;
    try {
      numbers.push_back(std::stod(text.substr(at), &used));
    } catch (const std::exception&) {
      break;
    }
    at += used;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || numbers.empty()) {
    std::fprintf(stderr, "startup_bench: %s failed\n", program.c_str());
    std::exit(1);
  }
  return numbers;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (argc == 6 && std::string(argv[2]) == "--game") {
    // LAUNCH_NS --game DATA_DIR W H: one measured start of the game.
    return GameChild(std::atoll(argv[1]), argv[3], {std::atoi(argv[4]), std::atoi(argv[5])});
  }
  int runs = 7;
  glm::ivec2 size{1080, 1920};
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string option = argv[i];
    if (option == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
    if (option == "--size") std::sscanf(argv[i + 1], "%dx%d", &size.x, &size.y);
  }
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  std::string empty = (self.parent_path() / "empty_window").string();
  std::string dataDir =
      (std::filesystem::temp_directory_path() / ("startup_bench." + std::to_string(getpid()))).string();
  std::vector<std::string> gameArgs{"--game", dataDir, std::to_string(size.x), std::to_string(size.y)};

  Launch(self.string(), gameArgs);  // the first start, which makes the saved progress, is not counted
  std::vector<double> window, first, home;
  for (int run = 1; run <= runs; ++run) {
    window.push_back(Launch(empty, {})[0]);
    auto game = Launch(self.string(), gameArgs);
    if (game.size() != 2) return 1;
    first.push_back(game[0]);
    home.push_back(game[1]);
    std::printf("run %d: empty window %.1f ms, first frame %.1f ms, home %.1f ms\n", run, window.back(), first.back(),
                home.back());
  }
  std::filesystem::remove_all(dataDir);
  double base = Median(window);
  std::printf("median of %d: empty window %.1f ms, first frame %.1f ms (%.2f times), home %.1f ms (%.2f times)\n", runs,
              base, Median(first), Median(first) / base, Median(home), Median(home) / base);
  return 0;
}
