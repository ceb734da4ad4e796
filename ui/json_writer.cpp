/*
 * Appends JSON to one string, using two flags instead of a stack of open brackets. Values, keys
 * and opening brackets pass through Separate, which decides on the comma; nesting is not checked,
 * so callers must close what they open.
 */
#include "ui/json_writer.h"

#include "core/decimal_text.h"

#include <cmath>

namespace tarvelo::ui {

void JsonWriter::Separate()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_)
        text_ += ", ";
    first_ = false;
}

JsonWriter& JsonWriter::Open(char bracket)
{
    Separate();
    text_ += bracket;
    first_ = true;
    return *this;
}

JsonWriter& JsonWriter::Close(char bracket)
{
    text_ += bracket;
    // The closed container is itself a value of the one around it, so what follows needs a comma,
    // even after an empty one: [[], 1].
    first_ = false;
    return *this;
}

JsonWriter& JsonWriter::Raw(std::string_view json)
{
    Separate();
    text_ += json;
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key)
{
    // Written before the flag is set, so the key takes the comma and its value takes none.
    String(key);
    text_ += ": ";
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view utf8)
{
    Separate();
    text_ += '"';
    for (const char c : utf8) {
        switch (c) {
        case '"': text_ += "\\\""; break;
        case '\\': text_ += "\\\\"; break;
        case '\n': text_ += "\\n"; break;
        case '\r': text_ += "\\r"; break;
        case '\t': text_ += "\\t"; break;
        default:
            // Other control characters may be typed into a name; bytes of
            // multi-byte UTF-8 letters pass through unchanged.
            if (static_cast<unsigned char>(c) < 0x20) {
                constexpr char kHex[] = "0123456789abcdef";
                text_ += "\\u00";
                // One hex digit per half byte: 0x1f gives 1, then f.
                text_ += kHex[(c >> 4) & 0xf];
                text_ += kHex[c & 0xf];
            } else {
                text_ += c;
            }
        }
    }
    text_ += '"';
    return *this;
}

JsonWriter& JsonWriter::Number(double value)
{
    return Raw(std::isfinite(value) ? ShortestPointText(value) : std::string("null"));
}

JsonWriter& JsonWriter::Flag(bool value)
{
    return Raw(value ? "true" : "false");
}

} // namespace tarvelo::ui
