#include "ui/name_in_sentence.h"

namespace tarvelo::ui {
namespace {

constexpr std::string_view kFirstStrongIsolate = "\u2068";
constexpr std::string_view kPopDirectionalIsolate = "\u2069";
constexpr std::string_view kEllipsis = "…";

constexpr char32_t kLeftToRightIsolate = 0x2066;
constexpr char32_t kRightToLeftIsolate = 0x2067;
constexpr char32_t kFirstStrongIsolateCode = 0x2068;
constexpr char32_t kPopDirectionalIsolateCode = 0x2069;

bool IsContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The character starting at `at` and where the next one starts.
char32_t CharacterAt(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (++at; at < text.size() && IsContinuation(text[at]); ++at)
        code = code << 6 | (static_cast<unsigned char>(text[at]) & 0x3F);
    return code;
}

// Below U+0590 every character is left to right or takes the direction of
// the sentence (Latin, Greek, Cyrillic, Armenian, digits, punctuation),
// control characters apart. Above it lie the scripts written right to left
// and every direction mark; scripts written left to right there are isolated
// too, which changes nothing in how they read.
bool MayReorder(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code >= 0x590;
}

// Where the first `characters` characters of the text end.
std::size_t EndOfCharacters(std::string_view text, std::size_t characters)
{
    std::size_t at = 0;
    for (; at < text.size() && characters > 0; --characters)
        (void)CharacterAt(text, at);
    return at;
}

} // namespace

std::string NameInSentence(std::string_view name)
{
    std::string_view shown = name.substr(0, EndOfCharacters(name, kLongestNameInSentence));
    const bool cut = shown.size() < name.size();
    if (cut)
        shown = name.substr(0, EndOfCharacters(name, kLongestNameInSentence - 1));

    std::string kept;
    bool reorders = false;
    // Isolates the name opened and has not closed: closed at its end, so the
    // one around it ends where it ends. A closing one with none open would
    // end that one early, and is dropped.
    int openIsolates = 0;
    for (std::size_t at = 0; at < shown.size();) {
        const std::size_t start = at;
        const char32_t code = CharacterAt(shown, at);
        reorders = reorders || MayReorder(code);
        if (code == kPopDirectionalIsolateCode) {
            if (openIsolates == 0)
                continue;
            --openIsolates;
        } else if (code == kLeftToRightIsolate || code == kRightToLeftIsolate || code == kFirstStrongIsolateCode) {
            ++openIsolates;
        }
        kept.append(shown.substr(start, at - start));
    }
    for (; openIsolates > 0; --openIsolates)
        kept += kPopDirectionalIsolate;
    if (cut)
        kept += kEllipsis;
    if (!reorders)
        return kept;
    return std::string(kFirstStrongIsolate) + kept + std::string(kPopDirectionalIsolate);
}

} // namespace tarvelo::ui
