/*
 * Exercises loading, voices, music fades and group volumes with an audio device, with the device
 * switched off and with a driver that does not exist. The suite writes its own tones to a
 * temporary folder, and a fresh Audio is made for each test. Time moves only through RunFor, which
 * steps in sixtieths of a second, so ends and fades are checked without waiting for real playback.
 * The same expectations hold for the three outputs, except for whether a device is open and what
 * is logged about it.
 */
#include "engine/audio/audio.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/log.hpp"

namespace engine {
namespace {

// Writes a quiet 16-bit mono tone of `seconds` as `<folder>/<name>.wav`.
void WriteTone(const std::filesystem::path& folder, const std::string& name, double seconds) {
  const uint32_t frames = uint32_t(seconds * 44100);
  std::ofstream out(folder / (name + ".wav"), std::ios::binary);
  // Integers are written as they lie in memory, which is the order WAV wants on a little-endian
  // host.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  // The RIFF size leaves out the first 8 bytes, hence 36 bytes of header plus two per frame. For
  // 0.5 s that is 22050 frames and 44136.
  out.write("RIFF", 4), u32(36 + frames * 2), out.write("WAVEfmt ", 8);
  // The format chunk: 16 bytes long, PCM, one channel, the sample rate, bytes per second, bytes
  // per frame and bits per sample.
  u32(16), u16(1), u16(1), u32(44100), u32(44100 * 2), u16(2), u16(16);
  out.write("data", 4), u32(frames * 2);
  // The cast through int16_t keeps the sign bits of the negative half of the wave.
  for (uint32_t i = 0; i < frames; ++i) u16(uint16_t(int16_t(2000 * std::sin(i * 0.06))));
}

// The order must match the names in OutputName, which are indexed by value.
enum class Output { Dummy, Off, Missing };

class AudioTest : public ::testing::TestWithParam<Output> {
 protected:
  static void SetUpTestSuite() {
    // One folder per process, since the test runner starts many at once.
    folder_ = std::filesystem::temp_directory_path() / ("dominoes_audio_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    WriteTone(folder_, "half", 0.5);
    WriteTone(folder_, "track_a", 2.0);
    WriteTone(folder_, "track_b", 3.0);
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }

  void SetUp() override {
    // An unknown driver stands for a machine without sound.
    setenv("SDL_AUDIODRIVER", GetParam() == Output::Missing ? "no_such_driver" : "dummy", 1);
    // Installed before the Audio as well, so that a line logged while opening is caught.
    log::SetSink([this](Severity severity, std::string_view, std::string_view) { lines_.push_back(severity); });
    audio_.emplace(AudioOptions{.folder = folder_.string(), .openDevice = GetParam() != Output::Off});
  }
  void TearDown() override {
    // The Audio goes first, while the sink can still take its lines; then the sink is removed,
    // since it holds this fixture.
    audio_.reset();
    log::SetSink(nullptr);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void RunFor(double seconds) {
    // Rounded to whole steps: 0.4 s gives 24.
    for (int i = 0; i < int(std::lround(seconds * 60)); ++i) audio_->Step(1.0 / 60);
  }

  static inline std::filesystem::path folder_;
  std::vector<Severity> lines_;
  std::optional<Audio> audio_;
};

TEST_P(AudioTest, OpensTheDeviceOnlyWhereThereIsOneAndSaysSoOnce) {
  EXPECT_EQ(audio_->HasDevice(), GetParam() == Output::Dummy);
  // An open device logs nothing; either way of having none logs one Info line.
  const auto expected = GetParam() == Output::Dummy ? std::vector<Severity>{} : std::vector{Severity::Info};
  EXPECT_EQ(lines_, expected);
}

TEST_P(AudioTest, LoadsEachSoundOnceAndKnowsItsLength) {
  const SoundId half = audio_->Load("half");
  // Ids count up from 0, so the second sound gets 1, and loading the first again returns the id it
  // had.
  EXPECT_EQ(audio_->Load("track_a"), SoundId{1});
  EXPECT_EQ(audio_->Load("half"), half);
  EXPECT_NEAR(audio_->Length(half), 0.5, 1e-3);
  EXPECT_TRUE(std::none_of(lines_.begin(), lines_.end(), [](Severity s) { return s >= Severity::Warning; }));
}

TEST_P(AudioTest, AMissingFileIsReportedAndPlaysNothing) {
  const SoundId missing = audio_->Load("absent");
  EXPECT_EQ(lines_.back(), Severity::Error);
  // The id of a failed load may still be passed on: playing it gives an invalid voice, and as
  // music it leaves nothing current.
  EXPECT_FALSE(audio_->Play(missing).Valid());
  audio_->PlayMusic(missing);
  EXPECT_FALSE(audio_->CurrentMusic().Valid());
}

TEST_P(AudioTest, OneShotsEndByGameTimeAndLoopsUntilStopped) {
  const SoundId half = audio_->Load("half");
  const VoiceId once = audio_->Play(half);
  const VoiceId looped = audio_->Play(half, Audio::kSound, 0.5f, true);
  RunFor(0.4);
  EXPECT_TRUE(audio_->IsPlaying(once));
  // 0.6 s in total, past the 0.5 s of the sound.
  RunFor(0.2);
  EXPECT_FALSE(audio_->IsPlaying(once));
  RunFor(2.0);
  EXPECT_TRUE(audio_->IsPlaying(looped));
  audio_->Stop(looped);
  // Stopping twice, or stopping a voice that has already ended, does nothing.
  audio_->Stop(looped);
  audio_->Stop(once);
  EXPECT_FALSE(audio_->IsPlaying(looped));
}

TEST_P(AudioTest, StoppingAGroupLeavesTheOthers) {
  const SoundId half = audio_->Load("half");
  const VoiceId sound = audio_->Play(half, Audio::kSound, 1, true);
  audio_->PlayMusic(audio_->Load("track_a"), 0);
  audio_->StopGroup(Audio::kSound);
  EXPECT_FALSE(audio_->IsPlaying(sound));
  // Loading the track again only fetches its id.
  EXPECT_EQ(audio_->CurrentMusic(), audio_->Load("track_a"));
}

TEST_P(AudioTest, MusicCrossFadesByGameTime) {
  const SoundId a = audio_->Load("track_a");
  const SoundId b = audio_->Load("track_b");
  audio_->PlayMusic(a, 1.0);
  EXPECT_EQ(audio_->MusicLevel(a), 0);
  RunFor(0.5);
  EXPECT_NEAR(audio_->MusicLevel(a), 0.5, 1e-3);
  // The old track leaves from where it is, at the new fade's rate of 1 per second: 0.5 falls to
  // 0.25 in a quarter second while the new one rises from 0 to 0.25.
  audio_->PlayMusic(b, 1.0);
  EXPECT_EQ(audio_->CurrentMusic(), b);
  RunFor(0.25);
  EXPECT_NEAR(audio_->MusicLevel(a), 0.25, 1e-3);
  EXPECT_NEAR(audio_->MusicLevel(b), 0.25, 1e-3);
  RunFor(0.75);
  EXPECT_EQ(audio_->MusicLevel(a), 0);
  EXPECT_NEAR(audio_->MusicLevel(b), 1, 1e-3);
  // Well past the tracks' own lengths: music loops.
  RunFor(5);
  // Asking for the track that is already current does not restart its fade.
  audio_->PlayMusic(b, 1.0);
  EXPECT_EQ(audio_->MusicLevel(b), 1);
  audio_->StopMusic(2.0);
  // Nothing is current as soon as the stop is asked for, although the track is still heard fading
  // out.
  EXPECT_FALSE(audio_->CurrentMusic().Valid());
  RunFor(1.0);
  EXPECT_NEAR(audio_->MusicLevel(b), 0.5, 1e-3);
  // Coming back during its own fade-out, the track rises from 0.5 at 1/2 per second, so one second
  // is enough.
  audio_->PlayMusic(b, 2.0);
  RunFor(1.0);
  EXPECT_NEAR(audio_->MusicLevel(b), 1, 1e-3);
  // A fade of zero takes effect at once, without a step.
  audio_->StopMusic(0);
  EXPECT_EQ(audio_->MusicLevel(b), 0);
}

TEST_P(AudioTest, GroupsHoldTheirDecibelsAndFadeByGameTime) {
  EXPECT_EQ(audio_->FindGroup("Music"), Audio::kMusic);
  EXPECT_EQ(audio_->FindGroup("Sound"), Audio::kSound);
  EXPECT_FALSE(audio_->FindGroup("Voices").Valid());
  const GroupId voices = audio_->AddGroup("Voices");
  EXPECT_EQ(audio_->AddGroup("Voices"), voices);

  // Values are clamped to the range from -80 to 0.
  audio_->SetGroupDb(Audio::kSound, 12);
  EXPECT_EQ(audio_->GroupDb(Audio::kSound), 0);
  audio_->SetGroupDb(Audio::kSound, -200);
  EXPECT_EQ(audio_->GroupDb(Audio::kSound), -80);

  // The fade is linear in decibels: halfway from 0 to -80 is -40.
  audio_->FadeGroupDb(Audio::kMusic, -80, 1.0);
  RunFor(0.5);
  EXPECT_NEAR(audio_->GroupDb(Audio::kMusic), -40, 0.01);
  // 1.1 s in total, so the fade has ended and the value is exactly its target.
  RunFor(0.6);
  EXPECT_EQ(audio_->GroupDb(Audio::kMusic), -80);
  audio_->FadeGroupDb(Audio::kMusic, 0, 1.0);
  RunFor(0.5);
  // Setting a value drops the running fade, or the next half second would carry it on to 0.
  audio_->SetGroupDb(Audio::kMusic, -10);
  RunFor(0.5);
  EXPECT_EQ(audio_->GroupDb(Audio::kMusic), -10);

  audio_->SetMuted(voices, true);
  EXPECT_TRUE(audio_->Muted(voices));
  EXPECT_FALSE(audio_->Muted(Audio::kSound));
  // An invalid group may be asked about and reads as not muted.
  EXPECT_FALSE(audio_->Muted(GroupId{}));
}

std::string OutputName(const ::testing::TestParamInfo<Output>& info) {
  constexpr std::array kNames{"Dummy", "Off", "Missing"};
  return kNames[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioTest, ::testing::Values(Output::Dummy, Output::Off, Output::Missing),
                         OutputName);

TEST(AudioVolume, MapsDecibelsAndLevelsOntoTheMixer) {
  struct Case {
    float db, gain;
    int volume;
  };
  // The volume is 128 * gain * 10^(dB / 20), rounded and held within 0 to 128. At -20 dB that is
  // 12.8, so 13; at 6 dB it would be about 255, so 128.
  for (auto [db, gain, volume] : {Case{0, 1, 128}, Case{-6.0206f, 1, 64}, Case{0, 0.5f, 64}, Case{-20, 1, 13},
                                  Case{-79.9f, 1, 0}, Case{-80, 1, 0}, Case{6, 1, 128}, Case{0, 2, 128}}) {
    EXPECT_EQ(Audio::MixerVolume(db, gain), volume) << db << " dB, gain " << gain;
  }
  // Levels map linearly onto -80 to 0 dB, so 0.5 is -40. Levels outside 0 to 1 are clamped first,
  // which is why the way back gives the clamped level.
  for (auto [level, db] : {std::pair{0.0f, -80.0f}, {1.0f, 0.0f}, {0.5f, -40.0f}, {-1.0f, -80.0f}, {2.0f, 0.0f}}) {
    EXPECT_EQ(Audio::DbFromLevel(level), db);
    EXPECT_EQ(Audio::LevelFromDb(db), std::clamp(level, 0.0f, 1.0f));
  }
}

}  // namespace
}  // namespace engine
