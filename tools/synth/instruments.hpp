// Playable instruments made from the synthesiser's voices, shared by the effects and the music.
#pragma once

#include <span>

#include "dsp.hpp"

namespace synth {

double Note(double midi);

// Struck wood: a few inharmonic modes that die within tens of milliseconds, over a tap of noise.
void WoodClick(Buffer& out, double at, double pitch, float gain, uint64_t seed);
// A soft FM bell; `brightness` scales the modulation.
void Bell(Buffer& out, double at, double freq, double duration, float gain, float brightness = 1);
// A struck bar with a quick, woody attack.
void Marimba(Buffer& out, double at, double freq, double duration, float gain);
// Noise through a band that sweeps from `from` to `to`, swelling and fading.
void Whoosh(Buffer& out, double at, double duration, double from, double to, float gain, uint64_t seed);
// A warm sustained chord of detuned soft saws.
void PadChord(Buffer& out, double at, std::span<const int> notes, double duration, float gain);

}  // namespace synth
