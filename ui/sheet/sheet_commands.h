#pragma once

#include "core/settings.h"
#include "ui/sheet/sheet_pdf.h"

#include <QDateTime>
#include <QString>

#include <functional>

class QMenu;
class QPrinter;
class QPushButton;
class QWidget;

namespace korvane {

// Where a window asks how to print a sheet and where to save it: Qt's
// standard print and file dialogs unless replaced (tests give their own
// answers).
struct SheetDialogs {
    // True when the user accepted the printer's settings. Empty: Qt's print
    // dialog, which the separately loaded module (ui/kit/later_module.h) shows.
    std::function<bool(QWidget* parent, QPrinter& printer, UiLanguage language)> print;
    // The file chosen; empty when the user cancelled. `suggested` is a path to offer.
    std::function<QString(QWidget* parent, const QString& suggested, UiLanguage language)> pdfFile;
};

SheetDialogs StandardSheetDialogs();

// Gives `button` a menu of two commands, Print… and Save as PDF…
// (objectNames PrintSheetAction and PdfSheetAction), run through RunCommand.
QMenu* AddSheetMenu(QPushButton* button, const std::function<void()>& print, const std::function<void()>& savePdf);

// Labels the menu's commands in the language given.
void SetSheetMenuTexts(QMenu* menu, UiLanguage language);

// Asks for a printer and prints the sheet on it, through the separately
// loaded module (sheet_printing.h): the program maps Qt Print Support only
// then. Does nothing more when the module is missing (an error box said so).
void PrintSheet(QWidget* parent, const SheetPainter& paint, const SheetDialogs& dialogs, UiLanguage language);

// Asks for a file, offering `suggested`, and saves the sheet there as PDF of
// the system's paper size (".pdf" added to a name without it), created at
// `created`, then hands it to the desktop. Throws ReportFileError, which
// names the path.
void SaveSheetAsPdf(QWidget* parent, const SheetPainter& paint, const QString& suggested, const QString& title,
                    const QDateTime& created, const SheetDialogs& dialogs, UiLanguage language);

} // namespace korvane
