#pragma once
// Whole-file reading and line writing for the translation files. Paths are the file system's
// own bytes, as the operating system gives them (/proc/self/exe, argv), not Windows-1252 text.

#include <cstddef>
#include <string>
#include <vector>

namespace stavik {

// Files the program reads are small; the cap keeps a wrong file from exhausting memory.
constexpr std::size_t kMaxReadBytes = std::size_t{64} << 20;

// The bytes of a regular file, opened read-only. Throws FileError naming the path and the
// reason when it is missing, not a regular file, larger than `max_bytes`, or unreadable.
std::string ReadWholeFile(const std::string& path, std::size_t max_bytes = kMaxReadBytes);

// Writes the lines, each followed by `line_end`, replacing the file. Throws FileError.
void WriteTextLines(const std::string& path, const std::vector<std::string>& lines,
                    const std::string& line_end = "\n");

}  // namespace stavik
