/*
 * Shows the error text in a modal critical box and waits until the user presses OK.
 */
#include "ui/main/general_error.h"

#include <QMessageBox>

namespace korvane {

void ShowGeneralError(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Korvane"), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace korvane
