/*
 * Copies the text from left to right into a new string, filling each placeholder on the way. A
 * value's own text is not scanned again, so braces inside it stay as they are.
 */
#include "ui/filled_text.h"

namespace tarvelo::ui {

std::string Filled(std::string_view text, std::initializer_list<Placeholder> values)
{
    std::string filled;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            filled += text.substr(at);
            break;
        }
        filled += text.substr(at, open - at);
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const Placeholder* value = nullptr;
        // The loop runs on after a match, so of two values with one name the last counts.
        for (const Placeholder& given : values) {
            if (given.first == name)
                value = &given;
        }
        filled += value ? std::string_view(value->second) : text.substr(open, close - open + 1);
        at = close + 1;
    }
    return filled;
}

} // namespace tarvelo::ui
