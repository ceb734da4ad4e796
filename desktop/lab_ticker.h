// The clock of the lab's watched matches on the desktop: a Qt timer on the
// window's thread, at the pace the lab's flow asks for.
#pragma once

#include "ui/lab_ticker.h"

#include <QTimer>

namespace tarvelo::desktop {

class LabTimer final : public ui::LabTicker {
public:
    LabTimer();

    void Start(std::chrono::milliseconds every, ui::LabTicks& ticks) override;
    void Stop() override;

private:
    QTimer timer_;
    ui::LabTicks* ticks_ = nullptr;
};

} // namespace tarvelo::desktop
