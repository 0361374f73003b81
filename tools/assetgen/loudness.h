#pragma once

// The loudness of the game's sounds by EBU R128 (through libebur128), and the levels the
// generator sets them to.

#include <vector>

// Music and effects share one volume, and at its top the mixer adds the music and up to eight
// effects at full scale. So every file sits well under a mastered -16 LUFS, at the -23 LUFS that
// broadcast mixes keep their headroom at: every tune at one integrated loudness, and every
// effect's loudest 400 ms 2 LU above it, where it is heard over the music. With an effect every
// 300 ms over the loudest tune the mix then peaks near -1 dBFS.
constexpr double TUNE_LOUDNESS_LUFS = -23.0;
constexpr double TUNE_TOLERANCE_LU = 0.5;
constexpr double EFFECT_LOUDNESS_LUFS = -21.0;
constexpr double EFFECT_TOLERANCE_LU = 1.5;
// Room for the overshoot of the MP3 decoder and of a loudspeaker's converter.
constexpr double TRUE_PEAK_CEILING_DBTP = -1.0;

struct Loudness {
    double integrated;    // LUFS, over the whole sound
    double loudestWindow; // LUFS, the highest momentary (400 ms) loudness, silence around it
    double truePeak;      // dBTP
};

// Of mono samples at the synthesizer's rate, full scale +-1.
Loudness measureLoudness(const std::vector<float>& samples);

// Scales the samples by a gain in decibels.
void applyGain(std::vector<float>& samples, double decibels);
