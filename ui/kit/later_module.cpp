#include "ui/kit/later_module.h"

#include "ui/kit/general_error.h"
#include "ui/kit/later_module_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <memory>

namespace korvane {

namespace {

// Set by the build: the module's file name, and the package's private
// library folder as seen from the program's folder.
constexpr const char* kModuleFile = KORVANE_LATER_MODULE_FILE;
constexpr const char* kPackageFolder = KORVANE_LATER_MODULE_PACKAGE_FOLDER;

// The module once loaded, kept for the program's life: the windows it made
// run its code until the end.
QLibrary* LoadedModule(QString& why)
{
    static std::unique_ptr<QLibrary> loaded;
    if (loaded)
        return loaded.get();
    for (const QString& folder : LaterModuleFolders()) {
        const QString path = QDir(folder).filePath(QString::fromUtf8(kModuleFile));
        if (!QFileInfo(path).isFile())
            continue;
        auto library = std::make_unique<QLibrary>(path);
        if (library->load()) {
            loaded = std::move(library);
            return loaded.get();
        }
        why = library->errorString();
        return nullptr;
    }
    why = QString();
    return nullptr;
}

} // namespace

QStringList LaterModuleFolders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    QStringList folders{program.path(), QDir::cleanPath(program.filePath(QString::fromUtf8(kPackageFolder)))};
    for (const QString& path : QCoreApplication::libraryPaths()) {
        if (!folders.contains(QDir::cleanPath(path)))
            folders << QDir::cleanPath(path);
    }
    return folders;
}

QString LaterModuleMissingText(UiLanguage language, const QString& file, const QStringList& folders,
                               const QString& why)
{
    return QString::fromUtf8(LaterModuleTextsFor(language).missing)
        .arg(file, folders.join(QLatin1Char('\n')), why.isEmpty() ? QStringLiteral("-") : why);
}

QString LaterModuleFile()
{
    return QString::fromUtf8(kModuleFile);
}

LaterFunction FindLaterFunction(const char* name, QString& why)
{
    why = QString();
    if (QLibrary* module = LoadedModule(why)) {
        if (const QFunctionPointer function = module->resolve(name))
            return function;
        // Qt's reason alone need not name the function.
        why = QStringLiteral("%1: %2").arg(QString::fromUtf8(name), module->errorString());
    }
    return nullptr;
}

LaterFunction LaterModuleFunction(QWidget* parent, const char* name, UiLanguage language)
{
    QString why;
    if (const LaterFunction function = FindLaterFunction(name, why))
        return function;
    ShowGeneralError(parent, LaterModuleMissingText(language, LaterModuleFile(), LaterModuleFolders(), why));
    return nullptr;
}

} // namespace korvane
