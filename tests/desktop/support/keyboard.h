// Typing into a control as the keyboard would, accented letters included,
// which QTest::keyClicks cannot do (it only knows the keys of ASCII).
#pragma once

#include <QString>

class QWidget;

namespace tarvelo::testing {

// One key press and release per character, each carrying its text, sent
// straight to the control whether or not it has the focus.
void TypeText(QWidget& control, const QString& text);

} // namespace tarvelo::testing
