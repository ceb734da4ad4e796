// The one writer of JSON text, for the page's engine and the command line's
// reports: objects, arrays, strings, numbers and flags, written in order as
// they are added, on one line. Numbers never depend on the C library's
// locale: a point always, and every digit a reader needs to get the same
// double back.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace tarvelo::ui {

class JsonWriter {
public:
    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }
    // The key of the next value inside an object.
    JsonWriter& Key(std::string_view key);
    JsonWriter& String(std::string_view utf8);
    // The shortest text that reads back as the same double; null for an
    // infinity or NaN, which JSON cannot write.
    JsonWriter& Number(double value);
    // Counts exactly, however large.
    template <std::integral Whole>
        requires(!std::same_as<Whole, bool>)
    JsonWriter& Number(Whole value)
    {
        return Raw(std::to_string(value));
    }
    JsonWriter& Flag(bool value);
    // A value already written as JSON.
    JsonWriter& Raw(std::string_view json);

    // Shorthands for a key and its value.
    JsonWriter& Field(std::string_view key, std::string_view utf8) { return Key(key).String(utf8); }
    JsonWriter& Field(std::string_view key, const char* utf8) { return Key(key).String(utf8); }
    JsonWriter& Field(std::string_view key, double value) { return Key(key).Number(value); }
    template <std::integral Whole>
        requires(!std::same_as<Whole, bool>)
    JsonWriter& Field(std::string_view key, Whole value)
    {
        return Key(key).Number(value);
    }
    JsonWriter& Field(std::string_view key, bool value) { return Key(key).Flag(value); }

    [[nodiscard]] const std::string& Text() const { return text_; }

private:
    JsonWriter& Open(char bracket);
    JsonWriter& Close(char bracket);
    // A comma before every value but the first of its object or array.
    void Separate();

    std::string text_;
    bool first_ = true;
    bool afterKey_ = false;
};

} // namespace tarvelo::ui
