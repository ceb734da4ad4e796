// The game's flow: the one place where the windows meet. It holds the
// session, the dice and the dialogs, takes each request the players make
// and runs its steps in order, telling the front end what to show. A step
// that waits for a dialog or a paint stops there and is continued by the
// front end's answer, so a request may return before its step is over.
#pragma once

#include "ui/front_end.h"
#include "ui/step.h"
#include "ui/title_layout.h"

#include <cstdint>
#include <optional>

namespace tarvelo {
struct Session;
class DiceSource;
enum class Player : std::uint8_t;
} // namespace tarvelo

namespace tarvelo::ui {

class Dialogs;

// The window every run opens with: ShowTitleOn shows the title. The page
// carries it, made from its table when the page is put together, and shows
// it before the engine that runs the flow is made, so that it is on the
// screen the sooner.
inline constexpr const char* kOpeningWindow = title::kWindow;

class GameFlow final : public UserRequests {
public:
    GameFlow(Session& session, DiceSource& dice, Dialogs& dialogs);

    // Shows the title window on this front end, which the flow drives from
    // then on: the program's start.
    void ShowTitleOn(FrontEnd& frontEnd);

    void OnStart() override;
    void OnQuit() override;
    void OnThrow() override;
    void OnNewMatch() override;
    void OnEndGame() override;
    void OnInstructions() override;

private:
    Step AskNames();
    Step AnnounceEnd(std::optional<Player> winner);

    Session& session_;
    DiceSource& dice_;
    Dialogs& dialogs_;
    FrontEnd* frontEnd_ = nullptr;
    bool sessionBegun_ = false;
};

} // namespace tarvelo::ui
