// The lab on the desktop: its window, its flow, the thread its
// simulations run on and the clock of its watched matches, made together.
// With a game beside it, the flow reads that game's tally through the
// reader it is given, and it keeps the class's groups where it is told to,
// if anywhere.
#pragma once

#include "desktop/lab_simulation.h"
#include "desktop/lab_ticker.h"
#include "desktop/lab_window.h"
#include "ui/lab_flow.h"

#include <string>
#include <utility>

namespace tarvelo::desktop {

struct DesktopLab {
    explicit DesktopLab(std::string decimalSeparator, ui::LabFlow::GameTallyReader game = {},
                        ui::GroupsKeeping* keeping = nullptr, ui::LabFlow::GameRecordReader record = {})
        : flow(simulation, ticker, std::move(game), keeping, std::move(record)),
          window(flow, std::move(decimalSeparator))
    {
        flow.ShowOn(window);
    }

    // Declared first, so that it goes last, once nothing can ask it for a
    // run.
    LabSimulation simulation;
    LabTimer ticker;
    ui::LabFlow flow;
    LabWindow window;
};

} // namespace tarvelo::desktop
