/*
 * Reads a source text line by line into records, then lets callers turn a line's words into
 * numbers. Each line loses its comment first; a '[' at its start opens a new record, and other
 * lines join the record opened last. Every record and line keeps its "file:line", so numbersOf can
 * still name the place long after the file is closed.
 */
#include "recordfile.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace {

// A comment starts with a '#' that begins a word, so sharps such as "C#4" stay notes.
std::string withoutComment(const std::string& text) {
    // In "C#4 # high" the first '#' follows a letter and stays; the second follows a space and
    // cuts the line there.
    for (size_t i = 0; i < text.size(); i++)
        if (text[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(text[i - 1]))))
            return text.substr(0, i);
    return text;
}

} // namespace

std::vector<Record> readRecordFile(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw SourceError(path + ": cannot be read");
    std::vector<Record> records;
    std::string text;
    for (int number = 1; std::getline(in, text); number++) {
        const std::string where = path + ":" + std::to_string(number);
        text = withoutComment(text);
        std::istringstream words(text);
        std::string first;
        if (!(words >> first))
            continue;
        // The header is cut from the whole text, since the first word of "[kind name]" is only
        // "[kind". An empty name is accepted, an empty kind is not.
        if (first.front() == '[') {
            std::string header = text.substr(text.find('[') + 1);
            const size_t close = header.find(']');
            if (close == std::string::npos)
                throw SourceError(where + ": a block header needs a closing ']'");
            std::istringstream parts(header.substr(0, close));
            Record record;
            parts >> record.kind >> record.name;
            if (record.kind.empty())
                throw SourceError(where + ": a block header needs a kind");
            record.where = where;
            records.push_back(record);
            continue;
        }
        if (records.empty())
            throw SourceError(where + ": '" + first + "' comes before any [block]");
        RecordLine line{first, {}, where};
        for (std::string word; words >> word;)
            line.words.push_back(word);
        records.back().lines.push_back(line);
    }
    // getline stops the loop at the end of the file and on a read error alike; only bad() tells
    // them apart.
    if (in.bad())
        throw SourceError(path + ": cannot be read to its end");
    return records;
}

std::vector<double> numbersOf(const RecordLine& line, size_t count) {
    if (line.words.size() != count)
        throw SourceError(line.where + ": '" + line.key + "' takes " + std::to_string(count) +
                          " number(s)");
    std::vector<double> numbers;
    for (const std::string& word : line.words) {
        size_t used = 0;
        double value = 0.0;
        try {
            value = std::stod(word, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // stod stops at the first character it cannot use: "12x" uses 2 of 3 characters and is
        // refused.
        if (used != word.size())
            throw SourceError(line.where + ": '" + word + "' is not a number");
        numbers.push_back(value);
    }
    return numbers;
}
