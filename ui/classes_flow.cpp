/*
 * Turns typing and button presses into changes of the classes' state. Typed text is stored unread;
 * only a run reads it, through ReadClassesAsked, and leaves either a refusal or a fresh spread,
 * never both. A control or button that is not one of the classes' gives false and changes nothing.
 */
#include "ui/classes_flow.h"

#include "ui/classes_view.h"
#include "ui/lab_names.h"

#include <string>
#include <variant>

namespace tarvelo::ui {

namespace names = lab_window;

bool EditClasses(ClassesState& state, std::string_view control, std::string_view text)
{
    std::string* field = control == names::kClassesCount     ? &state.classes
                         : control == names::kClassesMatches ? &state.matches
                                                             : nullptr;
    if (field)
        *field = std::string(text);
    return field != nullptr;
}

bool PressClasses(ClassesState& state, std::string_view button, std::string_view seedText, std::uint64_t ourMatches)
{
    if (button == names::kClassesAsOurs) {
        // With no matches of our own the field keeps its text, yet the press still counts as
        // handled.
        if (ourMatches > 0)
            state.matches = std::to_string(ourMatches);
        return true;
    }
    if (button != names::kClassesRun)
        return false;
    const auto asked = ReadClassesAsked(state.classes, state.matches, seedText);
    if (const auto* refusal = std::get_if<std::string>(&asked)) {
        state.refusal = *refusal;
        state.spread.reset();
        return true;
    }
    const ClassesAsked& run = std::get<ClassesAsked>(asked);
    state.refusal.clear();
    state.spread = lab::SimulateClasses(run.classes, run.matches, run.seed);
    return true;
}

} // namespace tarvelo::ui
