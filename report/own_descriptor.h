#pragma once

// Whether a file name leads into this process's own open descriptors:
// "/dev/stdout", "/dev/fd/3", "/proc/self/fd/1", "/proc/<this process>/fd/1",
// or a link to one of them. Such a name is the open stream itself; opened
// again by its name, a pipe would be "a link to pipe:[…]" and a file the
// shell made would be a second file.

#include <QString>

#include <optional>

namespace korvane {

// The descriptor's number when `path` (relative paths from the working
// directory) leads into this process's descriptor folder, whether or not
// that descriptor is open; nothing for any other name.
std::optional<int> OwnDescriptorOf(const QString& path);

} // namespace korvane
