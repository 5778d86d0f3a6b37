/*
 * Builds the sheet's print and Save-as-PDF commands and runs them. AddSheetMenu gives a button two
 * unlabelled actions with fixed object names, and SetSheetMenuTexts later finds those actions by
 * name and labels them, so it works only on a menu made by AddSheetMenu. Printing goes through a
 * function looked up in the separately loaded module. Saving as PDF asks for a path, renders the
 * sheet to bytes in memory, writes them and opens the result.
 */
#include "ui/sheet/sheet_commands.h"

#include "ui/kit/general_error.h"
#include "ui/kit/later_module.h"
#include "ui/kit/save_file_dialog.h"
#include "ui/sheet/sheet_printing.h"
#include "ui/sheet/sheet_texts.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QUrl>

namespace korvane {

SheetDialogs StandardSheetDialogs()
{
    // Only pdfFile is filled; print stays empty, so korvane_print_sheet falls back to Qt's
    // QPrintDialog titled from SheetTexts.
    SheetDialogs dialogs;
    dialogs.pdfFile = [](QWidget* parent, const QString& suggested, UiLanguage language) {
        const SheetTexts& texts = SheetTextsFor(language);
        return AskFileToSave(parent, QString::fromUtf8(texts.pdfDialogTitle), suggested,
                             QString::fromUtf8(texts.pdfFilter), QStringLiteral("pdf"));
    };
    return dialogs;
}

QMenu* AddSheetMenu(QPushButton* button, const std::function<void()>& print, const std::function<void()>& savePdf)
{
    auto* menu = new QMenu(button);
    // Both actions start without text; SetSheetMenuTexts supplies it, and can be called again to
    // switch language.
    QAction* printAction = menu->addAction(QString());
    printAction->setObjectName(QStringLiteral("PrintSheetAction"));
    QAction* pdfAction = menu->addAction(QString());
    pdfAction->setObjectName(QStringLiteral("PdfSheetAction"));
    // The std::function is captured by value, so the menu keeps working after the caller's
    // argument is gone. Passing `button` as the context object ends the connection when the button
    // is destroyed. The window is looked up at trigger time, not when the menu is built.
    QObject::connect(printAction, &QAction::triggered, button, [button, print] { RunCommand(button->window(), print); });
    QObject::connect(pdfAction, &QAction::triggered, button, [button, savePdf] { RunCommand(button->window(), savePdf); });
    button->setMenu(menu);
    return menu;
}

void SetSheetMenuTexts(QMenu* menu, UiLanguage language)
{
    const SheetTexts& texts = SheetTextsFor(language);
    // Finds each action by the object name given in AddSheetMenu, so those names must stay in
    // step.
    menu->findChild<QAction*>(QStringLiteral("PrintSheetAction"))->setText(QString::fromUtf8(texts.printAction));
    menu->findChild<QAction*>(QStringLiteral("PdfSheetAction"))->setText(QString::fromUtf8(texts.pdfAction));
}

void PrintSheet(QWidget* parent, const SheetPainter& paint, const SheetDialogs& dialogs, UiLanguage language)
{
    // A null LaterFunction skips the call. Otherwise it is cast to PrintSheetFunction, whose
    // signature sheet_printing.cpp checks with a static_assert against the exported function.
    if (const LaterFunction print = LaterModuleFunction(parent, kPrintSheetFunction, language))
        reinterpret_cast<PrintSheetFunction>(print)(parent, paint, dialogs, language);
}

void SaveSheetAsPdf(QWidget* parent, const SheetPainter& paint, const QString& suggested, const QString& title,
                    const QDateTime& created, const SheetDialogs& dialogs, UiLanguage language)
{
    QString path = dialogs.pdfFile(parent, suggested, language);
    // An empty path means the dialog was cancelled, so nothing is written.
    if (path.isEmpty())
        return;
    // The suffix test ignores case. "plan" becomes "plan.pdf", "plan.PDF" stays as it is, and
    // "plan.txt" becomes "plan.txt.pdf".
    if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".pdf");
    const SavedReport saved = SaveSheetPdf(path, SheetPdf(paint, SystemSheetPageSize(), title, created));
    // Opens the path SaveSheetPdf reports, which need not be the one the user chose.
    QDesktopServices::openUrl(QUrl::fromLocalFile(saved.path));
}

} // namespace korvane
