// Names as sentences show them: isolated when they could reorder the words
// around them, cut short when long, left alone otherwise.
#include "ui/name_in_sentence.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tarvelo::ui {
namespace {

std::string Repeated(std::string_view piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

const std::string kIsolate = "\u2068";
const std::string kEnd = "\u2069";

struct Name {
    const char* what;
    std::string typed;
    std::string inSentence;
};

void PrintTo(const Name& row, std::ostream* out) { *out << row.what; }

class NameInSentenceTest : public ::testing::TestWithParam<Name> {};

TEST_P(NameInSentenceTest, IsShownAsASentenceCanHoldIt)
{
    EXPECT_EQ(NameInSentence(GetParam().typed), GetParam().inSentence);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameInSentenceTest,
    ::testing::Values(
        Name{"Plain", "Ana", "Ana"},
        Name{"AccentsAndPunctuation", "José Conceição-Ñ (3º)!", "José Conceição-Ñ (3º)!"},
        Name{"Empty", "", ""},
        Name{"RightToLeft", "عائشة", kIsolate + "عائشة" + kEnd},
        Name{"EndsInAnOverride", "Ana\u202E", kIsolate + "Ana\u202E" + kEnd},
        Name{"DirectionMark", "\u200FAna", kIsolate + "\u200FAna" + kEnd},
        // The name's own closing isolate would close the one around it.
        Name{"StrayClosingIsolate", "x\u2069\u202E", kIsolate + "x\u202E" + kEnd},
        Name{"UnclosedIsolate", "\u2067abc", kIsolate + "\u2067abc" + kEnd + kEnd},
        Name{"BalancedIsolate", "a\u2067b\u2069", kIsolate + "a\u2067b\u2069" + kEnd},
        Name{"ControlCharacter", "a\tb", kIsolate + "a\tb" + kEnd},
        Name{"AsLongAsFits", Repeated("a", 40), Repeated("a", 40)},
        Name{"OneTooLong", Repeated("a", 41), Repeated("a", 39) + "…"},
        Name{"HundredThousand", Repeated("a", 100000), Repeated("a", 39) + "…"},
        // Cut between characters, never inside one.
        Name{"LongAccented", Repeated("é", 100), Repeated("é", 39) + "…"},
        Name{"LongRightToLeft", Repeated("ش", 100000), kIsolate + Repeated("ش", 39) + "…" + kEnd},
        // An override past the cut is gone; the one before it is still
        // closed.
        Name{"LongEndingInAnOverride", "\u202E" + Repeated("a", 100000) + "\u202E",
             kIsolate + "\u202E" + Repeated("a", 38) + "…" + kEnd},
        Name{"CutInsideAnIsolate", Repeated("a", 30) + "\u2067" + Repeated("b", 20),
             kIsolate + Repeated("a", 30) + "\u2067" + Repeated("b", 8) + kEnd + "…" + kEnd}),
    [](const ::testing::TestParamInfo<Name>& info) { return info.param.what; });

} // namespace
} // namespace tarvelo::ui
