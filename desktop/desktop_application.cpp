#include "desktop/desktop_application.h"

#include "core/texts.h"

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tarvelo::desktop {
namespace {

// The platform plugins' own complaints ("could not connect to display",
// "could not load the Qt platform plugin") are held back until it is known
// whether the display opened: kept and passed on if it did. If it did not
// because no display answered, one clear line says so instead; if it did
// not for another reason (a plugin that is missing or cannot load), that
// line would send the user looking in the wrong place, so Qt's own
// messages are printed after ours. Whoever asks Qt for its platform
// plugins' debug output (QT_DEBUG_PLUGINS, or a logging rule such as
// qt.qpa.xcb.debug=true) gets Qt's messages after the one line as well.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> held;
bool noDisplayAnswered = false;

void PassOn(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (previousHandler)
        previousHandler(type, context, text);
}

// What the X11 and Wayland plugins say when nothing answers where the
// environment points them.
bool SaysNoDisplayAnswered(const QString& text)
{
    return text.startsWith(QLatin1String("could not connect to display")) ||
           text.startsWith(QLatin1String("Failed to create wl_display"));
}

bool PlatformDebugAsked()
{
    return qEnvironmentVariableIntValue("QT_DEBUG_PLUGINS") != 0 ||
           QLoggingCategory("qt.qpa.xcb").isDebugEnabled() || QLoggingCategory("qt.qpa.wayland").isDebugEnabled();
}

void PrintHeld(const QString& last)
{
    for (const HeldMessage& message : std::as_const(held))
        std::fprintf(stderr, "%s\n", qUtf8Printable(message.text));
    std::fprintf(stderr, "%s\n", qUtf8Printable(last));
}

void WhileOpeningDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    noDisplayAnswered = noDisplayAnswered || SaysNoDisplayAnswered(text);
    if (type == QtFatalMsg) {
        // Qt would abort next. Nothing is half-done yet that needs undoing.
        if (noDisplayAnswered) {
            std::fprintf(stderr, "tarvelo: %s\n",
                         Text("não foi possível abrir nenhum ecrã gráfico (veja DISPLAY ou WAYLAND_DISPLAY)").c_str());
            if (PlatformDebugAsked())
                PrintHeld(text);
        } else {
            std::fprintf(stderr, "tarvelo: %s\n", Text("o Qt não conseguiu abrir o ecrã gráfico:").c_str());
            PrintHeld(text);
        }
        std::_Exit(kExitNoDisplay);
    }
    const QByteArray category(context.category ? context.category : "");
    if (category.startsWith("qt.qpa"))
        held.append({type, category, text});
    else
        PassOn(type, context, text);
}

} // namespace

namespace detail {

DisplayWatch::DisplayWatch()
{
    previousHandler = qInstallMessageHandler(&WhileOpeningDisplay);
}

void DisplayWatch::Release()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::as_const(held))
        PassOn(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()), message.text);
    held.clear();
}

} // namespace detail

DesktopApplication::DesktopApplication(int& argc, char** argv) : DisplayWatch(), QApplication(argc, argv)
{
    Release();
}

} // namespace tarvelo::desktop
