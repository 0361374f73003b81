#pragma once

// The game's tunes as note lists (data/music/*.txt), rendered by the synthesizer.
//
// A [song] block sets "tempo" (beats a minute), "steps" (steps a beat), "loop yes|no"
// and "order": the patterns in playing order, over one or more lines; "B+5" plays
// pattern B five semitones up, "B&beat" plays patterns B and beat together.
// An [instrument name] block holds voice lines plus "gate" (the share of a note held
// before its decay).
// A [pattern name] block has one line a voice: the instrument's name, then one word a
// step: a note such as "C4", "x" for the instrument's own pitch (drums), "-" to hold the
// note before, "." for silence; "|" is only for the eye.

#include "synth.h"

#include <map>
#include <string>
#include <vector>

struct Instrument {
    Voice voice;
    double gate = 0.9;
};

struct NoteEvent {
    long step;        // from the start of the song
    long lengthSteps; // the note's step plus its holds
    std::string instrument;
    double midiNote; // negative: the instrument's own pitch
    std::uint32_t seed;
};

struct Song {
    bool loops = true;
    double samplesPerStep = 0.0; // step n starts at sample round(n * samplesPerStep)
    long steps = 0;
    std::map<std::string, Instrument> instruments;
    std::vector<NoteEvent> notes;
};

// A looping song's length is made an odd multiple of loopQuantum samples by nudging the
// tempo a hair, so the loop can be encoded sample-exact.
Song loadSong(const std::string& path, long loopQuantum);

// A looping song renders to exactly one cycle, with the tails of its last notes wrapped
// round into its start; a song played once renders until its last note has died away.
long songLoopSamples(const Song& song);
std::vector<float> renderSong(const Song& song);
