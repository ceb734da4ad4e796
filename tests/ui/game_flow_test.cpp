// The order of the game's steps, against a front end and dialogs that only
// record what they are asked, with no toolkit at all. They answer within the
// call, as a desktop's modal dialogs do, or later, as the page's do.
#include "ui/game_flow.h"

#include "core/results.h"
#include "core/session.h"
#include "tests/support/scripted_dice.h"
#include "tests/support/scripted_throws.h"
#include "ui/board_view.h"
#include "ui/dialogs.h"
#include "ui/front_end.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tarvelo::testing {
namespace {

using ::testing::ElementsAre;
using ui::BoardFocus;
using ui::BoardView;
using ui::BoardViewOf;
using ui::EndNotice;

// Everything the flow asks, in order, as one line each; the views drawn are
// kept beside them.
struct Recorder final : ui::FrontEnd, ui::Dialogs {
    void ShowTitle() override { steps.push_back("show title"); }
    void HideTitle() override { steps.push_back("hide title"); }
    void ShowBoard(const ui::BoardView& view) override { Board("show board", view); }
    void DrawBoard(const ui::BoardView& view) override { Board("draw board", view); }
    void PaintBoard(ui::Answer<> painted) override
    {
        steps.push_back("paint board");
        Reply(painted);
    }
    void FocusBoard(ui::BoardFocus focus) override
    {
        steps.push_back(focus == ui::BoardFocus::Throw ? "focus throw" : "focus new match");
    }
    void Announce(const std::string& sentence) override
    {
        steps.push_back("announce");
        said.push_back(sentence);
    }
    void HideBoard() override { steps.push_back("hide board"); }
    void ShowResults(const SessionResults& r) override
    {
        steps.push_back("results " + r.player1Name + " " + r.player1Wins + " " + r.player1Frequency + " "
                        + r.player2Name + " " + r.player2Wins + " " + r.player2Frequency + " " + r.matchesPlayed);
    }
    void ShowInstructions() override { steps.push_back("show instructions"); }
    void EndProgram() override { steps.push_back("end"); }
    [[nodiscard]] std::string DecimalSeparator() const override { return ","; }

    void AskText(const std::string& prompt, const std::string& title, ui::Answer<std::string> typed) override
    {
        steps.push_back("ask " + title + ": " + prompt);
        if (whileAsking)
            std::exchange(whileAsking, nullptr)();
        std::string answer = answers.empty() ? std::string() : answers.front();
        if (!answers.empty())
            answers.pop_front();
        Reply([typed, answer = std::move(answer)] { typed(answer); });
    }
    void ShowMessage(const std::string& prompt, const std::string& title, ui::Answer<> dismissed) override
    {
        steps.push_back("message " + title + ": " + prompt);
        Reply(dismissed);
    }

    // Answers at once, or keeps the answer for the test to give.
    void Reply(std::function<void()> answer)
    {
        if (answerLater)
            held.push_back(std::move(answer));
        else
            answer();
    }

    // Gives the answers kept, one at a time, each once the flow waits on it
    // and nothing else; returns the step that was waiting each time.
    std::vector<std::string> AnswerWhatIsHeld()
    {
        std::vector<std::string> waitedAt;
        while (!held.empty()) {
            EXPECT_EQ(held.size(), 1U) << "the flow asked again before its answer";
            waitedAt.push_back(steps.back());
            std::function<void()> answer = std::move(held.front());
            held.pop_front();
            answer();
        }
        return waitedAt;
    }

    // Step and view are added together, so the first view belongs to the first show or draw step,
    // and so on, as long as a test clears both lists at the same time.
    void Board(const char* step, const ui::BoardView& view)
    {
        steps.push_back(step);
        views.push_back(view);
    }

    std::deque<std::string> answers;
    bool answerLater = false;
    std::deque<std::function<void()>> held; // answers kept, in the order asked
    std::function<void()> whileAsking; // once, as a prompt is up
    std::vector<std::string> steps;
    std::vector<ui::BoardView> views;
    std::vector<std::string> said;
};

// Begins each test with the board open for Ana and Rui and the lists empty, so a test sees only
// the steps it causes.
class GameFlowTest : public ::testing::Test {
protected:
    GameFlowTest()
    {
        // The answers must be in place before the start, which asks for both names at once. What
        // the title and the start recorded is then cleared.
        recorder.answers = {"Ana", "Rui"};
        flow.ShowTitleOn(recorder);
        flow.OnStart();
        recorder.steps.clear();
        recorder.views.clear();
        recorder.said.clear();
    }

    // Throws won by one player.
    void ThrowsFor(Player player, int count)
    {
        // Each throw gets exactly its two faces before it is made, so a flow that rolled more dice
        // would fail in ScriptedDice. The faces are the same each time: 1 and 1 for the first
        // player, worth one chip, or 1 and 4 for the second, worth two.
        for (int i = 0; i < count; ++i) {
            const Faces faces = FacesFor(player);
            dice.Add(faces.die1, faces.die2);
            flow.OnThrow();
        }
    }

    Session session;
    ScriptedDice dice;
    Recorder recorder;
    ui::GameFlow flow{session, dice, recorder};
};

TEST(GameFlow, StartsAtTheTitleAndOpensTheBoardOnceBothNamesAreIn)
{
    Session session;
    ScriptedDice dice;
    Recorder recorder;
    // One name has spaces round it and the other is empty: both must reach the session and the
    // board unchanged.
    recorder.answers = {"  José Conceição ", ""};
    ui::GameFlow flow(session, dice, recorder);

    flow.ShowTitleOn(recorder);
    flow.OnStart();

    EXPECT_THAT(recorder.steps, ElementsAre("show title", "ask Tarvelo: Insira o nome para o 1º Jogador:",
                                            "ask Tarvelo: Insira o nome para o 2º Jogador:", "hide title",
                                            "show board"));
    EXPECT_EQ(session.player1Name, "  José Conceição ");
    EXPECT_EQ(session.player2Name, "");
    ASSERT_EQ(recorder.views.size(), 1U);
    EXPECT_EQ(recorder.views[0], ui::BoardViewOf(session));
    EXPECT_EQ(recorder.views[0].player1Name, "  José Conceição ");
}

// Two presses of "Começar a jogar" in one go reach the flow one after the
// other; a press while the prompts are up reaches it inside the first.
TEST_F(GameFlowTest, ASecondStartNeitherAsksAgainNorReplacesTheSessionBegun)
{
    ThrowsFor(Player::Second, 1);
    recorder.steps.clear();
    // Names ready for a second round of prompts: if the flow asked again, they would replace Ana
    // and Rui and the checks below would show it.
    recorder.answers = {"Eva", "Rita"};

    flow.OnStart();

    EXPECT_THAT(recorder.steps, ::testing::IsEmpty());
    EXPECT_EQ(session.player1Name, "Ana");
    EXPECT_EQ(session.player2Name, "Rui");
    // The two chips of the throw made before the second start are still there, so the match was
    // not begun anew either.
    EXPECT_EQ(session.match.player2Chips, 2);
}

TEST(GameFlow, AStartPressedWhileTheNamesAreAskedIsIgnored)
{
    Session session;
    ScriptedDice dice;
    Recorder recorder;
    // Four answers, so a nested start would not run dry: it would take Ana and Rui, leaving Eva
    // and Rita for the outer one, and both the steps and the names would come out differently.
    recorder.answers = {"Ana", "Rui", "Eva", "Rita"};
    ui::GameFlow flow(session, dice, recorder);
    recorder.whileAsking = [&flow] { flow.OnStart(); };

    flow.ShowTitleOn(recorder);
    flow.OnStart();

    EXPECT_THAT(recorder.steps, ElementsAre("show title", "ask Tarvelo: Insira o nome para o 1º Jogador:",
                                            "ask Tarvelo: Insira o nome para o 2º Jogador:", "hide title",
                                            "show board"));
    EXPECT_EQ(session.player1Name, "Ana");
    EXPECT_EQ(session.player2Name, "Rui");
}

// The start of a session, both names typed, the prompts answered within the
// call or later, with a second press of "Começar a jogar" as the first is up.
struct NamesAsked {
    explicit NamesAsked(bool later)
    {
        recorder.answers = {"Ana", "Rui"};
        recorder.answerLater = later;
        flow.ShowTitleOn(recorder);
        flow.OnStart();
        flow.OnStart();
    }

    Session session;
    ScriptedDice dice;
    Recorder recorder;
    ui::GameFlow flow{session, dice, recorder};
};

// The page's prompts answer after the request that opened them has
// returned: the step waits at each, keeps the first name over the wait, and
// ends as the one answered at once.
TEST(GameFlow, NamesAnsweredLaterOpenTheBoardAsNamesAnsweredAtOnce)
{
    const NamesAsked atOnce(false);
    NamesAsked later(true);
    EXPECT_EQ(later.session.player1Name, "");

    EXPECT_THAT(later.recorder.AnswerWhatIsHeld(), ElementsAre("ask Tarvelo: Insira o nome para o 1º Jogador:",
                                                               "ask Tarvelo: Insira o nome para o 2º Jogador:"));
    EXPECT_EQ(later.recorder.steps, atOnce.recorder.steps);
    EXPECT_EQ(later.recorder.views, atOnce.recorder.views);
    EXPECT_EQ(later.session.player1Name, "Ana");
    EXPECT_EQ(later.session.player2Name, "Rui");
}

TEST_F(GameFlowTest, AThrowDuringTheMatchDrawsTheBoardThenSaysItsOutcome)
{
    ThrowsFor(Player::Second, 1);
    EXPECT_THAT(recorder.steps, ElementsAre("draw board", "announce"));
    EXPECT_EQ(recorder.views.back(), ui::BoardViewOf(session));
    EXPECT_EQ(recorder.views.back().player2Chips, "2");
    EXPECT_THAT(recorder.said,
                ElementsAre("Dados 1 e 4, diferença 3: Rui ganha 2 fichas. Ana 0, Rui 2; restam 28 fichas."));
}

// One way to finish a match: the player who wins every throw, how many throws that takes, and the
// message that names the winner.
struct Ending {
    const char* winner;
    Player player;
    int throws;
    const char* message;
};

class MatchEnd : public GameFlowTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(MatchEnd, PaintsTheLastThrowThenAnnouncesTheEndAndTheWinnerThenOffersANewMatch)
{
    // All throws but the last are made and their records dropped, so what follows is the work of
    // the final throw alone.
    ThrowsFor(GetParam().player, GetParam().throws - 1);
    recorder.steps.clear();
    recorder.views.clear();
    recorder.said.clear();
    ThrowsFor(GetParam().player, 1);

    EXPECT_THAT(recorder.steps,
                ElementsAre("draw board", "announce", "paint board", "message Tarvelo: O jogo terminou !!",
                            "draw board",
                            std::string("message Tarvelo: ") + GetParam().message, "draw board",
                            "focus new match"));
    ASSERT_EQ(recorder.views.size(), 3U);
    // The session is the same in all three views; only the notice moves on. That is why they can
    // be compared after the flow has finished, with the session as it then stands.
    EXPECT_EQ(recorder.views[0], ui::BoardViewOf(session, ui::EndNotice::NotYet));
    EXPECT_EQ(recorder.views[1], ui::BoardViewOf(session, ui::EndNotice::EndShown));
    EXPECT_EQ(recorder.views[2], ui::BoardViewOf(session, ui::EndNotice::WinnerShown));
    EXPECT_EQ(recorder.views[0].chipsLeft, "0") << "the last throw is drawn before the first message";
}

// Answered later, the end of a match stops at the paint and at each
// message, and goes on to the same steps as answered at once.
TEST_P(MatchEnd, AnsweredLaterWaitsAtThePaintAndAtEachMessage)
{
    ThrowsFor(GetParam().player, GetParam().throws - 1);
    recorder.steps.clear();
    recorder.views.clear();
    recorder.answerLater = true;
    ThrowsFor(GetParam().player, 1);
    const std::string winner = std::string("message Tarvelo: ") + GetParam().message;

    EXPECT_THAT(recorder.AnswerWhatIsHeld(),
                ElementsAre("paint board", "message Tarvelo: O jogo terminou !!", winner));
    EXPECT_THAT(recorder.steps, ElementsAre("draw board", "announce", "paint board",
                                            "message Tarvelo: O jogo terminou !!", "draw board", winner,
                                            "draw board", "focus new match"));
    ASSERT_EQ(recorder.views.size(), 3U);
    EXPECT_EQ(recorder.views[2], ui::BoardViewOf(session, ui::EndNotice::WinnerShown));
}

// Thirty chips go in 30 throws at one each, or in 15 at two each. Neither run touches the reserve.
INSTANTIATE_TEST_SUITE_P(Winners, MatchEnd,
                         ::testing::Values(Ending{"first", Player::First, 30, "O vencedor é o 1º jogador"},
                                           Ending{"second", Player::Second, 15, "O vencedor é o 2º jogador"}),
                         [](const auto& info) { return std::string(info.param.winner); });

TEST_F(GameFlowTest, AThrowOnAFinishedMatchDoesNothing)
{
    ThrowsFor(Player::Second, 15);
    recorder.steps.clear();
    // A roll here would also fail inside ScriptedDice, as all the faces have been used.
    flow.OnThrow(); // no dice scripted: none may be thrown
    EXPECT_TRUE(recorder.steps.empty());
    // 15 throws of two dice each, and none after them.
    EXPECT_EQ(dice.rolled(), 30U);
}

TEST_F(GameFlowTest, ANewMatchDrawsAFreshBoardKeepsTheTallyAndFocusesTheThrow)
{
    ThrowsFor(Player::Second, 15);
    recorder.steps.clear();
    recorder.views.clear();
    recorder.said.clear();

    flow.OnNewMatch();

    EXPECT_THAT(recorder.steps, ElementsAre("draw board", "announce", "focus throw"));
    EXPECT_THAT(recorder.said, ElementsAre("Novo jogo: monte cheio, 30 fichas e a vermelha de reserva."));
    // Comparing with the session's own view, without a notice, shows that the end messages of the
    // last match no longer affect the buttons.
    EXPECT_EQ(recorder.views.back(), ui::BoardViewOf(session));
    EXPECT_EQ(recorder.views.back().chipsLeft, "30");
    // The match is reset but the win stays counted.
    EXPECT_EQ(session.tally.matchesWonByPlayer2, 1);
}

TEST_F(GameFlowTest, EndingTheGameDropsTheMatchInProgressAndShowsTheResults)
{
    // One finished match for the second player, then three throws of another that is left
    // unfinished.
    ThrowsFor(Player::Second, 15);
    flow.OnNewMatch();
    ThrowsFor(Player::First, 3);
    recorder.steps.clear();

    flow.OnEndGame();

    // The unfinished match counts for nobody: one match played, won by Rui, hence 0% and 100%.
    EXPECT_THAT(recorder.steps, ElementsAre("hide board", "results Ana 0 0% Rui 1 100% 1"));
    EXPECT_EQ(session.match.throws, 0);
    EXPECT_EQ(session.tally.matchesPlayed, 1);
}

TEST_F(GameFlowTest, ResultsUseTheFrontEndsDecimalSeparator)
{
    for (int match = 0; match < 3; ++match) {
        // The first player wins match 0 in 30 throws, the second wins matches 1 and 2 in 15 each.
        // A new match is needed after each, since throws on a finished one do nothing.
        ThrowsFor(match == 0 ? Player::First : Player::Second, match == 0 ? 30 : 15);
        flow.OnNewMatch();
    }
    recorder.steps.clear();
    flow.OnEndGame();
    // One and two wins out of three give 33,33% and 66,67%, rounded to two decimals.
    EXPECT_THAT(recorder.steps, ElementsAre("hide board", "results Ana 1 33,33% Rui 2 66,67% 3"));
}

TEST_F(GameFlowTest, InstructionsAndQuitGoStraightToTheFrontEnd)
{
    // Asked twice, the instructions are requested twice: the flow keeps no note of their being
    // open and leaves that to the front end.
    flow.OnInstructions();
    flow.OnInstructions();
    flow.OnQuit();
    EXPECT_THAT(recorder.steps, ElementsAre("show instructions", "show instructions", "end"));
}

} // namespace
} // namespace tarvelo::testing
