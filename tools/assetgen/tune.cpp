/*
 * Turns a tune's source blocks into a list of notes on a grid of steps, and that list into
 * samples. loadSong first gathers the blocks and only then walks the order, so blocks may stand in
 * any sequence in the source. Each order entry appends its patterns' notes at the current end of
 * the song, which then moves on by the entry's length. The step length in samples is settled last;
 * until then notes know only step numbers. renderSong makes one voice of each note and mixes them
 * with addVoice.
 */
#include "tune.h"

#include "recordfile.h"
#include "voicerecord.h"

#include <cmath>

namespace {

using PatternTable = std::map<std::string, const Record*>;

// Rounds from the song's start instead of adding up rounded steps, so errors don't build up. At
// tempo 120 with 4 steps a beat a step is 2756.25 samples: step 4 starts at 11025, where four
// rounded steps would reach 11024.
long stepStart(const Song& song, long step) {
    return std::lround(step * song.samplesPerStep);
}

struct SongHeader {
    double tempo = 120.0;
    double stepsPerBeat = 4.0;
    bool loops = true;
    std::vector<std::string> order; // "order" may run over several lines
    std::string orderWhere;
};

SongHeader readHeader(const Record& record) {
    SongHeader header;
    for (const RecordLine& line : record.lines) {
        if (line.key == "tempo")
            header.tempo = numbersOf(line, 1)[0];
        else if (line.key == "steps")
            header.stepsPerBeat = numbersOf(line, 1)[0];
        else if (line.key == "loop" && line.words.size() == 1 &&
                 (line.words[0] == "yes" || line.words[0] == "no"))
            header.loops = line.words[0] == "yes";
        else if (line.key == "order") {
            header.order.insert(header.order.end(), line.words.begin(), line.words.end());
            // The joined list keeps one position, so later errors about the order point at its
            // last line.
            header.orderWhere = line.where;
        } else
            throw SourceError(line.where + ": [song] takes tempo, steps, loop yes|no and order");
    }
    if (header.order.empty())
        throw SourceError(record.where + ": the song needs an order of patterns");
    if (header.tempo < 30.0 || header.tempo > 300.0 || header.stepsPerBeat < 1.0)
        throw SourceError(record.where + ": tempo must be 30 to 300 and steps at least 1");
    return header;
}

Instrument readInstrument(const Record& record) {
    Instrument instrument;
    for (const RecordLine& line : record.lines) {
        // gate belongs to the instrument and not to Voice, so it is taken out before
        // applyVoiceLine, which would answer false for it.
        if (line.key == "gate")
            instrument.gate = numbersOf(line, 1)[0];
        else if (!applyVoiceLine(instrument.voice, line))
            throw SourceError(line.where + ": unknown key '" + line.key + "'");
    }
    return instrument;
}

// Splits "B+5" into the pattern name and the transposition.
std::pair<std::string, int> splitOrderEntry(const std::string& entry, const std::string& where) {
    const size_t sign = entry.find_first_of("+-");
    if (sign == std::string::npos)
        return {entry, 0};
    try {
        // The sign stays with the digits for stoi to read: "B-12" gives "B" and -12. A sign with
        // no number after it makes stoi throw, which becomes a SourceError below.
        return {entry.substr(0, sign), std::stoi(entry.substr(sign))};
    } catch (const std::exception&) {
        throw SourceError(where + ": '" + entry + "' is not a pattern with a transposition");
    }
}

std::vector<std::string> splitStack(const std::string& entry) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t amp; (amp = entry.find('&', from)) != std::string::npos; from = amp + 1)
        parts.push_back(entry.substr(from, amp - from));
    // The rest after the last "&", or the whole entry when there is none, so the result has at
    // least one part.
    parts.push_back(entry.substr(from));
    return parts;
}

// Adds one pattern line's notes, starting at firstStep; answers the line's length in steps.
long addLine(Song& song, const RecordLine& line, long firstStep, int transpose) {
    if (song.instruments.count(line.key) == 0)
        throw SourceError(line.where + ": no [instrument " + line.key + "]");
    long step = firstStep;
    constexpr size_t NONE = static_cast<size_t>(-1);
    // An index and not a pointer, because push_back may move the notes. It starts empty for each
    // line, so a "-" cannot hold a note from an earlier pattern. "C4 - | . x" gives a note of 2
    // steps at step 0 and one of 1 step at step 3, and the line's length is 4.
    size_t sounding = NONE; // index of the note a "-" holds
    for (const std::string& word : line.words) {
        if (word == "|")
            continue;
        if (word == "-") {
            if (sounding == NONE)
                throw SourceError(line.where + ": '-' holds nothing");
            song.notes[sounding].lengthSteps++;
        } else if (word == ".") {
            sounding = NONE;
        } else {
            // The -1 tells renderSong to keep the instrument's own freq and sustain; the
            // transposition is left out for it. The running seed gives repeated noise hits
            // different noise.
            const double note = word == "x" ? -1.0 : parseNoteName(word, line.where) + transpose;
            const auto seed = static_cast<std::uint32_t>(song.notes.size() + 1);
            song.notes.push_back({step, 1, line.key, note, seed});
            sounding = song.notes.size() - 1;
        }
        step++;
    }
    return step - firstStep;
}

} // namespace

Song loadSong(const std::string& path, long loopQuantum) {
    const std::vector<Record> records = readRecordFile(path);
    Song song;
    // The table points into records, which must stay alive and unchanged until the order has been
    // expanded. When a name occurs twice, the later block replaces the earlier.
    PatternTable patterns;
    const Record* songRecord = nullptr;
    for (const Record& record : records) {
        if (record.kind == "song")
            songRecord = &record;
        else if (record.kind == "instrument")
            song.instruments[record.name] = readInstrument(record);
        else if (record.kind == "pattern")
            patterns[record.name] = &record;
        else
            throw SourceError(record.where + ": expected [song], [instrument] or [pattern]");
    }
    if (songRecord == nullptr)
        throw SourceError(path + ": no [song] block");
    const SongHeader header = readHeader(*songRecord);

    // "A&beat" plays the patterns together, from the same step.
    for (const std::string& entry : header.order) {
        // -1 means no line has been measured yet. The length is shared by the whole stack, so in
        // "A&beat" the lines of both patterns must agree; patterns without lines add 0 steps.
        long length = -1;
        for (const std::string& part : splitStack(entry)) {
            const auto [name, transpose] = splitOrderEntry(part, header.orderWhere);
            const auto found = patterns.find(name);
            if (found == patterns.end())
                throw SourceError(header.orderWhere + ": no [pattern " + name + "]");
            for (const RecordLine& line : found->second->lines) {
                const long lineLength = addLine(song, line, song.steps, transpose);
                if (length >= 0 && lineLength != length)
                    throw SourceError(line.where + ": " + std::to_string(lineLength) +
                                      " steps where " + entry + " has " + std::to_string(length));
                length = lineLength;
            }
        }
        song.steps += std::max(length, 0L);
    }

    // Must come before the loop fitting, which divides by the number of steps.
    if (song.steps == 0)
        throw SourceError(header.orderWhere + ": the patterns hold no steps");
    song.loops = header.loops;
    song.samplesPerStep = SAMPLE_RATE * 60.0 / (header.tempo * header.stepsPerBeat);
    if (song.loops) {
        // Picks the nearest odd number of quanta, at least 1, and stretches the steps to fit. With
        // a quantum of 1000, 64 steps of 2756.25 samples make 176.4 quanta; that becomes 177, so a
        // step is 2765.625 samples. Note pitches don't depend on the step length and stay as they
        // were.
        const double quanta = song.steps * song.samplesPerStep / loopQuantum;
        const long oddQuanta = 2 * std::lround((quanta - 1.0) / 2.0) + 1;
        song.samplesPerStep = static_cast<double>(oddQuanta * loopQuantum) / song.steps;
    }
    return song;
}

long songLoopSamples(const Song& song) {
    return stepStart(song, song.steps);
}

std::vector<float> renderSong(const Song& song) {
    const long loopSamples = songLoopSamples(song);
    // The voices are built before any is mixed, because a song played once needs its longest tail
    // to size the buffer. voices[i] belongs to notes[i], which the mixing loop relies on.
    std::vector<Voice> voices;
    long end = loopSamples;
    for (const NoteEvent& note : song.notes) {
        const Instrument& instrument = song.instruments.at(note.instrument);
        Voice voice = instrument.voice;
        voice.seed += note.seed;
        if (note.midiNote >= 0.0) {
            voice.freq = noteFrequency(note.midiNote);
            // The attack counts as part of the held time. Two steps of 2756.25 samples at gate 0.9
            // hold for 0.225 s, so an attack of 0.005 s leaves 0.22 s of sustain. A note shorter
            // than its attack gets 0, as addVoice does not accept a negative sustain.
            const double held = note.lengthSteps * song.samplesPerStep * instrument.gate;
            voice.sustain = std::max(0.0, held / SAMPLE_RATE - voice.attack);
        }
        voices.push_back(voice);
        end = std::max(end, stepStart(song, note.step) + voiceSamples(voice));
    }
    std::vector<float> mix(song.loops ? loopSamples : end, 0.0f);
    for (size_t i = 0; i < voices.size(); i++)
        addVoice(mix, stepStart(song, song.notes[i].step), voices[i], song.loops);
    return mix;
}
