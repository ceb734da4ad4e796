// Which button makes which request of the flow: one row per button the
// players press, by window and designer name. Every front end wires its
// buttons from this table, so a button meets its request in one place.
#pragma once

#include "ui/board_layout.h"
#include "ui/front_end.h"
#include "ui/results_layout.h"
#include "ui/title_layout.h"

namespace tarvelo::ui {

struct ButtonRequest {
    const char* window;
    const char* control;
    const char* request; // the request's name, as the page reports a press
    void (UserRequests::*make)();
};

inline constexpr ButtonRequest kButtonRequests[] = {
    {title::kWindow, title::kStartButton, "start", &UserRequests::OnStart},
    {title::kWindow, title::kQuitButton, "quit", &UserRequests::OnQuit},
    {board::kWindow, board::kThrowButton, "throw", &UserRequests::OnThrow},
    {board::kWindow, board::kNewMatchButton, "newMatch", &UserRequests::OnNewMatch},
    {board::kWindow, board::kEndButton, "endGame", &UserRequests::OnEndGame},
    {board::kWindow, board::kInstructionsButton, "instructions", &UserRequests::OnInstructions},
    {results::kWindow, results::kQuitButton, "quit", &UserRequests::OnQuit},
};

} // namespace tarvelo::ui
