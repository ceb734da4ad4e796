// A simulation for the lab's window, run off the window's thread so the
// window keeps answering: it reports its progress, can be cancelled, and
// hands its result back on the window's thread.
#pragma once

#include "ui/lab_front_end.h"

#include <QObject>

#include <atomic>
#include <cstdint>

class QThread;

namespace tarvelo::desktop {

// A plain QObject, so the reports are made through its own thread's event
// loop.
class LabSimulation final : public QObject, public ui::LabRunner {
public:
    LabSimulation() = default;
    // Cancels a run still going and waits for it.
    ~LabSimulation() override;

    // Every report comes on the thread that owns this object.
    void Start(const ui::LabRun& run, ui::LabRunReports& reports) override;
    void Cancel() override;

private:
    // Waits for the worker's thread to end and lets it go.
    void Join();

    QThread* worker_ = nullptr;
    std::atomic<bool> cancel_{false};
};

} // namespace tarvelo::desktop
