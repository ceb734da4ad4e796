/*
 * Plays the game's front end on the page: each step becomes calls to the page, with the windows'
 * tables and changes as JSON. A window is built on first need, then drawn where it has changes,
 * then shown. Steps that wait return at once after storing what comes next in typed_ or done_, and
 * Answer later picks it up.
 */
#include "web/engine/web_front_end.h"

#include "core/texts.h"

#include "web/engine/layout_json.h"
#include "web/engine/page_calls.h"
#include "web/engine/view_json.h"
#include "ui/board_layout.h"
#include "ui/instructions_layout.h"
#include "ui/results_layout.h"
#include "ui/title_layout.h"

#include <algorithm>
#include <utility>

namespace tarvelo::web {

// Builds a window once and remembers it in prepared_; later calls for it do nothing. It must come
// before the first draw or show of that window.
void WebFrontEnd::Prepare(const char* window)
{
    if (std::find(prepared_.begin(), prepared_.end(), window) != prepared_.end())
        return;
    prepared_.emplace_back(window);
    page::BuildWindow(WindowLayoutJson(window));
}

void WebFrontEnd::ShowTitle()
{
    Prepare(ui::title::kWindow);
    page::ShowWindow(ui::title::kWindow);
}

void WebFrontEnd::HideTitle()
{
    page::HideWindow(ui::title::kWindow);
}

void WebFrontEnd::ShowBoard(const ui::BoardView& view)
{
    // The board opens once a session has begun: from now on the page holds
    // the only copy of the players' tally.
    page::HoldSession();
    // Drawn before it is shown, so the board opens with its values in place, and focused last,
    // once the window is there to take the focus.
    DrawBoard(view);
    page::ShowWindow(ui::board::kWindow);
    page::Focus(ui::board::kWindow, ui::board::kPlayer1Chips);
}

// Also builds the board if need be, so it can be called before the board is shown. The changes
// come from board_, which lives on between draws.
void WebFrontEnd::DrawBoard(const ui::BoardView& view)
{
    Prepare(ui::board::kWindow);
    page::Draw(ui::board::kWindow, ChangesJson(board_.ChangesTo(view)));
}

void WebFrontEnd::PaintBoard(ui::Answer<> painted)
{
    // Stored before the page is called, so the answer finds it however soon it comes. ShowMessage
    // uses the same place, so one such wait must be answered before the next begins.
    done_ = painted;
    page::Paint();
}

void WebFrontEnd::FocusBoard(ui::BoardFocus focus)
{
    page::Focus(ui::board::kWindow, focus == ui::BoardFocus::Throw ? ui::board::kThrowButton
                                                                              : ui::board::kNewMatchButton);
}

void WebFrontEnd::Announce(const std::string& sentence)
{
    page::Announce(sentence);
}

void WebFrontEnd::HideBoard()
{
    page::HideWindow(ui::board::kWindow);
}

void WebFrontEnd::ShowResults(const SessionResults& results)
{
    Prepare(ui::results::kWindow);
    page::Draw(ui::results::kWindow, ChangesJson(ui::ResultsChanges(results)));
    page::ShowWindow(ui::results::kWindow, page::Opening::ReadOut);
}

void WebFrontEnd::ShowInstructions()
{
    // Nothing is drawn: the window shows what its layout table holds.
    Prepare(ui::instructions::kWindow);
    page::ShowWindow(ui::instructions::kWindow, page::Opening::ReadOut);
}

void WebFrontEnd::EndProgram()
{
    // A page cannot close its own tab: it leaves no window and says so.
    page::EndProgram(Text("O jogo terminou. Já pode fechar esta página."));
}

std::string WebFrontEnd::DecimalSeparator() const
{
    return page::DecimalSeparator();
}

void WebFrontEnd::AskText(const std::string& prompt, const std::string& title, ui::Answer<std::string> typed)
{
    typed_ = typed;
    page::Ask(prompt, title);
}

void WebFrontEnd::ShowMessage(const std::string& prompt, const std::string& title, ui::Answer<> dismissed)
{
    done_ = dismissed;
    page::Message(prompt, title);
}

// Continues the step that waits, a text prompt before a paint or message; with none waiting it
// does nothing. Say AskText is answered with "Ana": typed_ is emptied, then the step runs with
// "Ana" and may call ShowMessage, which sets done_ for the next answer. Emptying typed_ after the
// step would wipe out a new prompt it had asked for. The text is ignored when done_ is the one
// waiting.
void WebFrontEnd::Answer(const std::string& text)
{
    // Taken out first: the step it continues may wait on the page again.
    if (const ui::Answer<std::string> typed = std::exchange(typed_, {}))
        typed(text);
    else if (const ui::Answer<> done = std::exchange(done_, {}))
        done();
}

} // namespace tarvelo::web
