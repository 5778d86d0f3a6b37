/*
 * Recognises a --phone run and passes it to the entry function that is looked up by name in the
 * separately loaded module. When the lookup fails, it reports the module file, the folders
 * searched and the loader's reason instead.
 */
#include "app/command_line_phone_loader.h"

#include "app/command_line.h"
#include "app/command_line_arguments.h"
#include "app/command_line_phone_module.h"
#include "ui/kit/later_module.h"

#include <QDir>
#include <QString>

#include <ostream>

namespace korvane {

bool IsPhoneCommand(const QStringList& arguments)
{
    return AsksForMode(arguments, {QStringLiteral("--phone")});
}

int RunPhoneCommandFromModule(const QStringList& arguments, std::ostream& out, std::ostream& err)
{
    QString why;
    // The cast relies on the module's static_assert tying its exported function to
    // RunPhoneCommandFunction; on failure `why` receives the loader's reason.
    const auto run = reinterpret_cast<RunPhoneCommandFunction>(FindLaterFunction(kRunPhoneCommandFunction, why));
    if (!run) {
        QStringList folders;
        for (const QString& folder : LaterModuleFolders())
            folders << QDir::toNativeSeparators(folder);
        err << "korvane: --phone needs the program's module " << LaterModuleFile().toStdString()
            << ", which could not be loaded (looked in " << folders.join(QStringLiteral(", ")).toStdString() << ")"
            << (why.isEmpty() ? std::string() : ": " + why.toStdString()) << "; reinstall Korvane\n";
        return kExitFailed;
    }
    return run(arguments, out, err);
}

} // namespace korvane
