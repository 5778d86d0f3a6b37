#pragma once

// A checked logbook request of the command line, shared by its files only.

#include "logbook/logbook_types.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <iosfwd>
#include <optional>

namespace korvane {

enum class LogbookMode { Log, Engines, History };
enum class LogbookFormat { Text, Json, Csv };

struct LogbookRequest {
    LogbookMode mode = LogbookMode::Engines;
    std::optional<QString> database; // --database
    LogbookFormat format = LogbookFormat::Text;
    // --log
    QString jobPath;
    QString engineName;
    std::int64_t odometer = 0;
    QDate date;
    std::optional<OdometerUnit> unit;
    std::optional<std::int64_t> serviceInterval;
    bool updateTray = false; // --update-tray
    // --history
    QString historyName;
};

int RunLog(const LogbookRequest& request, std::ostream& out, std::ostream& err);
int RunEngines(const LogbookRequest& request, std::ostream& out, std::ostream& err);
int RunHistory(const LogbookRequest& request, std::ostream& out, std::ostream& err);

} // namespace korvane
