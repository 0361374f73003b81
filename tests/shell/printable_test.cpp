#include "shell/printable.h"

#include <gtest/gtest.h>

namespace {

struct ShownCase {
    const char* name;
    std::string text;
    size_t limit;
    std::string shown;
};

void PrintTo(const ShownCase& c, std::ostream* out) {
    *out << c.name;
}

class Printable : public ::testing::TestWithParam<ShownCase> {};

// What a message quotes of a stranger's file reaches the terminal as plain text: no byte of it
// can retitle or clear the terminal, and the escapes cannot be confused with the text itself.
TEST_P(Printable, ShowsOutsideInputAsPlainText) {
    EXPECT_EQ(printableText(GetParam().text, GetParam().limit), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, Printable,
    ::testing::Values(
        ShownCase{"PlainTextAsItIs", "key up+left ~!", 100, "key up+left ~!"},
        ShownCase{"TerminalTitle", "\x1b]0;pwned\x07\x1b[2J", 100, "\\x1b]0;pwned\\x07\\x1b[2J"},
        ShownCase{"NulDeleteAndTab", std::string("a\0b\x7f\t", 5), 100, "a\\x00b\\x7f\\x09"},
        ShownCase{"EightBitControlAndUtf8",
                  "\x9b"
                  "2J\xc3\xa9",
                  100, "\\x9b2J\\xc3\\xa9"},
        ShownCase{"BackslashDoubled", "C:\\x1b", 100, "C:\\\\x1b"},
        ShownCase{"LongInputCut", std::string(300, 'x'), 100, std::string(100, 'x') + "..."},
        ShownCase{"CutCountsInputBytes", "\x1b\x1b\x1b", 2, "\\x1b\\x1b..."},
        ShownCase{"AtTheLimitWhole", "abc", 3, "abc"}, ShownCase{"Empty", "", 100, ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
