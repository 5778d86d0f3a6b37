/*
 * Runs commands so that any exception they throw ends in a modal error box instead of escaping.
 */
#include "ui/kit/general_error.h"

#include <QMessageBox>

#include <exception>

namespace korvane {

void ShowGeneralError(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Korvane"), text, QMessageBox::Ok, parent);
    box.exec();
}

void RunCommand(QWidget* parent, const std::function<void()>& command) noexcept
{
    try {
        command();
    } catch (const std::exception& error) {
        ShowGeneralError(parent, QString::fromUtf8(error.what()));
    } catch (...) {
        // Anything not derived from std::exception carries no text, so a fixed one is shown.
        ShowGeneralError(parent, QStringLiteral("Unknown error"));
    }
}

} // namespace korvane
