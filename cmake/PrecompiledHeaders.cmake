# Precompiled headers. A clean build is bound by the sum of its compiles,
# not by the order of its steps, and most of a compile is reading the same
# headers again: Qt's widget headers take some two seconds of every Qt
# file's two to three, and the standard headers the plain-C++ layers include
# (string, vector, variant, functional, cmath, chrono...) about a second of
# a ui/ file's two. Each set is parsed once per build and loaded by every
# file of the targets that use it.
#
# One header per layer, holding only what that layer may include: the
# standard library for core, lab and ui; Qt's core and painting for the
# command line, which opens no window; Qt's widgets for the desktop; and
# the test frameworks for the tests. A target reuses another's (REUSE_FROM)
# where their compile flags agree, so each is built once: the plain tests,
# built position-independent as programs (-fPIE) rather than as libraries
# (-fPIC), cannot take core's, which the compiler would refuse; the Qt
# targets all compile with -fPIC, as Qt asks. CMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without
# them, which shows a file that forgot an include of its own.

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
# own (QT_TESTCASE_BUILDDIR), and the compiler refuses a precompiled header
# made under another value of it, so no header of theirs could be shared.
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
