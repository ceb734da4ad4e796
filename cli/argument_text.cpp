/*
 * Turns raw argument bytes into UTF-16 text and back, and makes text fit for a one-line message.
 * ArgumentText walks the bytes with ValidSequence, decoding what is valid and mapping any other
 * byte to one reserved code unit; ArgumentBytes undoes that mapping by testing the same range.
 * OneLine and Quoted are for display only: nothing here turns their escapes back into bytes.
 */
#include "cli/argument_text.h"

#include "core/texts.h"

#include <cstddef>

namespace tarvelo::cli {
namespace {

constexpr char16_t kFirstKeptByte = 0xDC80;
constexpr char16_t kLastKeptByte = 0xDCFF;

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at the start of bytes, or 0: no
// overlong forms, no surrogates, nothing beyond U+10FFFF.
std::size_t ValidSequence(std::string_view bytes)
{
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char lowest = 0x80;
    unsigned char highest = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0 a second byte below 0xA0 would be an overlong form, and after 0xED one above
        // 0x9F would spell a surrogate: ED B2 80 would give U+DC80, the very unit that stands for
        // a kept byte.
        lowest = lead == 0xE0 ? 0xA0 : 0x80;
        highest = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = lead == 0xF0 ? 0x90 : 0x80;
        highest = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut short by the end counts as invalid, so the reads below stay inside bytes.
    if (bytes.size() < length)
        return 0;
    const auto second = static_cast<unsigned char>(bytes[1]);
    if (second < lowest || second > highest)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(bytes[i])))
            return 0;
    }
    return length;
}

bool IsKeptByte(QChar c)
{
    return c.unicode() >= kFirstKeptByte && c.unicode() <= kLastKeptByte;
}

QString Hex(unsigned value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0'));
}

} // namespace

QString ArgumentText(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    while (!bytes.empty()) {
        if (const std::size_t length = ValidSequence(bytes); length > 0) {
            text += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(length));
            bytes.remove_prefix(length);
        } else {
            // 0xDC80 - 0x80 is 0xDC00, so byte 0xFF becomes U+DCFF. The byte is at least 0x80
            // here, since an ASCII byte is a valid sequence by itself.
            text += QChar(static_cast<char16_t>(kFirstKeptByte - 0x80 + static_cast<unsigned char>(bytes[0])));
            bytes.remove_prefix(1);
        }
    }
    return text;
}

QByteArray ArgumentBytes(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A proper pair has to be taken first: U+1F480 is D83D DC80 in UTF-16, and its second half
        // alone would pass for the kept byte 0x80.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            bytes += QStringView(text).mid(i, 2).toUtf8();
            ++i;
        } else if (IsKeptByte(c)) {
            bytes += static_cast<char>(c.unicode() - (kFirstKeptByte - 0x80));
        } else {
            bytes += QStringView(&c, 1).toUtf8();
        }
    }
    return bytes;
}

QString OneLine(const QString& value)
{
    QString shown;
    shown.reserve(value.size());
    for (const QChar c : value) {
        const char16_t code = c.unicode();
        if (code == u'\n')
            shown += QLatin1String("\\n");
        else if (code == u'\t')
            shown += QLatin1String("\\t");
        else if (code == u'\r')
            shown += QLatin1String("\\r");
        else if (IsKeptByte(c))
            shown += QLatin1String("\\x") + Hex(code - (kFirstKeptByte - 0x80), 2);
        else if (code < 0x20 || (code >= 0x7F && code <= 0x9F))
            shown += QLatin1String("\\x") + Hex(code, 2);
        else if (code == 0x2028 || code == 0x2029)
            shown += QLatin1String("\\u") + Hex(code, 4);
        else
            shown += c;
    }
    return shown;
}

QString Quoted(const QString& value)
{
    // Translators: the quotation marks of the language around a value the user gave.
    return QString::fromStdString(Filled(Text("«{value}»"), {{"value", OneLine(value).toStdString()}}));
}

} // namespace tarvelo::cli
