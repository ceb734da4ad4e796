/*
 * Passes the program's requests for windows, focus, announcements and dialogs on to the page. It
 * keeps the decimal separator given at construction and a copy of the board last drawn, against
 * which the next drawing is compared.
 */
#include "web/web_front_end.h"

#include "web/page_calls.h"
#include "web/view_json.h"
#include "windows/board_layout.h"
#include "windows/instructions_layout.h"
#include "windows/results_layout.h"
#include "windows/title_layout.h"

#include <utility>

namespace tarvelo::web {

WebFrontEnd::WebFrontEnd(std::string decimalSeparator) : decimalSeparator_(std::move(decimalSeparator)) {}

void WebFrontEnd::ShowTitle()
{
    page::ShowWindow(windows::title::kWindow);
}

void WebFrontEnd::HideTitle()
{
    page::HideWindow(windows::title::kWindow);
}

void WebFrontEnd::ShowBoard(const windows::BoardView& view)
{
    // The board opens once a session has begun: from now on the page holds
    // the only copy of the players' tally.
    page::HoldSession();
    // Drawn before it is shown, so the window opens on this view and not on an older one.
    DrawBoard(view);
    page::ShowWindow(windows::board::kWindow);
    page::Focus(windows::board::kWindow, windows::board::kPlayer1Chips);
}

void WebFrontEnd::DrawBoard(const windows::BoardView& view)
{
    // Until the first drawing boardDrawn_ is empty, and the null pointer makes BoardChangesJson
    // write every control.
    page::Draw(windows::board::kWindow, BoardChangesJson(view, boardDrawn_ ? &*boardDrawn_ : nullptr));
    // Stored only after the changes are worked out: set earlier, the view would be compared with
    // itself and nothing would be sent.
    boardDrawn_ = view;
}

void WebFrontEnd::PaintBoard()
{
    page::WaitForPaint();
}

void WebFrontEnd::FocusBoard(windows::BoardFocus focus)
{
    page::Focus(windows::board::kWindow, focus == windows::BoardFocus::Throw ? windows::board::kThrowButton
                                                                              : windows::board::kNewMatchButton);
}

void WebFrontEnd::Announce(const std::string& sentence)
{
    page::Announce(sentence);
}

// boardDrawn_ is kept, so a later ShowBoard sends only the differences; the page has to keep the
// hidden board's controls as they were.
void WebFrontEnd::HideBoard()
{
    page::HideWindow(windows::board::kWindow);
}

void WebFrontEnd::ShowResults(const SessionResults& results)
{
    page::Draw(windows::results::kWindow, ResultsChangesJson(results));
    page::ShowWindow(windows::results::kWindow);
}

void WebFrontEnd::ShowInstructions()
{
    page::ShowWindow(windows::instructions::kWindow);
}

void WebFrontEnd::EndProgram()
{
    // A page cannot close its own tab: it leaves no window and says so.
    page::EndProgram("O jogo terminou. Já pode fechar esta página.");
}

std::string WebFrontEnd::DecimalSeparator() const
{
    return decimalSeparator_;
}

std::string WebFrontEnd::AskText(const std::string& prompt, const std::string& title)
{
    return page::Ask(prompt, title);
}

void WebFrontEnd::ShowMessage(const std::string& prompt, const std::string& title)
{
    page::Message(prompt, title);
}

} // namespace tarvelo::web
