// What screen readers find in the program's windows. Each window is a
// top-level window of the accessibility tree that lists its controls, its
// chip groups and, once it has spoken, its announcer (a notification), but
// not the single chips and frame lines, which are drawing only; picture
// boxes are graphics. A control's name comes from its layout row, and the
// program adds to it what the control shows while it runs.
#pragma once

class QObject;
class QString;

namespace tarvelo::windows {

// Hands the program's accessible interfaces to Qt, once. The window builder
// calls it before it makes a window, so no control is ever seen without them.
void InstallAccessibility();

// The name a control (a widget or a chip group) takes from its layout row.
// It stays the start of the control's name for SetAccessibleDetail.
void SetLayoutAccessibleName(QObject& control, const QString& name);

// Tells screen readers what the control shows now, after its layout row's
// name: "Dado 1" with "4" reads "Dado 1: 4", an empty detail the row's name
// alone. A change of the name is announced, an unchanged name is not.
void SetAccessibleDetail(QObject& control, const QString& detail);

} // namespace tarvelo::windows
