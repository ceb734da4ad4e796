// What a screen reader reads on the board as a match goes on: the faces on
// the dice boxes, how many chips the pile and each grid show, the numbers in
// the text boxes, the events by which it hears each throw and a new match,
// and the sentence it speaks for each.
#include "reader_fixture.h"
#include "tests/support/scripted_throws.h"
#include "ui/board_layout.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace tarvelo::testing {
namespace {

struct Reading {
    const char* test;
    std::vector<Faces> throws;
    const char* die1;
    const char* die2;
    const char* pile;
    const char* grid1;
    const char* grid2;
    const char* chips1; // the values of Text1 to Text4
    const char* chips2;
    const char* throwsText;
    const char* difference;
};

void PrintTo(const Reading& row, std::ostream* out)
{
    *out << row.test;
}

const Reading kReadings[] = {
    {"Fresh", {}, "Dado 1", "Dado 2", "Monte: 30 fichas e a vermelha de reserva", "Fichas do 1º jogador: 0",
     "Fichas do 2º jogador: 0", "", "", "", ""},
    {"FirstPlayerGains", {{6, 6}}, "Dado 1: 6", "Dado 2: 6", "Monte: 29 fichas e a vermelha de reserva",
     "Fichas do 1º jogador: 1", "Fichas do 2º jogador: 0", "1", "", "1", "0"},
    {"SecondPlayerGains", {{1, 4}}, "Dado 1: 1", "Dado 2: 4", "Monte: 28 fichas e a vermelha de reserva",
     "Fichas do 1º jogador: 0", "Fichas do 2º jogador: 2", "", "2", "1", "3"},
    // Fifteen chips to the first player and fourteen to the second leave one;
    // the second takes it with the reserve.
    {"ReserveHandedOut", Then(Times(15, FacesFor(Player::First)),
                                 Then(Times(7, FacesFor(Player::Second)), {{1, 6}})), "Dado 1: 1",
     "Dado 2: 6", "Monte: 0 fichas", "Fichas do 1º jogador: 15", "Fichas do 2º jogador: 16", "15",
     "16", "23", "5"},
    // Thirty chips to the first player: the reserve stays, alone in the pile,
    // and the grid, which shows the 28 chips it has slots for, is named by
    // the count beside it.
    {"ReserveLeftAlone", Times(30, {2, 3}), "Dado 1: 2", "Dado 2: 3", "Monte: 0 fichas e a vermelha de reserva",
     "Fichas do 1º jogador: 30", "Fichas do 2º jogador: 0", "30", "", "30", "1"},
};

class BoardReading : public ReaderTest, public ::testing::WithParamInterface<Reading> {
protected:
    [[nodiscard]] std::string Read(const char* name, QAccessible::Text text) const
    {
        QAccessibleInterface* child = ChildInTree(board_, name);
        if (!child) {
            ADD_FAILURE() << name << " is not listed";
            return {};
        }
        return child->text(text).toStdString();
    }

    QWidget& board_ = program.Open(Window::Board);
};

TEST_P(BoardReading, NamesTheFacesAndChipCountsAndShowsTheNumbers)
{
    const Reading& row = GetParam();
    for (const Faces& faces : row.throws)
        program.Throw(faces.die1, faces.die2);

    EXPECT_EQ(Read(ui::board::kDie1Box, QAccessible::Name), row.die1);
    EXPECT_EQ(Read(ui::board::kDie2Box, QAccessible::Name), row.die2);
    EXPECT_EQ(Read(ui::board::kPile, QAccessible::Name), row.pile);
    EXPECT_EQ(Read(ui::board::kPlayer1Grid, QAccessible::Name), row.grid1);
    EXPECT_EQ(Read(ui::board::kPlayer2Grid, QAccessible::Name), row.grid2);
    EXPECT_EQ(Read(ui::board::kPlayer1Chips, QAccessible::Value), row.chips1);
    EXPECT_EQ(Read(ui::board::kPlayer2Chips, QAccessible::Value), row.chips2);
    EXPECT_EQ(Read(ui::board::kThrows, QAccessible::Value), row.throwsText);
    EXPECT_EQ(Read(ui::board::kDifference, QAccessible::Value), row.difference);
}

TEST_P(BoardReading, ANewMatchReadsAsAFreshBoard)
{
    const Reading& row = GetParam();
    const Reading& fresh = kReadings[0];
    // Play the row's throws, then the first player to the end of the match.
    for (const Faces& faces : row.throws)
        program.Throw(faces.die1, faces.die2);
    while (program.session.match.phase == Phase::Playing)
        program.Throw(5, 5);
    program.Click(ui::board::kNewMatchButton);

    EXPECT_EQ(Read(ui::board::kDie1Box, QAccessible::Name), fresh.die1);
    EXPECT_EQ(Read(ui::board::kDie2Box, QAccessible::Name), fresh.die2);
    EXPECT_EQ(Read(ui::board::kPile, QAccessible::Name), fresh.pile);
    EXPECT_EQ(Read(ui::board::kPlayer1Grid, QAccessible::Name), fresh.grid1);
    EXPECT_EQ(Read(ui::board::kPlayer2Grid, QAccessible::Name), fresh.grid2);
}

INSTANTIATE_TEST_SUITE_P(Matches, BoardReading, ::testing::ValuesIn(kReadings),
                         [](const auto& info) { return std::string(info.param.test); });

// What the reader hears of one change: the names announced for an object, or
// the values announced with changes of its text.
struct Heard {
    const char* object; // a board control, or a chip group's array
    enum class Kind { Name, Text } kind;
    QList<QString> expected;
};

class BoardHearing : public ReaderTest {
protected:
    BoardHearing() { program.Open(Window::Board); }

    void ExpectHeard(const std::vector<Heard>& rows)
    {
        for (const Heard& row : rows) {
            const QObject& object = program.OnBoard(row.object);
            const QList<QString> heard = row.kind == Heard::Kind::Name
                                             ? reader.NamesHeard(object, QAccessible::NameChanged)
                                             : reader.TextsHeard(object);
            EXPECT_EQ(heard, row.expected) << row.object;
        }
    }
};

QList<QString> Said(std::initializer_list<const char*> texts)
{
    QList<QString> list;
    for (const char* text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

TEST_F(BoardHearing, AThrowIsHeardOnEveryControlItChangesAndNoOther)
{
    program.Throw(6, 6);
    reader.Forget();
    program.Throw(2, 5);

    using Kind = Heard::Kind;
    ExpectHeard({
        {ui::board::kDie1Box, Kind::Name, Said({"Dado 1: 2"})},
        {ui::board::kDie2Box, Kind::Name, Said({"Dado 2: 5"})},
        {ui::board::kPile, Kind::Name, Said({"Monte: 27 fichas e a vermelha de reserva"})},
        {ui::board::kPlayer2Grid, Kind::Name, Said({"Fichas do 2º jogador: 2"})},
        {ui::board::kChipsLeft, Kind::Name, Said({"27"})},
        {ui::board::kPlayer2Chips, Kind::Text, Said({"+2"})},
        {ui::board::kThrows, Kind::Text, Said({"-1+2"})},
        {ui::board::kDifference, Kind::Text, Said({"-0+3"})},
        // Unchanged by this throw: nothing to hear.
        {ui::board::kPlayer1Grid, Kind::Name, {}},
        {ui::board::kPlayer1Chips, Kind::Text, {}},
    });
}

TEST_F(BoardHearing, TheSameFacesAgainAreNotAnnouncedTwice)
{
    program.Throw(4, 4);
    reader.Forget();
    program.Throw(4, 4);

    using Kind = Heard::Kind;
    ExpectHeard({
        {ui::board::kDie1Box, Kind::Name, {}},
        {ui::board::kDie2Box, Kind::Name, {}},
        {ui::board::kPile, Kind::Name, Said({"Monte: 28 fichas e a vermelha de reserva"})},
        {ui::board::kPlayer1Grid, Kind::Name, Said({"Fichas do 1º jogador: 2"})},
    });
}

TEST_F(BoardHearing, ANewMatchIsHeard)
{
    while (program.session.match.phase == Phase::Playing)
        program.Throw(1, 2);
    reader.Forget();
    program.Click(ui::board::kNewMatchButton);

    using Kind = Heard::Kind;
    ExpectHeard({
        {ui::board::kDie1Box, Kind::Name, Said({"Dado 1"})},
        {ui::board::kDie2Box, Kind::Name, Said({"Dado 2"})},
        {ui::board::kPile, Kind::Name, Said({"Monte: 30 fichas e a vermelha de reserva"})},
        {ui::board::kPlayer1Grid, Kind::Name, Said({"Fichas do 1º jogador: 0"})},
        {ui::board::kChipsLeft, Kind::Name, Said({"30"})},
        {ui::board::kPlayer1Chips, Kind::Text, Said({"-30"})},
        {ui::board::kThrows, Kind::Text, Said({"-30"})},
        {ui::board::kPlayer2Grid, Kind::Name, {}},
    });
}

// Readers speak a notification when it is shown, whatever holds the focus:
// each throw and each new match shows the board's announcer once, with the
// sentence as its name.
TEST_F(BoardHearing, EveryThrowAndANewMatchIsSpokenOnceAsANotification)
{
    program.Throw(2, 5);
    QObject& announcer = program.OnBoard("announcer");
    QAccessibleInterface* iface = ChildInTree(program.Open(Window::Board), "announcer");
    ASSERT_NE(iface, nullptr) << "the board does not list its announcer";
    EXPECT_EQ(iface->role(), QAccessible::Notification);
    EXPECT_TRUE(iface->rect().isEmpty()) << "a point on the board must never find it";
    EXPECT_EQ(reader.NamesHeard(announcer, QAccessible::ObjectCreated).size(), 1);

    program.Throw(4, 4);
    int throws = 2;
    for (; program.session.match.phase == Phase::Playing; ++throws)
        program.Throw(1, 2);
    program.Click(ui::board::kNewMatchButton);

    const QList<QString> spoken = reader.NamesHeard(announcer, QAccessible::ObjectShow);
    ASSERT_EQ(spoken.size(), throws + 1);
    EXPECT_EQ(spoken[0].toStdString(), "Dados 2 e 5, diferença 3: Rui ganha 2 fichas. "
                                       "Ana Gonçalves 0, Rui 2; restam 28 fichas.");
    EXPECT_EQ(spoken[1].toStdString(), "Dados 4 e 4, diferença 0: Ana Gonçalves ganha 1 ficha. "
                                       "Ana Gonçalves 1, Rui 2; restam 27 fichas.");
    EXPECT_TRUE(spoken[throws - 1].endsWith(QString::fromUtf8("não restam fichas.")));
    EXPECT_EQ(spoken[throws], QString::fromUtf8("Novo jogo: monte cheio, 30 fichas e a vermelha de reserva."));
    EXPECT_EQ(iface->text(QAccessible::Name), spoken[throws]);
}

} // namespace
} // namespace tarvelo::testing
