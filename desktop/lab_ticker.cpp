#include "desktop/lab_ticker.h"

namespace tarvelo::desktop {
namespace {

// "Every time the screen is drawn": a frame of a 60 Hz screen, the
// commonest; the timer's own precision is enough for a throw a frame.
constexpr std::chrono::milliseconds kFrame{16};

} // namespace

LabTimer::LabTimer()
{
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (ticks_)
            ticks_->OnTick();
    });
}

void LabTimer::Start(std::chrono::milliseconds every, ui::LabTicks& ticks)
{
    ticks_ = &ticks;
    timer_.start(every.count() == 0 ? kFrame : every);
}

void LabTimer::Stop()
{
    timer_.stop();
    ticks_ = nullptr;
}

} // namespace tarvelo::desktop
