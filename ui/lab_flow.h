// The lab's flow: the one place where the lab's controls meet what they
// ask. It holds what the lab shows (the fields as typed, a run and what it
// found, the game's tally), takes each request and tells the front end
// what to draw, what to focus and what to say; the simulation runs through
// the front end's runner.
#pragma once

#include "ui/kept_groups.h"
#include "ui/lab_front_end.h"
#include "ui/lab_ticker.h"
#include "ui/lab_view.h"
#include "ui/watch_flow.h"

#include <cstddef>
#include <functional>
#include <optional>

namespace tarvelo::ui {

class LabFlow final : public LabRequests, public LabRunReports {
public:
    // The tally of the game played beside the lab, read as it is now.
    using GameTallyReader = std::function<GameTally()>;
    // Its throws and matches as they were, read with its tally.
    using GameRecordReader = std::function<ThrowsRecord()>;

    // ticker: the clock of the watched matches; game: empty when the lab
    // runs without a game; keeping: where the class's groups are kept
    // between runs, none when they are not; record: the game's throws,
    // empty when none are set beside the exact.
    LabFlow(LabRunner& runner, LabTicker& ticker, GameTallyReader game = {}, GroupsKeeping* keeping = nullptr,
            GameRecordReader record = {});
    // Its watched matches hold on to its own facts.
    LabFlow(const LabFlow&) = delete;
    LabFlow& operator=(const LabFlow&) = delete;

    // Draws the lab on this front end, which the flow drives from then on,
    // with the focus on the first field.
    void ShowOn(LabFrontEnd& frontEnd);

    void OnPress(std::string_view button) override;
    void OnEdit(std::string_view control, std::string_view text) override;
    void OnEnter(std::string_view field) override;
    void OnCancel() override;
    void OnLookAgain() override;

    void OnRunProgress(std::uint64_t done) override;
    void OnRunEnded(std::optional<SimulationRun> run) override;

    [[nodiscard]] const LabFacts& Facts() const { return facts_; }

private:
    void Run();
    void UseGame();
    void AddGroup();
    void RemoveGroup(std::size_t row);
    void AskToClear(bool asking);
    void ClearGroups();
    void KeepGroups();
    void Save(LabFile file);
    void ReadClassFields();
    // The game's tally read again; whether it changed.
    bool ReadGame();
    void Draw();
    // A press for the watched matches or the many classes; whether it was one.
    bool PressNewerSection(std::string_view button);

    LabRunner& runner_;
    GameTallyReader game_;
    GroupsKeeping* keeping_;
    GameRecordReader record_;
    LabFacts facts_;
    LabFrontEnd* frontEnd_ = nullptr;
    WatchFlow watch_;
};

} // namespace tarvelo::ui
