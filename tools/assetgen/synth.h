#pragma once

// The one small synthesizer behind every effect and tune: a voice is a record of
// parameters in the manner of the classic retro effect generators, rendered
// sample by sample. Everything is deterministic: noise comes from the voice's own seed.

#include <cstdint>
#include <vector>

constexpr int SAMPLE_RATE = 22050;

enum class Wave { Square, Saw, Sine, Noise };

// A sudden change of pitch at a moment of the voice (an arpeggio step).
struct PitchJump {
    double at;        // seconds from the voice's start
    double semitones; // added to the pitch from then on
};

struct Voice {
    Wave wave = Wave::Square;
    double duty = 0.5;   // share of a square's period spent high
    double freq = 440.0; // Hz at the start
    double slide = 0.0;  // semitones per second
    std::vector<PitchJump> jumps;
    double attack = 0.005;     // seconds rising from silence
    double sustain = 0.1;      // seconds held
    double decay = 0.1;        // seconds falling back to silence
    double punch = 0.0;        // extra level the attack rises to, fading over the sustain
    double vibratoDepth = 0.0; // semitones
    double vibratoRate = 0.0;  // Hz
    double lowpass = 0.0;      // cutoff in Hz, 0 for none
    double highpass = 0.0;     // cutoff in Hz, 0 for none
    double volume = 0.5;
    std::uint32_t seed = 1; // for the noise
};

// The envelope's level t seconds into the voice: 0 to 1, or 1 + punch at the punch's top.
double envelopeLevel(const Voice& voice, double t);

// Samples from the first to the last of the voice's envelope.
long voiceSamples(const Voice& voice);

// Mixes the voice into mix from sample start. With wrap, the part that runs past the
// end continues at the beginning, so a loop's last notes ring on into its first bar;
// without it, that part is cut.
void addVoice(std::vector<float>& mix, long start, const Voice& voice, bool wrap);

// Equal temperament with A4 (MIDI note 69) at 440 Hz.
double noteFrequency(double midiNote);

// Full scale is +-1; anything beyond is clipped.
std::vector<std::int16_t> toPcm16(const std::vector<float>& samples);
std::vector<float> toFloat(const std::vector<std::int16_t>& pcm);
