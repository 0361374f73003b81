/*
 * Turns a text source into checked effect descriptions, and one description into samples.
 * loadEffects() accepts only named effect blocks and stops at the first bad one with an error that
 * names its line. renderEffect() sizes its clip with the same voiceSamples() that the length check
 * uses.
 */
#include "sfx.h"

#include "recordfile.h"
#include "voicerecord.h"

#include <algorithm>

namespace {

// The game's mixer plays clips of this range; shorter ones vanish, longer ones drag.
constexpr double SHORTEST_SECONDS = 0.05;
constexpr double LONGEST_SECONDS = 1.5;

// A few milliseconds of fade at both ends, so no filter tail can click.
constexpr long EDGE_FADE_SAMPLES = SAMPLE_RATE / 250;

} // namespace

std::vector<Effect> loadEffects(const std::string& path) {
    std::vector<Effect> effects;
    for (const Record& record : readRecordFile(path)) {
        if (record.kind != "effect" || record.name.empty())
            throw SourceError(record.where + ": expected [effect name]");
        Effect effect{record.name, Voice{}};
        for (const RecordLine& line : record.lines)
            if (!applyVoiceLine(effect.voice, line))
                throw SourceError(line.where + ": unknown key '" + line.key + "'");
        // Checked after the whole block is read, since any of its lines may change the length.
        const double seconds = static_cast<double>(voiceSamples(effect.voice)) / SAMPLE_RATE;
        if (seconds < SHORTEST_SECONDS || seconds > LONGEST_SECONDS)
            throw SourceError(record.where + ": " + record.name + " lasts " +
                              std::to_string(seconds) + " s, outside 0.05 to 1.5 s");
        effects.push_back(effect);
    }
    return effects;
}

std::vector<float> renderEffect(const Voice& voice) {
    std::vector<float> clip(voiceSamples(voice), 0.0f);
    addVoice(clip, 0, voice, false);
    const long size = static_cast<long>(clip.size());
    // Half the clip at most, so the two fades never overlap. A 10-sample clip fades over 5, with
    // gains 0, 0.2, 0.4, 0.6 and 0.8 inward from each end, which makes the outermost samples
    // exactly zero.
    const long fade = std::min(EDGE_FADE_SAMPLES, size / 2);
    for (long i = 0; i < fade; i++) {
        const float gain = static_cast<float>(i) / fade;
        clip[i] *= gain;
        clip[size - 1 - i] *= gain;
    }
    return clip;
}
