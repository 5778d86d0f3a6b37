/*
 * Probes a server on a new QThread for each try. A counter of tries drops the answers of tries
 * that were cancelled or replaced. Each finished thread takes itself out of running_ and is
 * deleted later.
 */
#include "ui/database/server_reach.h"

#include "logbook/server_probe.h"

#include <QThread>

#include <algorithm>
#include <memory>

namespace korvane {

ServerReach::ServerReach(QObject* parent) : QObject(parent) {}

ServerReach::~ServerReach()
{
    // Blocks until every probe still running has ended, then deletes its thread.
    for (QThread* thread : running_) {
        thread->wait();
        delete thread;
    }
}

void ServerReach::start(const ServerLocation& server, Answer answer)
{
    cancel();
    // Example: try 1 and then a new start make attempt_ 3 (the cancel adds one), so try 1's answer
    // sees 1 ≠ 3 and is dropped.
    const int attempt = ++attempt_;
    answer_ = std::move(answer);
    auto result = std::make_shared<std::optional<LogbookError>>();
    // The shared result outlives whichever of the thread and the finished handler ends last.
    QThread* thread = QThread::create([server, result] { *result = ProbeServer(server); });
    running_.push_back(thread);
    // Queued to this object's thread: the answer is handled where it was asked.
    connect(thread, &QThread::finished, this, [this, thread, attempt, result] {
        running_.erase(std::remove(running_.begin(), running_.end(), thread), running_.end());
        thread->deleteLater();
        if (attempt != attempt_ || !answer_)
            return;
        // The answer is taken out before it is called, so busy() is false inside it and it may
        // start a new try.
        const Answer answer = std::move(answer_);
        answer_ = nullptr;
        answer(*result);
    });
    thread->start();
}

void ServerReach::cancel()
{
    ++attempt_;
    answer_ = nullptr;
}

} // namespace korvane
