/*
 * Runs one batch of simulated matches on a worker thread. The worker posts progress and outcome
 * back as queued calls, so running_, run_ and the callbacks are used on the owner's thread alone.
 */
#include "desktop/lab_simulation.h"

#include "lab/simulation.h"

#include <QMetaObject>
#include <QThread>

#include <optional>
#include <utility>

namespace tarvelo::desktop {

LabSimulation::LabSimulation(Callbacks callbacks, QObject* parent)
    : QObject(parent), callbacks_(std::move(callbacks))
{
}

LabSimulation::~LabSimulation()
{
    // The worker's lambdas hold this object, so the thread must end before the members go; calls
    // still queued are dropped with the QObject.
    cancel_ = true;
    Join();
}

void LabSimulation::Start(std::uint64_t matches, std::uint64_t seed)
{
    if (running_)
        return;
    // An ended run leaves its thread object behind. It is joined before cancel_ is cleared and
    // worker_ overwritten.
    Join();
    running_ = true;
    cancel_ = false;
    worker_ = QThread::create([this, matches, seed] {
        auto result = lab::Simulate({
            .matches = matches,
            .seed = seed,
            .threads = 0,
            .checkpoints = ui::LabCheckpoints(matches),
            .cancel = &cancel_,
            .progress =
                [this, matches](std::uint64_t done) {
                    QMetaObject::invokeMethod(
                        this, [this, done, matches] { callbacks_.progressed(done, matches); }, Qt::QueuedConnection);
                },
        });
        // The result travels with the call back to this object's thread.
        QMetaObject::invokeMethod(
            this,
            [this, seed, outcome = std::move(result)]() mutable {
                // Cleared first, so Running() is already false inside the callbacks.
                running_ = false;
                if (!outcome) {
                    callbacks_.cancelled();
                    return;
                }
                // Stored before finished(), which reads it through Run().
                run_ = {seed, std::move(*outcome)};
                callbacks_.finished();
            },
            Qt::QueuedConnection);
    });
    worker_->start();
}

void LabSimulation::Cancel()
{
    cancel_ = true;
}

void LabSimulation::Join()
{
    if (!worker_)
        return;
    worker_->wait();
    delete worker_;
    worker_ = nullptr;
}

} // namespace tarvelo::desktop
