// The whole program through its buttons: the names, three matches on the
// board, "Acabar Jogo", the results under the user's regional settings and
// "Sair" ending the event loop.
#include "program_under_test.h"

#include "desktop/widgets/window_builder.h"
#include "ui/board_layout.h"
#include "ui/results_layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <gtest/gtest.h>

#include <string>

namespace tarvelo::testing {
namespace {

const QString kTitle = QStringLiteral("Tarvelo");

DialogCall Prompt(const char* text)
{
    return {DialogCall::Kind::Prompt, QString::fromUtf8(text), kTitle};
}

DialogCall Message(const char* text)
{
    return {DialogCall::Kind::Message, QString::fromUtf8(text), kTitle};
}

// Reads a control that may be a label or a text box. The label search returns null when there is
// no label of that name, and Control then aborts if it is not a line edit either.
std::string Shown(const QWidget& window, const char* control)
{
    if (auto* label = window.findChild<QLabel*>(QString::fromUtf8(control)))
        return label->text().toStdString();
    return desktop::widgets::Control<QLineEdit>(window, control).text().toStdString();
}

struct Regional {
    const char* description;
    QLocale locale;
    const char* player1Frequency;
    const char* player2Frequency;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// Regional. Failures then name the row instead of dumping its bytes.
void PrintTo(const Regional& regional, std::ostream* out)
{
    *out << regional.description;
}

class WholeRoad : public ::testing::TestWithParam<Regional> {
protected:
    // The body runs after the members are constructed, so previous_ has already taken the old
    // default. The program is also built before the switch, and only what it formats later follows
    // the new locale.
    WholeRoad() { QLocale::setDefault(GetParam().locale); }
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    ~WholeRoad() override { QLocale::setDefault(previous_); }

    ProgramUnderTest program;

private:
    QLocale previous_;
};

// A '1' gains one chip and a '2' gains two. The first script has sixteen of the former and seven
// of the latter: 16 and 14, together the 30 chips of the pile.
TEST_P(WholeRoad, FromTheTitleWindowToTheResultsAndOut)
{
    program.Start();
    program.StartSession(std::nullopt, QStringLiteral("  José Conceição "));

    // 16 chips to 14: the first player wins.
    program.Throw("12121212121212111111111");
    Click(program.board(), ui::board::kNewMatchButton);
    // 0 to 30.
    program.Throw("222222222222222");
    Click(program.board(), ui::board::kNewMatchButton);
    // 1 to 30: the last throw takes the last chip and the reserve.
    program.Throw("1222222222222222");
    // One chip and fourteen throws of two take 29 of the 30, leaving one. The fifteenth is still
    // worth two, so the player ends with 30 and not 29.
    EXPECT_EQ(program.session.match.player2Chips, 30);
    Click(program.board(), ui::board::kEndButton);

    // The whole list is compared in order: both prompts, then for each match the end message
    // followed by the winner.
    EXPECT_EQ(program.dialogs.calls(),
              (QList<DialogCall>{Prompt("Insira o nome para o 1º Jogador:"),
                                 Prompt("Insira o nome para o 2º Jogador:"),
                                 Message("O jogo terminou !!"), Message("O vencedor é o 1º jogador"),
                                 Message("O jogo terminou !!"), Message("O vencedor é o 2º jogador"),
                                 Message("O jogo terminou !!"), Message("O vencedor é o 2º jogador")}));

    EXPECT_FALSE(program.board().isVisible());
    const QWidget& results = program.results();
    ASSERT_TRUE(results.isVisible());
    EXPECT_EQ(Shown(results, ui::results::kPlayer1Name), "");
    EXPECT_EQ(Shown(results, ui::results::kPlayer2Name), "  José Conceição ");
    EXPECT_EQ(Shown(results, ui::results::kPlayer1Wins), "1");
    EXPECT_EQ(Shown(results, ui::results::kPlayer2Wins), "2");
    // One win in three matches and two in three, rounded to two decimals: 33.33 and 66.67, with
    // the decimal mark of the row's locale.
    EXPECT_EQ(Shown(results, ui::results::kPlayer1Frequency), GetParam().player1Frequency);
    EXPECT_EQ(Shown(results, ui::results::kPlayer2Frequency), GetParam().player2Frequency);
    EXPECT_EQ(Shown(results, ui::results::kMatchesPlayed), "3");

    EXPECT_EQ(ClickInEventLoop(results, ui::results::kQuitButton), 0);
    EXPECT_EQ(VisibleWindows(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, WholeRoad,
    ::testing::Values(
        Regional{"English", QLocale(QLocale::English, QLocale::UnitedStates), "33.33%", "66.67%"},
        Regional{"Portuguese", QLocale(QLocale::Portuguese, QLocale::Portugal), "33,33%", "66,67%"}),
    [](const ::testing::TestParamInfo<Regional>& info) {
        // Googletest allows only letters, digits and underscores in these names, and each must be
        // unique, which the descriptions have to respect.
        return std::string(info.param.description);
    });

} // namespace
} // namespace tarvelo::testing
