/*
 * Measures mono samples with libebur128 and scales them by a gain. measureLoudness feeds the whole
 * sound to one meter for the integrated loudness and the true peak, then loudestWindow runs a
 * second meter over a padded copy, so the added silence cannot touch the first two figures. A
 * meter that does not start, refuses samples or gives no whole-sound figure ends in
 * std::runtime_error.
 */
#include "loudness.h"

#include "synth.h"

#include <algorithm>
#include <cmath>
#include <ebur128.h>
#include <memory>
#include <stdexcept>

namespace {

using Meter = std::unique_ptr<ebur128_state, void (*)(ebur128_state*)>;

Meter openMeter() {
    // The meter is freed through a lambda because ebur128_destroy takes the address of the
    // pointer, not the pointer itself.
    Meter meter(ebur128_init(1, SAMPLE_RATE, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK),
                [](ebur128_state* state) { ebur128_destroy(&state); });
    if (!meter)
        throw std::runtime_error("cannot start the loudness meter");
    return meter;
}

void add(ebur128_state* meter, const float* samples, size_t count) {
    if (ebur128_add_frames_float(meter, samples, count) != EBUR128_SUCCESS)
        throw std::runtime_error("the loudness meter refused the samples");
}

double decibels(double linear) {
    return 20.0 * std::log10(linear);
}

// Most effects are shorter than the meter's 400 ms window: padded with that much silence on
// both sides, every window that holds any of the sound is measured. The window moves in steps
// of 20 ms.
constexpr size_t WINDOW_SAMPLES = SAMPLE_RATE * 2 / 5;
constexpr size_t STEP_SAMPLES = SAMPLE_RATE / 50;

double loudestWindow(const std::vector<float>& samples) {
    std::vector<float> padded(WINDOW_SAMPLES, 0.0f);
    padded.insert(padded.end(), samples.begin(), samples.end());
    padded.resize(padded.size() + WINDOW_SAMPLES, 0.0f);
    Meter meter = openMeter();
    double loudest = -HUGE_VAL;
    for (size_t at = 0; at < padded.size(); at += STEP_SAMPLES) {
        add(meter.get(), padded.data() + at, std::min(STEP_SAMPLES, padded.size() - at));
        double momentary = -HUGE_VAL;
        // A momentary figure needs a full 400 ms behind it, so the first 19 steps of 20 ms only
        // fill the meter and the 20th is the first one read.
        if (at + STEP_SAMPLES >= WINDOW_SAMPLES &&
            ebur128_loudness_momentary(meter.get(), &momentary) == EBUR128_SUCCESS)
            loudest = std::max(loudest, momentary);
    }
    return loudest;
}

} // namespace

Loudness measureLoudness(const std::vector<float>& samples) {
    Meter meter = openMeter();
    add(meter.get(), samples.data(), samples.size());
    Loudness loudness{};
    double peak = 0.0;
    if (ebur128_loudness_global(meter.get(), &loudness.integrated) != EBUR128_SUCCESS ||
        ebur128_true_peak(meter.get(), 0, &peak) != EBUR128_SUCCESS)
        throw std::runtime_error("the loudness meter gave no figure");
    // Digital silence has a peak of 0, which comes out as minus infinity here.
    loudness.truePeak = decibels(peak);
    loudness.loudestWindow = loudestWindow(samples);
    return loudness;
}

void applyGain(std::vector<float>& samples, double gainDecibels) {
    // Decibels of amplitude: -20 gives a factor of 0.1, and 0 leaves the samples as they are.
    const double factor = std::pow(10.0, gainDecibels / 20.0);
    for (float& sample : samples)
        sample = static_cast<float>(sample * factor);
}
