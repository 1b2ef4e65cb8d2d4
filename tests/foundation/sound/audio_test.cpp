/*
 * Drives the sound, haptics and animation controllers on an engine whose audio opens no output
 * device, so results are read from which voices play, the volume levels, the log lines and the
 * analytics events. Short tone files are written once for the suite, and every test gets a fresh
 * chain of settings, bus, sound system and controller built over them. A changed setting goes
 * through the dispatcher to the sound system and on over the bus to a probe. Play requests take
 * effect as frames are stepped, so tests initialise the system, ask for a sound and then advance
 * time before checking.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/log.hpp"
#include "engine/engine_fixture.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/bus/analytics.hpp"
#include "foundation/bus/subsystem.hpp"
#include "foundation/sound/animation_controller.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/sound/audio_system.hpp"
#include "foundation/sound/haptics.hpp"
#include "sounds.hpp"

namespace foundation {
namespace {

// Writes a mono 16-bit PCM WAV at 44100 Hz. For 0.2 seconds that is 8820 frames, 17640 data bytes
// and a RIFF size of 17676. Numbers go out in the machine's own byte order, so the result is a
// valid WAV on little-endian hosts.
void WriteTone(const std::filesystem::path& file, double seconds) {
  const uint32_t frames = uint32_t(seconds * 44100);
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  // The RIFF size leaves out its own first 8 bytes: 36 is 4 for "WAVE", 24 for the format chunk
  // and 8 for the data chunk's header.
  out.write("RIFF", 4), u32(36 + frames * 2), out.write("WAVEfmt ", 8);
  u32(16), u16(1), u16(1), u32(44100), u32(44100 * 2), u16(2), u16(16);
  out.write("data", 4), u32(frames * 2);
  // A step of 0.06 radians per sample gives a tone of about 421 Hz. The cast through int16_t keeps
  // the sign bits of the negative half of the wave.
  for (uint32_t i = 0; i < frames; ++i) u16(uint16_t(int16_t(2000 * std::sin(i * 0.06))));
}

// Records what the analytics service receives.
class AnalyticsProbe : public Subsystem {
 public:
  std::string ToString() const override { return "AnalyticsProbe"; }
  void AddSupportedCommandGroups() override { commands.push_back(&CustomAnalyticsCommands::group); }
  std::any ExecuteCommand(const Command&, const std::any& parameters) override {
    // The pointer form of any_cast yields null on another type, so commands with a different
    // payload are passed over instead of throwing.
    if (auto* event = std::any_cast<EventWithValue>(&parameters)) {
      // Flattens the event to one comparable string, such as "sound_changed is_on=False". The
      // value must hold a string, or std::get throws.
      events.push_back(std::get<0>(*event) + " " + std::get<1>(*event) + "=" +
                       std::get<std::string>(std::get<2>(*event)));
    }
    return {};
  }
  std::vector<std::string> events;
};

class AudioFixture : public engine::testing::EngineTest {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test processes running side by side from sharing, and deleting, one
    // folder.
    folder_ = std::filesystem::temp_directory_path() / ("dominoes_sound_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    for (auto name : {sounds::kMusicHome, sounds::kMusicMatch, sounds::kMusicMatch2, sounds::kDominoPick1,
                      sounds::kDominoPick2, sounds::kClick}) {
      WriteTone(folder_ / (std::string(name) + ".wav"), 0.2);
    }
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }

  void SetUp() override {
    // The sink writes into this fixture's lines, so TearDown has to clear it before the fixture is
    // destroyed.
    engine::log::SetSink([this](engine::Severity, std::string_view channel, std::string_view line) {
      lines.push_back(std::string(channel) + ": " + std::string(line));
    });
    bus.AddSystem(probe);
  }
  void TearDown() override { engine::log::SetSink(nullptr); }

  // Asks through the clip's dedicated voice, which is how the music tests look; picks and clicks
  // are asked for by clip name.
  bool Plays(std::string_view clip) const { return audio.IsPlaying(system.DedicatedVoice(clip)); }

  static inline std::filesystem::path folder_;
  // Members are built in declaration order and the later ones hold on to earlier ones: variables
  // use the registry, the system uses the audio and both settings, the controller uses the system.
  // Reordering them would pass on objects not yet built. The folder is ready because suite setup
  // runs before the first fixture is made.
  engine::Audio audio{{.folder = folder_.string(), .openDevice = false}};
  VariableRegistry registry{engine.GetDispatcher()};
  BoolVariable musicOn{registry, {"music", "music"}, true};
  BoolVariable soundOn{registry, {"sound", "sound"}, true};
  BoolVariable music2{registry, {"music2", "music2"}, false};
  AnalyticsProbe probe;
  Facade bus;
  CustomAnalyticsShortcuts analytics{bus};
  AudioSystem system{{audio, engine.GetClock(), engine.GetRandom(), engine.GetRoutines()},
                     {musicOn, soundOn, analytics, 0.5}};
  AudioController controller{system, music2};
  std::vector<std::string> lines;
};

// The early request is dropped, not kept for later: stepping two frames produces no sound and
// exactly one log line.
TEST_F(AudioFixture, PlayingBeforeInitialisationIsLoggedAndDropped) {
  controller.PlayDominoPick();
  Frames(2);
  EXPECT_FALSE(system.IsPlaying(sounds::kDominoPick1));
  EXPECT_EQ(lines, std::vector<std::string>{"Audio: AudioSystem not initialized, cannot play audio data."});
}

TEST_F(AudioFixture, PicksAlternateStartingWithTheFirst) {
  system.Initialize();
  std::vector<std::string> heard;
  for (int i = 0; i < 3; ++i) {
    controller.PlayDominoPick();
    Frames(1);
    // A dash marks a round in which neither pick sounded, so a failure shows which round went
    // silent.
    heard.push_back(system.IsPlaying(sounds::kDominoPick1) ? "1" : system.IsPlaying(sounds::kDominoPick2) ? "2" : "-");
    RunFor(0.3);  // each pick ends before the next
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"1", "2", "1"}));
}

// Requests come at 0, 0.3, 0.6 and 0.9 s with a guard of 0.5 s. Measured from the last audible
// click, the one at 0.6 s would sound; it stays silent because the dropped request at 0.3 s
// restarted the wait.
TEST_F(AudioFixture, RepeatGuardCountsDroppedRequestsToo) {
  system.Initialize();
  AudioData& data = controller.click;
  data.useDelayBetweenSounds = true;
  data.delayBetweenSounds = 0.5f;
  std::vector<bool> sounded;
  for (int i = 0; i < 4; ++i) {
    data.Play();
    Frames(1);
    sounded.push_back(system.IsPlaying(sounds::kClick));
    // Taking off the frame already stepped makes the rounds exactly 0.3 s apart.
    RunFor(0.3 - engine::testing::EngineTest::kFrame);  // the 0.2 s clip ends within the pause
  }
  EXPECT_EQ(sounded, (std::vector<bool>{true, false, false, false}));
}

TEST_F(AudioFixture, MenuMusicWaitsThenReplacesTheSecondGameplayTrack) {
  system.Initialize();
  music2.SetValue(true);
  controller.PlayGameplayMusic();
  Frames(1);
  EXPECT_TRUE(Plays(sounds::kMusicMatch2));
  EXPECT_FALSE(Plays(sounds::kMusicMatch));
  controller.PlayMenuMusic().Detach();
  // The gameplay track must still play 0.2 s after the request and be gone by 0.3 s, so the switch
  // falls between the two checks.
  RunFor(0.2);
  EXPECT_TRUE(Plays(sounds::kMusicMatch2));
  EXPECT_FALSE(Plays(sounds::kMusicHome));
  RunFor(0.1);
  EXPECT_FALSE(Plays(sounds::kMusicMatch2));
  EXPECT_TRUE(Plays(sounds::kMusicHome));
}

// Starting gameplay music also cancels menu music requested in the same frame. Otherwise both
// tracks would begin on the next frame.
TEST_F(AudioFixture, MusicStoppedBeforeItsStartFrameNeverStarts) {
  system.Initialize();
  controller.menuMusic.Play();
  controller.PlayGameplayMusic();  // in the same frame
  Frames(2);
  EXPECT_FALSE(Plays(sounds::kMusicHome));
  EXPECT_TRUE(Plays(sounds::kMusicMatch));
}

TEST_F(AudioFixture, StoppingAPooledSoundIsRefusedAndItPlaysOn) {
  system.Initialize();
  controller.click.Play();
  Frames(1);
  controller.click.Stop();
  EXPECT_TRUE(system.IsPlaying(sounds::kClick));
  EXPECT_EQ(lines.back(),
            "Audio: You are trying to stop a sound that does not using a different audio source every time");
}

// Covers two kinds of nothing to play: no entries at all, then a single default entry. The play is
// still noted in LastPlayed although no clip sounded.
TEST_F(AudioFixture, DescriptionWithoutClipsPlaysNothingAndReportsNothing) {
  system.Initialize();
  AudioData empty;
  empty.audioSystem = &system;
  empty.Play();
  empty.sounds.push_back({});
  empty.Play();
  Frames(1);
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE(empty.LastPlayed().has_value());
}

TEST_F(AudioFixture, SettingsSetLevelsAtStartThenFadeAndReport) {
  musicOn.SetValue(false);
  // Delivers the queued change before the system exists to hear it, so the start reads a settled
  // value.
  engine.GetDispatcher().RunPending();
  system.Initialize();
  EXPECT_FLOAT_EQ(audio.GroupDb(engine::Audio::kMusic), -80);
  EXPECT_FLOAT_EQ(system.Volume(AudioSystem::kSoundVolume), 1);
  EXPECT_TRUE(probe.events.empty());

  soundOn.SetValue(false);
  musicOn.SetValue(true);
  Frames(1);
  // Events come in the order the settings were written, sound before music.
  EXPECT_EQ(probe.events, (std::vector<std::string>{"sound_changed is_on=False", "music_changed is_on=True"}));
  RunFor(0.25);
  audio.Step(0.25);
  EXPECT_NEAR(system.Volume(AudioSystem::kMusicVolume), 0.5f, 0.05f);
  audio.Step(0.5);
  EXPECT_FLOAT_EQ(system.Volume(AudioSystem::kSoundVolume), 0);
  EXPECT_FLOAT_EQ(AudioSystem::ToDb(2), 0);
  // The scale is not amplitude: -40 dB maps to 0.5, halfway between the -80 dB of switched-off
  // music and 0 dB, where an amplitude would be 0.01. Input above 1 is held at 0 dB.
  EXPECT_FLOAT_EQ(AudioSystem::FromDb(-40), 0.5f);
}

TEST_F(AudioFixture, AFlagLoadedJustBeforeStartIsNoChangeOfTheSetting) {
  // Loading stored settings assigns them; their callbacks are still queued when the system starts.
  musicOn.SetValue(false);
  soundOn.SetValue(true);
  system.Initialize();
  Frames(1);
  EXPECT_TRUE(probe.events.empty());
  EXPECT_FLOAT_EQ(audio.GroupDb(engine::Audio::kMusic), -80);
  // Writing the same value twice gives one event, since the second write changes nothing.
  musicOn.SetValue(true);
  musicOn.SetValue(true);
  Frames(1);
  EXPECT_EQ(probe.events, std::vector<std::string>{"music_changed is_on=True"});
}

TEST_F(AudioFixture, DelayedPlaysWaitOnGameTime) {
  system.Initialize();
  controller.PlayTimer(0.5f);
  // The clips are assigned after the delayed call, which shows that they are looked up when the
  // wait ends and not when it begins.
  controller.timer.sounds = controller.click.sounds;
  RunFor(0.4);
  EXPECT_FALSE(system.IsPlaying(sounds::kClick));
  RunFor(0.15);
  EXPECT_TRUE(system.IsPlaying(sounds::kClick));
}

class FakeHaptics : public platform::Haptics {
 public:
  bool Supported() const override { return supported; }
  void Play(platform::HapticPreset preset) override { played.push_back(preset); }
  bool supported = true;
  std::vector<platform::HapticPreset> played;
};

// Setting off, device unsupported, preset None and the continuous pattern each leave no record and
// no log line. The second HeavyImpact comes from the system built without a setting, which counts
// as switched on.
TEST_F(AudioFixture, HapticsFollowTheSettingAndTheDevice) {
  FakeHaptics device;
  BoolVariable vibration(registry, {"vibration", "vibration"}, true);
  HapticSystem haptics(device, &vibration);
  HapticController controls(haptics);
  controls.HeavyImpact();
  controls.Selection();
  vibration.SetValue(false);
  controls.SoftImpact();
  vibration.SetValue(true);
  device.supported = false;
  controls.SoftImpact();
  HapticSystem unset(device, nullptr);
  device.supported = true;
  HapticData{&unset, HapticDataType::Simple, HapticPresetType::HeavyImpact}.Play();
  HapticData{&haptics, HapticDataType::Simple, HapticPresetType::None}.Play();
  HapticData{&haptics, HapticDataType::ContinuousPattern, HapticPresetType::None, 0.9f, 0.5f, 0.2f}.Play();
  EXPECT_EQ(device.played, (std::vector{platform::HapticPreset::HeavyImpact, platform::HapticPreset::Selection,
                                        platform::HapticPreset::HeavyImpact}));
  EXPECT_TRUE(lines.empty());
}

// Stop completes the sequence instead of freezing it: 0.3 s into a 1 s tween the value jumps to
// its end, 10.
TEST_F(AudioFixture, StoppingAnAnimationLeavesItsEndStateAndForgetsIt) {
  engine::Node& box = Root().AddChild("box");
  float value = 0;
  engine::Sequence sequence(box);
  sequence.Append(engine::TweenSystem::Current().To<float>(
      box, [&] { return value; }, [&](const float& v) { value = v; }, 10.0f, 1.0f));
  AnimationController animation;
  animation.SetSequence(sequence.Ref());
  RunFor(0.3);
  EXPECT_TRUE(animation.Running());
  animation.Stop();
  EXPECT_FALSE(animation.Running());
  EXPECT_FLOAT_EQ(value, 10);
  animation.Stop();  // nothing runs: nothing happens
  RunFor(0.5);
  EXPECT_FLOAT_EQ(value, 10);
}

}  // namespace
}  // namespace foundation
