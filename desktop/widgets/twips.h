// Twips, the unit of every layout table, and the one place they become
// logical pixels. Qt's high-DPI scaling takes it from there.
#pragma once

#include "ui/layout.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tarvelo::desktop::widgets {

// Rounds to the nearest pixel, halves away from zero.
[[nodiscard]] constexpr int TwipsToPixels(int twips)
{
    using ui::kTwipsPerPixel;
    const int half = kTwipsPerPixel / 2;
    return twips >= 0 ? (twips + half) / kTwipsPerPixel : -((-twips + half) / kTwipsPerPixel);
}

[[nodiscard]] constexpr QPoint TwipsToPixels(int x, int y)
{
    return {TwipsToPixels(x), TwipsToPixels(y)};
}

[[nodiscard]] constexpr QSize TwipsToPixelSize(int width, int height)
{
    return {TwipsToPixels(width), TwipsToPixels(height)};
}

[[nodiscard]] constexpr QRect TwipsToPixelRect(int left, int top, int width, int height)
{
    return {TwipsToPixels(left, top), TwipsToPixelSize(width, height)};
}

} // namespace tarvelo::desktop::widgets
