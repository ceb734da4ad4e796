/*
 * Copies a sentence from left to right, putting each value in place of its {name}. Values are not
 * scanned again, so braces inside one stay plain text. An unknown name or an unclosed brace is
 * copied as written.
 */
#include "ui/filled_sentence.h"

namespace tarvelo::ui {

std::string Filled(std::string_view sentence, std::initializer_list<Placeholder> values)
{
    std::string filled;
    std::size_t at = 0;
    while (at < sentence.size()) {
        const std::size_t open = sentence.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : sentence.find('}', open);
        if (close == std::string_view::npos) {
            filled += sentence.substr(at);
            break;
        }
        filled += sentence.substr(at, open - at);
        const std::string_view name = sentence.substr(open + 1, close - open - 1);
        const Placeholder* value = nullptr;
        // The search does not stop at a match: of two values with the same name, the later is
        // used.
        for (const Placeholder& placeholder : values) {
            if (placeholder.first == name)
                value = &placeholder;
        }
        filled += value ? std::string_view(value->second) : sentence.substr(open, close - open + 1);
        at = close + 1;
    }
    return filled;
}

} // namespace tarvelo::ui
