#pragma once

// A reader of a FIFO in a thread of its own, as `cat FIFO` would read it:
// opened at once (which waits for a writer), read to its end.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace korvane::testing {

class FifoReader {
public:
    explicit FifoReader(const QString& fifo)
        : thread_([this, path = QFile::encodeName(fifo)] {
              const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
              if (fd < 0)
                  return;
              char buffer[4096];
              ssize_t got = 0;
              while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
                  bytes_.append(buffer, got);
              ::close(fd);
          })
    {
    }
    ~FifoReader()
    {
        if (thread_.joinable())
            thread_.join();
    }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    // Everything read, once the writer has closed the FIFO.
    QByteArray Join()
    {
        thread_.join();
        return bytes_;
    }

private:
    QByteArray bytes_;
    std::thread thread_;
};

} // namespace korvane::testing
