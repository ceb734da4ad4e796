// Text the engine hands the page as the answer of a call: kept until the
// next such answer, since the page copies it out as soon as the call returns.
#pragma once

#include <string>
#include <utility>

namespace tarvelo::web {

inline const char* KeptForThePage(std::string text)
{
    static std::string kept;
    kept = std::move(text);
    return kept.c_str();
}

} // namespace tarvelo::web
