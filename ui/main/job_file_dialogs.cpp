#include "ui/main/job_file_dialogs.h"

#include "ui/main/main_window_job_texts.h"

#include <QFileDialog>
#include <QFileInfo>

namespace korvane {

QString StandardJobFileDialogs::fileToOpen(QWidget* parent, const QString& start, UiLanguage language)
{
    const MainWindowJobTexts& texts = MainWindowJobTextsFor(language);
    return QFileDialog::getOpenFileName(parent, QString::fromUtf8(texts.openTitle), start,
                                        QString::fromUtf8(texts.filter));
}

QString StandardJobFileDialogs::fileToSave(QWidget* parent, const QString& start, UiLanguage language)
{
    const MainWindowJobTexts& texts = MainWindowJobTextsFor(language);
    // The dialog asks before it replaces a file, and adds the extension the
    // filter names when the user types none.
    const QFileInfo offered(start);
    QFileDialog dialog(parent, QString::fromUtf8(texts.saveTitle), offered.absolutePath(),
                       QString::fromUtf8(texts.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("korvane"));
    dialog.selectFile(offered.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace korvane
