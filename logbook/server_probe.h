#pragma once

// Whether a PostgreSQL server lets the user in, tried on a connection of its
// own with a short wait, so that a window may ask it in a worker thread
// before it reads the logbook there.

#include "logbook/logbook_error.h"
#include "logbook/server_location.h"

#include <optional>

namespace korvane {

// How long a probe waits for a server that does not answer (libpq counts
// whole seconds, 2 at least).
inline constexpr int kProbeTimeoutSeconds = 5;

// Logs in to `server` (its password as given) and out again: none when it
// let the user in, else why not (CannotOpen with libpq's reason, NoDriver),
// naming the server without its password. The connection is made, used and
// removed in the calling thread; nothing is read or written.
std::optional<LogbookError> ProbeServer(const ServerLocation& server, int timeoutSeconds = kProbeTimeoutSeconds);

} // namespace korvane
