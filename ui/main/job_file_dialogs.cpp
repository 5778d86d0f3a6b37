/*
 * Asks for a job file through Qt's standard dialogs; the titles and the filter come from the text
 * table of the language passed in, and an empty result means the user cancelled.
 */
#include "ui/main/job_file_dialogs.h"

#include "ui/kit/save_file_dialog.h"
#include "ui/main/main_window_job_texts.h"

#include <QFileDialog>

namespace korvane {

QString StandardJobFileDialogs::fileToOpen(QWidget* parent, const QString& start, UiLanguage language)
{
    // The table is looked up on each call, so a switch of language shows in the next dialog; its
    // texts are UTF-8.
    const MainWindowJobTexts& texts = MainWindowJobTextsFor(language);
    return QFileDialog::getOpenFileName(parent, QString::fromUtf8(texts.openTitle), start,
                                        QString::fromUtf8(texts.filter));
}

QString StandardJobFileDialogs::fileToSave(QWidget* parent, const QString& start, UiLanguage language)
{
    const MainWindowJobTexts& texts = MainWindowJobTextsFor(language);
    return AskFileToSave(parent, QString::fromUtf8(texts.saveTitle), start, QString::fromUtf8(texts.filter),
                         QStringLiteral("korvane"));
}

} // namespace korvane
