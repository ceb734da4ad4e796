// Arguments read from bytes give back the same bytes, whatever they are,
// and are shown in one line.
#include "cli/argument_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tarvelo::cli {
namespace {

// One case: the bytes must survive the trip through ArgumentText and ArgumentBytes, and Quoted
// must give the shown text. GoogleTest takes the test's name from `what`, so it must be unique and
// hold only letters, digits and underscores.
struct Argument {
    const char* what;
    // A std::string built with a length can hold a zero byte, as OtherControls needs.
    std::string bytes;
    const char* shown;
};

void PrintTo(const Argument& row, std::ostream* out) { *out << row.what; }

class ArgumentTextTest : public ::testing::TestWithParam<Argument> {};

TEST_P(ArgumentTextTest, GivesBackItsBytesAndShowsThemInOneLine)
{
    const Argument& row = GetParam();
    const QString text = ArgumentText(row.bytes);
    EXPECT_EQ(ArgumentBytes(text).toStdString(), row.bytes);
    EXPECT_EQ(Quoted(text).toStdString(), row.shown);
}

// Bytes that are not valid UTF-8 are expected one by one as \xNN. Some literals are split before b
// or c, which would otherwise be read as more digits of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Bytes, ArgumentTextTest,
    ::testing::Values(
        Argument{"Ascii", "aula.png", "«aula.png»"},
        Argument{"Accented", "Conceição/aula €.svg", "«Conceição/aula €.svg»"},
        Argument{"OutsideTheBasicPlane", "\xf0\x9f\x8e\xb2.png", "«\xf0\x9f\x8e\xb2.png»"},
        Argument{"NotUtf8", "bad\xff\xfe.svg", "«bad\\xff\\xfe.svg»"},
        Argument{"Latin1", "Jos\xe9.png", "«Jos\\xe9.png»"},
        Argument{"CutShort", "a\xe2\x82", "«a\\xe2\\x82»"},
        Argument{"Overlong", "\xc0\xaf", "«\\xc0\\xaf»"},
        Argument{"EncodedSurrogate", "\xed\xb2\x80", "«\\xed\\xb2\\x80»"},
        Argument{"BeyondUnicode", "\xf4\x90\x80\x80", "«\\xf4\\x90\\x80\\x80»"},
        Argument{"LineBreaks", "10\n", "«10\\n»"},
        Argument{"TabAndReturn", "a\tb\r", "«a\\tb\\r»"},
        Argument{"OtherControls", std::string("a\x1b[2J\x7f\0b", 8), "«a\\x1b[2J\\x7f\\x00b»"},
        Argument{"UnicodeLineBreaks", "a\xc2\x85" "b\xe2\x80\xa8" "c", "«a\\x85b\\u2028c»"}),
    [](const ::testing::TestParamInfo<Argument>& info) { return info.param.what; });

TEST(ArgumentTextTest, KeptBytesNeverMeetValidTextOfTheSameValue)
{
    // U+00FF read from valid UTF-8 is text, not the byte 0xFF.
    EXPECT_EQ(ArgumentBytes(ArgumentText("\xc3\xbf")), QByteArray("\xc3\xbf"));
    // Were these two texts equal, ArgumentBytes could not tell which bytes to give back.
    EXPECT_NE(ArgumentText("\xc3\xbf"), ArgumentText("\xff"));
}

} // namespace
} // namespace tarvelo::cli
