#include "synth.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {

constexpr double PI = 3.14159265358979323846;

// xorshift32: a tiny generator of our own, so noise never depends on the C library.
class NoiseSource {
  public:
    // A state of 0 would stay 0 under the shifts and xors and give a constant, so seed 0 is
    // swapped for another value.
    explicit NoiseSource(std::uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state / 2147483647.5 - 1.0;
    }

  private:
    std::uint32_t state;
};

// Softens the corner of a hard step so square and saw alias less at 22 kHz.
double polyBlep(double phase, double step) {
    // The correction reaches one step either side of the jump at phase 0. Just after the jump it
    // is near -1 and just before it near +1, so a square's +1 and -1 both land near 0 at the edge.
    if (phase < step) {
        double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// A one-pole filter's coefficient for a cutoff; 1 lets everything through.
double onePole(double cutoff) {
    return cutoff > 0.0 ? 1.0 - std::exp(-2.0 * PI * cutoff / SAMPLE_RATE) : 1.0;
}

} // namespace

// The attack rises to the punch's top, which falls back to the held level over the sustain (or,
// without one, over the decay), so the level never steps from one sample to the next.
double envelopeLevel(const Voice& v, double t) {
    if (t < 0.0)
        return 0.0;
    if (t < v.attack)
        return (1.0 + v.punch) * t / v.attack;
    t -= v.attack;
    if (t < v.sustain)
        return 1.0 + v.punch * (1.0 - t / v.sustain);
    t -= v.sustain;
    if (t < v.decay) {
        const double left = 1.0 - t / v.decay;
        return (v.sustain > 0.0 ? 1.0 : 1.0 + v.punch) * left * left;
    }
    return 0.0;
}

long voiceSamples(const Voice& voice) {
    return std::lround((voice.attack + voice.sustain + voice.decay) * SAMPLE_RATE);
}

double noteFrequency(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

void addVoice(std::vector<float>& mix, long start, const Voice& voice, bool wrap) {
    assert(voice.attack > 0.0 && voice.decay > 0.0 && voice.sustain >= 0.0);
    assert(start >= 0);
    NoiseSource noise(voice.seed);
    const long count = voiceSamples(voice);
    const long size = static_cast<long>(mix.size());
    const double lowCoef = onePole(voice.lowpass);
    const double highCoef = onePole(voice.highpass);
    double phase = 0.0;
    double noiseValue = noise.next();
    double low1 = 0.0, low2 = 0.0, highLow = 0.0;
    for (long i = 0; i < count; i++) {
        long at = start + i;
        if (at >= size) {
            if (!wrap || size == 0)
                break;
            at %= size;
        }
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        double semitones = voice.slide * t;
        for (const PitchJump& jump : voice.jumps)
            if (t >= jump.at)
                semitones += jump.semitones;
        if (voice.vibratoDepth > 0.0)
            semitones += voice.vibratoDepth * std::sin(2.0 * PI * voice.vibratoRate * t);
        const double freq =
            std::clamp(voice.freq * std::pow(2.0, semitones / 12.0), 10.0, SAMPLE_RATE * 0.45);
        const double step = freq / SAMPLE_RATE;

        double sample = 0.0;
        switch (voice.wave) {
        case Wave::Square:
            // Less the pulse's mean, so a narrow pulse adds no offset to the mix.
            sample = (phase < voice.duty ? 1.0 : -1.0) + polyBlep(phase, step) -
                     polyBlep(std::fmod(phase + 1.0 - voice.duty, 1.0), step) -
                     (2.0 * voice.duty - 1.0);
            break;
        case Wave::Saw:
            sample = 2.0 * phase - 1.0 - polyBlep(phase, step);
            break;
        case Wave::Sine:
            sample = std::sin(2.0 * PI * phase);
            break;
        case Wave::Noise:
            sample = noiseValue;
            break;
        }
        // Noise picks a fresh value eight times a period, so its pitch still means something.
        const double before = phase;
        phase += step;
        if (voice.wave == Wave::Noise && std::floor(phase * 8.0) != std::floor(before * 8.0))
            noiseValue = noise.next();
        phase -= std::floor(phase);

        low1 += lowCoef * (sample - low1);
        low2 += lowCoef * (low1 - low2);
        sample = voice.lowpass > 0.0 ? low2 : sample;
        highLow += highCoef * (sample - highLow);
        sample = voice.highpass > 0.0 ? sample - highLow : sample;

        mix[at] += static_cast<float>(sample * envelopeLevel(voice, t) * voice.volume);
    }
}

std::vector<std::int16_t> toPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    // Scaling by 32767 treats both signs alike: -1 becomes -32767, and 0.5 rounds to 16384.
    for (size_t i = 0; i < samples.size(); i++)
        pcm[i] = static_cast<std::int16_t>(
            std::lround(std::clamp(static_cast<double>(samples[i]), -1.0, 1.0) * 32767.0));
    return pcm;
}

std::vector<float> toFloat(const std::vector<std::int16_t>& pcm) {
    std::vector<float> samples(pcm.size());
    for (size_t i = 0; i < pcm.size(); i++)
        samples[i] = pcm[i] / 32767.0f;
    return samples;
}
