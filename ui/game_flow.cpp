#include "ui/game_flow.h"

#include "core/dice.h"
#include "core/results.h"
#include "core/session.h"
#include "core/texts.h"
#include "core/throw_dice.h"
#include "ui/board_view.h"
#include "ui/dialogs.h"
#include "ui/throw_announcement.h"

#include <optional>
#include <string>
#include <utility>

namespace tarvelo::ui {
namespace {

const std::string kTitle = "Tarvelo";

[[nodiscard]] std::string WinnerMessage(Player winner)
{
    return winner == Player::First ? Text("O vencedor é o 1º jogador") : Text("O vencedor é o 2º jogador");
}

// What the steps wait on, each answered by the front end.
[[nodiscard]] auto NameTyped(Dialogs& dialogs, std::string prompt)
{
    return WhenAnswered<std::string>([&dialogs, prompt = std::move(prompt)](Answer<std::string> typed) {
        dialogs.AskText(prompt, kTitle, typed);
    });
}

[[nodiscard]] auto MessageDismissed(Dialogs& dialogs, std::string message)
{
    return WhenAnswered<>([&dialogs, message = std::move(message)](Answer<> dismissed) {
        dialogs.ShowMessage(message, kTitle, dismissed);
    });
}

[[nodiscard]] auto BoardPainted(FrontEnd& frontEnd)
{
    return WhenAnswered<>([&frontEnd](Answer<> painted) { frontEnd.PaintBoard(painted); });
}

} // namespace

GameFlow::GameFlow(Session& session, DiceSource& dice, Dialogs& dialogs)
    : session_(session), dice_(dice), dialogs_(dialogs)
{
}

void GameFlow::ShowTitleOn(FrontEnd& frontEnd)
{
    frontEnd_ = &frontEnd;
    frontEnd_->ShowTitle();
}

void GameFlow::OnStart()
{
    // One session a run: a second press that reaches the flow before the
    // title is hidden (two clicks in one go, or one while the prompts are
    // up) must not ask the names again and replace the session begun.
    if (sessionBegun_)
        return;
    sessionBegun_ = true;
    AskNames();
}

Step GameFlow::AskNames()
{
    std::string name1 = co_await NameTyped(dialogs_, Text("Insira o nome para o 1º Jogador:"));
    std::string name2 = co_await NameTyped(dialogs_, Text("Insira o nome para o 2º Jogador:"));
    StartSession(session_, std::move(name1), std::move(name2));
    frontEnd_->HideTitle();
    frontEnd_->ShowBoard(BoardViewOf(session_));
}

void GameFlow::OnQuit()
{
    frontEnd_->EndProgram();
}

void GameFlow::OnThrow()
{
    // The button is greyed out once a match is over, so a result always comes.
    const std::optional<ThrowResult> result = ThrowDice(session_, dice_);
    if (!result)
        return;
    frontEnd_->DrawBoard(BoardViewOf(session_, EndNotice::NotYet));
    frontEnd_->Announce(ThrowAnnouncement(session_, *result));
    if (!result->matchOver)
        return;
    if (matchEnded_)
        matchEnded_();
    AnnounceEnd(result->winner);
}

// The last throw is on screen before the first message, the throw button
// greyed out after it, "Começar de novo" offered after the winner's, and the
// focus taken there: it is the next step.
Step GameFlow::AnnounceEnd(std::optional<Player> winner)
{
    co_await BoardPainted(*frontEnd_);
    co_await MessageDismissed(dialogs_, Text("O jogo terminou !!"));
    frontEnd_->DrawBoard(BoardViewOf(session_, EndNotice::EndShown));
    if (winner)
        co_await MessageDismissed(dialogs_, WinnerMessage(*winner));
    frontEnd_->DrawBoard(BoardViewOf(session_, EndNotice::WinnerShown));
    frontEnd_->FocusBoard(BoardFocus::NewMatch);
}

void GameFlow::OnNewMatch()
{
    ResetMatch(session_);
    frontEnd_->DrawBoard(BoardViewOf(session_));
    frontEnd_->Announce(NewMatchAnnouncement(session_));
    frontEnd_->FocusBoard(BoardFocus::Throw);
}

void GameFlow::OnEndGame()
{
    frontEnd_->HideBoard();
    // The match in progress is dropped: only completed matches count, and
    // the board is not shown again.
    ResetMatch(session_);
    frontEnd_->ShowResults(BuildResults(session_, frontEnd_->DecimalSeparator()));
}

void GameFlow::OnInstructions()
{
    frontEnd_->ShowInstructions();
}

} // namespace tarvelo::ui
