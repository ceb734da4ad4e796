/*
 * Asks Qt's default locale on each call and keeps nothing.
 */
#include "cli/decimal_separator.h"

#include <QLocale>

namespace tarvelo::cli {

std::string UserDecimalSeparator()
{
    return QLocale().decimalPoint().toStdString();
}

} // namespace tarvelo::cli
