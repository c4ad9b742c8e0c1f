#pragma once
// Reading a short setting from a file another program may have put there. Only a regular file
// is read: a FIFO or a device at that path would block the reader or never end.

#include <cstddef>
#include <optional>
#include <string>

namespace stavik {

// The first `max_bytes` bytes of the regular file at `path` (symbolic links followed); nothing
// when there is no such file, it cannot be read, or it is not a regular file.
std::optional<std::string> ReadRegularFileStart(const std::string& path, std::size_t max_bytes);

}  // namespace stavik
