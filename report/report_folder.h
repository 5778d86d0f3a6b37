#pragma once

// The pieces of a report save shared by its files, and nothing else: the
// folder a report goes into, held open for the whole save, and the words of
// a failed file operation.

#include "report/report_file.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

namespace korvane {

// A file name as the system takes it.
QByteArray NativeName(const QString& name);

// The words for a failed create, write or rename, with the system's reason:
// "File access denied (Permission denied)", "Disk full (No space left on
// device)", "I/O error 2 (No such file or directory)".
std::string FileErrorWords(int error);

// Writes all bytes, or returns false with errno set. A reader that went away
// is the error EPIPE, not the end of the program.
bool WriteAll(int fd, const QByteArray& bytes);

// The folder a report goes into, held open from the first step to the last,
// so that every file of one save is in the same folder whatever happens to
// its name meanwhile.
class ReportFolder {
public:
    explicit ReportFolder(const QString& path);
    ~ReportFolder();
    ReportFolder(const ReportFolder&) = delete;
    ReportFolder& operator=(const ReportFolder&) = delete;

    int fd() const { return fd_; }
    int openError() const { return openError_; }
    const QString& name() const { return name_; }
    QByteArray nativeName() const { return NativeName(name_); }

    // The full path of an entry of the folder, as the user would find it; the
    // entry as the caller named it when the folder's path cannot be had.
    QString Shown(const QString& entry) const;

    // "<words>: <full path of the name>", or the working folder's loss.
    [[noreturn]] void Fail(int error) const;
    // The name is a folder.
    [[noreturn]] void FailFolder() const;
    // "<message>: <full path of the name>".
    [[noreturn]] void FailWith(const std::string& message) const;

private:
    std::optional<QString> FullPath() const;

    QString path_;
    QString folder_; // as given; empty for the working directory
    QString name_;
    int fd_ = -1;
    int openError_ = 0;
};

// The three ways a report reaches the name the folder holds; each throws
// ReportFileError.
// A regular file or nothing: a new file takes the name, an earlier report is
// kept numbered.
SavedReport SaveRegularFile(const ReportFolder& folder, const QByteArray& bytes);
// A character device, FIFO or socket: the bytes go straight into it.
SavedReport WriteIntoStreamFile(const ReportFolder& folder, const QByteArray& bytes);
// A symbolic link: the rules apply to what it finally names.
SavedReport WriteThroughLink(const ReportFolder& folder, const QByteArray& bytes);

} // namespace korvane
