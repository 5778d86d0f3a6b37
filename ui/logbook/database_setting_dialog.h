#pragma once

// The logbook window's database setting: a button's texts and the dialog
// that chooses this computer's file or a server (host, port, database, user,
// TLS mode).

#include "core/settings.h"
#include "ui/database/database_setting.h"

#include <optional>

class QPushButton;
class QWidget;

namespace korvane {

// Asks for the setting, starting from `start`; none when cancelled. A server
// needs its host and database (a warning box says so, the dialog stays).
std::optional<DatabaseSetting> AskDatabaseSetting(QWidget* parent, const DatabaseSetting& start,
                                                  UiLanguage language);

// The DatabaseButton's caption and hint in `language`.
void LabelDatabaseButton(QPushButton* button, UiLanguage language);

} // namespace korvane
