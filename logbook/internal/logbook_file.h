#pragma once

// A logbook file as the system sees it before the database opens it: what it
// is, whether this process may write it, and the files the database keeps
// beside it; the system's reason (strerror) wherever one of them cannot be
// used. Refusals are thrown as LogbookRefusal (logbook_query.h).

#include <QString>

#include <optional>

namespace korvane {

// The file's identity and last change, to tell whether it changed.
struct FileStamp {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long changed = 0;  // ctime, nanoseconds
    long long modified = 0; // mtime, nanoseconds

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

struct LogbookFile {
    enum class State { Absent, Empty, Sqlite };
    State state = State::Absent;
    // Its header asks for WAL: its newest changes may wait in the -wal
    // file, read through the -shm file.
    bool wal = false;
    // This process is its owner (or root, for whom SQLite gives the owner
    // what it makes): a file the database makes beside it is the owner's.
    bool owned = false;
    // This process may write it, and make and delete files in its folder.
    bool writable = false;
    FileStamp stamp;
};

// Looks at the file at `location`: absent (the folder there, or not:
// ENOENT), empty, or an SQLite database. Refused: a folder, device or FIFO
// or a file of other bytes (NotALogbook); one that cannot be looked at or
// read (CannotOpen, the system's reason).
LogbookFile ExamineLogbookFile(const QString& location);

// The file's stamp now, or none when it is gone.
std::optional<FileStamp> StampOf(const QString& location);

// Makes an empty file at `location` for a new logbook, unless one is there
// by now. Refused with the system's reason (a missing folder, one that
// cannot be written): CannotOpen.
void CreateLogbookFile(const QString& location);

// Why this process cannot write the logbook at `location`, the files beside
// it and its folder, as "path: reason"; empty when it can.
QString WhyNotWritable(const QString& location);

// Why this process cannot make a file in the logbook's folder, as
// "folder: reason"; empty when it can.
QString WhyNoNewFiles(const QString& location);

// Why this process cannot read the -wal file of a logbook in WAL mode
// through a -shm file: it cannot read one of them, or make the -shm file in
// the folder ("path: reason"); empty when it could make it, which would be
// its own.
QString WhyNoSharedMemory(const QString& location);

// Whether the file at `path` is there and belongs to this process's user.
bool IsOwnFile(const QString& path);

// The file the database keeps beside the logbook: "-wal", "-shm" or
// "-journal" after its path.
QString SideFile(const QString& location, const char* suffix);

// The size of a file, or none when it is not there.
std::optional<long long> SizeOf(const QString& path);

} // namespace korvane
