// What screen readers find in the program's windows. Each window is a
// top-level window of the accessibility tree that lists its controls, its
// chip groups and, once it has spoken, its announcer (a notification), but
// not the single chips and frame lines, which are drawing only; picture
// boxes are graphics. A control's name comes from its layout row, and the
// program adds to it what the control shows while it runs.
#pragma once

class QObject;
class QString;

namespace tarvelo::desktop::widgets {

// Hands the program's accessible interfaces to Qt, once. The window builder
// calls it before it makes a window, so no control is ever seen without them.
void InstallAccessibility();

// Names a control (a widget or a chip group) for screen readers: first from
// its layout row, then as what it shows changes ("Dado 1: 4"). A change of
// the name is announced, an unchanged name is not.
void SetAccessibleName(QObject& control, const QString& name);

} // namespace tarvelo::desktop::widgets
