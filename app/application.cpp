#include "app/application.h"

#include "ui/kit/general_error.h"

#include <QString>

#include <exception>

namespace korvane {

KorvaneApplication::KorvaneApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // The display name follows the application name. Setting it explicitly
    // would make X11 and Wayland append " — Korvane" to every window title.
    setApplicationName(QStringLiteral("Korvane"));
}

bool KorvaneApplication::notify(QObject* receiver, QEvent* event)
{
    // Exceptions must not cross Qt's event loop; whatever the handler did
    // before it failed stays done.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowGeneralError(activeWindow(), QString::fromUtf8(error.what()));
    } catch (...) {
        ShowGeneralError(activeWindow(), QStringLiteral("Unknown error"));
    }
    return false;
}

} // namespace korvane
