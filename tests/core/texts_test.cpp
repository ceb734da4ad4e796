// The catalogue's lookup: placeholders, plural rules, the languages a
// user's settings ask for, and the compiled catalogues themselves.
#include "core/language_settings.h"
#include "core/plural_rule.h"
#include "core/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarvelo {
namespace {

// Every test leaves the program's own language chosen, as it found it.
class TextsTest : public ::testing::Test {
protected:
    // The chosen language outlives a test, so without this a test that picks English would hand it
    // on to the next one in the same process, and the Portuguese test, which chooses nothing
    // itself, would fail.
    void TearDown() override { ChooseLanguage("pt_PT"); }
};

TEST(Filled, PutsEachValueInItsPlaceOnce)
{
    // The names are matched, not the order of the list: the first value fills both places named a,
    // at either end.
    EXPECT_EQ(Filled("{a} e {b}, {a}", {{"a", "1"}, {"b", "2"}}), "1 e 2, 1");
    // A value is never read again for placeholders: a typed name holding
    // braces stays as typed.
    EXPECT_EQ(Filled("Olá, {name}!", {{"name", "{name}"}}), "Olá, {name}!");
    // A name with no value keeps its braces, while the known name after it is still filled in.
    EXPECT_EQ(Filled("{unknown} {a}", {{"a", "x"}}), "{unknown} x");
    // A brace that is never closed opens no placeholder, even though the word after it is a name
    // in the list.
    EXPECT_EQ(Filled("open { only", {{"only", "x"}}), "open { only");
    EXPECT_EQ(Filled("", {{"a", "x"}}), "");
}

// One row: the catalogue header that holds the rule, a count, and the zero-based index of the form
// that count must take.
struct PluralCase {
    const char* header;
    std::uint64_t count;
    unsigned long form;
};

class PluralRuleTest : public ::testing::TestWithParam<PluralCase> {};

TEST_P(PluralRuleTest, GivesTheFormOfACount)
{
    const PluralCase& c = GetParam();
    EXPECT_EQ(PluralRule(c.header).FormOf(c.count), c.form) << c.header << " n=" << c.count;
}

// The comparison itself is the index: false is form 0, the singular, and true is form 1, so a
// count of 0 takes the plural.
constexpr const char* kPortuguese = "Plural-Forms: nplurals=2; plural=(n != 1);\n";
// The teens are the trap: 12 ends in 2, but 12 % 100 is neither under 10 nor at least 20, so it
// takes form 2, while 22 passes and takes form 1. The line before the rule shows that it is found
// further down the header too.
constexpr const char* kPolish =
    "Language: pl\nPlural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n";
// Written without parentheses, which must read as well; here 0 shares the singular with 1.
constexpr const char* kFrench = "Plural-Forms: nplurals=2; plural=n > 1;\n";
constexpr const char* kJapanese = "Plural-Forms: nplurals=1; plural=0;\n";

INSTANTIATE_TEST_SUITE_P(Rules, PluralRuleTest,
                         ::testing::Values(PluralCase{kPortuguese, 0, 1}, PluralCase{kPortuguese, 1, 0},
                                           PluralCase{kPortuguese, 2, 1}, PluralCase{kPolish, 1, 0},
                                           PluralCase{kPolish, 3, 1}, PluralCase{kPolish, 12, 2},
                                           PluralCase{kPolish, 22, 1}, PluralCase{kPolish, 25, 2},
                                           PluralCase{kFrench, 0, 0}, PluralCase{kFrench, 1, 0},
                                           PluralCase{kFrench, 2, 1}, PluralCase{kJapanese, 7, 0},
                                           // No rule, or one that does not read: English's.
                                           PluralCase{"", 1, 0}, PluralCase{"", 5, 1},
                                           PluralCase{"Plural-Forms: nplurals=2; plural=(n !=;\n", 5, 1},
                                           // A form past nplurals is no form.
                                           PluralCase{"Plural-Forms: nplurals=2; plural=n;\n", 7, 0}));

// Settings a row leaves out keep their defaults. The languages expected are listed by preference,
// and comparing the vectors checks that order too.
struct SettingsCase {
    LanguageSettings settings;
    std::vector<std::string> asked;
};

class LanguagesAskedTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(LanguagesAskedTest, ReadsTheSettingsAsGettextDoes)
{
    EXPECT_EQ(LanguagesAsked(GetParam().settings), GetParam().asked);
}

// The encoding and the modifier are cut off, as in pt_PT.UTF-8@euro. Of the three locale settings,
// all wins over messages and messages over lang. The language list goes ahead of the locale, which
// still closes it, and the empty entry between two colons is skipped.
INSTANTIATE_TEST_SUITE_P(
    Settings, LanguagesAskedTest,
    ::testing::Values(SettingsCase{{}, {}}, SettingsCase{{.lang = "C.UTF-8"}, {}},
                      SettingsCase{{.lang = "POSIX"}, {}},
                      // Under the C locale LANGUAGE counts for nothing.
                      SettingsCase{{.language = "en", .lang = "C"}, {}},
                      SettingsCase{{.lang = "en_US.UTF-8"}, {"en_US"}},
                      SettingsCase{{.lang = "pt_PT.UTF-8@euro"}, {"pt_PT"}},
                      SettingsCase{{.all = "en_GB.UTF-8", .messages = "pt_PT.UTF-8", .lang = "pt_PT.UTF-8"}, {"en_GB"}},
                      SettingsCase{{.messages = "en_US.UTF-8", .lang = "pt_PT.UTF-8"}, {"en_US"}},
                      SettingsCase{{.language = "fr:en::de", .lang = "pt_PT.UTF-8"}, {"fr", "en", "de", "pt_PT"}}));

TEST_F(TextsTest, PortugueseIsTheTextsThemselves)
{
    EXPECT_EQ(ChosenLanguage(), "pt_PT");
    EXPECT_EQ(Text("Lançar dados"), "Lançar dados");
    EXPECT_EQ(Text("a text no catalogue holds"), "a text no catalogue holds");
    // The count only picks the form; its placeholder is left in the text for the caller to fill.
    EXPECT_EQ(PluralText("{count} ficha", "{count} fichas", 0), "{count} fichas");
    EXPECT_EQ(PluralText("{count} ficha", "{count} fichas", 1), "{count} ficha");
}

TEST_F(TextsTest, EnglishComesFromItsCatalogue)
{
    // Stops the test here if English is missing, since the expectations below mean nothing in
    // another language.
    ASSERT_TRUE(ChooseLanguage("en"));
    EXPECT_EQ(Text("Lançar dados"), "Throw dice");
    EXPECT_EQ(Text("Form3"), "Form3");
    EXPECT_EQ(PluralText("{count} ficha", "{count} fichas", 1), "{count} chip");
    EXPECT_EQ(PluralText("{count} ficha", "{count} fichas", 2), "{count} chips");
    // An id the catalogue lacks reads as written, in either form.
    EXPECT_EQ(PluralText("uma coisa", "coisas", 3), "coisas");
}

TEST_F(TextsTest, ALanguageIsFoundByItsCodeOrItsLanguage)
{
    // A region without a catalogue falls back to its bare language, and a bare language finds the
    // catalogue that has a region.
    EXPECT_TRUE(ChooseLanguage("en_GB"));
    EXPECT_EQ(ChosenLanguage(), "en");
    EXPECT_TRUE(ChooseLanguage("pt"));
    EXPECT_EQ(ChosenLanguage(), "pt_PT");
    // English is chosen again so that a refused code that leaves it alone can be told from one
    // that falls back to pt_PT.
    EXPECT_TRUE(ChooseLanguage("en"));
    EXPECT_FALSE(ChooseLanguage("xx_YY"));
    EXPECT_EQ(ChosenLanguage(), "en"); // a refused code changes nothing
}

TEST_F(TextsTest, TheSettingsChooseTheFirstLanguageThereIs)
{
    // French has no catalogue and is passed over; English comes next in the list, ahead of the
    // locale's Portuguese.
    ChooseLanguageOf({.language = "fr:en", .lang = "pt_PT.UTF-8"});
    EXPECT_EQ(ChosenLanguage(), "en");
    // Nothing asked for exists, so the program's own language replaces the English chosen just
    // above.
    ChooseLanguageOf({.lang = "de_DE.UTF-8"});
    EXPECT_EQ(ChosenLanguage(), "pt_PT");
    ChooseLanguageOf({.language = "en", .lang = "C.UTF-8"});
    EXPECT_EQ(ChosenLanguage(), "pt_PT");
}

TEST(CompiledLanguages, HoldTheProgramsOwnAndEnglish)
{
    const std::vector<std::string_view> codes = CompiledLanguages();
    // Looks only for these two, so adding another catalogue does not break the test.
    EXPECT_NE(std::find(codes.begin(), codes.end(), "pt_PT"), codes.end());
    EXPECT_NE(std::find(codes.begin(), codes.end(), "en"), codes.end());
}

} // namespace
} // namespace tarvelo
