// The two rules every field and figure of the lab follows, on every front
// end: one way to write a percentage, one way to read a count.
#include "ui/count_reading.h"
#include "ui/percent_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>

namespace tarvelo::ui {
namespace {

TEST(PercentText, TwoDecimalsAlwaysAndNeverZeroForWhatCanHappen)
{
    struct Case {
        std::uint64_t part;
        std::uint64_t whole;
        const char* text;
    };
    for (const Case& row : {Case{0, 0, "0,00%"}, Case{0, 5, "0,00%"}, Case{1, 1, "100,00%"}, Case{1, 2, "50,00%"},
                            Case{2, 3, "66,67%"}, Case{511, 1000, "51,10%"},
                            // The shortest match, 1 in 14 348 907; and the half
                            // hundredth, rounded to the even one.
                            Case{1, 14'348'907, "< 0,01%"}, Case{1, 20'000, "< 0,01%"}, Case{3, 20'000, "0,02%"},
                            Case{14'348'906, 14'348'907, "> 99,99%"},
                            // An exact chance in its unreduced terms.
                            Case{15'084'617'728 * 2187, 31'381'059'609 * 2187, "48,07%"}}) {
        EXPECT_EQ(PercentText(row.part, row.whole, ","), row.text) << row.part << "/" << row.whole;
    }
    EXPECT_EQ(PercentText(1, 3, "."), "33.33%");

    struct Share {
        double share;
        const char* text;
    };
    for (const Share& row : {Share{0.0, "0,00%"}, Share{0.00004, "< 0,01%"}, Share{0.4492, "44,92%"},
                             Share{0.511, "51,10%"}, Share{0.99999, "> 99,99%"}, Share{1.0, "100,00%"}}) {
        EXPECT_EQ(PercentText(row.share, ","), row.text) << row.share;
    }
}

TEST(ReadCount, DigitsInThousandsGroupsOrWhyNot)
{
    const CountField field{"Partidas", 0, 1'000'000};
    const std::string notDigits = "» não é um número inteiro.";
    const std::string grouping = "Em «Partidas» os espaços separam os milhares";
    struct Case {
        const char* typed;
        std::variant<std::uint64_t, std::string> read; // a refusal: its start or its end
    };
    for (const Case& row : {Case{"0", 0u}, Case{"1000000", 1'000'000u}, Case{"1 000 000", 1'000'000u},
                            Case{"  25 ", 25u}, Case{"1\u00A0000", 1'000u}, Case{"1\u202F000", 1'000u},
                            Case{"007", 7u}, Case{"", "Falta o número em «Partidas»."},
                            Case{"\u00A0", "Falta o número em «Partidas»."},
                            Case{"1000001", "Em «Partidas» escreva de 0 a 1000000."},
                            Case{"99999999999999999999999", "Em «Partidas» escreva de 0 a 1000000."},
                            Case{"1e9", notDigits}, Case{"-5", notDigits}, Case{"47,5", notDigits},
                            Case{"1.000", notDigits}, Case{"0x64", notDigits}, Case{"10 00", grouping},
                            Case{"1  000", grouping}, Case{"1000 000", grouping}}) {
        const auto read = ReadCount(row.typed, field);
        if (const auto* count = std::get_if<std::uint64_t>(&row.read)) {
            EXPECT_EQ(read, decltype(read){*count}) << row.typed;
            continue;
        }
        const std::string& expected = std::get<std::string>(row.read);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << row.typed;
        const std::string& refusal = std::get<std::string>(read);
        EXPECT_TRUE(refusal.starts_with(expected) || refusal.ends_with(expected)) << row.typed << ": " << refusal;
    }
    // A field with no room for any count refuses every one, without wrapping round.
    EXPECT_EQ(ReadCount("5", {"Vitórias", 0, 0}), (std::variant<std::uint64_t, std::string>{"Em «Vitórias» escreva de 0 a 0."}));
    EXPECT_EQ(ReadCount("0", {"Partidas", 1, 9}), (std::variant<std::uint64_t, std::string>{"Em «Partidas» escreva de 1 a 9."}));
}

} // namespace
} // namespace tarvelo::ui
