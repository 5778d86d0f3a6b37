/*
 * Runs Qt's file dialog modally in save mode, opened in the offered file's folder with its name
 * preselected, and returns the first chosen path, or an empty text when the dialog is cancelled or
 * returns no file.
 */
#include "ui/kit/save_file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace korvane {

QString AskFileToSave(QWidget* parent, const QString& title, const QString& offered, const QString& filter,
                      const QString& suffix)
{
    const QFileInfo file(offered);
    QFileDialog dialog(parent, title, file.absolutePath(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(file.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace korvane
