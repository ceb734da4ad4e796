// Where the lab's flow meets a front end: what the user asks of the lab's
// controls, what the flow asks the lab's window to show, and the one thing
// each front end does its own way, running a simulation. Free of any
// toolkit, so the desktop and the page run the same lab.
#pragma once

#include "ui/lab_view.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvelo::ui {

// What the user asks, each from a control named in ui/lab_names.h.
class LabRequests {
public:
    virtual ~LabRequests() = default;
    virtual void OnPress(std::string_view button) = 0;
    // A field's or a count's text as it now stands.
    virtual void OnEdit(std::string_view control, std::string_view text) = 0;
    // Enter in a field.
    virtual void OnEnter(std::string_view field) = 0;
    // Escape: a run going on stops.
    virtual void OnCancel() = 0;
    // The lab came into view again: the game beside it may have moved on.
    virtual void OnLookAgain() = 0;
};

// Where a running simulation reports, on the thread the flow runs on.
class LabRunReports {
public:
    virtual ~LabRunReports() = default;
    virtual void OnRunProgress(std::uint64_t done) = 0;
    // Nothing when the run was cancelled.
    virtual void OnRunEnded(std::optional<SimulationRun> run) = 0;
};

// A simulation run off the thread that draws, so the lab keeps answering:
// a thread on the desktop, a worker in the page.
class LabRunner {
public:
    virtual ~LabRunner() = default;
    // Every report comes later, never from inside Start or Cancel.
    virtual void Start(const LabRun& run, LabRunReports& reports) = 0;
    virtual void Cancel() = 0;
};

// Where a moved focus leaves its control: in sight, or at the top of the
// window so that what follows it shows (what a run found, below its
// buttons).
enum class LabSight { Kept, AtTop };

// A file the user is handed: text, or an SVG picture drawn into a PNG.
struct LabFile {
    std::string name;
    std::string mediaType;
    std::string text;
    bool drawnAsPng = false;
};

// The lab's window as the flow drives it.
class LabFrontEnd {
public:
    virtual ~LabFrontEnd() = default;
    // Draws the view, bringing what is on screen up to date: a control
    // being typed in and the focus stay as they are.
    virtual void Draw(const LabView& view) = 0;
    // A run's progress, between drawings.
    virtual void ShowProgress(std::uint64_t done, std::uint64_t matches) = 0;
    virtual void Focus(std::string_view name, LabSight sight) = 0;
    // Has a screen reader speak the sentence now, whatever holds the focus.
    virtual void Announce(const std::string& sentence) = 0;
    // Only asked of a front end that SavesFiles().
    virtual void Save(const LabFile& file) = 0;
    [[nodiscard]] virtual bool SavesFiles() const = 0;
    // Prints what the lab shows on A4, for the class's notebooks: the
    // sections as they read, without their controls. A front end that
    // cannot print is never asked.
    [[nodiscard]] virtual bool Prints() const { return false; }
    virtual void Print() {}
    // The decimal separator of the user's regional settings, as they stand.
    [[nodiscard]] virtual std::string DecimalSeparator() const = 0;
};

} // namespace tarvelo::ui
