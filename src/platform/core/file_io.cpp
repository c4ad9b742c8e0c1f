/*
 * Reads a regular file whole under a size cap and writes lists of lines out. Every failure becomes
 * a FileError that names the path and a short reason.
 */
#include "platform/core/file_io.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/core/errors.h"

namespace stavik {

std::string ReadWholeFile(const std::string& path, std::size_t max_bytes) {
  std::error_code error;
  // Checked first: opening a directory "succeeds", and reading a pipe could block forever.
  const auto status = std::filesystem::status(path, error);
  if (error || !std::filesystem::exists(status)) {
    throw FileError("cannot read '" + path + "': file not found");
  }
  if (!std::filesystem::is_regular_file(status)) {
    throw FileError("cannot read '" + path + "': not a regular file");
  }
  // The size is known before any buffer exists, so max_bytes bounds the memory taken.
  const auto size = std::filesystem::file_size(path, error);
  if (error) throw FileError("cannot read '" + path + "': " + error.message());
  if (size > max_bytes) throw FileError("cannot read '" + path + "': file too large");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError("cannot read '" + path + "': cannot open the file");
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file that shrank while being read gives what was there; one that grew, its first part.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) throw FileError("cannot read '" + path + "': read error");
  return bytes;
}

void WriteTextLines(const std::string& path, const std::vector<std::string>& lines,
                    const std::string& line_end) {
  // Binary mode writes line_end unchanged, so "\r\n" is not altered on any platform; trunc
  // discards the old contents.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw FileError("cannot write '" + path + "': cannot create the file");
  for (const std::string& line : lines) out << line << line_end;
  // Flushing before the state check lets a failed buffered write show up as a write error.
  out.flush();
  if (!out) throw FileError("cannot write '" + path + "': write error");
}

}  // namespace stavik
