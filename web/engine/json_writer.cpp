#include "web/engine/json_writer.h"

#include <cmath>
#include <cstdio>

namespace tarvelo::web {

void JsonWriter::Separate()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_)
        text_ += ',';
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
    first_ = false;
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key)
{
    String(key);
    text_ += ':';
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
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                text_ += escaped;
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
    Separate();
    // Every number handed over is a count, a size in twips or a point size:
    // finite, with few decimals.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", std::isfinite(value) ? value : 0.0);
    text_ += buffer;
    return *this;
}

JsonWriter& JsonWriter::Flag(bool value)
{
    Separate();
    text_ += value ? "true" : "false";
    return *this;
}

} // namespace tarvelo::web
