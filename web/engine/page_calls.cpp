/*
 * Carries calls from the C++ engine to the page's script. Each function in the page namespace
 * passes its strings as C pointers to an EM_JS function, whose JavaScript body turns them into
 * JavaScript strings and calls the matching method of Module.page. That object must therefore be
 * in place before the first call. Text comes back by one route alone, the decimal separator, in
 * memory the C++ side frees.
 */
#include "web/engine/page_calls.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// The table must be a complete JSON text, since JSON.parse throws on an empty one. UTF8ToString
// copies the characters, so the pointer need only last for the call.
EM_JS(void, PageBuildWindow, (const char* table), {
    Module.page.buildWindow(JSON.parse(UTF8ToString(table)));
});

// The flag reaches the script as the number 0 or 1, not as a JavaScript boolean.
EM_JS(void, PageShowWindow, (const char* window, bool readOut), {
    Module.page.showWindow(UTF8ToString(window), readOut);
});

EM_JS(void, PageHideWindow, (const char* window), {
    Module.page.hideWindow(UTF8ToString(window));
});

// Both are text on the way over, but the script's draw gets the changes as a parsed array.
EM_JS(void, PageDraw, (const char* window, const char* changes), {
    Module.page.draw(UTF8ToString(window), JSON.parse(UTF8ToString(changes)));
});

EM_JS(void, PageFocus, (const char* window, const char* control), {
    Module.page.focus(UTF8ToString(window), UTF8ToString(control));
});

EM_JS(void, PagePaint, (), {
    Module.page.paint();
});

EM_JS(void, PageAnnounce, (const char* sentence), {
    Module.page.announce(UTF8ToString(sentence));
});

EM_JS(void, PageHoldSession, (), {
    Module.page.holdSession();
});

EM_JS(void, PageEndProgram, (const char* farewell), {
    Module.page.endProgram(UTF8ToString(farewell));
});

// Texts come back in memory the engine frees.
EM_JS(char*, PageDecimalSeparator, (), {
    const separator = Module.page.decimalSeparator();
    const size = lengthBytesUTF8(separator) + 1;
    const text = _malloc(size);
    stringToUTF8(separator, text, size);
    return text;
});

EM_JS(void, PageAsk, (const char* prompt, const char* title), {
    Module.page.ask(UTF8ToString(prompt), UTF8ToString(title));
});

EM_JS(void, PageMessage, (const char* prompt, const char* title), {
    Module.page.message(UTF8ToString(prompt), UTF8ToString(title));
});

// The script takes the memory with _malloc, the C allocator, so it must go back through free; the
// delete that unique_ptr uses by default would not match.
struct FreeText {
    void operator()(char* text) const { std::free(text); }
};

} // namespace

namespace tarvelo::web::page {

void BuildWindow(const std::string& tableJson) { PageBuildWindow(tableJson.c_str()); }
void ShowWindow(const std::string& window, Opening opening)
{
    // The script knows nothing of the enumeration, so the choice is narrowed here to a yes or no.
    PageShowWindow(window.c_str(), opening == Opening::ReadOut);
}
void HideWindow(const std::string& window) { PageHideWindow(window.c_str()); }
void Draw(const std::string& window, const std::string& changesJson)
{
    PageDraw(window.c_str(), changesJson.c_str());
}
void Focus(const std::string& window, const std::string& control)
{
    PageFocus(window.c_str(), control.c_str());
}
void Paint() { PagePaint(); }
void Announce(const std::string& sentence) { PageAnnounce(sentence.c_str()); }
void HoldSession() { PageHoldSession(); }
void EndProgram(const std::string& farewell) { PageEndProgram(farewell.c_str()); }

std::string DecimalSeparator()
{
    // Owned from the moment it arrives, so it is freed even if making the string throws. The
    // script counts UTF-8 bytes and adds one for the closing null: a comma takes two bytes.
    const std::unique_ptr<char, FreeText> separator(PageDecimalSeparator());
    // A null pointer, as from a failed allocation, gives an empty string.
    return separator ? std::string(separator.get()) : std::string();
}

void Ask(const std::string& prompt, const std::string& title)
{
    PageAsk(prompt.c_str(), title.c_str());
}

void Message(const std::string& prompt, const std::string& title)
{
    PageMessage(prompt.c_str(), title.c_str());
}

} // namespace tarvelo::web::page
