#pragma once
// Whole-file reading and line writing for the translation files.

#include <string>
#include <vector>

namespace stavik {

// The bytes of a regular file, opened read-only. Throws FileError naming the path and the
// reason when it is missing, not a regular file, or unreadable.
std::string ReadWholeFile(const std::string& path);

// Writes the lines, each followed by `line_end`, replacing the file. Throws FileError.
void WriteTextLines(const std::string& path, const std::vector<std::string>& lines,
                    const std::string& line_end = "\n");

}  // namespace stavik
