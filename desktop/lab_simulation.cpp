/*
 * Runs one simulation at a time on a worker thread and posts its reports to this object's thread
 * as queued calls. The worker shares cancel_ with that thread, so each new run and the destructor
 * join it first.
 */
#include "desktop/lab_simulation.h"

#include "lab/simulation.h"

#include <QMetaObject>
#include <QThread>

#include <optional>
#include <utility>

namespace tarvelo::desktop {

LabSimulation::~LabSimulation()
{
    cancel_ = true;
    Join();
}

void LabSimulation::Start(const ui::LabRun& run, ui::LabRunReports& reports)
{
    // Joined before the flag is cleared, or a cancelled run still going could miss its
    // cancellation. This blocks until the earlier run ends.
    Join();
    cancel_ = false;
    // The run is copied, but reports is held by reference and must outlive the queued calls.
    worker_ = QThread::create([this, run, &reports] {
        auto result = lab::Simulate({
            .matches = run.matches,
            .seed = run.seed,
            .threads = 0,
            .checkpoints = ui::LabCheckpoints(run.matches),
            .cancel = &cancel_,
            .progress =
                [this, &reports](std::uint64_t done) {
                    QMetaObject::invokeMethod(
                        this, [&reports, done] { reports.OnRunProgress(done); }, Qt::QueuedConnection);
                },
        });
        // The result travels with the call back to this object's thread.
        QMetaObject::invokeMethod(
            this,
            [&reports, seed = run.seed, outcome = std::move(result)]() mutable {
                if (!outcome) {
                    reports.OnRunEnded(std::nullopt);
                    return;
                }
                reports.OnRunEnded(ui::SimulationRun{seed, std::move(*outcome)});
            },
            Qt::QueuedConnection);
    });
    worker_->start();
}

void LabSimulation::Cancel()
{
    // Only raises the flag and returns; OnRunEnded still comes later through the event loop.
    cancel_ = true;
}

void LabSimulation::Join()
{
    if (!worker_)
        return;
    // A QThread must not be deleted while it runs.
    worker_->wait();
    delete worker_;
    worker_ = nullptr;
}

} // namespace tarvelo::desktop
