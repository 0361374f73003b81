/*
 * Fills in a Voice from text, one line at a time, on top of whatever values it already has.
 * applyVoiceLine picks the field by key and leaves the voice alone when it answers false, so a
 * caller can report the unknown key itself. Bad values throw a SourceError that starts with the
 * line's position.
 */
#include "voicerecord.h"

#include <cctype>

namespace {

double oneNumber(const RecordLine& line) {
    return numbersOf(line, 1)[0];
}

double seconds(const RecordLine& line) {
    double value = oneNumber(line);
    // Zero passes here because a sustain may be 0; applyVoiceLine turns it down for attack and
    // decay.
    if (value < 0.0 || value > 10.0)
        throw SourceError(line.where + ": '" + line.key + "' must be 0 to 10 seconds");
    return value;
}

Wave parseWave(const RecordLine& line) {
    static const struct {
        const char* name;
        Wave wave;
    } waves[] = {
        {"square", Wave::Square}, {"saw", Wave::Saw}, {"sine", Wave::Sine}, {"noise", Wave::Noise}};
    if (line.words.size() == 1)
        for (const auto& entry : waves)
            if (line.words[0] == entry.name)
                return entry.wave;
    throw SourceError(line.where + ": wave must be square, saw, sine or noise");
}

} // namespace

bool isNoteName(const std::string& word) {
    if (word.size() < 2 || word[0] < 'A' || word[0] > 'G')
        return false;
    // Position of the octave digit. There is exactly one, so octaves run from 0 to 9. The length
    // is compared before the digit is read, so "C#" fails without reading past its end.
    size_t digits = (word[1] == '#' || word[1] == 'b') ? 2 : 1;
    return word.size() == digits + 1 && std::isdigit(static_cast<unsigned char>(word[digits]));
}

int parseNoteName(const std::string& name, const std::string& where) {
    if (!isNoteName(name))
        throw SourceError(where + ": '" + name + "' is not a note (like C4, F#3, Bb5)");
    static const int semitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    int note = semitoneOfLetter[name[0] - 'A'];
    if (name[1] == '#')
        note++;
    if (name[1] == 'b')
        note--;
    // Octaves change at C, so the table counts from there. C4 is 12 * 5 + 0 = 60 and Bb5 is 12 * 6
    // + 11 - 1 = 82. Accidentals may cross the octave: Cb4 is 59.
    return 12 * (name.back() - '0' + 1) + note;
}

bool applyVoiceLine(Voice& voice, const RecordLine& line) {
    const std::string& key = line.key;
    if (key == "wave")
        voice.wave = parseWave(line);
    else if (key == "duty")
        voice.duty = oneNumber(line);
    else if (key == "freq" && line.words.size() == 1 && isNoteName(line.words[0]))
        voice.freq = noteFrequency(parseNoteName(line.words[0], line.where));
    else if (key == "freq")
        voice.freq = oneNumber(line);
    else if (key == "slide")
        voice.slide = oneNumber(line);
    else if (key == "jump") {
        std::vector<double> jump = numbersOf(line, 2);
        voice.jumps.push_back({jump[0], jump[1]});
    } else if (key == "attack")
        voice.attack = seconds(line);
    else if (key == "sustain")
        voice.sustain = seconds(line);
    else if (key == "decay")
        voice.decay = seconds(line);
    else if (key == "punch")
        voice.punch = oneNumber(line);
    else if (key == "vibrato") {
        std::vector<double> vibrato = numbersOf(line, 2);
        voice.vibratoDepth = vibrato[0];
        voice.vibratoRate = vibrato[1];
    } else if (key == "lowpass")
        voice.lowpass = oneNumber(line);
    else if (key == "highpass")
        voice.highpass = oneNumber(line);
    else if (key == "volume")
        voice.volume = oneNumber(line);
    else if (key == "seed")
        voice.seed = static_cast<std::uint32_t>(oneNumber(line));
    else
        return false;
    // Checked after each voice line, which works because Voice starts with both above 0; the error
    // therefore names the line that set the zero. addVoice asserts the same rule.
    if (voice.attack <= 0.0 || voice.decay <= 0.0)
        throw SourceError(line.where + ": attack and decay must be longer than 0");
    return true;
}
