/*
 * Reads Qt's default locale afresh at each call, caching nothing.
 */
#include "desktop/widgets/decimal_separator.h"

#include <QLocale>

namespace tarvelo::desktop {

std::string UserDecimalSeparator()
{
    return QLocale().decimalPoint().toStdString();
}

} // namespace tarvelo::desktop
