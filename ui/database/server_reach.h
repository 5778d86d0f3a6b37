#pragma once

// A PostgreSQL server tried in a worker thread, so that the windows keep
// answering while libpq waits for one that accepts and stays silent.

#include "logbook/logbook_error.h"
#include "logbook/server_location.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class QThread;

namespace korvane {

class ServerReach : public QObject {
public:
    // None: the server let the user in; else why not.
    using Answer = std::function<void(const std::optional<LogbookError>&)>;

    explicit ServerReach(QObject* parent = nullptr);
    // Waits for the tries still running (a cancelled one ends within the
    // probe's timeout): their threads never outlive the object.
    ~ServerReach() override;

    // Logs in to `server` (with its password) in a worker thread and hands
    // the answer to `answer` on this object's thread, unless cancelled
    // first. A new try cancels the one before it.
    void start(const ServerLocation& server, Answer answer);
    // Drops the answer of the try running, which then ends on its own.
    void cancel();
    // Whether a try's answer is awaited.
    bool busy() const { return static_cast<bool>(answer_); }

private:
    int attempt_ = 0;
    Answer answer_;
    std::vector<QThread*> running_;
};

} // namespace korvane
