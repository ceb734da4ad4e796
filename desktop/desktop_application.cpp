#include "desktop/desktop_application.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tarvelo::desktop {
namespace {

// The platform plugins' own complaints ("could not connect to display",
// "could not load the Qt platform plugin") are held back until it is known
// whether the display opened: kept and passed on if it did, dropped for the
// one clear line if it did not.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> held;

void PassOn(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (previousHandler)
        previousHandler(type, context, text);
}

void WhileOpeningDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Qt would abort next. Nothing is half-done yet that needs undoing.
        std::fputs("tarvelo: não foi possível abrir nenhum ecrã gráfico (veja DISPLAY ou WAYLAND_DISPLAY)\n",
                   stderr);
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
