# Precompiled headers. A clean build is bound by the sum of its compiles,
# not by the order of its steps, and most of a compile is reading the same
# headers again: Qt's widget headers are some two of a Qt file's two to
# three seconds, and the standard headers the plain-C++ layers include
# (string, vector, variant, functional, cmath, chrono...) about one of a
# ui/ file's two. Each set is parsed once per build and loaded by every
# file of the targets that use it.
#
# One header per layer, holding only what that layer may include: the
# standard library for core, lab and ui; Qt's core and painting besides for
# the command line, which opens no window; Qt's widgets for the desktop;
# GoogleTest for the tests. A target reuses the header of another
# (REUSE_FROM) where their compile flags agree, as the compiler checks them:
# lab and ui take core's; the desktop, the program and the Qt tests take the
# widgets' (every Qt target compiles with -fPIC, as Qt asks); the plain
# tests, programs built with -fPIE, cannot take core's and share one of
# their own. A source file with flags of its own builds without
# (SKIP_PRECOMPILE_HEADERS), and CMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds
# everything without, which shows a file that forgot an include.

set(TARVELO_STD_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstddef> <cstdint> <functional>
    <memory> <optional> <stdexcept> <string> <string_view> <utility>
    <variant> <vector>)
set(TARVELO_QT_GUI_HEADERS
    <QByteArray> <QImage> <QPainter> <QString> <QStringList>)
set(TARVELO_QT_WIDGETS_HEADERS
    ${TARVELO_QT_GUI_HEADERS}
    <QAccessible> <QApplication> <QColor> <QEvent> <QFont> <QLabel>
    <QLineEdit> <QObject> <QPixmap> <QPushButton> <QRect> <QTimer> <QWidget>)
# Nearly every test file includes GoogleTest. The Qt tests take the
# widgets' header as it is: QtTest gives each test folder a macro of its
# own (QT_TESTCASE_BUILDDIR), and the compiler refuses a header made under
# another value of it, so no header with QtTest could be shared.
set(TARVELO_TEST_HEADERS <gtest/gtest.h>)

# target: make its own precompiled header of the standard headers and the
# given Qt ones (none for the plain-C++ layers).
function(tarvelo_precompile_headers target)
    target_precompile_headers(${target} PRIVATE ${TARVELO_STD_HEADERS} ${ARGN})
endfunction()

# target: use the precompiled header another target of the same layer, or
# of one beneath it, already makes.
function(tarvelo_reuse_precompiled_headers target from)
    target_precompile_headers(${target} REUSE_FROM ${from})
endfunction()
