#pragma once

#include "core/settings.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace korvane {

// What only later windows use — the logbook window with its chart (Qt Charts)
// and the printing of sheets (Qt Print Support) — is built as a module of its
// own, korvane_later.so, loaded the first time one of them is asked for, so
// that the main window's start neither maps nor relocates those libraries.
//
// The phone window with its page server (Qt Network, Qt WebSockets) and QR
// code (libqrencode), and the command line's --phone, are in it too.
//
// The module is looked for beside the program (the build tree), in the
// package's private library folder (<prefix>/lib/korvane beside
// <prefix>/bin), then in Qt's library paths (QT_PLUGIN_PATH, which the tests
// use).
QStringList LaterModuleFolders();

// The module's file name, as looked for in those folders.
QString LaterModuleFile();

// The module's function `name`, loading the module on first use; null when
// the module or the function is missing, `why` then saying what the loader
// said (empty when the module is in none of the folders). Shows nothing: for
// the command line.
using LaterFunction = void (*)();
LaterFunction FindLaterFunction(const char* name, QString& why);

// The module's function `name`, loading the module on first use. When the
// module or the function is missing, shows an error box over `parent` in
// `language` naming the module and where it was looked for, and returns null;
// the command that asked for it does nothing more.
LaterFunction LaterModuleFunction(QWidget* parent, const char* name, UiLanguage language);

// The error box's text for a module that could not be loaded (`why` as the
// loader gave it), in `language`.
QString LaterModuleMissingText(UiLanguage language, const QString& file, const QStringList& folders,
                               const QString& why);

} // namespace korvane
