// The thin 3D border of a text box: the same sunken two-tone panel as a
// picture box's, drawn inside the box's own size so its geometry stays.
#pragma once

class QLineEdit;

namespace tarvelo::desktop::widgets {

// In place of the style's own frame.
void DrawSunkenBorder(QLineEdit& box);

} // namespace tarvelo::desktop::widgets
