// The catalogue's texts (core/texts.h) as the Qt strings the command line's
// messages are made of.
#pragma once

#include "core/texts.h"

#include <QString>

#include <string>

namespace tarvelo::cli {

[[nodiscard]] inline QString Said(const std::string& text)
{
    return QString::fromStdString(text);
}

[[nodiscard]] inline std::string Std(const QString& text)
{
    return text.toStdString();
}

} // namespace tarvelo::cli
