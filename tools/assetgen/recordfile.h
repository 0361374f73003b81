#pragma once

// The text form of the sound sources: blocks headed "[kind name]", each holding lines
// of whitespace-separated words; the first word of a line is its key. A '#' at the
// start of a word begins a comment. Errors in a source are thrown as SourceError naming the file
// and line.

#include <stdexcept>
#include <string>
#include <vector>

struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct RecordLine {
    std::string key;
    std::vector<std::string> words;
    std::string where; // "file:line", for messages
};

struct Record {
    std::string kind;
    std::string name;
    std::vector<RecordLine> lines;
    std::string where;
};

std::vector<Record> readRecordFile(const std::string& path);

// The line's words as numbers, exactly count of them.
std::vector<double> numbersOf(const RecordLine& line, size_t count);
