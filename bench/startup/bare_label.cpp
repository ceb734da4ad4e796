// The second yardstick of the start-up figures: the bare window again, with
// one label in the program's font, so it pays for what any window showing
// text pays (fontconfig, FreeType, the font's glyphs) and nothing else.
#include "desktop/widgets/program.h"
#include "desktop/widgets/twips.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tarvelo::desktop::widgets::InstallFontSubstitution();
    QWidget window;
    // The title window's client area.
    window.resize(tarvelo::desktop::widgets::TwipsToPixelSize(9240, 6915));
    QLabel label(QStringLiteral("Começar a jogar"), &window);
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(12);
    font.setBold(true);
    label.setFont(font);
    label.adjustSize();
    window.show();
    return QApplication::exec();
}
