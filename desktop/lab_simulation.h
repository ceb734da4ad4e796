// A simulation for the lab window, run off the window's thread so the
// window keeps answering: it reports its progress, can be cancelled, and
// hands its result back on the window's thread.
#pragma once

#include "ui/lab_view.h"

#include <QObject>

#include <atomic>
#include <cstdint>
#include <functional>

class QThread;

namespace tarvelo::desktop {

// A plain QObject, so the calls back are made through its own thread's
// event loop; what to call is given rather than signalled.
class LabSimulation final : public QObject {
public:
    struct Callbacks {
        std::function<void(std::uint64_t done, std::uint64_t matches)> progressed;
        std::function<void()> finished; // Run() holds the run
        std::function<void()> cancelled;
    };

    LabSimulation(Callbacks callbacks, QObject* parent = nullptr);
    // Cancels a run still going and waits for it.
    ~LabSimulation() override;

    // Starts a run unless one is going. Every callback comes on the thread
    // that owns this object.
    void Start(std::uint64_t matches, std::uint64_t seed);
    void Cancel();
    [[nodiscard]] bool Running() const { return running_; }
    // The last run that finished.
    [[nodiscard]] const ui::SimulationRun& Run() const { return run_; }

private:
    // Waits for the worker's thread to end and lets it go.
    void Join();

    Callbacks callbacks_;
    QThread* worker_ = nullptr;
    bool running_ = false;
    std::atomic<bool> cancel_{false};
    ui::SimulationRun run_;
};

} // namespace tarvelo::desktop
