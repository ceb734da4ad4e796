// The language's coroutines, from the header each compiler of the program
// has: g++ has <coroutine>, Debian's Emscripten only the older
// <experimental/coroutine>, which names the same things in
// std::experimental. Code that writes a coroutine includes this header and
// takes the names from tarvelo::ui.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>

namespace tarvelo::ui {
using std::coroutine_handle;
using std::suspend_never;
} // namespace tarvelo::ui
#else
// That compiler warns at every coroutine that the older names will go; its
// library has no others. The warning is silenced from here to the end of
// the file that includes this one, which is where its coroutines are.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#include <experimental/coroutine>

namespace tarvelo::ui {
using std::experimental::coroutine_handle;
using std::experimental::suspend_never;
} // namespace tarvelo::ui
#endif
