// main() of the Qt tests: one application object, the program's font
// substitution and Qt's texts in the program's own Portuguese, then GoogleTest.
#include "desktop/widgets/program.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    tarvelo::desktop::widgets::InstallFontSubstitution();
    tarvelo::desktop::widgets::InstallQtTexts();
    return RUN_ALL_TESTS();
}
