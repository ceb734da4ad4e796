// A small writer of JSON text, enough for what the page is handed: objects,
// arrays, strings, numbers and flags, written in order as they are added.
#pragma once

#include <string>
#include <string_view>

namespace tarvelo::web {

class JsonWriter {
public:
    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }
    // The key of the next value inside an object.
    JsonWriter& Key(std::string_view key);
    JsonWriter& String(std::string_view utf8);
    JsonWriter& Number(double value);
    JsonWriter& Flag(bool value);

    // Shorthands for a key and its value.
    JsonWriter& Field(std::string_view key, std::string_view utf8) { return Key(key).String(utf8); }
    JsonWriter& Field(std::string_view key, const char* utf8) { return Key(key).String(utf8); }
    JsonWriter& Field(std::string_view key, double value) { return Key(key).Number(value); }
    JsonWriter& Field(std::string_view key, int value) { return Key(key).Number(value); }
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

} // namespace tarvelo::web
