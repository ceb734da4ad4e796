// The page's side of the browser edition, as C++ calls: each one calls the
// function of the same job that the page's script handed the engine.
#pragma once

#include <string>

namespace tarvelo::web::page {

void ShowWindow(const std::string& window);
void HideWindow(const std::string& window);
// changesJson: an array of controls with the properties they take.
void Draw(const std::string& window, const std::string& changesJson);
void Focus(const std::string& window, const std::string& control);
// Returns once what was drawn is on the screen.
void WaitForPaint();
void Announce(const std::string& sentence);
void EndProgram(const std::string& farewell);

// Modal dialogs. They return once the player has answered; meanwhile the
// engine is suspended and the page keeps running.
[[nodiscard]] std::string Ask(const std::string& prompt, const std::string& title);
void Message(const std::string& prompt, const std::string& title);

} // namespace tarvelo::web::page
