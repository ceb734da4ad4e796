// Stand-ins for what the lab's flow drives, each recording what it is asked
// so that a test reads it back: the lab's window, a runner that a test ends
// by hand and a clock that ticks only when the test says.
#pragma once

#include "ui/lab_front_end.h"
#include "ui/lab_ticker.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvelo::testing {

class RecordingLab final : public ui::LabFrontEnd {
public:
    explicit RecordingLab(bool savesFiles = false) : savesFiles_(savesFiles) {}

    void Draw(const ui::LabView& view) override
    {
        drawn = view;
        ++drawings;
    }
    void ShowProgress(std::uint64_t done, std::uint64_t matches) override { progress = {done, matches}; }
    void Focus(std::string_view name, ui::LabSight sight) override
    {
        focused = name;
        this->sight = sight;
    }
    void Announce(const std::string& sentence) override { said.push_back(sentence); }
    void Save(const ui::LabFile& file) override { saved.push_back(file); }
    bool SavesFiles() const override { return savesFiles_; }
    std::string DecimalSeparator() const override { return ","; }

    ui::LabView drawn;
    int drawings = 0;
    std::pair<std::uint64_t, std::uint64_t> progress;
    std::string focused;
    ui::LabSight sight = ui::LabSight::Kept;
    std::vector<std::string> said;
    std::vector<ui::LabFile> saved;

private:
    bool savesFiles_;
};

class HeldRunner final : public ui::LabRunner {
public:
    void Start(const ui::LabRun& run, ui::LabRunReports& reports) override
    {
        started.push_back(run);
        this->reports = &reports;
    }
    void Cancel() override { ++cancels; }

    std::vector<ui::LabRun> started;
    ui::LabRunReports* reports = nullptr;
    int cancels = 0;
};

// Ticks only through Tick(), once started and not stopped since.
class HeldTicker final : public ui::LabTicker {
public:
    void Start(std::chrono::milliseconds every, ui::LabTicks& ticks) override
    {
        pace = every;
        ticks_ = &ticks;
    }
    void Stop() override { ticks_ = nullptr; }
    [[nodiscard]] bool Ticking() const { return ticks_ != nullptr; }
    void Tick()
    {
        if (ticks_)
            ticks_->OnTick();
    }

    std::optional<std::chrono::milliseconds> pace;

private:
    ui::LabTicks* ticks_ = nullptr;
};

} // namespace tarvelo::testing
