#include "app/command_line_application.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QHashSeed>
#include <QtGlobal>

#include <string_view>

namespace korvane {

namespace {

// --worksheet, or --format pdf, before any "--".
bool PaintsSheet(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            return false;
        if (argument == "--worksheet" || argument == "--format=pdf")
            return true;
        if (argument == "--format" && i + 1 < argc && std::string_view(argv[i + 1]) == "pdf")
            return true;
    }
    return false;
}

// The command line speaks for itself on standard error: the platform's own
// notes (a missing XDG_RUNTIME_DIR, say) are not for its user. Errors that
// end the program still go out.
void KeepQuietButErrors(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qt_message_output(type, context, message);
}

} // namespace

std::unique_ptr<QCoreApplication> MakeCommandLineApplication(int& argc, char** argv)
{
    if (PaintsSheet(argc, argv)) {
        // No window is shown, so no display is needed, whatever the session has.
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
        qInstallMessageHandler(KeepQuietButErrors);
        // Qt's PDF writer lays out its fonts in the order of a hash table,
        // which a random seed would change from run to run: with one seed, a
        // sheet of one date is the same bytes every time.
        QHashSeed::setDeterministicGlobalSeed();
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace korvane
