// The yardstick of the start-up figures: what Qt alone costs to show one
// empty window the size of the title window, with nothing of the program.
#include "desktop/widgets/twips.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    // The title window's client area.
    window.resize(tarvelo::desktop::widgets::TwipsToPixelSize(9240, 6915));
    window.show();
    return QApplication::exec();
}
