// The sentences a screen reader speaks after each throw and at a new match,
// for throws played through the real rule of the game.
#include "ui/throw_announcement.h"

#include "core/session.h"
#include "core/throw_dice.h"
#include "tests/support/scripted_dice.h"
#include "tests/support/scripted_throws.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tarvelo::ui {
namespace {

using tarvelo::testing::Faces;
using tarvelo::testing::FacesFor;
using tarvelo::testing::ScriptedDice;
using tarvelo::testing::Then;
using tarvelo::testing::Times;

constexpr Faces kFirstTakes = FacesFor(Player::First);   // difference 0
constexpr Faces kSecondTakes = FacesFor(Player::Second); // difference 3

struct Row {
    const char* test;
    const char* name1;
    const char* name2;
    std::vector<Faces> throws; // from a fresh match; the last one is heard
    const char* heard;
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.test;
}

const Row kRows[] = {
    {"FirstPlayerGains", "Ana", "Rui", {{4, 2}},
     "Dados 4 e 2, diferença 2: Ana ganha 1 ficha. Ana 1, Rui 0; restam 29 fichas."},
    {"SecondPlayerGains", "Ana", "Rui", {{6, 6}, {1, 4}},
     "Dados 1 e 4, diferença 3: Rui ganha 2 fichas. Ana 1, Rui 2; restam 27 fichas."},
    {"EmptyNamesGoByOrder", "", "", {{5, 5}, {6, 1}},
     "Dados 6 e 1, diferença 5: 2º jogador ganha 2 fichas. 1º jogador 1, 2º jogador 2; restam 27 fichas."},
    // A name of spaces is heard as nothing; padding is not heard either.
    {"BlankAndPaddedNames", "   ", "  José Conceição ", {{2, 2}},
     "Dados 2 e 2, diferença 0: 1º jogador ganha 1 ficha. 1º jogador 1, José Conceição 0; restam 29 fichas."},
    // Heard whole, a long name would outlast the game; one written right to
    // left, or ending in an override, keeps to its place.
    {"LongAndRightToLeftNames", "Ana Maria da Conceição Gonçalves Pereira de Sousa", "عائشة\u202E", {{1, 6}},
     "Dados 1 e 6, diferença 5: \u2068عائشة\u202E\u2069 ganha 2 fichas. Ana Maria da Conceição Gonçalves Pereir"
     "… 0, \u2068عائشة\u202E\u2069 2; restam 28 fichas."},
    {"SameNamesGoByOrder", "Ana", " Ana", {{1, 6}},
     "Dados 1 e 6, diferença 5: 2º jogador ganha 2 fichas. 1º jogador 0, 2º jogador 2; restam 28 fichas."},
    {"OneChipLeft", "Ana", "Rui", Then(Times(14, kSecondTakes), {kFirstTakes}),
     "Dados 1 e 1, diferença 0: Ana ganha 1 ficha. Ana 1, Rui 28; resta 1 ficha."},
    // Fifteen chips to the first player and fourteen to the second leave
    // one; the second takes it with the reserve, and the match is over.
    {"ReserveHandedOutAtTheEnd", "Ana", "Rui", Then(Times(15, kFirstTakes), Then(Times(7, kSecondTakes), {{1, 6}})),
     "Dados 1 e 6, diferença 5: Rui ganha 2 fichas, uma delas a vermelha de reserva. Ana 15, Rui 16; "
     "não restam fichas."},
    {"MatchEndsWithTheReserveLeft", "Ana", "Rui", Times(30, kFirstTakes),
     "Dados 1 e 1, diferença 0: Ana ganha 1 ficha. Ana 30, Rui 0; não restam fichas."},
    {"SecondPlayerTakesTheLastTwo", "Ana", "Rui", Times(15, kSecondTakes),
     "Dados 1 e 4, diferença 3: Rui ganha 2 fichas. Ana 0, Rui 30; não restam fichas."},
};

class ThrowHeard : public ::testing::TestWithParam<Row> {};

TEST_P(ThrowHeard, SaysFacesGainCountsAndChipsLeft)
{
    const Row& row = GetParam();
    Session session;
    StartSession(session, row.name1, row.name2);
    ScriptedDice dice;
    for (const Faces& faces : row.throws)
        dice.Add(faces.die1, faces.die2);

    std::optional<ThrowResult> last;
    for (std::size_t i = 0; i < row.throws.size(); ++i) {
        last = ThrowDice(session, dice);
        ASSERT_TRUE(last.has_value()) << "throw " << i + 1 << " after the end of the match";
    }
    EXPECT_EQ(ui::ThrowAnnouncement(session, *last), row.heard);
}

INSTANTIATE_TEST_SUITE_P(Throws, ThrowHeard, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.test); });

TEST(NewMatchHeard, SaysTheFullPileWithTheReserve)
{
    Session session;
    StartSession(session, "Ana", "Rui");
    ScriptedDice dice;
    for (int i = 0; i < 15; ++i)
        dice.Add(kSecondTakes.die1, kSecondTakes.die2);
    while (session.match.phase == Phase::Playing)
        ASSERT_TRUE(ThrowDice(session, dice).has_value());
    ResetMatch(session);

    EXPECT_EQ(ui::NewMatchAnnouncement(session), "Novo jogo: monte cheio, 30 fichas e a vermelha de reserva.");
}

} // namespace
} // namespace tarvelo::ui
