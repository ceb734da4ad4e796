// The page's side of the browser edition, as C++ calls: each one calls the
// function of the same job that the page's script handed the engine.
#pragma once

#include <string>

namespace tarvelo::web::page {

// tableJson: one window's layout table, from which the page builds it.
void BuildWindow(const std::string& tableJson);
// How a window opens: as it is, or read out by a screen reader as the focus
// enters it, for a window that is there to be read.
enum class Opening { Quiet, ReadOut };
void ShowWindow(const std::string& window, Opening opening = Opening::Quiet);
void HideWindow(const std::string& window);
// changesJson: an array of controls with the properties they take.
void Draw(const std::string& window, const std::string& changesJson);
void Focus(const std::string& window, const std::string& control);
// The page paints what was drawn, then answers (tarvelo_answer).
void Paint();
void Announce(const std::string& sentence);
// Has the browser ask before the page is left or reloaded, until the end.
void HoldSession();
void EndProgram(const std::string& farewell);
// The decimal separator of the browser's language.
[[nodiscard]] std::string DecimalSeparator();

// Modal dialogs. They return at once; the page answers (tarvelo_answer)
// once the player has closed the dialog: a prompt with the text typed, or
// empty on Cancel.
void Ask(const std::string& prompt, const std::string& title);
void Message(const std::string& prompt, const std::string& title);

} // namespace tarvelo::web::page
