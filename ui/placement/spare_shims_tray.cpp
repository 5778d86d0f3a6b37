/*
 * Fills the spare box from the workshop tray: it opens the logbook for reading, reads its tray and
 * turns the tray's shims into box entries for the catalogue in force through SpareBoxFromTray. A
 * logbook that does not exist yet counts as an empty tray; any other failure to open it, or to
 * read the tray, shows a warning and returns nullopt so the caller keeps its box.
 */
#include "ui/placement/spare_shims_tray.h"

#include "logbook/logbook.h"
#include "logbook/logbook_location.h"
#include "logbook/tray_of_job.h"
#include "ui/database/database_setting.h"
#include "ui/placement/spare_shims_texts.h"

#include <QMessageBox>
#include <QString>

#include <variant>

namespace korvane {

std::optional<std::vector<SpareBoxEntry>> SparesFromTray(const CatalogueInForce& catalogue, UiLanguage language,
                                                         QWidget* parent)
{
    // The warning is titled with the from-tray button's text and states the error in the dialog's
    // language.
    const auto warn = [&](const LogbookError& error) {
        QMessageBox::warning(parent, QString::fromUtf8(SpareShimsTextsFor(language).fromTrayButton),
                             QString::fromStdString(LogbookErrorText(error, language)));
    };
    // The logbook the logbook window uses: --database or KORVANE_DATABASE,
    // else its database setting (a server asks for its password here too).
    QString password;
    auto opened = OpenAskingPassword(parent, WindowLogbookLocation(LogbookLocation(std::nullopt)),
                                     LogbookAccess::Read, password, language);
    // opened holds either a LogbookError or the open logbook, so the error case is tested first.
    if (const auto* error = std::get_if<LogbookError>(&opened)) {
        if (error->kind == LogbookErrorKind::Missing) // nothing kept yet: an empty tray
            return std::vector<SpareBoxEntry>{};
        warn(*error);
        return std::nullopt;
    }
    // Tray() also returns either an error or the shims; the logbook stays owned by opened until
    // the function returns.
    const auto tray = std::get<std::unique_ptr<Logbook>>(opened)->Tray();
    if (const auto* error = std::get_if<LogbookError>(&tray)) {
        warn(*error);
        return std::nullopt;
    }
    // Only the entries of the box built from the tray go back to the dialog.
    return SpareBoxFromTray(std::get<std::vector<TrayShim>>(tray), catalogue).entries;
}

} // namespace korvane
