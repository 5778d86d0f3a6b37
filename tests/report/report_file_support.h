#pragma once

// What the tests of the report's file writer share.

#include "report/report_file.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstring>
#include <string>
#include <vector>

namespace korvane {

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The message of a failed save, or "no error".
inline std::string ErrorOf(const QString& path, const std::vector<std::string>& lines)
{
    try {
        WriteReportFile(path, lines);
    } catch (const ReportFileError& error) {
        return error.what();
    }
    return "no error";
}

// The system's words for an error, as the writer's messages give them.
inline std::string Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)).toStdString(); }

} // namespace korvane
