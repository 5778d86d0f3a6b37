#include "ui/sheet/sheet_commands.h"

#include "ui/kit/general_error.h"
#include "ui/kit/save_file_dialog.h"
#include "ui/sheet/sheet_texts.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>

namespace korvane {

SheetDialogs StandardSheetDialogs()
{
    SheetDialogs dialogs;
    dialogs.print = [](QWidget* parent, QPrinter& printer, UiLanguage language) {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(QString::fromUtf8(SheetTextsFor(language).printDialogTitle));
        return dialog.exec() == QDialog::Accepted;
    };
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
    QAction* printAction = menu->addAction(QString());
    printAction->setObjectName(QStringLiteral("PrintSheetAction"));
    QAction* pdfAction = menu->addAction(QString());
    pdfAction->setObjectName(QStringLiteral("PdfSheetAction"));
    QObject::connect(printAction, &QAction::triggered, button, [button, print] { RunCommand(button->window(), print); });
    QObject::connect(pdfAction, &QAction::triggered, button, [button, savePdf] { RunCommand(button->window(), savePdf); });
    button->setMenu(menu);
    return menu;
}

void SetSheetMenuTexts(QMenu* menu, UiLanguage language)
{
    const SheetTexts& texts = SheetTextsFor(language);
    menu->findChild<QAction*>(QStringLiteral("PrintSheetAction"))->setText(QString::fromUtf8(texts.printAction));
    menu->findChild<QAction*>(QStringLiteral("PdfSheetAction"))->setText(QString::fromUtf8(texts.pdfAction));
}

void PrintSheet(QWidget* parent, const SheetPainter& paint, const SheetDialogs& dialogs, UiLanguage language)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!dialogs.print(parent, printer, language))
        return;
    PaintSheetOn(printer, paint);
}

void SaveSheetAsPdf(QWidget* parent, const SheetPainter& paint, const QString& suggested, const QString& title,
                    const QDateTime& created, const SheetDialogs& dialogs, UiLanguage language)
{
    QString path = dialogs.pdfFile(parent, suggested, language);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".pdf");
    const SavedReport saved = SaveSheetPdf(path, SheetPdf(paint, SystemSheetPageSize(), title, created));
    QDesktopServices::openUrl(QUrl::fromLocalFile(saved.path));
}

} // namespace korvane
