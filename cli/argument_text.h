// The command line's arguments as text. They reach the program as bytes,
// and a file's name need not be UTF-8 (one written under another system's
// settings): each byte that is not part of valid UTF-8 is kept as the lone
// surrogate U+DC80 + byte, which valid text never holds, so a path gives
// back exactly the bytes given and the file named is the one written.
#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

namespace tarvelo::cli {

[[nodiscard]] QString ArgumentText(std::string_view bytes);
// The bytes ArgumentText read the text from.
[[nodiscard]] QByteArray ArgumentBytes(const QString& text);

// The value in one line, as a message shows it: a line break, a tab or any
// other control character, and each byte kept from a name that is not
// UTF-8, is written as an escape ("\n", "\t", "\xff"), so a message never
// spans two lines or writes raw bytes to the terminal.
[[nodiscard]] QString OneLine(const QString& value);
// The same between « and ».
[[nodiscard]] QString Quoted(const QString& value);

} // namespace tarvelo::cli
